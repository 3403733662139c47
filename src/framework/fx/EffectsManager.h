#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/GameObjectPool.h"

namespace rt {

/// Plays the short skeletal effects (sparkles, puffs, splashes) by their ids, each from a pool of its own.
///
/// An effect runs the first animation of its skeleton once and then goes back to its pool by itself.
class EffectsManager final : public BaseBehaviour {
public:
    static constexpr const char* kAsset = "EffectsManager";
    /// Effects stand this near the camera, in front of every room.
    static constexpr float kDepth = -499;

    static inline Ref<EffectsManager> Inst;

    /// Given the effect object before its animation starts.
    using FetchAction = std::function<void(Object&)>;

    /// Makes a pool for each effect that the effects bundle lists.
    Task<> OnAwake();

    /// Plays the effect at the x and y of `position`. Throws for an unknown id.
    void Play(const std::string& id, Vec3 position, Callback<> completed = nullptr);
    /// The same at that local scale. Gives the effect's length in whole seconds, halves to the even number.
    int Play(const std::string& id, Vec3 position, Vec3 scale, Callback<> completed = nullptr);
    /// Plays the effect wherever `fetched` puts it.
    void Play(const std::string& id, const FetchAction& fetched, Callback<> completed);
    int Play(const std::string& id, const FetchAction& fetched, Callback<> completed, Vec3 scale);

    /// An effect object for the caller to keep and animate; it never goes back by itself. Throws for an unknown id.
    Object& GetEffect(const std::string& id);

    /// Lets a skeleton go back to its setup pose over `mixSeconds`.
    static void StopAnim(SkeletonAnimation& skeleton, float mixSeconds);

private:
    int Start(const std::string& id, const FetchAction& fetched, Callback<> completed, const Vec3* scale);
    GameObjectPool& PoolOf(const std::string& id);

    std::map<std::string, GameObjectPool> dict;
};

}  // namespace rt

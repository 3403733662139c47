#pragma once

#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The presentation data of a function unit: its pictures, sounds, child parts, particles and skeletal effect.
class FunctionSprite final : public BaseBehaviour {
public:
    std::vector<Ref<Sprite>> AllState;       ///< Display states.
    std::vector<Ref<Sprite>> AllBackground;  ///< Backgrounds.
    std::vector<Ref<AudioClip>> AllClip;
    Ref<Object> ParticalPosition;           ///< Where copies of the particle template go.
    Ref<Object> ParticalGame;               ///< The particle template.
    std::vector<Ref<Object>> AllChildGame;  ///< Child parts: fruit mounts, seat points, drops.
    Ref<Object> Effect;                     ///< Carries the unit's skeletal animation.
    Ref<Object> HeadPosition;
    float MovePosition = 0;                       ///< How far the timed move goes.
    bool IsMove = false;                          ///< The next timed move goes down.
    int planID = 1;                               ///< Which plan the stepping music follows: 1 or 2.
    std::vector<Ref<SkeletonAnimation>> effects;  ///< Found when created.

    void Fields(FieldVisitor& field) override;

    /// Makes the effect the object of `effects[index]`; nothing for an index past the end.
    void SetEffect(int index);
    Vec3 GetChildPosition(int index) const;
    /// The start colour of every active particle system under the particle template.
    void ChangePaiticleColor(Color color);

private:
    void OnCreate() override;
};

}  // namespace rt

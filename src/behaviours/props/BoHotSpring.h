#pragma once

#include <cstdint>
#include <map>

#include "behaviours/props/Bobbing.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"

namespace rt {

class PlatformComponent;

/// A hot spring: its bathers bob, each laying splashes, and its steam is switched by a button.
class BoHotSpring final : public BaseBehaviour {
public:
    std::map<int, Sequence> unitSeqs;  ///< By the bather's object id.
    Ref<PlatformComponent> platformComponent;
    Ref<SkeletonAnimation> ske;  ///< The splash, "1".
    Ref<Object> transPos;        ///< Its height is the water line.
    Ref<SkeletonAnimation> hotGas;

    void Fields(FieldVisitor& field) override;

    void ShowHotGas() { SetSteam(true); }
    void HideHotGas() { SetSteam(false); }

private:
    static constexpr const char* kSplash = "1";
    static constexpr float kBob = 0.1f, kBobSeconds = 1;

    RestHeights restY_;

    void OnCreate() override;
    void AddToPool(Unit& laid, PlatformComponent& pool);
    void RemoveFromPool(Unit& taken, PlatformComponent&);
    void SetSteam(bool shown);
};

/// The hot spring's button: each tap turns the steam on or off.
class BoHotSpringBtn final : public BaseBehaviour {
public:
    std::int64_t targetId = 0;  ///< The hot spring's template.
    bool isOpen = false;
    Ref<Object> goTouch;

    void Fields(FieldVisitor& field) override;

    /// Puts the spring's steam as `isOpen` says.
    void Play();

private:
    void OnCreate() override;
};

}  // namespace rt

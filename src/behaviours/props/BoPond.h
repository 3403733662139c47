#pragma once

#include <map>
#include <vector>

#include "behaviours/props/Bobbing.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"

namespace rt {

class PlatformComponent;

/// A unit that floats in a pond: this point of it comes to rest on the water line.
class BoPondFloat final : public Component {
public:
    Ref<Object> transPos;

    void Fields(FieldVisitor& field) override { field("transPos", transPos); }
};

/// A pond: what is laid in its water bobs there, with a ripple where it breaks the surface or a bubble where it lies
/// below, and splashes going in and coming out.
class BoPond final : public BaseBehaviour {
public:
    std::vector<Ref<PlatformComponent>> platformComponents;  ///< The water.
    Ref<SkeletonAnimation> skeWater;                         ///< The splash: "luoshuida", "luoshuixiao", "chushui".
    Ref<SkeletonAnimation> skeBubble;                        ///< "animation".
    Ref<SkeletonAnimation> skeRipple;                        ///< "animation".

    void Fields(FieldVisitor& field) override;

    /// What bobs here, by the unit's object id.
    std::map<int, Sequence> unitSeqs;
    std::map<int, Ref<SkeletonAnimation>> unitBubbles;
    std::map<int, Ref<SkeletonAnimation>> unitRipple;
    std::map<int, float> unitWaterY;

private:
    static constexpr const char* kLoop = "animation";
    static constexpr const char* kCharacterIn = "luoshuida";
    static constexpr const char* kThingIn = "luoshuixiao";
    static constexpr const char* kOut = "chushui";
    static constexpr float kFloatSeconds = 0.5f, kBob = 0.1f, kBobSeconds = 1;
    static constexpr float kRippleWidthShare = 3.2f;

    RestHeights restY_;

    void OnCreate() override;
    void AddToWater(Unit& laid, PlatformComponent& water);
    void RemoveFromWater(Unit& taken, PlatformComponent& water);
    static float WaterLineBelow(const Unit& laid);
};

}  // namespace rt

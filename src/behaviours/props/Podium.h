/*
 * Ties three surfaces to three skeletons by number: a unit added to one surface reaches the
 * matching Play method, which passes its own skeleton and animation name to the shared Cheer.
 */
#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

/// A winners' podium of three steps: each step cheers when a character climbs onto it.
class Podium final : public BaseBehaviour {
public:
    Ref<SkeletonAnimation> ske1, ske2, ske3;
    Ref<PlatformComponent> plaform1, plaform2, plaform3;

    void Fields(FieldVisitor& field) override {
        field("ske1", ske1);
        field("ske2", ske2);
        field("ske3", ske3);
        field("plaform1", plaform1);
        field("plaform2", plaform2);
        field("plaform3", plaform3);
    }

    // The names "di1" to "di3" must exist in the matching skeletons, as each step plays a
    // different one.
    void Play1(Unit& unit, PlatformComponent&) { Cheer(unit, ske1, "di1"); }
    void Play2(Unit& unit, PlatformComponent&) { Cheer(unit, ske2, "di2"); }
    void Play3(Unit& unit, PlatformComponent&) { Cheer(unit, ske3, "di3"); }

private:
    void OnCreate() override;
    static void Cheer(Unit& unit, const Ref<SkeletonAnimation>& step, const char* animation);
};

}  // namespace rt

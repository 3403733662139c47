/*
 * Slides a separate unit, found by its asset id, out of the sofa and back in at a touch. Whether
 * it is out is stored in the z scale of the unit itself, which OnStart reads to restore an
 * extended bed. OnTouch starts the move and marks the unit as playing; FinishSlide clears that
 * mark after the same time, and touches in between are ignored.
 */
#include "behaviours/props/SofaBed.h"

#include <cmath>

#include "behaviours/touch/TouchTypes.h"
#include "engine/anim/Tween.h"
#include "framework/rooms/UnLoadScene.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/helpers/DragPhysics.h"
#include "functions/interpreters/OwnCases.h"

namespace rt {
namespace {

constexpr float kDepthTolerance = 1e-4f;

Ref<FunctionCompent> StateOf(const Ref<Unit>& part) { return part ? part->GetComponent<FunctionCompent>() : nullptr; }

}  // namespace

void SofaBed::Fields(FieldVisitor& field) {
    field("childID", childID);
    field("hierarchy", hierarchy);
    field("hierarchyNext", hierarchyNext);
    field("shade", shade);
    field("goTouchs", goTouchs);
    field("touchType", touchType);
    field("speed", speed);
}

void SofaBed::OnCreate() {
    SubscribeTouchTypes(Entity(), goTouchs, touchType, [this] { OnTouch(); });
    UnLoadScene::Inst().CallBack.Subscribe(this, [this] {
        // OnTouch has already stored the new depth when the slide starts, so a slide cut short by
        // the unloading is finished at once to keep position and depth in step.
        if (!slide_.IsActive() || !unit) return;
        slide_.Kill();
        unit->SetLocalPosition(slideTo_);
    });
}

bool SofaBed::IsOut(const Object& part) { return std::abs(part.LocalScale().z - kIn) > kDepthTolerance; }

void SofaBed::SetDepth(Object& part, float depth) {
    Vec3 scale = part.LocalScale();
    scale.z = depth;
    part.SetLocalScale(scale);
}

// Moves the unit among its siblings: by hierarchyNext when it comes out, and by the same amount
// back when it goes in.
void SofaBed::Shift(int places) const {
    if (places == 0 || !unit) return;
    unit->Entity().SetSiblingIndex(unit->Entity().SiblingIndex() + places);
}

void SofaBed::OnStart() {
    unit = UnitManager::Inst ? UnitManager::Inst->GetUnitByAsset(childID) : nullptr;
    if (!unit) return;
    Object& part = unit->Entity();
    part.SetParent(Entity());
    // Counted from the shade's place: a shade at index 4 and a hierarchy of 1 put the unit at 5.
    part.SetSiblingIndex((shade ? shade->SiblingIndex() : 0) + hierarchy);
    if (IsOut(part)) ShowRestoredOut();
    music = part.GetComponent<AudioSource>();
    if (const Ref<Object> drag = own::PartOf(part, "drag")) {
        SubscribeTouchTypes(Entity(), {drag}, touchType, [this] { OnTouch(); });
    }
}

Routine SofaBed::ShowRestoredOut() {
    co_await Seconds(kRestoredOutDelay);
    Shift(hierarchyNext);
    if (!platform && unit) platform = own::PartOf(unit->Entity(), "Platform");
    if (platform) platform->SetActive(true);
    if (shade) shade->SetActive(false);
}

void SofaBed::OnTouch() {
    const Ref<FunctionCompent> state = StateOf(unit);
    if (!unit || (state && state->IsPlayingOwn())) return;
    Object& part = unit->Entity();
    if (!dps) dps = part.GetComponentInChildren<DragPhysics>(Inactive::kInclude);
    if (!platform) platform = own::PartOf(part, "Platform");
    const bool out = IsOut(part);
    // An extended bed stays out as long as units lie on its platform.
    if (out && platform && own::HoldsUnits(*platform)) return;
    if (music) music->Play(music->Clip(), false);
    // The local position of the DragPhysics object is the length of the slide. A unit at x 1 with
    // a slide of 2 goes out to 3 and comes back to 1; without that object it stays in place.
    const Vec3 slide = dps ? dps->Entity().LocalPosition() : Vec3(0);
    const Vec3 at = part.LocalPosition();
    const float sign = out ? -1.f : 1.f;
    slideTo_ = {at.x + sign * slide.x, at.y + sign * slide.y, 0};
    slide_ = tween::LocalMove(part, slideTo_, speed);
    if (platform) platform->SetActive(!out);
    SetDepth(part, out ? kIn : kOut);
    // Going in, order and shade change before the slide; going out, FinishSlide changes them after
    // it.
    if (out) {
        Shift(-hierarchyNext);
        if (shade) shade->SetActive(true);
    }
    if (state) state->SetIsPlayingOwn(true);
    FinishSlide(!out);
}

Routine SofaBed::FinishSlide(bool out) {
    // `speed` is a duration in seconds, the same one that the tween was given.
    co_await Seconds(speed);
    if (out) {
        Shift(hierarchyNext);
        if (shade) shade->SetActive(false);
    }
    if (const Ref<FunctionCompent> state = StateOf(unit)) state->SetIsPlayingOwn(false);
}

}  // namespace rt

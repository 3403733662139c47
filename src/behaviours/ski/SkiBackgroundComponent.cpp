#include "behaviours/ski/SkiBackgroundComponent.h"

#include <algorithm>

#include "framework/mainmap/SunMoonComponent.h"
#include "framework/rooms/WolrdMoveComponent.h"

namespace rt {

namespace {

constexpr float kSunLeftmost = 17.5f, kSunRightmost = 65;

}  // namespace

Vec3 SkiBackgroundComponent::Slope(Vec3 requested, Vec3 current, Vec3 moved, float process) {
    if (process <= kSummitUntil) return {requested.x, kLowest, requested.z};
    if (process <= kFootFrom) return {requested.x, current.y + moved.x * kSlope, requested.z};
    return {requested.x, kHighest, requested.z};
}

float SkiBackgroundComponent::SunHeight(float current, Vec3 moved, float process) {
    if (process <= kSummitUntil) return kSunHighest;
    if (process > kFootFrom) return kSunLowest;
    return std::clamp(current - moved.x * kSlope, kSunLowest, kSunHighest);
}

void SkiBackgroundComponent::OnStart() {
    sunMaxX = kSunRightmost;
    sunMinX = kSunLeftmost;
    const Ref<WolrdMoveComponent> panning = WolrdMoveComponent::Inst;
    if (!panning) return;
    panning->minY = kLowest;
    panning->maxY = kHighest;
    // Whatever changed the position before goes first, and has the panning back when the room is gone.
    before_ = std::move(panning->onPositionChanged);
    panning->onPositionChanged = [slope = Ref<SkiBackgroundComponent>(this)](Vec3 requested) {
        return slope ? slope->Climb(requested) : requested;
    };
}

Vec3 SkiBackgroundComponent::Climb(Vec3 requested) const {
    if (before_) requested = before_(requested);
    const Ref<WolrdMoveComponent> panning = WolrdMoveComponent::Inst;
    return panning ? Slope(requested, panning->Pos(), panning->detalPos, panning->process) : requested;
}

void SkiBackgroundComponent::OnSunMoonChanged() {
    const Ref<SunMoonComponent> sun = RoomSunMoon();
    const Ref<WolrdMoveComponent> panning = WolrdMoveComponent::Inst;
    if (!sun || !panning) return;
    Vec3 place = sun->Pos();
    place.x = SunMoonX(panning->process);
    place.y = SunHeight(place.y, panning->detalPos, panning->process);
    sun->SetPos(place);
}

void SkiBackgroundComponent::OnDestroy() {
    if (const Ref<WolrdMoveComponent> panning = WolrdMoveComponent::Inst) {
        panning->minY = 0;
        panning->maxY = 0;
        panning->onPositionChanged = std::move(before_);
    }
}

}  // namespace rt

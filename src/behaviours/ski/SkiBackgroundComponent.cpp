/*
 * Bends the room's panning along a slope by wrapping the panning's position callback, and sets the
 * sun or moon's height from the same slope. Both heights depend on panning progress and on how far
 * the root's x lies from `SummitX`, so they change together. The callback found at start is kept,
 * run first, and handed back on destruction.
 */
#include "behaviours/ski/SkiBackgroundComponent.h"

#include <algorithm>

#include "framework/mainmap/SunMoonComponent.h"
#include "framework/rooms/WolrdMoveComponent.h"

namespace rt {

namespace {

constexpr float kSunLeftmost = 17.5f, kSunRightmost = 65;

}  // namespace

Vec3 SkiBackgroundComponent::Slope(Vec3 requested, float process, float summitX) {
    if (process <= kSummitUntil) return {requested.x, kLowest, requested.z};
    // Moving 10 units left of the summit's edge lifts the root by about 3.49, from -2.8 to about
    // 0.69.
    if (process <= kFootFrom) return {requested.x, kLowest + (summitX - requested.x) * kSlope, requested.z};
    return {requested.x, kHighest, requested.z};
}

float SkiBackgroundComponent::SunHeight(float rootX, float process, float summitX) {
    if (process <= kSummitUntil) return kSunHighest;
    if (process > kFootFrom) return kSunLowest;
    // The sun sinks at the rate the root rises: 10 units past the edge it is at about 0.01, and
    // from about 14.6 units on the clamp holds it at -1.6.
    return std::clamp(kSunHighest - (summitX - rootX) * kSlope, kSunLowest, kSunHighest);
}

float SkiBackgroundComponent::SummitX() {
    const Ref<WolrdMoveComponent> panning = WolrdMoveComponent::Inst;
    // Progress is counted from `maxX` towards `minX`: for bounds of -20 and 0 the edge lies at -20
    // + 0.85 * 20 = -3.
    return panning ? panning->minX + (1 - kSummitUntil) * (panning->maxX - panning->minX) : 0;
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
    // The earlier callback may change x, and the slope has to be worked out from that result.
    if (before_) requested = before_(requested);
    const Ref<WolrdMoveComponent> panning = WolrdMoveComponent::Inst;
    return panning ? Slope(requested, panning->process, SummitX()) : requested;
}

void SkiBackgroundComponent::OnSunMoonChanged() {
    const Ref<SunMoonComponent> sun = RoomSunMoon();
    const Ref<WolrdMoveComponent> panning = WolrdMoveComponent::Inst;
    if (!sun || !panning) return;
    Vec3 place = sun->Pos();
    place.x = SunMoonX(panning->process);
    // Called before the room moves: it goes to where it is less the distance it is moved by.
    place.y = SunHeight(panning->Pos().x - panning->detalPos.x, panning->process, SummitX());
    sun->SetPos(place);
}

void SkiBackgroundComponent::OnDestroy() {
    if (const Ref<WolrdMoveComponent> panning = WolrdMoveComponent::Inst) {
        // The height limits set at start belong to this room alone, so they return to 0 along with
        // the callback.
        panning->minY = 0;
        panning->maxY = 0;
        panning->onPositionChanged = std::move(before_);
    }
}

}  // namespace rt

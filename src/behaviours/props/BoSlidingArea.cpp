/*
 * Sends ski items down one of four lanes by giving them a physics body and choosing which ground
 * they collide with. Creation hooks the four start platforms to the same two handlers and arms the
 * boost zones. Laying an item casts a ray down to find its lane, then ignores the ground of the
 * others; taking it off removes the body and ignores all lane ground. The zones work apart from
 * this, on whatever body enters them.
 */
#include "behaviours/props/BoSlidingArea.h"

#include <algorithm>

#include "behaviours/props/Trigger2DEvent.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "framework/units/Item.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {

void BoSlidingArea::Fields(FieldVisitor& field) {
    field("onePlatformComponent", onePlatformComponent);
    field("twoPlatformComponent", twoPlatformComponent);
    field("threePlatformComponent", threePlatformComponent);
    field("fourPlatformComponent", fourPlatformComponent);
    field("oneGroups", oneGroups);
    field("twoGroups", twoGroups);
    field("threeGroups", threeGroups);
    field("fourGroups", fourGroups);
    field("oneQuickColid", oneQuickColid);
    field("twoQuickColid", twoQuickColid);
    field("threeQuickColid", threeQuickColid);
    field("fourQuickColid", fourQuickColid);
}

// The entries point at this object's own vectors, so they must not outlive it; the names serve
// only the log.
std::array<BoSlidingArea::Lane, 4> BoSlidingArea::Lanes() const {
    return {{{"oneGroups", &oneGroups},
             {"twoGroups", &twoGroups},
             {"threeGroups", &threeGroups},
             {"fourGroups", &fourGroups}}};
}

void BoSlidingArea::OnCreate() {
    for (const Ref<PlatformComponent>& start :
         {onePlatformComponent, twoPlatformComponent, threePlatformComponent, fourPlatformComponent}) {
        if (!start) continue;
        start->AddCallBack.Subscribe(this, &BoSlidingArea::AddToPlatform);
        start->RemoveCallBack.Subscribe(this, &BoSlidingArea::RemoveByPlatform);
    }
    // The first two lanes push level, while the third and fourth also push upwards, by 0.5 and 1.
    Boost(oneQuickColid, {5, 0});
    Boost(twoQuickColid, {5, 0});
    Boost(threeQuickColid, {5, 0.5f});
    Boost(fourQuickColid, {5, 1});
}

void BoSlidingArea::Boost(const Ref<Collider2D>& zone, Vec2 velocity) {
    if (!zone) return;
    // The velocity is replaced, not added to, so a slow and a fast body leave the zone alike. It
    // is captured by value because the handler runs long after this call has returned.
    zone->Entity().AddComponent<Trigger2DEvent>().onEnterEvent = [velocity](Object&, Collider2D& other) {
        if (const Ref<Rigidbody2D> body = other.Entity().GetComponent<Rigidbody2D>()) body->velocity = velocity;
    };
}

void BoSlidingArea::AddToPlatform(Unit& laid, PlatformComponent&) {
    if (unit_parts::TypeOf(laid) != ItemType::kSliding) return;
    // The ray starts 0.1 below the item's position and meets only the "SkiFloor" layer, within 100
    // units.
    const Vec2 below = Vec2(laid.Position()) + Vec2(0, -0.1f);
    const RaycastHit hit = physics::Raycast(below, physics::kDown, kLookDown, Layer("SkiFloor"));
    const Ref<Collider2D> own = laid.Entity().GetComponent<Collider2D>();
    // This check comes before any change, so an item with no collider or no ski floor beneath it
    // is given no body.
    if (!own || !hit) return;

    // Laid again without being taken off, it keeps the body it has.
    Ref<Rigidbody2D> body = laid.Entity().GetComponent<Rigidbody2D>();
    if (!body) body = laid.Entity().AddComponent<Rigidbody2D>();
    body->velocity = kSetOff;
    body->bodyType = BodyType::kDynamic;
    body->gravityScale = kGravityScale;
    body->freezeRotation = true;
    const Ref<Item> ground = hit.collider->Entity().GetComponentInParent<Item>();
    log::Debug("{} {} {}", hit.centroid.x, hit.centroid.y, ground ? ground->assetId : 0);
    currentRigidbody = body;

    for (const Lane& lane : Lanes()) {
        // The lane is the one whose list holds the collider that was hit. If that is in twoGroups,
        // collisions with twoGroups are switched on and those with the other three lanes off. Both
        // directions are set each time, because an earlier run or removal may have left the pairs
        // ignored.
        const bool onIt = std::ranges::find(*lane.ground, hit.collider) != lane.ground->end();
        if (onIt) log::Debug("{}", lane.name);
        for (const Ref<Collider2D>& part : *lane.ground) {
            if (part) physics::IgnoreCollision(*own, *part, !onIt);
        }
    }
}

void BoSlidingArea::RemoveByPlatform(Unit& taken, PlatformComponent&) {
    log::Debug("RemoveUnitByIceRink {}", taken.Entity().Name());
    // A body left here would be picked up and reused by the next laying.
    if (const Ref<Rigidbody2D> body = taken.Entity().GetComponent<Rigidbody2D>()) DestroyNow(body);
    if (const Ref<Collider2D> own = taken.Entity().GetComponent<Collider2D>()) {
        for (const Lane& lane : Lanes()) {
            for (const Ref<Collider2D>& part : *lane.ground) {
                if (part) physics::IgnoreCollision(*own, *part, true);
            }
        }
    }
    currentRigidbody = nullptr;
}

// The added term is zero at both ends and peaks half-way. From (0, 0) to (4, 0) with height 2, t =
// 0.25 gives (1, 1.5) and t = 0.5 gives (2, 2).
Vec2 BoSlidingArea::Parabola(Vec2 start, Vec2 end, float height, float t) {
    const float along = std::clamp(t, 0.0f, 1.0f);
    const Vec2 straight = start + (end - start) * along;
    return {straight.x, straight.y + 4 * (height * t - height * t * t)};
}

}  // namespace rt

/*
 * Gives each unit laid in the water a splash, an endless bob and either a ripple or a bubble, and
 * clears them away when it is taken out. `AddToWater` measures the water line once and files
 * everything it makes in maps keyed by the unit's engine id. `RemoveFromWater` empties those maps
 * under the same key. The rest heights in `restY_` serve the unloading of the room, when
 * `PutAtRest` is given them.
 */
#include "behaviours/props/BoPond.h"

#include "behaviours/props/SkeletonClone.h"
#include "engine/physics/Physics.h"
#include "framework/rooms/UnLoadScene.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {
namespace {

// Removes an entry and returns its value, or a value-initialized one when the key is absent: an
// empty reference, or 0 for a height.
template <class Map>
auto Take(Map& map, int key) {
    typename Map::mapped_type value{};
    if (const auto found = map.find(key); found != map.end()) {
        value = found->second;
        map.erase(found);
    }
    return value;
}

}  // namespace

void BoPond::Fields(FieldVisitor& field) {
    field("platformComponents", platformComponents);
    field("skeWater", skeWater);
    field("skeBubble", skeBubble);
    field("skeRipple", skeRipple);
}

void BoPond::OnCreate() {
    for (const Ref<PlatformComponent>& water : platformComponents) {
        if (!water) continue;
        water->AddCallBack.Subscribe(this, &BoPond::AddToWater);
        water->RemoveCallBack.Subscribe(this, &BoPond::RemoveFromWater);
    }
    UnLoadScene::Inst().CallBack.Subscribe(this, [this] { PutAtRest(restY_); });
}

// Casts a ray down from one unit above `laid` and returns the world y where it meets the collider
// of the unit's parent, passing over other colliders. The unit must therefore already be a child
// of the water surface; with no parent, collider or hit the result is 0.
float BoPond::WaterLineBelow(const Unit& laid) {
    const Ref<Object> surface = laid.Entity().Parent();
    const Ref<Collider2D> water = surface ? surface->GetComponent<Collider2D>() : nullptr;
    if (!water) return 0;
    const Vec3 at = laid.Position();
    for (const RaycastHit& hit : physics::RaycastAll({at.x, at.y + 1}, physics::kDown)) {
        if (hit.collider.Get() == water.Get()) return hit.point.y;
    }
    return 0;
}

void BoPond::AddToWater(Unit& laid, PlatformComponent& water) {
    const int key = laid.Entity().EngineId();
    // A second round would overwrite the map entries and leave the first ripple or bubble with
    // nothing to remove it.
    if (unitSeqs.contains(key)) return;
    const Ref<Collider2D> drag = unit_parts::DragCollider(laid.Entity());
    const Bounds outline = drag ? drag->WorldBounds() : Bounds{};
    const float top = outline.max.y;
    const float waterY = WaterLineBelow(laid);
    unitWaterY[key] = waterY;

    const Ref<BoPondFloat> floating = laid.GetComponent<BoPondFloat>();
    Vec3 rest = laid.Position();
    if (floating && floating->transPos) {
        // Lifts or lowers the unit by just what brings its `transPos` to the water line: with the
        // line at 2, `transPos` at 1.5 and the unit at 1, it comes to rest at 1.5.
        rest.y += waterY - floating->transPos->Position().y;
        tween::MoveY(laid.Entity(), rest.y, kFloatSeconds);
    }
    const Ref<Object> holder = laid.Entity().Parent();
    // Stores the height that the float tween is heading for, not the present one, and in the
    // parent's space, as the bob moves the unit locally.
    restY_[key] = {laid.Entity(), holder ? holder->InverseTransformPoint(rest).y : rest.y};

    const Vec3 at = laid.Position();
    Object& surface = water.Entity();
    // What reaches the surface gets a ripple on the water line; what lies wholly below gets a
    // bubble at its top. With the line at 2, a top of 2.3 ripples and one of 1.8 bubbles. Units
    // with `BoPondFloat` ripple in either case, as they float at the line.
    if (top >= waterY || floating) {
        if (const Ref<SkeletonAnimation> ripple =
                CloneSkeleton(skeRipple, surface, {at.x, waterY, at.z}, kLoop, true)) {
            ripple->Entity().SetLocalScale({outline.Size().x / kRippleWidthShare, 1, 1});
            unitRipple[key] = ripple;
        }
    } else if (const Ref<SkeletonAnimation> bubble =
                   CloneSkeleton(skeBubble, surface, {at.x, top, at.z}, kLoop, true)) {
        unitBubbles[key] = bubble;
    }

    // Copied into the callback below, which then needs no map lookup; it is null for a unit with a
    // ripple.
    const Ref<SkeletonAnimation> bubble = unitBubbles.contains(key) ? unitBubbles[key] : nullptr;
    unitSeqs[key] =
        tween::NewSequence(this)
            .Append(tween::BlendableLocalMoveBy(laid.Entity(), {0, kBob, 0}, kBobSeconds).SetEase(Ease::kLinear))
            .AppendCallback([bubble] {
                if (!bubble) return;
                // Restarts the bubble from its setup pose at the top of each bob, so that its
                // animation keeps time with the movement.
                bubble->SetToSetupPose();
                bubble->ClearTracks();
                bubble->SetAnimation(0, kLoop, false);
            })
            .Append(tween::BlendableLocalMoveBy(laid.Entity(), {0, -kBob, 0}, kBobSeconds).SetEase(Ease::kLinear));
    unitSeqs[key].SetLoops(kEndless);

    const bool isCharacter = static_cast<bool>(laid.GetComponent<PlayerComponent>());
    CloneSkeleton(skeWater, surface, {at.x, waterY, at.z}, isCharacter ? kCharacterIn : kThingIn);
}

void BoPond::RemoveFromWater(Unit& taken, PlatformComponent& water) {
    const int key = taken.Entity().EngineId();
    // The bob is stopped first, before the position is read for the splash.
    Take(unitSeqs, key).Kill();
    restY_.erase(key);
    if (const Ref<SkeletonAnimation> bubble = Take(unitBubbles, key)) Destroy(bubble->Entity());
    if (const Ref<SkeletonAnimation> ripple = Take(unitRipple, key)) Destroy(ripple->Entity());
    // Uses the height stored on entry, since a new measurement would go by the unit's parent,
    // which may no longer be the water.
    const float waterY = Take(unitWaterY, key);
    const Vec3 at = taken.Position();
    CloneSkeleton(skeWater, water.Entity(), {at.x, waterY, at.z}, kOut);
}

}  // namespace rt

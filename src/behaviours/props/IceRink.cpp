/*
 * Keeps thrown units sliding while they lie on the ice platform. The platform's add event hangs a
 * handler on the `UpdateNone` event of the unit's touch state, which runs `Glide` with the speed
 * held in its drag component. `dictUpdateNone` pairs the unit with that subscription, so the
 * platform's remove event can cancel it.
 */
#include "behaviours/props/IceRink.h"

#include <algorithm>

#include "behaviours/props/Gliding.h"
#include "engine/core/Log.h"
#include "interaction/drag/ObjectDragRealComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitParts.h"
#include "interaction/touch/ObjectStateComponent.h"

namespace rt {
namespace {

// The touch state sits on the drag collider's object, so a unit without such a collider yields
// null and is left alone by both callbacks.
Ref<ObjectStateComponent> TouchStateOf(const Unit& unit) {
    const Ref<Collider2D> drag = unit_parts::DragCollider(unit.Entity());
    return drag ? drag->GetComponent<ObjectStateComponent>() : nullptr;
}

}  // namespace

void IceRink::Fields(FieldVisitor& field) { field("platformComponent", platformComponent); }

void IceRink::OnCreate() {
    if (!platformComponent) return;
    platformComponent->AddCallBack.Subscribe(this, &IceRink::AddUnitToIceRink);
    platformComponent->RemoveCallBack.Subscribe(this, &IceRink::RemoveUnitByIceRink);
}

void IceRink::AddUnitToIceRink(Unit& laid, PlatformComponent& ice) {
    log::Debug("AddUnitToIceRink {}", laid.Entity().Name());
    const Ref<ObjectStateComponent> state = TouchStateOf(laid);
    if (!state || !laid.GetComponent<ObjectDragRealComponent>()) return;
    const Ref<Unit> glider(laid);
    // A unit laid down twice keeps its first handler; a second one would move it twice a frame,
    // and removal would cancel only one of them.
    if (std::ranges::any_of(dictUpdateNone, [&](const auto& entry) { return entry.first == glider; })) return;
    const Ref<Collider2D> outline = unit_parts::DragCollider(laid.Entity());
    const Ref<Collider2D> rink = ice.Entity().GetComponent<Collider2D>();
    const Subscription glide = state->UpdateNone.Subscribe(this, [this, glider, outline, rink] {
        if (glider) Glide(*glider, outline, rink);
    });
    dictUpdateNone.emplace_back(glider, glide);
}

void IceRink::RemoveUnitByIceRink(Unit& taken, PlatformComponent&) {
    log::Debug("RemoveUnitByIceRink {}", taken.Entity().Name());
    const Ref<ObjectStateComponent> state = TouchStateOf(taken);
    if (!state || !taken.GetComponent<ObjectDragRealComponent>()) return;
    const auto found =
        std::ranges::find_if(dictUpdateNone, [&taken](const auto& entry) { return entry.first.Get() == &taken; });
    if (found == dictUpdateNone.end()) return;
    // Unsubscribing comes before the erase because the subscription is stored in the entry itself.
    state->UpdateNone.Unsubscribe(found->second);
    dictUpdateNone.erase(found);
}

void IceRink::Glide(Unit& glider, const Ref<Collider2D>& outline, const Ref<Collider2D>& ice) {
    const Ref<ObjectDragRealComponent> drag = glider.GetComponent<ObjectDragRealComponent>();
    if (!drag) return;
    // When the glide step reports false, the frame ends here and no bounce is worked out.
    if (!GlideOneFrame(glider, drag->speed, {kTopSpeed, kDragPerSecond, kStopSpeed})) return;
    if (ice) BounceBackInside(glider, drag->speed, *ice, outline.Get(), kBounce);
}

}  // namespace rt

// The feedback that a dragged unit gives over what it touches, and its undoing when the unit moves on.
#include "framework/units/UnitManager.h"
#include "interaction/drag/ObjectDragRealComponent.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {
namespace {

/// A surface that will never take the unit: while the unit is over it, the feedback stays as it is.
bool Refuses(const Collider2D& contact, const Unit& dragged) {
    const Ref<PlatformComponent> surface = contact.GetComponent<PlatformComponent>();
    return surface && (surface->CheckDeType(dragged) || surface->CheckDeId(dragged));
}

}  // namespace

void ObjectDragRealComponent::CheckPlayer() {
    const Ref<Unit> dragged = GetComponent<Unit>();
    if (!collider2D || !dragged || !UnitManager::Inst) return;
    const Bounds outline = collider2D->WorldBounds();
    for (const Ref<Collider2D>& contact : physics::OverlapBoxAll(outline.Center(), outline.Size())) {
        if (contact == collider2D) continue;
        const Ref<Unit> other = UnitManager::Inst->Get(contact->Entity());
        if (!other) continue;
        // A pair case answers the unit here, and what answered it before stays as it is.
        if (PlayPairCase(*dragged, *other)) return;
        if (Refuses(*contact, *dragged)) return;
    }
    // Nothing answers the unit here: whatever answered it before goes back to how it was.
    const Callback<> undo = std::exchange(Act, nullptr);
    undo();
}

}  // namespace rt

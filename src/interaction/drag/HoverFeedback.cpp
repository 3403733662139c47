// The feedback that a dragged unit gives over what it touches, and its undoing when the unit moves on.
#include "framework/units/UnitManager.h"
#include "interaction/characters/MonsterComponent.h"
#include "interaction/characters/PlayerComponent.h"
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
    // A character, or a thing that carries one, gives no feedback at all.
    if (dragged->Entity().GetComponentInChildren<PlayerComponent>(Inactive::kInclude)) return;
    // A unit going back to its pool touches nothing any more: it only undoes what it set off.
    if (Entity().IsActiveInHierarchy() && KeepsFeedback(*dragged)) return;
    // Nothing answers the unit here: whatever answered it before goes back to how it was.
    const Callback<> undo = std::exchange(Act, nullptr);
    undo();
}

bool ObjectDragRealComponent::KeepsFeedback(Unit& dragged) {
    if (const Ref<MonsterComponent> monster = GetComponent<MonsterComponent>()) {
        monster->MoveAction(dragged.Position());
        return false;
    }
    const Bounds outline = collider2D->WorldBounds();
    bool answered = false;
    for (const Ref<Collider2D>& contact : physics::OverlapBoxAll(outline.Center(), outline.Size())) {
        const Ref<Unit> other = contact == collider2D ? nullptr : UnitManager::Inst->Get(contact->Entity());
        if (!other) continue;
        // A pair case answers the unit here, and what answered it before stays as it is.
        if (PlayPairCase(dragged, *other)) return true;
        if (Refuses(*contact, dragged)) return true;
        answered = AnswerPet(*other, dragged) || answered;
        if (const Ref<PlayerComponent> character = other->GetComponent<PlayerComponent>()) {
            answered = AnswerCharacter(*character, *contact, dragged) || answered;
        }
    }
    return answered;
}

}  // namespace rt

// What a drag does with characters: one that is carried stands up, and one under a dragged thing shows that it would
// take it, in its mouth or its hands.
#include "interaction/characters/BodyParts.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/drag/ObjectDragRealComponent.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {

void ObjectDragRealComponent::StateChangeDrag() {
    if (const Ref<PlayerComponent> character = GetComponent<PlayerComponent>()) character->Reste();
}

bool ObjectDragRealComponent::AnswerCharacter(PlayerComponent& character, const Collider2D& part, const Unit& dragged) {
    const std::string& tag = part.Entity().Tag();
    const auto poseFor = [&](std::string_view bodyPart) {
        const Callback<> undo = std::exchange(Act, nullptr);
        undo();
        character.SetDragAction(bodyPart, Act);
    };
    if (tag == BodyPart::kMouth) {
        const int kind = unit_parts::TypeOf(dragged);
        if (kind != ItemType::kFood && kind != ItemType::kDrink) return false;
        poseFor(BodyPart::kMouth);
        return true;
    }
    if ((tag == BodyPart::kRightHand || tag == BodyPart::kLeftHand) && !character.isSleep) {
        poseFor(tag);
        return true;
    }
    return false;
}

}  // namespace rt

// The gift belt and its boxes are props, above the drag: a tap opens a box, and a belt carries what is laid on it.
#include "behaviours/props/BeltGift.h"
#include "behaviours/props/BeltGiftBox.h"
#include "interaction/drag/ObjectLayDownComponent.h"

namespace rt {

void ObjectDragRealComponent::LayOnOwnBelt() {
    if (const Ref<BeltGift> belt = GetComponent<BeltGift>()) belt->AddItem(Entity(), false);
}

void ObjectDragRealComponent::OpenGiftBox() {
    if (const Ref<BeltGiftBox> box = GetComponent<BeltGiftBox>()) box->ShowContent();
}

void ObjectLayDownComponent::RideOnBelt(Unit& owner) {
    if (const Ref<BeltGift> belt = owner.GetComponent<BeltGift>()) belt->AddItem(unit->Entity(), false);
}

}  // namespace rt

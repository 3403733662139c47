/*
 * Looks up a box's inner surface once at creation and, on opening, shows that surface and empties
 * it into whatever carries the box.
 */
#include "behaviours/props/BeltGiftBox.h"

#include "behaviours/props/BeltGift.h"
#include "framework/assets/NamedReferences.h"

namespace rt {

Ref<Object> BeltGiftBox::InnerSurface(Object& unit) {
    // A surface goes by its engine id once it wakes, so the authored name "content" may be gone already.
    if (const Ref<Object> named = unit.Find("Platform/content")) return named;
    const Ref<NamedReferences> parts = unit.GetComponent<NamedReferences>();
    Ref<Object> surfaces =
        parts && parts->ContainsKey("Platform") ? parts->GetObject("Platform").As<Object>() : nullptr;
    // Tried last, when the unit has no "Platform" reference or the reference gives no object.
    if (!surfaces) surfaces = unit.Find("Platform");
    return surfaces && surfaces->ChildCount() > 0 ? Ref(surfaces->Child(0)) : nullptr;
}

void BeltGiftBox::OnCreate() { content = InnerSurface(Entity()); }

void BeltGiftBox::ShowContent() {
    if (!content) return;
    content->SetActive(true);
    const Ref<Object> parent = Entity().Parent();
    const Ref<BeltGift> belt = parent ? parent->GetComponentInParent<BeltGift>() : nullptr;
    while (content->ChildCount() > 0) {
        Object& thing = content->Child(0);
        // Comes before `AddItem`, since with `false` the belt keeps the thing where it is along
        // its length.
        thing.SetPosition(Entity().Position());
        // Each branch has to take child 0 off `content`, or the loop would never end.
        if (belt) {
            belt->AddItem(thing, false);
        } else if (parent) {
            thing.SetParent(*parent, Keep::kWorldPose);
        } else {
            thing.SetParent(nullptr, Keep::kWorldPose);
        }
    }
}

}  // namespace rt

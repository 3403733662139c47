// Taking a worn item off the face into the finger that pressed it. The function system makes the unit that the finger
// then carries away, so this reaches up into it.
#include "engine/physics/PolygonCollider2D.h"
#include "functions/cases/FunctionRule.h"
#include "interaction/dress/ReplacementClothingComponent.h"
#include "interaction/touch/MouseEvent.h"

namespace rt {

void ReplacementClothingComponent::TakeOff(Slot slot) {
    FunctionRule::Creative(RendererOf(slot).Entity().Position(), IdOf(slot), false);
    // The press that took it off was the slot's; its relay and outline go with what was worn.
    Object& worn = RendererOf(slot).Entity();
    if (const Ref<PolygonCollider2D> outline = worn.GetComponent<PolygonCollider2D>()) Destroy(outline);
    if (const Ref<MouseEvent> relay = worn.GetComponent<MouseEvent>()) Destroy(relay);
    if (slot == Slot::kFaceMask && !hairLater->Entity().IsActiveSelf()) ShowHair(true);
    Clear(slot);
}

}  // namespace rt

/*
 * Swaps a wrapping for its content in the same place of the scene tree; with no target the box
 * just hides.
 */
#include "functions/devices/GifeBoxFunction.h"

namespace rt {

void GifeBoxFunction::ChangeToTarget() {
    if (TargetGame) {
        Object& box = Entity();
        TargetGame->SetActive(true);
        TargetGame->SetParent(box.Parent());
        // The index counts among the parent's children, so the parent is set first.
        TargetGame->SetSiblingIndex(box.SiblingIndex());
        TargetGame->SetPosition(box.Position());
    }
    Entity().SetActive(false);
}

}  // namespace rt

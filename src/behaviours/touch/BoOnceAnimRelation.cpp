/*
 * Does the switching for both steps of `Play`.
 */
#include "behaviours/touch/BoOnceAnimRelation.h"

#include "engine/physics/Collider2D.h"

namespace rt {

void BoOnceAnimRelation::ChangeEnable(bool isOpen) {
    for (const Ref<Object>& object : goClliders) {
        if (!object) continue;
        // Inactive children are included so that they already have the right setting when shown
        // later.
        for (const Ref<Collider2D>& collider : object->GetComponentsInChildren<Collider2D>(Inactive::kInclude)) {
            collider->SetEnabled(isOpen);
        }
    }
}

}  // namespace rt

/*
 * Fades stains under the wiping collider on each drag update and destroys those that have become
 * almost clear.
 */
#include "behaviours/props/CleanStainTool.h"

#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "interaction/touch/ObjectStateComponent.h"

namespace rt {

void CleanStainTool::OnCreate() {
    if (const Ref<ObjectStateComponent> touch = goTouch ? goTouch->GetComponent<ObjectStateComponent>() : nullptr)
        touch->UpdateDrag.Subscribe(this, &CleanStainTool::OnUpdateDrag);
}

void CleanStainTool::OnUpdateDrag() {
    if (!colid) return;
    for (const Ref<Collider2D>& stain : physics::OverlapCollider(*colid, Layer("Stain"), physics::Triggers::kInclude)) {
        const Ref<SpriteRenderer> picture = stain->GetComponent<SpriteRenderer>();
        if (!picture) continue;
        // From full alpha, 1 - 20 * 0.05 comes to about 0; the small threshold allows for float
        // rounding in the repeated subtraction.
        picture->color.a -= kFadePerFrame;
        if (picture->color.a <= kGoneAlpha) Destroy(Ref<Object>(stain->Entity()));
    }
}

}  // namespace rt

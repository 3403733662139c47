/*
 * Tints a dispenser's liquid with the colour in its case parameter; a missing piece ends the call
 * without a change.
 */
#include "functions/helpers/FunctionReferenceTable.h"

#include "engine/anim/Animator.h"
#include "engine/core/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "functions/cases/Case.h"

namespace rt {

void FunctionReferenceTable::HadAnimator(int caseNumber, const std::string& casetype, Object& target) {
    if (caseNumber != Case::kDispenser) return;
    // The parameter carries no "#", so "ff0000" is parsed as "#ff0000".
    const std::optional<Color> color = ParseColor("#" + casetype);
    if (!color) return;
    const Ref<Animator> animator = target.GetComponentInChildren<Animator>();
    if (!animator) return;
    if (const Ref<SpriteRenderer> liquid = animator->GetComponent<SpriteRenderer>()) liquid->color = *color;
}

}  // namespace rt

/*
 * Tints a character's two hair layers and changes their style by copying pictures from a
 * short-lived unit of the chosen template.
 */
#include "interaction/characters/HairComponent.h"

#include "framework/assets/NamedReferences.h"
#include "framework/units/UnitManager.h"

namespace rt {

void HairComponent::OnCreate() {
    const NamedReferences& parts = *GetComponent<NamedReferences>();
    hairFront = parts.Get<SpriteRenderer>("front");
    hairLater = parts.Get<SpriteRenderer>("later");
}

void HairComponent::ChangeHairColor(Color color) {
    hairFront->color = color;
    hairLater->color = color;
    hairColor = color;
}

void HairComponent::ChangeHairSp(std::int64_t hair) {
    hairID = hair;
    // This unit serves only to read its two pictures and is removed below. If none can be made,
    // the hair keeps the pictures it has.
    const Ref<Unit> style = UnitManager::Inst->Create(hair);
    if (!style) return;
    const NamedReferences& parts = *style->GetComponent<NamedReferences>();
    hairFront->sprite = parts.Get<SpriteRenderer>("front")->sprite;
    hairLater->sprite = parts.Get<SpriteRenderer>("later")->sprite;
    UnitManager::Inst->Remove(style->Entity().EngineId());
}

}  // namespace rt

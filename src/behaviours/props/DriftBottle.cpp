/*
 * Swaps the bottle's picture when the bottle is laid on a surface that belongs to a pond, and
 * marks the change with a sparkle.
 */
#include "behaviours/props/DriftBottle.h"

#include "behaviours/props/BoPond.h"
#include "engine/core/Random.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "framework/units/UnitManager.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

void DriftBottle::Fields(FieldVisitor& field) {
    field("sprTarget", sprTarget);
    field("targetIdArr", targetIdArr);
}

void DriftBottle::layDownPlatformAction(PlatformComponent& platformComponent) {
    if (!platformComponent.Entity().GetComponentInParent<BoPond>() || targetIdArr.empty() || !sprTarget) return;
    // Each pick is independent of the last, so the same picture can come up twice running.
    const std::int64_t shown = random::Pick(targetIdArr);
    sprTarget->sprite = UnitManager::Inst->GetUnitSprit(shown);
    sprTarget->drawMode = DrawMode::kSliced;
    // Gives every picture the same size, whatever the dimensions of its sprite.
    sprTarget->size = kPictureSize;
    EffectsManager::Inst->Play(Effect::kSparkle, sprTarget->Entity().Position());
}

}  // namespace rt

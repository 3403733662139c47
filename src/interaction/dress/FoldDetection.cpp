/*
 * Swaps a garment's hanging unit for its folded one after a drop. The platform drop first rules
 * out waste bins and surfaces that list the garment by type or by template id, then meets the
 * floor and limit drops in `OnExecute`, which consults the dress table and makes the swap.
 */
#include "interaction/dress/FoldDetection.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/Game.h"
#include "framework/units/UnitManager.h"
#include "interaction/dress/DressConfigComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/PlatformHelper.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {

void FoldDetection::layDownPlatformAction(PlatformComponent& platformComponent) {
    Unit& garment = OwnUnit();
    if (InWasteBin(platformComponent)) return;
    const std::vector<int>& kinds = platformComponent.types;
    const std::vector<std::int64_t>& ids = platformComponent.idArr;
    if (std::ranges::find(kinds, unit_parts::TypeOf(garment)) != kinds.end()) return;
    if (std::ranges::find(ids, unit_parts::TemplateIdOf(garment)) != ids.end()) return;
    OnExecute(garment);
}

void FoldDetection::OnExecute(Unit& unit) {
    const Ref<DressConfigComponent> table = Game::Manager<DressConfigComponent>();
    const std::int64_t id = unit_parts::TemplateIdOf(unit);
    const DressConfig* row = table ? table->IdToConfig(static_cast<int>(id)) : nullptr;
    // Only a hanging form folds.
    if (!row || row->hitch != id) return;
    log::Debug("ressConfig != null && dressConfig.hitch == unit.assetI {}", unit.Entity().Name());

    // The folded unit is made before the hanging one is removed: if creation fails the garment
    // stays as it was, and its position and parent are still there to copy.
    const Ref<Unit> folded = UnitManager::Inst->Create(row->fold);
    if (!folded) return;
    folded->Init(true);
    folded->SetPosition(unit.Position());
    folded->Entity().SetParent(unit.Entity().Parent());
    PlatformHelper::SortChild(*folded);
    UnitManager::Inst->Remove(unit.Entity().EngineId());
}

}  // namespace rt

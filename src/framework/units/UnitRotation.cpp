// The turns of a unit onto and off surfaces. They use the surfaces' turning component, so they stand in a file of
// their own and keep its header out of UnitHelper.h.
#include "framework/config/ConfigComponent.h"
#include "framework/config/UnitConfigHelper.h"
#include "framework/core/Game.h"
#include "framework/units/Unit.h"
#include "framework/units/UnitHelper.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/RotationComponent.h"

namespace rt {

namespace {

constexpr float kUpright = 0;

void TurnTo(Unit& unit, float angle) { unit.Entity().GetOrAddComponent<RotationComponent>().Rotation(angle); }

}  // namespace

void UnitHelper::Rotation(Unit& unit, int platformType) {
    // Without the tables no unit has an angle of its own.
    const std::map<int, int> angles =
        Game::Manager<ConfigComponent>() ? UnitConfigHelper::GetDict(unit.assetId) : std::map<int, int>{};
    const auto angle = angles.find(platformType);
    TurnTo(unit, angle == angles.end() ? kUpright : static_cast<float>(angle->second));
}

void UnitHelper::DragUnit(Unit& unit) { TurnTo(unit, kUpright); }

void UnitHelper::AddToPlatform(Unit& unit, PlatformComponent& platform) { Rotation(unit, platform.type); }

}  // namespace rt

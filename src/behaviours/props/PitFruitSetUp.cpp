// The fruit of a ripe plant that is set up standing in a planting pit.
#include <optional>

#include "behaviours/props/Pit.h"
#include "engine/core/Text.h"
#include "framework/units/Unit.h"
#include "functions/devices/FunctionSprite.h"
#include "functions/helpers/Planters.h"

namespace rt::plants {

// Reads `parameter` as the fruit's template and a count joined by '&': "50&2" makes the first two
// child parts pickable as units of template 50. The count is capped by the number of child parts.
void ArmFruitInPit(Object& plant, const std::string& parameter) {
    const Ref<Pit> pit = plant.GetComponentInParent<Pit>();
    const Ref<Unit> unit = plant.GetComponent<Unit>();
    const Ref<FunctionSprite> sprites = plant.GetComponent<FunctionSprite>();
    if (!pit || !unit || !sprites) return;
    const std::vector<std::string> fields = Split(parameter, '&');
    const std::optional<std::int64_t> fruit = ParseInt64(fields.front());
    // Without exactly two fields, or with an unreadable count, this is -1 and the loop arms
    // nothing.
    const int count = fields.size() == 2 ? ParseInt(fields[1]).value_or(-1) : -1;
    if (!fruit) return;
    for (int i = 0; i < count && i < static_cast<int>(sprites->AllChildGame.size()); ++i) {
        if (!sprites->AllChildGame[i]) return;
        pit->Shovel();
        pit->state = PlantState::Ripe;
        pit->AddMountGame(*unit, *sprites->AllChildGame[i], *fruit);
    }
}

}  // namespace rt::plants

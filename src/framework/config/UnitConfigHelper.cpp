/*
 * Parses the `platformAngle` text of a unit's row into the lookup that the width check searches;
 * malformed parts are passed over instead of raising an exception.
 */
#include "framework/config/UnitConfigHelper.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "framework/config/ConfigComponent.h"
#include "framework/core/Game.h"

namespace rt {

std::map<int, int> UnitConfigHelper::GetDict(int assetId) {
    const UnitConfig* row = Game::Manager<ConfigComponent>()->Get<UnitConfig>(assetId);
    if (!row) return {};
    const Json entries = Json::parse(row->platformAngle, nullptr, /*allow_exceptions=*/false);
    if (!entries.is_array()) return {};

    std::map<int, int> angles;
    for (const Json& entry : entries) {
        if (!entry.is_object()) continue;
        for (const auto& [key, value] : entry.items()) {
            const std::optional<int> surfaceType = ParseInt(key);
            // Quoted and bare numbers both reach ParseInt as plain text: `"90"` and `90` each
            // arrive as 90.
            const std::optional<int> angle = ParseInt(value.is_string() ? value.get<std::string>() : value.dump());
            // The first angle for a type stays: `[{"3": 90}, {"3": 45}]` gives 90.
            if (surfaceType && angle) angles.try_emplace(*surfaceType, *angle);
        }
    }
    return angles;
}

}  // namespace rt

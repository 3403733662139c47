#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace rt {

/// One line of a stage set: a unit of the set, and where it stands on the stage.
struct SceneItem {
    std::int64_t assetID = 0;
    int instanceID = 0;        ///< Of the unit when the set was laid out; the theatre does not use it.
    int parentInstanceID = 0;  ///< Likewise.
    bool isDrag = false;       ///< The player can move it about.
    Vec3 position{0};          ///< From the room root.
    /// A line without a turn or a size stands upright at its own size, rather than flattened to nothing.
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    /// Nothing for a line that holds no set line: a blank one, "null", or one that is not JSON at all.
    static std::optional<SceneItem> Parse(std::string_view line);
};

}  // namespace rt

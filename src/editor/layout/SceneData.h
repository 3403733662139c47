#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// The lines of a room layout, as the editor saves them: one JSON object per placed item. Their keys are a subset of
// the game's room lines, so the game reads a layout as a room.
namespace rt::GameEditor {

/// A position, turn or scale in a layout line.
struct JsonV3 {
    float X = 0, Y = 0, Z = 0;

    static JsonV3 Of(Vec3 v) { return {v.x, v.y, v.z}; }
    Vec3 ToVector() const { return {X, Y, Z}; }
};

/// The id of one surface of an item, as it was when the layout was saved. Nothing for an entry that names none.
struct Platform {
    std::optional<std::string> InstanceID;
};

/// One line of a layout: an item, where it stands and what carries it.
struct SceneData {
    std::int64_t AssetID = 0;
    std::string InstanceID;  ///< The item's own id, kept from save to save.
    /// The id of the item that carries it; "" when it was put in the room, nothing when that was never set.
    std::optional<std::string> ParentInstanceID;
    /// The id of the surface that is its direct parent; nothing when its parent is no surface.
    std::optional<std::string> ParentPlatInstanceID;
    bool IsDrag = false;  ///< The player may drag it about the room.
    bool IsActive = false;
    JsonV3 Position;             ///< In the world.
    JsonV3 Rotation;             ///< Euler angles in the world, in degrees.
    JsonV3 Scale;                ///< Its own.
    std::vector<Platform> plat;  ///< Its own surfaces, in the order of its hierarchy.

    /// Compact, without the line's end.
    std::string ToLine() const;
    /// Nothing for a blank line or "null". Reads a room line of the game too, leaving out what a layout lacks.
    /// Throws for a line that is no layout line.
    static std::optional<SceneData> Parse(std::string_view line);
};

}  // namespace rt::GameEditor

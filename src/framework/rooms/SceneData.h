#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// The lines of the save files. Each is one JSON object; a key that a line lacks reads as 0, false, null or nothing.
namespace rt::Morvel {

/// A position, turn or scale in a room line.
struct JsonV3 {
    float x = 0, y = 0, z = 0;

    static JsonV3 Of(Vec3 v) { return {v.x, v.y, v.z}; }
    Vec3 ToVector() const { return {x, y, z}; }
};

/// The saved id of one surface of a unit. Nothing for a surface that the line leaves unnamed.
struct Platform {
    std::optional<std::string> plat;
};

/// One line of a room file, or of a room's shipped definition: a unit, where it stood and what carried it.
/// Ids are the engine ids of one save, as decimal text; they only link the lines of that file to each other.
struct SceneData {
    std::int64_t assetID = 0;
    std::optional<std::string> instanceID;
    std::optional<std::string> parentInstanceID;      ///< Written by the room editor only.
    std::optional<std::string> parentPlatInstanceID;  ///< The surface that it lay on.
    std::optional<std::string> changeGameID;          ///< Its alternative form.
    /// What it wraps, when it is a gift box or an ice block. The key is left out of the line when there is none.
    std::optional<std::string> targetGameID;
    /// A music device's state: its lit lamp + 1. The key is left out of the line for any other unit.
    std::optional<int> musicState;
    int changeCase = 0;         ///< The case whose effect it carries.
    bool isCaseChange = false;  ///< That effect is played again when the room is built.
    bool isDrag = false;        ///< The player can move it about the room.
    bool isActive = false;
    JsonV3 position;  ///< In the world, with the room at the origin.
    JsonV3 rotation;  ///< Euler angles in the world, in degrees.
    JsonV3 scale;
    std::optional<std::vector<Platform>> AllPlat;  ///< The ids of its own surfaces; nothing when it has none.

    std::string ToLine() const;
    /// Nothing for a blank line or "null". Throws for a line that is no room line.
    static std::optional<SceneData> Parse(std::string_view line);
};

}  // namespace rt::Morvel

namespace rt {

/// One line of the character file: a character, what it wears and the room it was last seen in.
struct PlayerItem {
    static constexpr int kUnusedState = -1;

    std::int64_t HumanAssetID = 0;
    std::int64_t DressID = 0;     ///< The hanging garment of the outfit; 0 for none.
    std::int64_t HeadgearID = 0;  ///< A template id that is worn; -1 for a slot that was emptied.
    std::int64_t FaceMaskID = 0;
    std::int64_t BlinderID = 0;
    std::int64_t HairID = 0;
    int Nowstate = kUnusedState;
    std::string Scene;  ///< "" for the character drawer.
    Color HairColor;

    std::string ToLine() const;
    /// Nothing for a blank line or "null". Throws for a line that is no character line.
    static std::optional<PlayerItem> Parse(std::string_view line);
};

}  // namespace rt

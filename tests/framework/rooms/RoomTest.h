#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/BundleTest.h"

namespace rt {

class Unit;

/// The game after start-up, with one small room "home" and its panel, but no map: walls 24 units wide with a sky, a
/// table with a cup on it and a mirrored shelf with a mug on it. A character can be had, but the room has none.
/// `Enter` does what a house does.
class RoomTest : public BundleTest {
public:
    static constexpr std::int64_t kWalls = 1000, kSky = 1001, kCup = 1200, kMug = 1202, kTable = 1300, kShelf = 1301,
                                  kSun = 80, kCharacter = 100000;
    static constexpr float kRoomWidth = 24;
    /// The room's rows, as a shipped definition holds them.
    static std::string Definition();

protected:
    RoomTest();

    /// What opening the game does, again after `RestartEngine`.
    void StartGame();

    /// Enters through the house's handler; true once the room is shown with its panel.
    bool Enter(const std::string& room);
    /// Taps the panel's back button and waits until the room is cleared.
    void Leave();

    static Unit& UnitOf(std::int64_t assetId);
    /// The lines of a save file; nothing when there is none.
    static std::vector<std::string> Saved(const std::string& key);
    /// The lines with their ids replaced by the order in which they first appear, as parsed JSON.
    static std::vector<Json> WithoutIds(const std::vector<std::string>& lines);
    static bool IsShown(const std::string& topName);
};

}  // namespace rt

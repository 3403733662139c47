#pragma once

#include <optional>
#include <string>

// What every program that runs the shipped game has in common.
namespace rt {

/// Changes to the start-up settings that the scene holds.
struct StartUpOverrides {
    bool debug = false;                 ///< Switches the log on.
    std::optional<std::string> server;  ///< Switches networking on, with this bundle server.
    std::optional<int> map;             ///< See `Init::gameConfigData`.
};

/// The folder "data" beside the running program. Throws when the game's content is not there.
std::string FindPackagedData();

/// The player's own folder for this game. It need not exist yet.
std::string DefaultPersistentData();

/// Brings up the game in the running engine; its next frame is the first of the intro.
void BootGame(const StartUpOverrides& overrides = {});

}  // namespace rt

#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace rt {

/// Leaves the room for the main map.
class UnLoadScene {
public:
    static UnLoadScene& Inst();

    /// Runs first whenever a room is left or the game is closed inside one, before the room is saved.
    Event<> CallBack;

    /// The back button: starts leaving, which takes the room down within this frame and then loads the map.
    void Run();
    /// Puts the room back at the origin, hides and saves it. A failed save is logged, and leaves the old files or all
    /// the new ones.
    void PackUp();
    /// Loads the main map again and shows it.
    Task<> ReturnToMap();

private:
    Task<> Leave();
};

}  // namespace rt

#pragma once

#include <string>

#include "engine/core/Task.h"

namespace rt {

/// Enters a room from the main map.
class LoadScene {
public:
    static LoadScene& Inst();

    /// Hides the map and starts entering. A room that cannot be entered is logged, and the map comes back.
    void Run(std::string name);

private:
    Task<> Enter(std::string name);
};

}  // namespace rt

#pragma once

#include "engine/core/Task.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The preference that holds the index of the map section in the middle of the screen.
inline constexpr const char* kMainSceneIndexKey = "MainSceneIndex";

/// The second half of start-up, from the loaded configuration to the main map.
class InitSceneStart final : public BaseBehaviour {
public:
    /// Adds the managers to the root object, in the order in which they depend on each other, and starts `Test`.
    Task<> Run();
    /// Loads and shows the main map, with touch off meanwhile. Despite its name it is no test.
    Task<> Test();
};

}  // namespace rt

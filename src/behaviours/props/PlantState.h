#pragma once

namespace rt {

/// What a planting pit holds.
enum class PlantState {
    Seed = 0,  ///< A seedling waits for water.
    Show = 1,  ///< A plant grows.
    Ripe = 2,  ///< The plant bears fruit.
    Null = 3,  ///< Nothing.
};

}  // namespace rt

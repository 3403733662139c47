#pragma once

#include "engine/scene/Object.h"

// The salon's hair machines, which get their behaviour when their room's cases are set up.
namespace rt::salon {

/// A hair machine gets its `HaircutFunction` once, previewing its first style (the second machine its second);
/// nothing for any other unit. Lives with the machines.
void SetUpMachine(Object& unit);

}  // namespace rt::salon

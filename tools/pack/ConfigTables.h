#pragma once

#include "pack/Content.h"

namespace rt::pack {

/// Checks the declared rows and makes them into the eight texts of the "Config" bundle, each in the order of its ids.
void BuildConfigTables(Content& content, Mistakes& mistakes);

}  // namespace rt::pack

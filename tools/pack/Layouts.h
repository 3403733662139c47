#pragma once

#include "pack/Content.h"

namespace rt::pack {

/// Makes each declared room, map section and stage set into the lines that the game reads, and gives each room and
/// section a bundle of the templates that it places.
void BuildLayouts(Content& content, Mistakes& mistakes);

}  // namespace rt::pack

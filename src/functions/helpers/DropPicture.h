#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace rt {

class FunctionCompent;

/// The drop that hangs at a pouring thing's lip: a picture under the unit's "sprite" part, half its height up, tinted
/// with the colour that `hexColour` (without its "#") names, if it names one, and kept hidden as the unit's child
/// object for its cases to show. Nothing without that part.
void AddDropPicture(Object& unit, FunctionCompent& state, const std::string& hexColour);

}  // namespace rt

#pragma once

#include <cstdint>

#include "engine/scene/Object.h"

namespace rt {

/// A new draggable unit under `parent`, keeping its world pose, at the marker's point, and on the parent's surface
/// if it has one. Nothing comes of an unknown template.
void CreateUnitAt(std::int64_t id, Ref<Object> parent, Ref<Object> at);

}  // namespace rt

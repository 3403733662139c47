#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace rt {

/// One cell object of a recycling list, and the entry that it shows at the moment.
struct RenderRect {
    Ref<RectTransform> transform;
    int index = -1;  ///< -1 while the cell is free.
};

}  // namespace rt

#pragma once

#include "engine/scene/Component.h"

namespace rt {

/// Makes its object and all below it draw as one block, ordered inside by sorting order and then by the hierarchy.
class SortingGroup final : public Component {
public:
    int sortingOrder = 0;  ///< Of the block, among its neighbours.

    void Fields(FieldVisitor& field) override { field("sortingOrder", sortingOrder); }
};

}  // namespace rt

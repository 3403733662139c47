#pragma once

#include "engine/scene/Component.h"
#include "nodegraph/RuntimeTree.h"

namespace rt {

/// Attaches a graph to an item.
class TreeComponent final : public Component {
public:
    Ref<nodegraph::Tree> tree;

    void Fields(FieldVisitor& field) override { field("tree", tree); }

    /// A new runtime graph at every call.
    nodegraph::RuntimeTree BuildRuntimeTree() const { return nodegraph::RuntimeTree(*tree); }
};

}  // namespace rt

#pragma once

#include <stdexcept>

#include "engine/scene/Asset.h"
#include "nodegraph/AbstractNode.h"

namespace rt::nodegraph {

/// A graph that cannot be built. The message names the culprit.
class GraphError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A node graph: the asset kind "graph". Stored as `{root: GUID, nodes: [{class: "LogNode", guid, ports, ...}]}`.
class Tree final : public Asset {
public:
    std::shared_ptr<Root> root;
    std::vector<std::shared_ptr<AbstractNode>> nodes;  ///< The root among them.

    void Fields(FieldVisitor& field) override;

    /// Copies every node; the copies share their port lists with the originals. A root that is not among `nodes` is
    /// left behind.
    std::unique_ptr<Tree> Clone() const;
};

}  // namespace rt::nodegraph

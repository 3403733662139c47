#pragma once

#include <functional>
#include <unordered_map>

#include "nodegraph/RuntimeNode.h"
#include "nodegraph/Tree.h"

namespace rt::nodegraph {

/// A private copy of a graph, linked up and ready to walk: one execution group for each link that leaves the root.
class RuntimeTree {
public:
    using Group = std::vector<RuntimeNode*>;
    using Action = std::function<void(RuntimeNode&)>;
    using Enabled = std::unordered_map<const RuntimeNode*, bool>;

    /// Throws `GraphError` for a repeated id, a link to no port, two ports of one name or a missing root.
    explicit RuntimeTree(const Tree& tree);

    /// The private copy that the runtime nodes wrap.
    const Tree& GetTree() const { return *tree_; }
    /// A store for the whole graph, for a walker's own use: the runtime neither reads nor writes it.
    RuntimeValue& GetRuntimeValue() { return runtimeValue_; }
    const std::vector<Group>& Groups() const { return runtimeNodes_; }

    /// Walks every group. `action` is what the nodes do; for a condition node it sets `result`.
    void ForEach(const Action& action);
    static void TreeForEach(const Group& nodes, const Action& action);
    /// After a condition node: disables the branch not taken and all that is linked to it, upstream too, except
    /// through the condition itself.
    static void CheckConditionNode(const RuntimeNode& node, const Group& nodes, Enabled& enabled);

private:
    void Link();

    std::unique_ptr<Tree> tree_;
    RuntimeValue runtimeValue_;
    std::map<std::string, RuntimeNode> nodesByGuid_;
    std::vector<Group> runtimeNodes_;
};

}  // namespace rt::nodegraph

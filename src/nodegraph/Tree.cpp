/*
 * Passes a graph through a field visitor and copies it node by node. The class name of a node goes
 * ahead of its other fields, because the catalogue needs it to make the right object.
 */
#include "nodegraph/Tree.h"

#include "engine/scene/Loading.h"
#include "nodegraph/Catalogue.h"

namespace rt::nodegraph {
namespace {

const NodeClass& ClassOf(const AbstractNode& node) {
    const NodeClass* type = FindNodeClass(node);
    if (!type) throw GraphError("the type of node \"" + node.guid + "\" is not in the catalogue");
    return *type;
}

/// A node together with the name of its class, which decides what the other fields are.
struct StoredNode {
    std::shared_ptr<AbstractNode> node;

    void Fields(FieldVisitor& field) {
        std::string name = node ? ClassOf(*node).name : "";
        field("class", name);
        const NodeClass* type = FindNodeClass(name);
        if (!type) throw ContentError("nodes: unknown node class \"" + name + "\"");
        // A node that already has the named class keeps its object and is filled in place;
        // otherwise a new one replaces it.
        if (!node || &ClassOf(*node) != type) node = type->make();
        node->Fields(field);
    }
};

}  // namespace

void Tree::Fields(FieldVisitor& field) {
    std::string rootGuid = root ? root->guid : "";
    std::vector<StoredNode> stored;
    for (const auto& node : nodes) stored.push_back({node});
    field("root", rootGuid);
    field("nodes", stored);

    // The stored list shares ownership, so clearing destroys no node that is still listed there.
    nodes.clear();
    root = nullptr;
    for (const auto& [node] : stored) {
        nodes.push_back(node);
        if (!root && node->guid == rootGuid) root = std::dynamic_pointer_cast<Root>(node);
    }
    // A root id that fits only a node of another class ends here too, since the cast gives null.
    if (!root && !rootGuid.empty()) throw ContentError("root: \"" + rootGuid + "\" names no Root node");
}

std::unique_ptr<Tree> Tree::Clone() const {
    auto copy = std::make_unique<Tree>();
    for (const auto& node : nodes) {
        copy->nodes.push_back(ClassOf(*node).copy(*node));
        if (node == root) copy->root = std::static_pointer_cast<Root>(copy->nodes.back());
    }
    return copy;
}

}  // namespace rt::nodegraph

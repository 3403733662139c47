/*
 * Turns a stored graph into ordered groups of nodes and walks them. The constructor copies the
 * graph, checks its ids, wraps each node, links the ports, and cuts the root off before it orders
 * what hangs from it. In a walk, each condition node switches off what is linked to its untaken
 * branch.
 */
#include "nodegraph/RuntimeTree.h"

#include <fmt/core.h>

#include <set>

#include "nodegraph/Walks.h"

namespace rt::nodegraph {
namespace {

/// Nodes and ports share one space of ids.
void RequireUniqueIds(const Tree& tree) {
    std::set<std::string> ids;
    const auto claim = [&](const std::string& id) {
        if (!ids.insert(id).second) throw GraphError(fmt::format("the id \"{}\" is repeated", id));
    };
    for (const auto& node : tree.nodes) {
        claim(node->guid);
        for (const Port& port : *node->ports) claim(port.guid);
    }
}

}  // namespace

RuntimeTree::RuntimeTree(const Tree& tree) : tree_(tree.Clone()) {
    if (!tree_->root) throw GraphError(fmt::format("the graph \"{}\" has no root", tree.Name()));
    // Has to come before the maps are filled: try_emplace would silently drop a second node of the
    // same id, and Link would overwrite a repeated port.
    RequireUniqueIds(*tree_);
    // Edges and groups keep the addresses of these nodes, which a std::map leaves in place as it
    // grows.
    for (const auto& node : tree_->nodes) nodesByGuid_.try_emplace(node->guid, *node);
    Link();

    RuntimeNode& root = nodesByGuid_.at(tree_->root->guid);
    const std::vector<RuntimeNode*> firstNodes = root.GetRights();
    // The root's receivers are read before this empties its lists. Left linked, the root would be
    // pulled into each walk as a sender and would join separate branches into one.
    root.Clear();
    for (RuntimeNode* first : firstNodes) runtimeNodes_.push_back(TreeHelper::ForEach(*first));
}

void RuntimeTree::Link() {
    std::map<std::string, std::pair<RuntimeNode*, std::string>> ownerAndName;
    for (auto& [guid, owner] : nodesByGuid_) {
        for (const Port& port : *owner.node.ports) ownerAndName[port.guid] = {&owner, port.name};
    }
    for (const auto& node : tree_->nodes) {
        for (const Port& port : *node->ports) {
            if (port.direction != PortDirection::kOutput) continue;
            for (const std::string& child : port.childs) {
                const auto found = ownerAndName.find(child);
                if (found == ownerAndName.end()) {
                    throw GraphError(fmt::format("port \"{}\" links to \"{}\", which is no port", port.guid, child));
                }
                const auto& [receiver, inputKey] = found->second;
                RuntimeEdge::Connect(inputKey, port.name, *receiver, nodesByGuid_.at(node->guid));
            }
        }
    }
}

void RuntimeTree::ForEach(const Action& action) {
    for (const Group& group : runtimeNodes_) TreeForEach(group, action);
}

void RuntimeTree::TreeForEach(const Group& nodes, const Action& action) {
    Enabled enabled;
    for (const RuntimeNode* node : nodes) enabled[node] = true;
    for (RuntimeNode* node : nodes) {
        // The action comes first because it sets the result that the check reads.
        if (enabled[node] && action) action(*node);
        CheckConditionNode(*node, nodes, enabled);
    }
}

void RuntimeTree::CheckConditionNode(const RuntimeNode& node, const Group& nodes, Enabled& enabled) {
    const auto* condition = dynamic_cast<const ConditionNode*>(&node.node);
    if (!condition) return;
    // Links count in both directions. If the untaken A sends to B, and C sends to B too, all three
    // are disabled.
    const auto spreads = [&](RuntimeNode* from, RuntimeNode* to) { return to != &node && from->ContainsConnect(*to); };
    const char* untaken = condition->result ? ConditionNode::falseString : ConditionNode::trueString;
    for (RuntimeNode* branch : node.GetConnectNode(untaken)) {
        for (const RuntimeNode* pruned : BFSHelper::BFSForEach(nodes, branch, spreads)) enabled[pruned] = false;
    }
}

}  // namespace rt::nodegraph

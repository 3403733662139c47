#pragma once

#include <span>

#include "nodegraph/AbstractNode.h"

namespace rt::nodegraph {

enum class NodeType { kCondition, kAction };

inline constexpr std::string_view kCreateTreeMenuEntry = "创建节点树";

/// What a tool, and the loader, know of a node type.
struct NodeClass {
    std::type_index id;
    std::string name;  ///< As in the source, and in stored graphs.
    std::string_view title;
    NodeAttribute menu;
    NodeType type;
    std::shared_ptr<AbstractNode> (*make)();
    std::shared_ptr<AbstractNode> (*copy)(const AbstractNode&);
};

/// The node types that an author can add, which are all but the root.
std::span<const NodeClass> Catalogue();

/// These know the root too. Null for an unknown type.
const NodeClass* FindNodeClass(std::string_view name);
const NodeClass* FindNodeClass(const AbstractNode& node);

}  // namespace rt::nodegraph

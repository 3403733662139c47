#pragma once

#include <memory>
#include <string>
#include <vector>

#include "nodegraph/NodeFields.h"

namespace rt::nodegraph {

/// A port as it is stored with its node.
struct Port {
    PortDirection direction = PortDirection::kInput;
    std::string displayName, name, guid;
    std::vector<std::string> childs;  ///< The guids of the input ports that this one feeds.

    void Fields(FieldVisitor& field);
};

/// The base of every node. Nodes are only data: whoever walks the graph decides what each one does.
class AbstractNode {
public:
    virtual ~AbstractNode() = default;

    Connect input, output;
    Vec2 position{0};  ///< On the editing canvas. Not stored: the game never draws a graph.
    std::string guid;
    /// Shared with the node's copies.
    std::shared_ptr<std::vector<Port>> ports = std::make_shared<std::vector<Port>>();

    virtual std::string ToString() const { return guid + ">" + std::string(title()); }
    /// Empty for a type that is not in the catalogue.
    virtual std::string_view title() const;
    /// Always nothing: a node is copied only along with its graph (`Tree::Clone`).
    std::shared_ptr<AbstractNode> Clone() const { return nullptr; }

    void Fields(FieldVisitor& visitor);
    /// Every field with its marks, inherited ones first.
    std::vector<FieldInfo> DescribeFields();

protected:
    virtual void DeclareBranches(NodeFields&) {}
    /// The fields that the node's own type adds.
    virtual void Declare(NodeFields&) {}

private:
    void DeclareAll(NodeFields& field);
};

/// Where a graph starts.
struct Root final : AbstractNode {};

/// The base of actions and values.
struct ActionNode : AbstractNode {};

/// The base of the nodes that choose between two branches.
struct ConditionNode : AbstractNode {
    static constexpr const char* trueString = "trueResult";
    static constexpr const char* falseString = "falseResult";

    bool result = false;  ///< Set by whoever evaluates the condition.
    Connect trueResult, falseResult;

    void DeclareBranches(NodeFields& field) final;
};

}  // namespace rt::nodegraph

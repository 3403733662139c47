/*
 * Passes a node's fields through one list of declarations, used both to visit their values and to
 * describe them. The visitor alone makes the difference: without one, `NodeFields` just gathers
 * the descriptions.
 */
#include "nodegraph/AbstractNode.h"

#include "nodegraph/Catalogue.h"

namespace rt::nodegraph {

void Port::Fields(FieldVisitor& field) {
    field("direction", direction);
    field("displayName", displayName);
    field("name", name);
    field("guid", guid);
    field("childs", childs);
}

std::string_view AbstractNode::title() const {
    const NodeClass* type = FindNodeClass(*this);
    return type ? type->title : "";
}

void AbstractNode::Fields(FieldVisitor& visitor) {
    NodeFields field(&visitor);
    DeclareAll(field);
}

std::vector<FieldInfo> AbstractNode::DescribeFields() {
    NodeFields field;
    DeclareAll(field);
    return std::move(field.infos);
}

void AbstractNode::DeclareAll(NodeFields& field) {
    field("input", input, kIn, kHidden);
    field("output", output, kOut);
    field("position", position, kUnstored);
    field("guid", guid);
    field("ports", *ports);
    // A separate hook from `Declare`, so a condition type that overrides `Declare` keeps its
    // branch ports without calling up to a base for them.
    DeclareBranches(field);
    Declare(field);
}

void ConditionNode::DeclareBranches(NodeFields& field) {
    field("result", result, kHidden);
    field(trueString, trueResult, kOut);
    field(falseString, falseResult, kOut);
}

}  // namespace rt::nodegraph

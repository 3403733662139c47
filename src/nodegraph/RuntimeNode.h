#pragma once

#include "nodegraph/RuntimePort.h"

namespace rt::nodegraph {

/// A node with its links and the values that have reached it. It lasts as long as its `RuntimeTree`.
class RuntimeNode {
    /// Reused for every key, since a key is built each time a value moves.
    mutable std::string keyBuilder_;

public:
    explicit RuntimeNode(AbstractNode& source)
        : node(source), inputs(source, PortDirection::kInput), outputs(source, PortDirection::kOutput) {}
    RuntimeNode(const RuntimeNode&) = delete;
    RuntimeNode& operator=(const RuntimeNode&) = delete;

    AbstractNode& node;
    RuntimePort inputs, outputs;

    /// Where the value of one of this node's input ports is stored.
    std::string GetKey(std::string_view name) const {
        keyBuilder_.assign(node.guid).append(name);
        return keyBuilder_;
    }
    std::any GetInputValue(std::string_view field) const { return inputs.GetRuntimeValue()->GetValue(GetKey(field)); }
    /// `fallback` while nothing is linked to the port, whatever is stored.
    template <class T>
    T GetInputValue(std::string_view field, T fallback) const {
        return inputs.IsConnect(field) ? inputs.GetRuntimeValue()->GetValue<T>(GetKey(field), fallback) : fallback;
    }
    /// Hands the value to every receiver of the port, which keeps it for later walks too.
    void SetOutputValue(std::string_view field, const std::any& value);

    /// The nodes linked at a port; of an input and an output of one name, the input counts.
    std::vector<RuntimeNode*> GetConnectNode(std::string_view key) const;
    RuntimePort& ConnectPort(std::string_view key, std::shared_ptr<RuntimeEdge> edge, PortDirection direction);
    void DisConnectPort(std::string_view key, const RuntimeEdge& edge, PortDirection direction);
    bool ContainsConnect(const RuntimeNode& other) const;
    /// Disconnects every edge from both its ends.
    void Clear();

    std::vector<RuntimeNode*> GetLefts() const { return inputs.GetAllNodes(); }
    std::vector<RuntimeNode*> GetRights() const { return outputs.GetAllNodes(); }
    std::string ToString() const { return node.ToString(); }

private:
    RuntimePort& Ports(PortDirection direction) { return direction == PortDirection::kInput ? inputs : outputs; }
};

}  // namespace rt::nodegraph

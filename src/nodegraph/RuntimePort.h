#pragma once

#include "nodegraph/AbstractNode.h"
#include "nodegraph/RuntimeValue.h"

namespace rt::nodegraph {

class RuntimeNode;

/// One link. The ports at its two ends own it; it does not own its nodes, so cycles free themselves.
struct RuntimeEdge {
    std::string inputKey;  ///< The port on the receiver.
    std::string ouputKey;  ///< The port on the sender.
    RuntimeNode& input;    ///< The receiver.
    RuntimeNode& ouput;    ///< The sender.

    static std::shared_ptr<RuntimeEdge> Connect(const std::string& inputKey, const std::string& ouputKey,
                                                RuntimeNode& receiver, RuntimeNode& sender);
    /// Leaves both ports, so the caller must hold the edge.
    void DisConnect() const;
    std::string ToString() const;
};

/// All ports of one node in one direction. A name that it does not have is ignored, and has no edges.
class RuntimePort {
public:
    using Edges = std::vector<std::shared_ptr<RuntimeEdge>>;

    /// Throws for two ports of one name.
    RuntimePort(const AbstractNode& node, PortDirection direction);

    /// An input set's own store; for an output set, that of the receiver linked last.
    const std::shared_ptr<RuntimeValue>& GetRuntimeValue() const { return runtimeValue_; }
    /// An input set keeps its own.
    void SetRuntimeValue(std::shared_ptr<RuntimeValue> store);

    void Connect(std::string_view key, std::shared_ptr<RuntimeEdge> edge);
    void DisConnect(std::string_view key, const RuntimeEdge& edge);
    /// Disconnects every edge from both its ends.
    void Clear();

    /// Null when there is no such port.
    const Edges* operator[](std::string_view key) const;
    bool Contains(std::string_view key) const { return (*this)[key] != nullptr; }
    bool IsConnect(std::string_view key) const { return Contains(key) && !(*this)[key]->empty(); }
    bool ContainsConnect(const RuntimeNode& node) const;

    /// The nodes at the far ends, one for each edge.
    std::vector<RuntimeNode*> GetConnectNodes(std::string_view key) const;
    std::vector<RuntimeNode*> GetAllNodes() const;

private:
    RuntimeNode* FarEnd(const RuntimeEdge& edge) const;

    std::shared_ptr<RuntimeValue> runtimeValue_;
    PortDirection direction_;
    std::vector<std::pair<std::string, Edges>> dict_;  ///< In the order of the node's ports.
};

}  // namespace rt::nodegraph

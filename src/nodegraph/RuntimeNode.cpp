/*
 * Moves values along links by pushing them: setting an output writes the value straight into the
 * input store of each receiver, under a key made of the receiver's guid and its port name. The
 * other methods forward to the input or the output port set.
 */
#include "nodegraph/RuntimeNode.h"

namespace rt::nodegraph {

void RuntimeNode::SetOutputValue(std::string_view field, const std::any& value) {
    // The guard also covers the dereference below, since the lookup gives null for an unknown
    // port.
    if (!outputs.Contains(field)) return;
    for (const auto& edge : *outputs[field]) {
        edge->input.inputs.GetRuntimeValue()->SetValue(edge->input.GetKey(edge->inputKey), value);
    }
}

std::vector<RuntimeNode*> RuntimeNode::GetConnectNode(std::string_view key) const {
    return (inputs.Contains(key) ? inputs : outputs).GetConnectNodes(key);
}

RuntimePort& RuntimeNode::ConnectPort(std::string_view key, std::shared_ptr<RuntimeEdge> edge,
                                      PortDirection direction) {
    Ports(direction).Connect(key, std::move(edge));
    return Ports(direction);
}

void RuntimeNode::DisConnectPort(std::string_view key, const RuntimeEdge& edge, PortDirection direction) {
    Ports(direction).DisConnect(key, edge);
}

bool RuntimeNode::ContainsConnect(const RuntimeNode& other) const {
    return inputs.ContainsConnect(other) || outputs.ContainsConnect(other);
}

void RuntimeNode::Clear() {
    inputs.Clear();
    outputs.Clear();
}

}  // namespace rt::nodegraph

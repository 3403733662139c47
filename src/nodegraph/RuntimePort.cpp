/*
 * Keeps the links of a graph consistent at both ends. Connecting puts one shared edge into the
 * receiver's input list and the sender's output list, and disconnecting takes it out of both.
 * Input sets create a value store, and linking hands that store to the sender's output set, so
 * that both ends speak of the same values.
 */
#include "nodegraph/RuntimePort.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "nodegraph/RuntimeNode.h"
#include "nodegraph/Tree.h"

namespace rt::nodegraph {

std::shared_ptr<RuntimeEdge> RuntimeEdge::Connect(const std::string& inputKey, const std::string& ouputKey,
                                                  RuntimeNode& receiver, RuntimeNode& sender) {
    auto edge = std::make_shared<RuntimeEdge>(RuntimeEdge{inputKey, ouputKey, receiver, sender});
    const RuntimePort& inputs = receiver.ConnectPort(inputKey, edge, PortDirection::kInput);
    sender.ConnectPort(ouputKey, edge, PortDirection::kOutput).SetRuntimeValue(inputs.GetRuntimeValue());
    return edge;
}

void RuntimeEdge::DisConnect() const {
    // Each call drops one port's share of this edge, so without a holder outside the ports the
    // second would read a destroyed object.
    input.DisConnectPort(inputKey, *this, PortDirection::kInput);
    ouput.DisConnectPort(ouputKey, *this, PortDirection::kOutput);
}

std::string RuntimeEdge::ToString() const {
    return fmt::format("[{0}] connectTo [{1}]", input.ToString(), ouput.ToString());
}

RuntimePort::RuntimePort(const AbstractNode& node, PortDirection direction) : direction_(direction) {
    if (direction == PortDirection::kInput) runtimeValue_ = std::make_shared<RuntimeValue>();
    for (const Port& port : *node.ports) {
        if (port.direction != direction) continue;
        // Ports of the other direction were skipped above, so an input and an output may share a
        // name.
        if (Contains(port.name)) {
            throw GraphError(fmt::format("node \"{}\" has two ports named \"{}\"", node.guid, port.name));
        }
        dict_.emplace_back(port.name, Edges{});
    }
}

void RuntimePort::SetRuntimeValue(std::shared_ptr<RuntimeValue> store) {
    if (direction_ == PortDirection::kOutput) runtimeValue_ = std::move(store);
}

void RuntimePort::Connect(std::string_view key, std::shared_ptr<RuntimeEdge> edge) {
    for (auto& [name, edges] : dict_) {
        if (name == key) edges.push_back(edge);
    }
}

void RuntimePort::DisConnect(std::string_view key, const RuntimeEdge& edge) {
    for (auto& [name, edges] : dict_) {
        // Identity decides, so a second link between the same two ports stays.
        if (name == key) std::erase_if(edges, [&](const auto& held) { return held.get() == &edge; });
    }
}

void RuntimePort::Clear() {
    for (auto& [name, edges] : dict_) {
        // DisConnect comes back to erase from this very list. Emptying it first keeps the loop off
        // a changing vector, and the list taken out holds the edges alive meanwhile.
        for (const auto& edge : std::exchange(edges, {})) edge->DisConnect();
    }
}

const RuntimePort::Edges* RuntimePort::operator[](std::string_view key) const {
    for (const auto& [name, edges] : dict_) {
        if (name == key) return &edges;
    }
    return nullptr;
}

bool RuntimePort::ContainsConnect(const RuntimeNode& node) const {
    // The set's own node sits at one end of every edge here, so asking about that node tells
    // whether there is any link at all.
    const auto touches = [&](const auto& edge) { return &edge->input == &node || &edge->ouput == &node; };
    return std::ranges::any_of(dict_, [&](const auto& port) { return std::ranges::any_of(port.second, touches); });
}

std::vector<RuntimeNode*> RuntimePort::GetConnectNodes(std::string_view key) const {
    std::vector<RuntimeNode*> nodes;
    if (const Edges* edges = (*this)[key]) {
        for (const auto& edge : *edges) nodes.push_back(FarEnd(*edge));
    }
    return nodes;
}

std::vector<RuntimeNode*> RuntimePort::GetAllNodes() const {
    std::vector<RuntimeNode*> nodes;
    for (const auto& [name, edges] : dict_) {
        for (const auto& edge : edges) nodes.push_back(FarEnd(*edge));
    }
    return nodes;
}

RuntimeNode* RuntimePort::FarEnd(const RuntimeEdge& edge) const {
    return direction_ == PortDirection::kOutput ? &edge.input : &edge.ouput;
}

}  // namespace rt::nodegraph

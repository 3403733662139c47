/*
 * Builds small node graphs from a compact link notation and checks how they are loaded, walked,
 * pruned, freed and cloned. `Load` turns the links into the stored JSON form and reads that into a
 * `Tree`, from which a `RuntimeTree` is made. Its `ForEach` hands the nodes it reaches to a
 * callback, and the tests do the nodes' work there: they set output values and the results of
 * conditions, on which the rest of the walk depends. The last two tests look at the catalogue of
 * node classes and at text field bindings.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/Text.h"
#include "engine/scene/Loading.h"
#include "engine/scene/Scene.h"
#include "nodegraph/Catalogue.h"
#include "nodegraph/Nodes.h"
#include "nodegraph/TextFieldBinding.h"
#include "nodegraph/TreeComponent.h"
#include "support/EngineTest.h"

namespace rt::nodegraph {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class NodeGraphTest : public EngineTest {
protected:
    /// Loads a graph from links such as "R>A A.value>B.value". R is the root and C, C2... are conditions, unless
    /// `nodes` says otherwise; a port without a name is the generic one.
    static Tree& Load(std::string_view links, Json nodes = Json::object()) {
        // Finds or makes the node and the port for one end of a link. "A.out" gives node "A" and a
        // port with the guid "A.out"; a plain "A" on the receiving side gives "A.input". The
        // result refers into `nodes`, so it holds only until that node's list of ports grows.
        const auto port = [&](const std::string& end, PortDirection direction) -> Json& {
            const auto parts = Split(end, '.');
            const std::string generic = direction == PortDirection::kInput ? "input" : "output";
            const std::string id = parts[0], name = parts.size() > 1 ? parts[1] : generic, guid = id + "." + name;
            Json& node = nodes[id];
            node["guid"] = id;
            // A class given in `nodes` wins; otherwise the name of the node decides.
            if (!node.contains("class"))
                node["class"] = id == "R" ? "Root" : id.starts_with('C') ? "IntConditionNode" : "LogNode";
            // On a new node the list is still null, which loops zero times and turns into an array
            // at the first `emplace_back`.
            for (Json& known : node["ports"]) {
                if (known["guid"] == guid) return known;
            }
            return node["ports"].emplace_back(Json{{"direction", direction}, {"name", name}, {"guid", guid}});
        };
        for (const std::string& link : Split(links, ' ')) {
            const auto ends = Split(link, '>');
            // Copied, not referenced: in a link such as "A>A" both ends are on one node, and the
            // next call may move the list that holds this port.
            const Json receiver = port(ends[1], PortDirection::kInput)["guid"];
            port(ends[0], PortDirection::kOutput)["childs"].push_back(receiver);
        }
        Json stored{{"root", "R"}};
        for (const Json& node : nodes) stored["nodes"].push_back(node);
        Tree& tree = CreateAsset<Tree>("doorbell");
        LoadFields(tree, stored);
        return tree;
    }

    /// The nodes that a walk acts on, when every condition holds.
    static std::string Walk(RuntimeTree graph) {
        std::string walked;
        // The root does not show up in the result, as it is not handed to the callback.
        graph.ForEach([&](RuntimeNode& at) {
            walked += at.node.guid;
            // The result has to be set during the visit, as the walk chooses the branch by it.
            if (auto* condition = dynamic_cast<ConditionNode*>(&at.node)) condition->result = true;
        });
        return walked;
    }
};

TEST_F(NodeGraphTest, ValuesFlowAlongEdgesAndChooseTheBranch) {
    // With 5, V puts out 5, C finds 5 > 3 and the walk goes on to T, which says "big". With 2 the
    // comparison fails and F says "small".
    for (const auto& [number, expected] : {std::pair(5, "big"), std::pair(2, "small")}) {
        auto& holder = Object::Create("item").AddComponent<TreeComponent>();
        holder.tree = Load("R>C V.value>C.value C.trueResult>T C.falseResult>F",
                           {{"V", {{"class", "InputIntNode"}, {"value", number}}},
                            {"C", {{"value2", 3}}},
                            {"T", {{"value", "big"}}},
                            {"F", {{"value", "small"}}}});
        std::string said;
        holder.BuildRuntimeTree().ForEach([&](RuntimeNode& at) {
            // No link from the root leads to V. It is visited before C because C takes a value
            // from it, so the value is there when C asks.
            if (auto* input = dynamic_cast<InputIntNode*>(&at.node)) at.SetOutputValue("value", input->value);
            if (auto* log = dynamic_cast<LogNode*>(&at.node)) said += at.GetInputValue("value", log->value);
            if (auto* test = dynamic_cast<IntConditionNode*>(&at.node)) {
                // `value2` has no edge, so the node's own 3 is used.
                test->result = at.GetInputValue("value", test->value) > at.GetInputValue("value2", test->value2);
            }
        });
        EXPECT_EQ(said, expected);
    }
}

// Each row gives the links and the nodes in the order of the walk. Whatever feeds a node goes
// before it, which is why the cycle "R>A A>B B>A" gives "BA".
TEST_F(NodeGraphTest, OrdersAndPrunes) {
    // Two edges from the root to A give two visits, "AAB", while A linked to itself is visited
    // once. Where V feeds both T and F, dropping F takes V and T out of the walk too, and only C
    // is left.
    const std::pair<const char*, const char*> cases[] = {
        {"R>A A.out>B.in", "AB"},
        {"R>A A>B A>D B>E", "ABDE"},
        {"R>A V>A.value W>V", "WVA"},
        {"R>A A>B B>A", "BA"},
        {"R>A A>A", "A"},
        {"R>A R>A.value R>B", "AAB"},
        {"R>C C.trueResult>T C.falseResult>F F>G T>U", "CTU"},
        {"R>C C.trueResult>T C.falseResult>F V>T.value V>F.value", "C"},
        {"R>V V>C.value C.trueResult>T C.falseResult>F V>F.value", "VCT"},
        {"R>A A>C C.trueResult>T T>A C.falseResult>F", "CTA"},
        // C2 is skipped, yet still prunes by its unset result, and through C that reaches T.
        {"R>C C.falseResult>C2 C.trueResult>Z C2.trueResult>Z C.trueResult>T", "C"},
    };
    for (const auto& [links, walked] : cases) EXPECT_EQ(Walk(RuntimeTree(Load(links))), walked) << links;
}

TEST_F(NodeGraphTest, InputsNeedAnEdgeAndTheRightKind) {
    RuntimeTree graph(Load("R>A A.out>B.in"));
    RuntimeNode &a = *graph.Groups().at(0).at(0), &b = *graph.Groups().at(0).at(1);
    a.SetOutputValue("out", 5);
    // A value is filed under the receiving node's guid and port name, joined without a separator:
    // "B" and "in" give "Bin".
    EXPECT_EQ(b.inputs.GetRuntimeValue()->GetValue("Bin", 0), 5);
    // The stored value is an int, and asking for a float throws instead of converting or falling
    // back to the default.
    EXPECT_THROW(b.GetInputValue("in", 0.0f), std::bad_any_cast);
    a.Clear();
    // After `Clear` the read with a default returns that default, 7, but the read without one
    // still gives the stored 5.
    EXPECT_EQ(b.GetInputValue("in", 7), 7);
    EXPECT_EQ(std::any_cast<int>(b.GetInputValue("in")), 5);
}

TEST_F(NodeGraphTest, ACycleIsFreedWithItsGraph) {
    // A weak pointer watches the edge without keeping it alive. If nodes and edges owned each
    // other around the cycle, it would not expire at the end of the block.
    std::weak_ptr<RuntimeEdge> edge;
    {
        RuntimeTree graph(Load("R>A A>B B>A"));
        edge = graph.Groups().at(0).at(0)->outputs["output"]->at(0);
        EXPECT_EQ(edge.lock()->ToString(), "[A>输出信息] connectTo [B>输出信息]");
    }
    EXPECT_TRUE(edge.expired());
}

TEST_F(NodeGraphTest, ABadGraphNamesItsCulprit) {
    // Each function spoils a graph that loaded well, so the failure has to come from building the
    // runtime graph. Nodes and ports share one set of guids: a port named "A" collides with the
    // node "A", yet "A" as a link's target is refused because it is a node.
    const std::pair<void (*)(Tree&), const char*> cases[] = {
        {[](Tree& tree) { tree.root->ports->at(0).guid = "A"; }, "\"A\" is repeated"},
        {[](Tree& tree) { tree.root->ports->at(0).childs = {"A"}; }, "\"A\", which is no port"},
        {[](Tree& tree) {
             // The guid "x" is new, so only the name clashes with the port that the link made.
             tree.root->ports->push_back({PortDirection::kOutput, "", "output", "x"});
         },
         "\"R\" has two ports named \"output\""},
        {[](Tree& tree) { std::erase(tree.nodes, tree.root); }, "\"doorbell\" has no root"},
    };
    for (const auto& [spoil, message] : cases) {
        // Loaded afresh for each row, since the damage stays in the tree.
        Tree& tree = Load("R>A");
        spoil(tree);
        EXPECT_THAT(FailureOf([&] { RuntimeTree graph(tree); }), HasSubstr(message));
    }
    // This and the next case already fail in `Load`, before there is any runtime graph.
    EXPECT_THAT(FailureOf([] { Load("R>A", {{"A", {{"class", "Teapot"}}}}); }), HasSubstr("Teapot"));
    EXPECT_THAT(FailureOf([] {
                    Load("R>A", {{"A", {{"position", {1, 2}}}}});
                }),
                HasSubstr("unknown field \"position\""));
}

TEST_F(NodeGraphTest, ACloneHasItsOwnValuesButSharesPorts) {
    Tree& tree = Load("R>A", {{"A", {{"class", "InputDoubleNode"}, {"value", 0.1}}}});
    tree.nodes[0]->position = {3, 4};
    const auto clone = tree.Clone();
    EXPECT_NE(clone->nodes[0], tree.nodes[0]);
    EXPECT_EQ(clone->nodes[0]->guid, "A");
    EXPECT_EQ(dynamic_cast<InputDoubleNode&>(*clone->nodes[0]).value, 0.1);
    EXPECT_EQ(clone->nodes[0]->position, Vec2(3, 4));  // Copied, though never stored.
    // The ports are shared, so a change made through the clone also shows in the original, as the
    // next two checks confirm. Values and positions belong to each node alone.
    clone->nodes[0]->ports->at(0).childs.push_back("B.input");
    EXPECT_EQ(clone->nodes[0]->ports, tree.nodes[0]->ports);
    EXPECT_THAT(tree.nodes[0]->ports->at(0).childs, ElementsAre("B.input"));
    // The clone's root must be its own copy of the node, not the original's.
    EXPECT_EQ(clone->root, clone->nodes[1]);
}

TEST_F(NodeGraphTest, AToolCanListTypesAndPorts) {
    // Adding or removing a node class means changing this number.
    EXPECT_EQ(Catalogue().size(), 32u);
    // Goes from name to class, to a new node and back to the class. Comparing addresses shows that
    // the same entry is found, which two entries for one node type would break.
    for (const NodeClass& type : Catalogue()) EXPECT_EQ(FindNodeClass(*FindNodeClass(type.name)->make()), &type);

    std::vector<std::string_view> inputs, outputs;
    for (const FieldInfo& field : FindNodeClass("BooleanNode")->make()->DescribeFields()) {
        // Fields without a port are plain settings and belong in neither list.
        if (field.port) (field.port == PortDirection::kInput ? inputs : outputs).push_back(field.name);
    }
    EXPECT_THAT(inputs, ElementsAre("input", "value", "value2"));
    EXPECT_THAT(outputs, ElementsAre("output", "trueResult", "falseResult"));
}

TEST_F(NodeGraphTest, OnlyTheLatestBindingHearsOfAChangeAndOnlyOnce) {
    auto& field = Object::Create("field").AddComponent<InputField>();
    field.label = Object::Create("label", field.Entity()).AddComponent<Text>();
    field.SetValue("old");
    std::string heard;
    TextFieldBinding::Binding(field, {field, [&](const std::string&) { heard += "replaced"; }});
    // The second binding on the same field takes the place of the first, whose handler would
    // otherwise add "replaced".
    TextFieldBinding::Binding(field, {field, [&](const std::string& text) { heard += text; }});
    RunFrames(2);
    field.SetValue("new");
    // The second frame would show a change reported twice. "old", set before the binding, is not
    // reported at all.
    RunFrames(2);
    EXPECT_EQ(heard, "new");
}

}  // namespace
}  // namespace rt::nodegraph

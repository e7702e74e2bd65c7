/*
 * Loads small node graphs from JSON and checks their edges, compute order, typed values, lifetime
 * and error messages. The fixture registers Place as a node kind and ".tree" as a graph file; Load
 * writes such a file into the package and reads it back through Resources. Place records its
 * neighbours during Init, which lets the tests see what a node knows at that moment.
 */
#include "engine/graph/node_graph.h"

#include "engine/host/resources.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

// A place in a tree whose nodes may have several parents.
class Place : public GraphNode {
public:
    std::string parent, child;
    int count = 0;
    float weight = 0;
    std::vector<std::string> parentsAtLoad, childrenAtLoad;

    static void Describe(Fields<Place>& fields) { fields.Add("count", &Place::count); }

    // Gives an int for whichever port is asked, so reading it as a float must fail.
    std::any GetValue(const Port&) const override { return count; }

private:
    // The bound member determines a port's type: "share" is a float and cannot feed "parent", a
    // string. An input takes one edge unless it is declared with Edges::Many.
    void DeclarePorts(Ports& ports) override {
        ports.Input("parent", parent, "Parent", Edges::Many);
        ports.Input("weight", weight, "Weight");
        ports.Output("child", child, "Child");
        ports.Output("share", weight, "Share");
    }

    // Both lists can be complete only if all edges are joined before the first Init, since "leaf"
    // comes before its parents in the file.
    void Init() override {
        for (auto* node : FindInput("parent")->ConnectedNodes())
            parentsAtLoad.push_back(node->Id());
        for (auto* node : FindOutput("child")->ConnectedNodes())
            childrenAtLoad.push_back(node->Id());
    }
};

class NodeGraphTest : public Testing::EngineTest {
protected:
    NodeGraphTest() {
        TypeRegistry<GraphNode>::Add<Place>("Place");
        RegisterGraphAsset<NodeGraph>(".tree");
    }

    // Both arguments are the inside of a JSON list, so an empty string gives an empty list.
    std::shared_ptr<NodeGraph> Load(std::string_view nodes, std::string_view edges) {
        package.Write("Menu.tree",
                      fmt::format(R"({{"nodes": [{}], "edges": [{}]}})", nodes, edges));
        return Resources::Package().Load<NodeGraph>("Menu.tree");
    }

    // The id "b.1" contains a dot itself, so "b.1.child" has to be split at its last dot. "leaf"
    // comes first and "top" last, so file order cannot pass for compute order.
    static constexpr std::string_view kNodes = R"(
        {"id": "leaf", "kind": "Place"}, {"id": "a", "kind": "Place"},
        {"id": "b.1", "kind": "Place", "count": 7}, {"id": "top", "kind": "Place"})";
    static constexpr std::string_view kDiamond = R"(
        {"from": "top.child", "to": "a.parent"}, {"from": "top.child", "to": "b.1.parent"},
        {"from": "b.1.child", "to": "leaf.parent"}, {"from": "a.child", "to": "leaf.parent"})";

    // The result follows the file: its first number belongs to "leaf", its last to "top".
    static std::vector<int> Orders(const NodeGraph& graph) {
        std::vector<int> orders;
        for (const auto& node : graph.Nodes()) orders.push_back(node->ComputeOrder());
        return orders;
    }
};

TEST_F(NodeGraphTest, NodesAreSetUpWithTheirEdgesInOrder) {
    const auto graph = Load(kNodes, kDiamond);
    EXPECT_EQ(graph->name, "Menu");
    // Parents are listed in the order of the edges, not of the nodes.
    EXPECT_THAT(graph->Find<Place>("leaf")->parentsAtLoad, ElementsAre("b.1", "a"));
    EXPECT_THAT(graph->Find<Place>("top")->childrenAtLoad, ElementsAre("a", "b.1"));
    // "top" is computed first, then "a" and "b.1" in file order, and "leaf" after both of its
    // parents.
    EXPECT_THAT(Orders(*graph), ElementsAre(3, 1, 2, 0));
}

TEST_F(NodeGraphTest, AnInputReadsOnlyAValueOfTheTypeAskedFor) {
    const auto graph = Load(kNodes, kDiamond);
    int count = -1;
    float wrongType = -1;
    // Nothing is connected to the parent input of "top", so the read fails and leaves the variable
    // alone.
    EXPECT_FALSE(graph->Find("top")->ReadInput("parent", count));
    EXPECT_FALSE(graph->Find("leaf")->ReadInput("parent", wrongType));
    EXPECT_EQ(count, -1);
    EXPECT_EQ(wrongType, -1);
    EXPECT_TRUE(graph->Find("leaf")->ReadInput("parent", count));
    // "b.1" comes from the first edge and gives 7; "a" would have given 0.
    EXPECT_EQ(count, 7);
}

TEST_F(NodeGraphTest, CyclesComeLastInTheComputeOrder) {
    const auto graph = Load(kNodes, R"({"from": "leaf.child", "to": "leaf.parent"},
        {"from": "a.child", "to": "b.1.parent"}, {"from": "b.1.child", "to": "a.parent"})");
    // Only "top" is free of cycles and gets 0. The others follow in file order, "leaf" among them
    // because it feeds itself.
    EXPECT_THAT(Orders(*graph), ElementsAre(1, 2, 3, 0));
}

TEST_F(NodeGraphTest, NodesEndWithTheirGraph) {
    auto graph = Load(kNodes, kDiamond);
    const Ref<GraphNode> node = graph->Find("a");
    // Keeps the node's memory alive, so the Ref must turn empty because the graph has ended, not
    // because the node was freed.
    const auto memory = node->shared_from_this();
    graph.reset();
    EXPECT_FALSE(node);
}

TEST_F(NodeGraphTest, AMistakeNamesTheGraphAndTheNode) {
    // The repeated "x" has no kind either, yet the repeated id is what gets reported. Where two
    // edges compete for one input, the later one is named.
    const struct {
        std::string_view nodes, edges;
        std::string message;
    } cases[] = {
        {R"({"id": "x", "kind": "Palace"})", "", R"(node "x": unknown kind "Palace")"},
        {R"({"id": "x"})", "", R"(node "x": "kind" is missing)"},
        {R"({"id": "x", "kind": "Place", "cuont": 1})", "", R"(node "x": cuont: unknown field)"},
        {R"({"id": "x", "kind": "Place", "count": ""})", "", R"(node "x": count: expected a)"},
        {R"({"id": "x", "kind": "Place"}, {"id": "x"})", "",
         R"(nodes[1]: there is already a node "x")"},
        {"null", "", "nodes[0]: expected an object"},
        {kNodes, R"({"from": "a.child", "to": "z.parent"})",
         R"(edges[0].to: there is no node "z")"},
        {kNodes, R"({"from": "a", "to": "top.parent"})", R"(edges[0].from: expected "node.port")"},
        {kNodes, R"({"from": "a.parent", "to": "top.parent"})",
         R"(edges[0].from: node "a" has no output "parent"; it has: child, share)"},
        {kNodes, R"({"from": "a.share", "to": "top.parent"})",
         R"(edges[0]: "a.share" gives float)"},
        {kNodes,
         R"({"from": "a.share", "to": "top.weight"}, {"from": "leaf.share", "to": "top.weight"})",
         R"(edges[1]: "top.weight" takes only one edge)"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { Load(bad.nodes, bad.edges); },
                    Testing::ThrowsWith<FormatError>("Menu.tree: " + bad.message));
    }
}

}  // namespace

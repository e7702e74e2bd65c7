/*
 * Checks a graph of counters in which marks are set on leaves under tags, summed up through the
 * parents and reported to listeners. The fixture loads a diamond, so a leaf is counted once per
 * path: one mark on "leaf" gives the root 2. Listeners are called once when they subscribe and
 * again on changes, and they append to a shared record that the tests compare. The later tests let
 * listeners change or drop the tree in the middle of a round, and load graphs that Init must
 * refuse.
 */
#include <limits>

#include "controls_fixture.h"
#include "ui/reddot/reddot_graph.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

// A node that the graph reader can create but that Init must turn away, since it is no ReddotNode.
class Stranger : public GraphNode {};

class Reddot : public Testing::UiControlsTest {
protected:
    // A diamond: root > a, b > leaf; and root > other. `more` goes on after the edges and the
    // nodes.
    static std::shared_ptr<ReddotGraph> Load(const std::string& moreNodes = "",
                                             const std::string& moreEdges = "") {
        // Both additions are pasted into open arrays, so each has to begin with a comma. The
        // number keys 1 and 4 are the ids by which the tests address the root and the leaf.
        const std::string text = R"({"nodes": [
            {"id": "root", "kind": "ReddotNode", "key": "root", "numberKey": 1},
            {"id": "a", "kind": "ReddotNode", "key": "a"},
            {"id": "b", "kind": "ReddotNode", "key": "b"},
            {"id": "leaf", "kind": "ReddotNode", "key": "leaf", "numberKey": 4},
            {"id": "other", "kind": "ReddotNode", "key": "other"})" +
                                 moreNodes + R"(], "edges": [
            {"from": "root.child", "to": "a.parent"}, {"from": "root.child", "to": "b.parent"},
            {"from": "a.child", "to": "leaf.parent"}, {"from": "b.child", "to": "leaf.parent"},
            {"from": "root.child", "to": "other.parent"})" +
                                 moreEdges + "]}";
        return NodeGraph::Read<ReddotGraph>(JsonDocument(text, {"Menu.reddot"}).Root());
    }

    // The tree is already loaded by its member initializer. A test that loads another one has to
    // call Init itself.
    Reddot() { tree->Init(); }

    ReddotGraph::Listener Recorder(std::string label) {
        // Besides recording, each call checks that the flag agrees with the count, so a test that
        // uses a recorder verifies this too.
        return [this, label](bool shown, int count) {
            EXPECT_EQ(shown, count > 0);
            heard.push_back(fmt::format("{}={}", label, count));
        };
    }

    // Reads through the found node without a check, so the key must exist.
    int Total(std::string_view key) const { return tree->GetNodeByKey(key)->TotalCount(); }

    std::shared_ptr<ReddotGraph> tree = Load();
    std::vector<std::string> heard;
};

TEST_F(Reddot, AMarkClimbsTagsFirstAndOnlyOnAChange) {
    for (const std::string key : {"leaf", "a", "b", "root"}) {
        tree->Subscrible(key, Recorder(key));
        tree->SubscribleTag(key, "__undefined__", Recorder("#" + key));
    }
    // Subscribing reports the current count at once: four keys with two listeners each. These
    // calls are dropped so that the marks below start from an empty record.
    EXPECT_EQ(std::exchange(heard, {}).size(), 8u);

    // An empty tag is kept under "__undefined__", which is why the tag listeners hear it.
    tree->Mark(4, true, "");
    // With true as the last argument the count is replaced, not added to. It is 1 already, so
    // nothing is heard.
    tree->Mark("leaf", 1, "", true);
    // The climb goes from leaf to a to root before it turns to b. The root is told once, with its
    // final 2, so the sums are complete before the first listener runs.
    EXPECT_THAT(
        heard, ElementsAre("#leaf=1", "#a=1", "#root=2", "#b=1", "leaf=1", "a=1", "root=2", "b=1"));
}

TEST_F(Reddot, CountsAddUpWithinTheirRange) {
    const auto listener = Recorder("root");
    tree->Subscrible(1, listener);
    tree->Mark("other", 3, "mail", false);
    tree->Mark("other", 2, "gift", false);
    // With false the count is added to its tag, and a tag does not fall below zero: mail goes from
    // 3 to 0 and not to -2, which leaves the 2 of gift.
    tree->Mark("other", -5, "mail", false);
    tree->ClearTag("other", "gift");
    // The record below ends at the last count before this call; the large marks that follow are
    // not heard.
    tree->UnSubscrible(1, listener);

    constexpr int kMost = std::numeric_limits<int>::max();
    // Three sums would overflow here: mail with itself, mail with gift, and the root's sum over
    // both paths. Each has to stop at the largest int.
    for (const char* tag : {"mail", "mail", "gift"}) tree->Mark("leaf", kMost, tag, false);
    EXPECT_EQ(Total("leaf"), kMost);
    EXPECT_EQ(Total("root"), kMost);
    tree->Reset();
    EXPECT_EQ(Total("root"), 0);
    EXPECT_THAT(heard, ElementsAre("root=0", "root=3", "root=5", "root=2", "root=0"));
}

TEST_F(Reddot, AListenerMayMarkWhileTagsAreClearedOrDropTheTree) {
    // Marked before subscribing, so that the first call comes with shown as true. Otherwise the
    // listener would set its own tag at once and not during the clearing.
    tree->Mark("other", true, "mail");
    tree->SubscribleTag("other", "mail", [&](bool shown, int) {
        if (!shown) tree->Mark("other", 7, "new", true);
    });
    // The tag set from inside the listener is new and must survive the clearing that caused it.
    tree->ClearAllTag("other");
    EXPECT_EQ(Total("other"), 7);
    EXPECT_EQ(Total("root"), 7);

    tree->Subscrible("root", Recorder("root"));
    // Dropping the last handle happens in the middle of the climb. The root's listener comes after
    // the leaf's and must still hear 7 + 2 = 9, so the call has to keep the graph alive until it
    // ends.
    tree->Subscrible("leaf", [&](bool shown, int) {
        if (shown) tree.reset();
    });
    tree->Mark("leaf", true);
    EXPECT_THAT(heard, ElementsAre("root=7", "root=9"));
}

TEST_F(Reddot, EveryListenerHearsTheNewestCountLast) {
    const auto readAtOnce = [&](bool shown, int) {
        if (shown) tree->ClearTag("other", "mail");
    };
    tree->SubscribleTag("other", "mail", readAtOnce);
    tree->SubscribleTag("other", "mail", Recorder("#other"));
    // The first listener clears the tag while the second still waits for the 1. The nested round
    // tells the second one 0, and the outer round must not follow with its outdated 1.
    tree->Mark("other", true, "mail");
    EXPECT_EQ(heard.back(), "#other=0");

    // The same race one level up: clearing the child changes the root's count while the root's own
    // listeners are being called.
    tree->Subscrible("root", [&](bool shown, int) {
        if (shown) tree->ClearAllTag("other");
    });
    tree->Subscrible("root", Recorder("root"));
    tree->Mark("other", true, "gift");
    EXPECT_EQ(heard.back(), "root=0");
}

TEST_F(Reddot, WrongPlacesChangeNothing) {
    tree->Mark("a", true);
    log.ExpectError("不允许标记非叶子节点 节点key为a");
    tree->ClearTag("a", "");
    log.ExpectError("不允许清除非叶子节点 节点key为: a");
    tree->Mark("nowhere", true);
    log.ExpectError("there is no node which key is 'nowhere'");
    // An id of 0 belongs to no node in this tree, and the mark must leave the sums alone.
    tree->Mark(0, true);
    EXPECT_FALSE(tree->GetNodeById(9));
    log.ExpectError("there is no node which id is '9'");
    EXPECT_EQ(Total("root"), 0);
}

// The tree ends before the refused node, and what came before it stays of use.
TEST_F(Reddot, ABrokenTreeIsRefusedAndKeepsTheNodesBeforeTheRefusedOne) {
    // Registered so that loading succeeds; the refusal has to come from Init.
    RegisterGraphNode<Stranger>();
    const std::string stranger = FullTypeName(typeid(Stranger));
    const std::string loop = R"(, {"id": "c", "kind": "ReddotNode", "key": "c"},
        {"id": "d", "kind": "ReddotNode", "key": "d"})";
    // The last field says whether the leaf comes before the refused node and is thus still usable.
    // A node added at the end leaves the whole diamond intact, while a cycle at the root or at b
    // stops Init before the leaf.
    const struct {
        std::string nodes, edges, reason;
        bool keepsLeaf;
    } cases[] = {
        {R"(, {"id": "x", "kind": "ReddotNode", "key": "a"})", "", R"("x" repeats the key "a")",
         true},
        {R"(, {"id": "x", "kind": "ReddotNode", "numberKey": 4})", "", R"("x" repeats the id 4)",
         true},
        {R"(, {"id": "x", "kind": ")" + stranger + "\"}", "", R"("x" is not a ReddotNode)", true},
        // Beyond the end, under the root: its sums must not run round the loop.
        {loop,
         R"(, {"from": "root.child", "to": "c.parent"}, {"from": "c.child", "to": "d.parent"},
            {"from": "d.child", "to": "c.parent"})",
         R"("c" lies on or below a cycle)", true},
        {"", R"(, {"from": "a.child", "to": "root.parent"})", R"("root" lies on or below)", false},
        {"", R"(, {"from": "b.child", "to": "b.parent"})", R"("b" lies on or below)", false},
    };
    for (const auto& [nodes, edges, reason, keepsLeaf] : cases) {
        SCOPED_TRACE(reason);
        tree = Load(nodes, edges);
        EXPECT_THAT([&] { tree->Init(); }, Testing::ThrowsWith<FormatError>(reason));
        // Marking after the failure must end in either case. Where the leaf was kept, both ways up
        // still count, which makes 2.
        tree->Mark(4, true);
        if (keepsLeaf) {
            EXPECT_EQ(Total("root"), 2);
            tree->Reset();
            EXPECT_EQ(Total("root"), 0);
            continue;
        }
        tree->Mark("leaf", true);
        log.ExpectError("there is no node which key is 'leaf'");
        EXPECT_FALSE(tree->GetNodeById(4));
        log.ExpectError("there is no node which id is '4'");
    }

    // Before the refused node: the root, and "a", which stays a node with children.
    tree->Mark("a", true);
    log.ExpectError("不允许标记非叶子节点 节点key为a");
    tree->Subscrible("root", Recorder("root"));
    // The first report is 0, so the refused mark on "a" did not reach the root.
    EXPECT_THAT(heard, ElementsAre("root=0"));
}

}  // namespace

/*
 * Runs the list and the tree adapters on a real scroll rect, with rows built from JSON and a
 * finger that clicks and drags. The adapters create and reuse row views as data enters the sight;
 * each view hands its item to the delegates that Row registers, and the fixtures record those
 * calls. Row keeps its hooks in statics, because the copies of the template are made by the
 * adapter and a test never holds them itself. The tests cover reuse, selection, changes to the
 * data and callbacks that pull the list away while it is working.
 */
#include <climits>
#include <numeric>

#include "ui/lists/list_view_adapter.h"
#include "ui/lists/tree_view_adapter.h"
#include "ui/scrolling/scrolling_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Framework::Widgets;
using testing::ElementsAre;
using testing::IsEmpty;
using Strings = std::vector<std::string>;

// Game code's part of an item view.
class Row : public Component {
public:
    // Replaced by the fixture or the test before data is added. The flag separates a forced
    // refresh of a row from an ordinary showing.
    static inline Delegate<const ListItem&, bool> onShow;
    static inline Strings heard;

    void OnCreated() override {
        const auto view = GetComponent<ListViewComponentAdapter>();
        // The tree's rows carry a different adapter, so Row stays idle there.
        if (!view) return;
        view->RegisterDelegate([](const ListItem& item, bool force) { onShow(item, force); },
                               [](bool) { heard.emplace_back("recycle"); },
                               [] { heard.emplace_back("cache"); });
        // The middle delegate is left empty on purpose of coverage: a view has to accept that.
        view->RegisterLifeCycleDelegate([] { heard.emplace_back("enter"); }, {},
                                        [](int id) { heard.push_back(std::to_string(id)); });
    }
};

// A view 120 by 400, over rows 100 high.
class WidgetTest : public ScrollingTest {
protected:
    // Has to run before a scene naming "Row" is built. As the base constructor it comes before the
    // members of the derived fixtures, which build their scenes in their initializers.
    WidgetTest() { RegisterComponent<Row>("Row"); }

    Ref<SceneObject> BuildWidget(const std::string& kind) {
        // The kind is inserted twice, once for the adapter on the list and once for the matching
        // view adapter on the row template.
        return BuildUi(R"({"name": "List", "rect": {"sizeDelta": [120, 400]},
            "components": [{"type": "Image"},
                {"type": "ScrollRect", "content": "Content", "horizontal": false},
                {"type": "Framework::Widgets::)" +
                       kind + R"(Adapter", "DefaultItem": "Item"}],
            "children": [{"name": "Content", "rect": {}},
                {"name": "Item", "rect": {"sizeDelta": [120, 100]},
                 "components": [{"type": "Image"}, {"type": "Row"},
                    {"type": "Framework::Widgets::)" +
                       kind + R"(ComponentAdapter",
                     "ComponentParent": "Body", "stateSelected": "Mark"}],
                 "children": [{"name": "Mark"}, {"name": "Body", "children": [
                    {"name": "Effect", "components": [{"type": "Animation"}]}]}]}]})");
    }
};

class ListViewTest : public WidgetTest {
protected:
    ListViewTest() {
        // Statics outlive a test, so the record is emptied and the hook pointed at this fixture.
        // Both happen after the list member is built, and before any data is added.
        Row::heard.clear();
        Row::onShow = [this](const ListItem& item, bool force) {
            (force ? forced : shown).push_back(*item);
        };
    }

    void Fill(int count) {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        list->AddDataRange(numbers);
        Step();
    }

    std::vector<ListViewItemAdapter> shown;
    std::vector<ListViewItemAdapter> forced;
    Ref<ListViewAdapter> list = BuildWidget("ListView")->GetComponent<ListViewAdapter>();
};

TEST_F(ListViewTest, PlaysTheLoadEffectOnceForTheItemsFirstInSight) {
    Fill(10);
    list->ScrollTo(7);
    list->ScrollToTop();
    // The thirteen showings are items 0 to 8 and then 0 to 3 again after the way back.
    ASSERT_EQ(shown.size(), 13u);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(*shown[i].data.As<int>(), i % 9);
        // Only the first four showings play the effect. Rows reached by scrolling do not, nor do
        // rows that come back.
        EXPECT_EQ(shown[i].playAnimation, i < 4);
        // The delay grows by 0.03 per index: item 0 waits 0.03 seconds and item 8 waits 0.27.
        EXPECT_FLOAT_EQ(shown[i].delay, 0.03f * (i % 9 + 1));
    }

    Row::heard.clear();
    list->Clear();
    // Clearing must send each of the five views through both callbacks and leave none of them
    // under the content.
    EXPECT_EQ(std::ranges::count(Row::heard, "recycle"), 5);
    EXPECT_EQ(std::ranges::count(Row::heard, "cache"), 5);
    EXPECT_THAT(list->scrollRect->content->Owner().GetComponentsInChildren<Row>(), IsEmpty());
    // Clear also resets the load effect, so the next first row plays it again.
    list->AddData(5);
    EXPECT_TRUE(shown.back().playAnimation);

    Row::heard.clear();
    list->Enter();
    list->DoEvent(7);
    EXPECT_THAT(Row::heard, ElementsAre("enter", "7"));
}

TEST_F(ListViewTest, AFlingReusesItsViewsAndAVeryLongListRestsAtItsTop) {
    // A million rows are 100,000,000 high, where neighbouring floats lie 8 apart. The precise
    // checks near the top and near the first rows fail if positions are taken from sums of that
    // size.
    Fill(1'000'000);
    Grab(kUpright);
    // Pulls the content below the top edge; the rect has to bring it back to 0.
    finger.Slide(kMiddle - Vector2(0, 130));
    finger.Release();
    Step(kFrame, 120);
    EXPECT_NEAR(list->ScrollPosition(), 0, 0.1f);

    finger.Fling(kMiddle, kMiddle + Vector2(0, 410));
    // Counted after the fling has filled the view. Further gliding must live on the views that
    // exist by then.
    const int objects = ObjectCount();
    Step(kFrame, 120);
    EXPECT_EQ(ObjectCount(), objects);
    const int first = static_cast<int>(list->ScrollPosition() / 100);
    EXPECT_GT(first, 8);
    EXPECT_EQ(list->DisplayedIndices().front(), first);
    // The view's top edge is at 640 + 200 = 840. At position 950 the first row is 9 and its top
    // lies at 840 + 950 - 900 = 890, so 50 of it is out of sight.
    EXPECT_NEAR(PointOn(list->GetItemView(first)->Owner(), {0, 1}).y,
                840 + list->ScrollPosition() - first * 100, 0.01f);

    list->ScrollToBottom();
    EXPECT_EQ(list->DisplayedIndices().back(), 999'999);
}

TEST_F(ListViewTest, ReportsTheOverScrollMeasureWhenTheFingerLetsGo) {
    Fill(10);
    // Free movement lets a drag stop beyond the ends without being damped, and without inertia the
    // position stays where the finger left it.
    list->scrollRect->movementType = ScrollMovement::Unrestricted;
    list->scrollRect->inertia = false;
    Strings heard;
    bool pastBottom = false;
    list->OnDragUp.Add([&](float by) { heard.push_back(fmt::format("up {:.0f}", by)); });
    list->OnDragDown.Add([&](float by) { heard.push_back(fmt::format("down {:.0f}", by)); });
    list->OnDragToBottom.Add([&] { pastBottom = true; });

    // Each drag adds 100 and ends exactly at y. Ten rows in a view of 400 allow positions from 0
    // to 600: 300 and -80 are reported as distance from the top, and 650 as 50 past the bottom.
    // 650 must come last, since pastBottom is not reset.
    for (const float y : {300.0f, -80.0f, 650.0f}) {
        list->SetScrollPosition(y - 100);
        Grab(kUpright);
        finger.Slide(kMiddle + Vector2(0, 100));
        finger.Release();
        EXPECT_EQ(pastBottom, y == 650);
    }
    EXPECT_THAT(heard, ElementsAre("down 300", "down 80", "up 50"));
}

TEST_F(ListViewTest, SelectionFollowsClicksAndItems) {
    // Nothing is loaded or selected yet, and the call must cope with that.
    list->SelectLastSelectedIndex();
    Fill(10);
    const auto marked = [&](int index) {
        // Reads through the view, so the row asked for must be in sight.
        return list->GetItemView(index)->stateSelected->ActiveSelf();
    };
    finger.Click(*list->GetItemView(1));
    finger.Click(*list->GetItemView(2));
    EXPECT_TRUE(marked(2) && !marked(1));

    // Selection belongs to the data, not to the index: with item 0 gone, the value 2 moves to
    // index 1 and its mark goes along.
    list->RemoveDataRange(0, 1);
    EXPECT_EQ(list->GetSelectedData<int>(), 2);
    EXPECT_TRUE(marked(1) && !marked(2));

    list->multipleSelect = true;
    list->Select<int>([](int number) { return number > 8; }, true);
    EXPECT_EQ(list->GetItemComponent()->Index(), 8);
    list->Select(Boxed(4), false);
    std::vector<int> values;
    EXPECT_TRUE(list->TryGetAllData(values));
    // The order is that of selecting, not of the list: 2 from the click, then 9 and then 4.
    EXPECT_THAT(values, ElementsAre(2, 9, 4));

    list->DeselectAll();
    EXPECT_FALSE(marked(8));
    // With no selection left, the call falls back to the first row.
    list->SelectLastSelectedIndex();
    EXPECT_TRUE(marked(0));
}

TEST_F(ListViewTest, UpdatesDataInPlace) {
    Fill(5);
    // The shorter vector also shortens the list from five to three, and the rows that stay are
    // refreshed by force instead of being shown anew.
    list->UpdateData(std::vector{7, 8, 9});
    EXPECT_THAT(list->GetDataSource<int>(), ElementsAre(7, 8, 9));
    EXPECT_EQ(forced.size(), 3u);

    list->AddData("text");
    // A value replaces an entry only if the types agree. The text at index 3 stays, and the 5 is
    // appended as a new entry.
    list->UpdateData(std::vector{1, 2, 3, 4, 5});
    EXPECT_EQ(list->GetData<std::string>(3), "text");
    // The reverse case: the one text entry takes "new", and the four numbers ignore the strings.
    list->UpdateData(std::array{"a", "b", "c", "new", "e"});
    EXPECT_EQ(list->GetData<std::string>(3), "new");
    // An entry of another type comes back as a default value, here 0, together with a logged
    // error. An index past the end throws instead.
    EXPECT_THAT(list->GetDataSource<int>(), ElementsAre(1, 2, 3, 0, 5));
    log.ExpectError("Wanted Type: int");
    EXPECT_THROW(list->GetData<int>(5), IndexError);

    // Ranges that do not lie wholly inside the list are refused, not cut to fit. The last pair
    // would overflow if index and count were simply added.
    for (const auto& [index, count] : {std::pair{2, 4}, {-1, 2}, {3, -1}, {2, INT_MAX}}) {
        list->RemoveDataRange(index, count);
    }
    list->ResizeViewWidth(4);
    // The width follows the items only up to the number given. Five exceed 4, so it stays at 120,
    // which also shows that none of the ranges above removed anything.
    EXPECT_EQ(list->GetRectTransform().GetRect().width, 120);
    list->RemoveDataRange(3, 2);
    list->ResizeViewWidth(5);
    // Three items now fit under 5: 3 * 120 + 4 = 364.
    EXPECT_EQ(list->GetRectTransform().GetRect().width, 364);

    // Wide enough now for a line of three tiles.
    Step();
    EXPECT_THAT(PointOn(list->GetItemView(2)->Owner()) - PointOn(list->GetItemView(0)->Owner()),
                IsNear(Vector2(240, 0)));

    list->UpdateData(std::vector<int>());
    EXPECT_THAT(list->DisplayedIndices(), IsEmpty());
}

TEST_F(ListViewTest, SearchesByEqualityButRemovesByIdentity) {
    // Two objects with equal text, to tell a comparison of contents from one of pointers.
    const auto first = std::make_shared<std::string>("same");
    const auto second = std::make_shared<std::string>("same");
    list->AddData(Boxed());
    list->AddDataRange(std::vector<Boxed>{nullptr, first, second});
    // The list holds three entries, so only one of the two empty values is in it.
    EXPECT_EQ(list->GetIndex(nullptr), 0);
    // Searching compares contents and therefore finds the first text. The predicate below needs
    // IsSame to reach index 2.
    EXPECT_EQ(list->GetIndex(second), 1);
    // A number 0 is not the same as an empty value.
    EXPECT_EQ(list->GetIndex(0), -1);
    EXPECT_EQ(list->GetIndex([&](const Boxed& data) { return data.IsSame(second); }), 2);

    // Removal goes by identity, otherwise the equal text at index 1 would go in its place.
    list->RemoveData(second);
    EXPECT_THAT(list->GetDataSource<std::shared_ptr<std::string>>(), ElementsAre(nullptr, first));
}

TEST_F(ListViewTest, SurvivesCallbacksThatEmptyOrDestroyIt) {
    Row::onShow = [&](const ListItem& item, bool) {
        // Clears the list while it is still laying out rows; the layout must notice and not
        // continue with items that are gone.
        if (item->data.Equals(1)) list->Clear();
        if (item->data.Equals("last")) DestroyImmediate(list->Component::Owner());
    };
    Fill(10);
    EXPECT_THAT(list->DisplayedIndices(), IsEmpty());
    // The callback for "last" destroys the list during this very call, so the adapter must not
    // touch its own members once the callback returns.
    list->AddDataRange(Strings{"last", "never"});
    EXPECT_FALSE(list);
}

TEST_F(ListViewTest, AViewDeliversTheItemThatCameBeforeItsDelegateOnce) {
    const auto view = Spawn<ListViewComponentAdapter>();
    // With no delegate registered the view can only keep the item. The second one replaces the
    // first, so "old" is never delivered.
    view->SetData(std::make_shared<ListViewItemAdapter>("old"));
    view->SetData(std::make_shared<ListViewItemAdapter>("new"), true);
    view->RegisterDelegate(Row::onShow);
    // The kept item was handed out by the first registration and must not be delivered again.
    view->RegisterDelegate(Row::onShow);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].data.Equals("new"));
}

TEST_F(WidgetTest, NeitherStartsWithoutADefaultItem) {
    // Neither adapter has a row template. They must report this, one error each, and then leave
    // the added data alone.
    Spawn<ListViewAdapter>()->AddData(1);
    Spawn<TreeViewAdapter>()->AddNode(1, 0);
    Step();
    EXPECT_EQ(log.Take("TileView StartError, Please Set DefaultItem In Prefabs!").size(), 2u);
}

class TreeViewTest : public WidgetTest {
protected:
    // "data/template" of each row in sight.
    Strings Rows() const {
        Strings rows;
        tree->ForEachView([&](const TreeViewComponentAdapter& view) {
            const TreeItem& item = view.Node()->Item();
            rows.push_back(
                fmt::format("{}/{}", *item->data.As<std::string>(), item->templateIndex));
        });
        return rows;
    }

    Ref<TreeViewAdapter> tree = BuildWidget("TreeView")->GetComponent<TreeViewAdapter>();
};

TEST_F(TreeViewTest, OpensOnAClickAndFollowsChangesAtAnyDepth) {
    // The children get the template index after their parent's, 3 here. They stay hidden until the
    // node is opened by a click.
    tree->AddNode("a", 2, Strings{"a1", "a2"});
    tree->AddNode("b", 2);
    Step();
    EXPECT_THAT(Rows(), ElementsAre("a/2", "b/2"));
    finger.Click(*tree->GetItemView(0));
    EXPECT_THAT(Rows(), ElementsAre("a/2", "a1/3", "a2/3", "b/2"));

    // Selects row 3, which is "b". When a child above it is hidden, the index has to follow it to
    // 2.
    tree->Select(3);
    (*(*tree->Nodes())[0]->Nodes())[0]->SetVisible(false);
    EXPECT_THAT(Rows(), ElementsAre("a/2", "a2/3", "b/2"));
    EXPECT_EQ(tree->SelectedIndex(), 2);

    // The old scroll position must not carry over, or the first new row would be out of sight. The
    // two flags open the nodes, so "x1" shows without a click; the map delivers its keys in sorted
    // order.
    tree->SetScrollPosition(150);
    tree->Clear();
    tree->AddDataRange(std::map<std::string, Strings>{{"x", {"x1"}}, {"y", {}}}, true, true);
    EXPECT_THAT(Rows(), ElementsAre("x/0", "x1/1", "y/0"));
}

TEST_F(TreeViewTest, RevealsItsRowsOneAfterAnother) {
    tree->loadEffectDelay = 0.8f;
    for (const char* name : {"a", "b", "c", "d"}) tree->AddNode(name, 0);
    const auto revealed = [&] {
        int count = 0;
        // Counts the views whose body is switched on; the views themselves exist from the start.
        tree->ForEachView([&](auto& view) { count += view.ComponentParent->Owner().ActiveSelf(); });
        return count;
    };
    Step(0, 2);
    EXPECT_EQ(revealed(), 1);
    // Stops just short of half a second with one row revealed. The next step ends at a full second
    // and must bring up both rows that became due in it.
    Step(0.499);
    EXPECT_EQ(revealed(), 1);
    Step(0.501);
    EXPECT_EQ(revealed(), 3);

    // The fourth row is still waiting when the tree goes, so the pending reveals must end with it.
    Destroy(tree->Component::Owner());
    Step(0.3, 3);
}

}  // namespace
}  // namespace Testing

/*
 * Exercises a scroll view that keeps cells just for the items in sight and recycles them as it
 * moves. Make builds a vertical or horizontal view from JSON, the cell provider writes each item's
 * index into its cell, and Range checks on each call that the content's children match the items
 * in order. PlaceOf then measures where an item really stands, so a jump during recycling shows up
 * as a wrong distance. The later tests cover pools for typed cells, cells that cannot leave, cells
 * without size, and fading.
 */
#include "ui/loop_scroll/loop_scroll_view.h"

#include "ui/scrolling/scrolling_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

struct CountingController : ILoopScrollCellController {
    // Shared by both derived types and not reset between tests. Another test that creates
    // controllers in the same process would change the totals expected below.
    static inline int cleared = 0;
    static inline int destroyed = 0;

    void Refresh(std::span<const std::any>) override {}
    void CellClear() override { ++cleared; }
    void CellDestroy() override { ++destroyed; }
};
// Two types with the same behaviour, because cells are pooled by the type of their controller.
struct Even : CountingController {};
struct Odd : CountingController {};

// A view 600 square over static cells 100 square.
class LoopScrollViewTest : public ScrollingTest {
protected:
    static constexpr const char* kColumn = R"("type": "VerticalLayoutGroup")";

    void Make(int count, const char* layout = kColumn, Vector2 pivot = {0.5f, 1}) {
        // A pivot at half height is what marks a horizontal view. Its name and the axis to switch
        // off are chosen from this, and doubled braces in the text below are literal ones for fmt.
        const bool isRow = pivot.y == 0.5f;
        view = BuildUi(fmt::format(R"({{"name": "View", "rect": {{"sizeDelta": [600, 600]}},
            "components": [{{"type": "Image"}}, {{"type": "Loop{0}ScrollView", "content": "Content",
                "{1}": false, "CellLoadType": "Static", "CellSource": "Row", "Count": {2}}}],
            "children": [
                {{"name": "Content",
                  "rect": {{"anchorMin": {3}, "anchorMax": {3}, "pivot": {3}}},
                  "components": [{{{4}}}, {{"type": "ContentSizeFitter",
                      "horizontalFit": "PreferredSize", "verticalFit": "PreferredSize"}}]}},
                {{"name": "Row", "rect": {{}}, "components": [
                    {{"type": "LayoutElement", "preferredWidth": 100, "preferredHeight": 100}}]}}
            ]}})",
                                   isRow ? "Horizontal" : "Vertical",
                                   isRow ? "vertical" : "horizontal", count,
                                   fmt::format("[{}, {}]", pivot.x, pivot.y), layout))
                   ->GetComponent<LoopScrollView>();
        view->CellProvider = [this](LoopScrollCell& cell, int index) {
            // A negative count means an endless view, where any index is allowed, including those
            // below zero.
            EXPECT_TRUE(view->Count < 0 || (index >= 0 && index < view->Count)) << index;
            cell.Index = index;
            ++provided;
        };
    }

    LoopScrollCell& Child(int child) const {
        return *view->content->GetChild(child).GetComponent<LoopScrollCell>();
    }

    // The items with cells, which must be the content's children in order.
    std::pair<int, int> Range() const {
        // Checked before anything is returned, so tests that only ask for a place verify the order
        // of the cells as well.
        EXPECT_EQ(view->content->ChildCount(), view->EndItem() - view->FirstItem());
        for (int child = 0; child < view->content->ChildCount(); ++child) {
            EXPECT_EQ(Child(child).Index, view->FirstItem() + child);
        }
        return {view->FirstItem(), view->EndItem()};
    }

    // From the view's top left corner to the item's, to the right and down.
    Vector2 PlaceOf(int item) const {
        // The item must have a cell at the moment. Y is flipped because the scene counts upwards
        // and the tests count down from the top edge.
        const Vector2 corner = PointOn(Child(item - Range().first).Owner(), {0, 1});
        return (corner - PointOn(view->Owner(), {0, 1})) * Vector2(1, -1);
    }

    Ref<LoopScrollView> view;
    int provided = 0;
};

TEST_F(LoopScrollViewTest, ADragRecyclesCellsWithoutAJump) {
    Make(50);
    int dragsEnded = 0;
    view->mOnEndDrag = [&] { ++dragsEnded; };
    view->RefillCells();
    EXPECT_EQ(Range(), std::pair(0, 6));
    // One and a half cells: content has to be this far outside the view before a cell is taken
    // away.
    EXPECT_EQ(view->threshold, 150);
    EXPECT_EQ(Child(3).Owner().name, "Row3");

    Grab(kUpright);
    finger.Slide(kMiddle + Vector2(0, 140));
    // 140 is below the threshold, so the first cell stays, while 740 of content need eight cells.
    EXPECT_EQ(Range(), std::pair(0, 8));
    finger.Slide(kMiddle + Vector2(0, 160));
    // At 160 the first cell goes. The content must shift by the same amount, or item 2 would not
    // be at 200 - 160 = 40.
    EXPECT_EQ(Range(), std::pair(1, 8));
    EXPECT_NEAR(PlaceOf(2).y, 40, 0.01f);
    finger.Release();
    EXPECT_EQ(dragsEnded, 1);
    EXPECT_FALSE(view->PlayAnimation);

    finger.Fling(kMiddle, kMiddle + Vector2(0, 400));
    // Taken after the first fling, when the view and its pool are filled. The flings that follow
    // must create nothing.
    const int objects = ObjectCount();
    for (int i = 0; i < 4; ++i) {
        finger.Fling(kMiddle, kMiddle + Vector2(0, 400));
        Step(kFrame, 180);
    }
    // The last cell ends at the bottom edge of 600, so it begins at 500.
    EXPECT_NEAR(PlaceOf(49).y, 500, 0.1f);
    EXPECT_EQ(ObjectCount(), objects);
}

TEST_F(LoopScrollViewTest, AJumpFillsOnlyTheCellsWhereItLands) {
    Make(1'000'000);
    view->RefillCells();
    // Position 0 is the bottom end of a vertical view and 1 is its top.
    view->DOVerticalNormalizedPos(0, 0.1f);
    Step(kFrame, 90);
    EXPECT_NEAR(PlaceOf(999'999).y, 500, 0.1f);
    view->SetNormalizedPosition(1, 1);
    Step(kFrame, 90);
    EXPECT_NEAR(PlaceOf(0).y, 0, 10);
    // Covers both jumps and the first fill. Passing through the items between them would ask for a
    // million cells each way.
    EXPECT_LT(provided, 100);
}

TEST_F(LoopScrollViewTest, ScrollsToACellAtAnySpeed) {
    Make(50);
    view->RefillCells();
    // A speed of zero would never arrive and 60 is past the last item. Both are refused with a
    // warning and must not start a movement.
    view->SrollToCell(10, 0);
    log.ExpectWarning("invalid speed 0");
    view->SrollToCell(60, 500);
    log.ExpectWarning("invalid index 60");

    view->SrollToCell(10, 600);
    Step(kFrame, 60);
    // One second at 600 units per second passes six cells; the remaining four follow in the next
    // second.
    EXPECT_NEAR(PlaceOf(6).y, 0, 0.1f);
    Step(kFrame, 60);
    EXPECT_NEAR(PlaceOf(10).y, 0, 0.1f);

    // One frame at this speed overshoots the target by far. Item 49 cannot reach the top either,
    // because the content ends with it, so it rests at 500.
    view->SrollToCell(49, 1e7f);
    Step(kFrame, 10);
    EXPECT_NEAR(PlaceOf(49).y, 500, 0.1f);
}

TEST_F(LoopScrollViewTest, AnEndlessRowGoesBothWaysAndRefreshesInPlace) {
    Make(-1, R"("type": "HorizontalLayoutGroup", "spacing": 10)", {0, 0.5f});
    view->RefillCells();
    view->SrollToCell(-20, 5000);
    Step(kFrame, 60);
    const auto before = Range();
    view->RefreshCells();
    EXPECT_EQ(Range(), before);
    // Item -20 is at the left edge and the next one follows after a width of 100 and a spacing of
    // 10.
    EXPECT_NEAR(PlaceOf(-19).x, 110, 0.1f);
}

TEST_F(LoopScrollViewTest, RefillsFromEitherEndAndRefreshesToFewerItems) {
    Make(50);
    // Starting at 48 leaves two items for a view of six. The flag makes the view fill up
    // backwards, to 44.
    view->RefillCells(48, true);
    EXPECT_EQ(Range(), std::pair(44, 50));
    // Leaves out ten items at the end, so 39 is the last one and touches the bottom edge.
    view->RefillCellsFromEnd(10);
    Step();
    EXPECT_NEAR(PlaceOf(39).y, 500, 0.1f);

    view->Count = 37;
    view->RefreshCells();
    // The cells from 34 on stay and those past the new count are dropped; the gap is not filled by
    // the refresh.
    EXPECT_EQ(Range(), std::pair(34, 37));
    view->Count = 8;
    view->RefreshCells();
    // Here the first cell itself lies past the end, so the view moves back to the last item that
    // exists.
    EXPECT_EQ(Range(), std::pair(7, 8));
    // Moving back towards the start has to bring in the items that the refresh left out.
    for (int i = 0; i < 2; ++i) finger.Drag(kMiddle, kMiddle - Vector2(0, 500));
    Step(kFrame, 90);
    EXPECT_NEAR(PlaceOf(0).y, 0, 0.1f);

    view->ClearCells();
    Step();
    EXPECT_EQ(Range(), std::pair(0, 0));
}

TEST_F(LoopScrollViewTest, AReversedGridRecyclesWholeLines) {
    Make(90, R"("type": "GridLayoutGroup", "constraint": "FixedColumnCount", "constraintCount": 3)",
         {0.5f, 0});
    view->reverseDirection = true;
    // Item 1 is not the first of a line of three, so the lines could not be filled properly, and a
    // warning is expected.
    view->RefillCells(1);
    log.ExpectWarning("Grid will become strange since we can't fill cells in the first line");
    view->RefillCells();
    // Six lines of three cells, counted from the end because the direction is reversed.
    EXPECT_EQ(Range(), std::pair(72, 90));

    Grab(kUpright);
    finger.Slide(kMiddle - Vector2(0, 330));
    // The pull of 330 uncovers four more lines at the top, 12 items. Below, lines go while more
    // than 150 is outside: 330, then 230, and 130 stays. Two lines are dropped, which ends the
    // range at 84.
    EXPECT_EQ(Range(), std::pair(60, 84));
    EXPECT_NEAR(PlaceOf(72).y, 330, 0.1f);
    // In lines of three: 60 / 3 = 20, 24 / 3 = 8 and 90 / 3 = 30.
    EXPECT_THAT((std::array{view->StartLine(), view->CurrentLines(), view->TotalLines()}),
                ElementsAre(20, 8, 30));
}

TEST_F(LoopScrollViewTest, DynamicCellsArePooledByTheirController) {
    Make(50);
    view->CellLoadType = LoopScrollCellLoadType::Dynamic;
    view->CellTypeProvider = [](int index) { return index % 2 ? &typeid(Odd) : &typeid(Even); };
    view->CellProvider = [](LoopScrollCell& cell, int index) {
        auto& controller = dynamic_cast<LoopScrollDynamicCell&>(cell).Controller;
        // A reused cell brings its controller along, so one is made only for a new cell. The check
        // below fails if a cell comes from the wrong type's pool.
        if (!controller && index % 2) controller = std::make_shared<Odd>();
        if (!controller) controller = std::make_shared<Even>();
        EXPECT_EQ(dynamic_cast<Odd*>(controller.get()) != nullptr, index % 2 == 1);
    };
    view->RefillCells();
    EXPECT_EQ(Child(0).Width(), 600);
    // Sends the six cells back and takes them out again for items 7 to 12, three odd and three
    // even. So the pools hold three each after the clearing.
    view->RefillCells(7);
    view->ClearCells();
    EXPECT_EQ(view->GetTransform().Find("Pool/Pool-Odd")->ChildCount(), 3);
    EXPECT_EQ(view->GetTransform().Find("Pool/Pool-Even")->ChildCount(), 3);

    DestroyImmediate(view->Owner());
    // Six cells are cleared by the second fill and six by ClearCells. Destroying the view then
    // ends each of the six controllers once.
    EXPECT_EQ(CountingController::cleared, 12);
    EXPECT_EQ(CountingController::destroyed, 6);
}

TEST_F(LoopScrollViewTest, CellsThatCannotBeParkedOrHaveNoSizeEndEveryLoop) {
    Make(-1);
    view->CellLoadType = LoopScrollCellLoadType::Dynamic;
    // The type is named, but the provider from Make sets no controller, so these cells have no
    // pool to go to.
    view->CellTypeProvider = [](int) { return &typeid(Odd); };
    view->RefillCells();
    finger.Drag(kMiddle, kMiddle + Vector2(0, 500));
    // 600 + 500 of content need eleven cells, and none is taken away at the top although 500 is
    // well past the threshold.
    EXPECT_EQ(Range(), std::pair(0, 11));
    view->Count = 2;
    view->RefreshCells();
    view->ClearCells();
    // Refreshing and clearing try to remove cells that cannot leave. They have to give up instead
    // of trying forever.
    EXPECT_EQ(view->content->ChildCount(), 11);

    Make(-1);
    // Cells without height never fill the view, and an endless view never runs out of items, so
    // filling needs a stop of its own.
    view->CellSource->GetComponent<LayoutElement>()->SetPreferredHeight(0);
    view->RefillCells();
    Step(kFrame, 3);
    EXPECT_LT(view->content->ChildCount(), 10);
}

TEST_F(LoopScrollViewTest, FadesPlayFromTheLastCellAndCanBePlayedAgain) {
    Make(2);
    view->RefillCells();
    const auto alphas = [&] {
        return Vector2(Child(0).GetComponent<CanvasGroup>()->alpha,
                       Child(1).GetComponent<CanvasGroup>()->alpha);
    };
    view->HideContentCell();
    for (int round = 0; round < 2; ++round) {
        view->PlayFade();
        Step(0.03 + 0.15);
        // The last cell fades first, after 0.03 seconds. 0.15 seconds into its fade it is at 0.75,
        // as an ease-out over 0.3 seconds would be: 1 - 0.5 * 0.5. The first cell has not begun.
        EXPECT_THAT(alphas(), IsNear(Vector2(0, 0.75f)));
        Step(0.15, 3);
        EXPECT_THAT(alphas(), IsNear(Vector2(1, 1)));
    }

    view->HideContentCell();
    // The order given, 7, sets the wait to 0.07 seconds, which puts this cell half way through its
    // fade at the check below.
    view->InitCreatePlayFade(Child(0), 7);
    Step(0.07 + 0.15);
    view->PlayTween(1);
    EXPECT_THAT(alphas(), IsNear(Vector2(0.75f, 0)));
    // Hiding must stop the fade that is under way as well as the one just started, otherwise one
    // of them would raise an alpha again during the next steps.
    view->HideContentCell();
    Step(0.3, 3);
    EXPECT_THAT(alphas(), IsNear(Vector2(0, 0)));
}

}  // namespace
}  // namespace Testing

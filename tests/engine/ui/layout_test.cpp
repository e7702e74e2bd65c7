/*
 * Checks where row, column and grid layouts put their children and what sizes they give them.
 * Cells steps a frame so that the layout runs, then measures each active child from the group's
 * top left corner, and Cell builds the matching expectation with a small tolerance. The column
 * test reads heights directly instead, because there the group itself resizes to fit its content.
 */
#include "engine/ui/canvas/rect_utility.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/text/text.h"
#include "support/pointer_input.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class LayoutTest : public UiTest {
protected:
    // Of the active children: left, top, width and height, from the group's top left.
    static std::vector<Vector4> Cells(const Ref<SceneObject>& group) {
        Step();
        const RectTransform& outer = group->GetRectTransform();
        std::vector<Vector4> cells;
        for (Transform* child : outer.Children()) {
            if (!child->Owner().ActiveSelf()) continue;
            const Rect cell = RectUtility::BoundsIn(outer, *child->AsRect());
            // Subtracting the group's own edges makes the result independent of its pivot. Since y
            // grows upward, the distance from the top is taken between the two upper edges.
            cells.emplace_back(cell.x - outer.GetRect().x, outer.GetRect().Max().y - cell.Max().y,
                               cell.width, cell.height);
        }
        return cells;
    }

    static auto Cell(float left, float top, float width, float height) {
        return IsNear(Vector4(left, top, width, height));
    }
};

TEST_F(LayoutTest, ARowGivesLeastThenPreferredThenFlexibleSizes) {
    const auto row = BuildUi(R"({"name": "Row", "rect": {"sizeDelta": [430, 100]},
        "components": [{"type": "HorizontalLayoutGroup", "spacing": 10,
            "padding": {"left": 10, "right": 10, "top": 20}, "childAlignment": "LowerRight",
            "childForceExpandWidth": false, "childForceExpandHeight": false}],
        "children": [
            {"name": "A", "rect": {}, "components": [{"type": "LayoutElement",
                "minWidth": 50, "preferredWidth": 100, "preferredHeight": 30}]},
            {"name": "B", "rect": {"pivot": [0, 0]}, "components": [{"type": "LayoutElement",
                "preferredWidth": 100, "flexibleWidth": 1, "flexibleHeight": 1}]}]})");
    // Padding and spacing leave 430 - 20 - 10 = 400. Both get their preferred 100, and the other
    // 200 go to B, the only flexible one. In height 80 remain under the top padding: B fills them,
    // while A keeps its 30 at the bottom.
    EXPECT_THAT(Cells(row), ElementsAre(Cell(10, 70, 100, 30), Cell(120, 20, 300, 80)));

    // Now 125 are left, between the least total of 50 and the preferred 200. That is halfway, so A
    // gets 75, midway from 50 to 100, and B gets 50, midway from 0 to 100.
    row->GetRectTransform().SetSize(0, 155);
    EXPECT_THAT(Cells(row), ElementsAre(Cell(10, 70, 75, 30), Cell(95, 20, 50, 80)));

    row->GetTransform().Find("B")->Owner().SetActive(false);
    // An inactive child takes neither room nor spacing. A returns to its preferred 100 and sits at
    // the right: 155 - 10 - 100 = 45.
    EXPECT_THAT(Cells(row), ElementsAre(Cell(45, 70, 100, 30)));
}

TEST_F(LayoutTest, AFittedColumnFollowsItsWrappedTextWithinTheFrame) {
    // The sizes of 999 are deliberately wrong for a column 100 wide. The layout must replace them
    // before the text wraps, or its height would be that of a single line.
    const auto column = BuildUi(R"({"name": "Column", "rect": {"sizeDelta": [100, 0]},
        "components": [{"type": "VerticalLayoutGroup"},
                       {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
        "children": [
            {"name": "Inner", "rect": {"sizeDelta": [999, 1]},
             "components": [{"type": "VerticalLayoutGroup"}],
             "children": [{"name": "Text", "rect": {"sizeDelta": [999, 1]},
                           "components": [{"type": "Text", "text": "一", "fontSize": 20}]}]},
            {"name": "Footer", "rect": {},
             "components": [{"type": "LayoutElement", "preferredHeight": 40}]}]})");
    const auto text = column->GetComponentInChildren<Text>();
    Step();
    const float oneLine = text->PreferredHeight();
    EXPECT_EQ(column->GetRectTransform().GetRect().height, oneLine + 40);

    text->SetText("一二三四五六七八九十百");
    // A single frame has to pass the new width down to the text and its new height back up through
    // both groups. Eleven characters of size 20 fit five to a line, which makes three lines.
    Step();
    EXPECT_EQ(text->Lines().size(), 3u);
    EXPECT_NEAR(column->GetRectTransform().GetRect().height, 3 * oneLine + 40, 2);

    column->GetComponentInChildren<LayoutElement>()->SetIgnoreLayout(true);
    // Applies the change at once, without a frame. With the footer ignored, its 40 units
    // disappear.
    Layout::RebuildNow(column->GetRectTransform());
    EXPECT_EQ(column->GetRectTransform().GetRect().height, text->PreferredHeight());
}

TEST_F(LayoutTest, AGridWrapsByItsWidthOrByItsConstraint) {
    // Exactly wide enough for two cells: 100 + 10 + 100. The third wraps to the next row at 50 + 5
    // = 55.
    const auto object = AddRect("Grid", {0, 0, 210, 300});
    const auto grid = object->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    for (int i = 0; i < 3; ++i) AddRect("Cell", {}, object);
    const auto at = [](float left, float top) { return Cell(left, top, 100, 50); };
    EXPECT_THAT(Cells(object), ElementsAre(at(0, 0), at(110, 0), at(0, 55)));
    // Axis 1 is the vertical one: two rows of 50 and a gap of 5.
    EXPECT_EQ(Layout::Measure(*object, 1).preferred, 105);

    grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount, 2);
    // Cells now fill a column downward first, so the third starts a new column at 110.
    grid->SetStartAxis(GridLayoutGroup::Axis::Vertical);
    EXPECT_THAT(Cells(object), ElementsAre(at(0, 0), at(0, 55), at(110, 0)));

    // A count of 0 acts as 1, which gives a single column.
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 0);
    EXPECT_THAT(Cells(object), ElementsAre(at(0, 0), at(0, 55), at(0, 110)));
}

}  // namespace
}  // namespace Testing

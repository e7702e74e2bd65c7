/*
 * Drives a paging view and a ring of five views with a simulated finger and stepped frames, then
 * checks where things stand and what they show. Each fixture builds its component from JSON in a
 * default member initialiser, which runs before the constructor body that fills it with children.
 * Page changes are collected by a listener on mOnIndexChange, ring entries by the overrides in
 * Entry.
 */
#include "ui/pages/game_selection_item.h"
#include "ui/pages/scroll_rect_page_view.h"
#include "ui/scrolling/scrolling_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

// Five pages 300 wide, 20 apart, in a view 320 wide.
class PageViewTest : public ScrollingTest {
protected:
    PageViewTest() {
        for (int i = 0; i < 5; ++i) {
            pages.emplace_back(SceneObject::CreateRect("Page")->GetRectTransform());
            pages.back()->SetSizeDelta({300, 100});
            view->AddChild(pages.back());
        }
        view->mOnIndexChange.Add([this](int index) { indices.push_back(index); });
    }

    float HeaderX() const { return pages[0]->LocalPosition().x; }

    Ref<ScrollRectPageView> view = BuildUi(R"({"name": "View", "rect": {"sizeDelta": [320, 100]},
        "components": [{"type": "Image"}, {"type": "ScrollRectPageView", "mCellSize": [300, 100],
            "mSpacing": [20, 0], "mDrag": true, "mTweenStepNum": 10}]})")
                                       ->GetComponent<ScrollRectPageView>();
    std::vector<Ref<RectTransform>> pages;
    std::vector<int> indices;
};

TEST_F(PageViewTest, GlidesToTheNearestPageInEqualSteps) {
    EXPECT_EQ(pages[4]->LocalPosition().x, 1280);
    Grab(kSideways);
    finger.Slide(kMiddle + Vector2(100, 0));
    finger.Release();
    for (int frame = 1; frame <= 12; ++frame) {
        // Checked before the loop's own Step, so frame 1 already expects 90: the release has taken
        // the first of the ten steps. Frames 11 and 12 make sure that the glide stops at 0.
        EXPECT_NEAR(HeaderX(), std::max(0, 100 - 10 * frame), 0.01f);
        Step();
    }

    // The last page has come around.
    Grab(kSideways);
    // 200 is past half the pitch of 300 + 20 = 320, so the nearest page is the one before page 0,
    // which is page 4. The first glide returned to page 0 and reported nothing.
    finger.Slide(kMiddle + Vector2(200, 0));
    finger.Release();
    Step(kFrame, 10);
    EXPECT_NEAR(pages[4]->LocalPosition().x, 0, 0.01f);
    EXPECT_THAT(indices, ElementsAre(4));
}

TEST_F(PageViewTest, TheTimerGoesRoundAndAGlideOfNoFramesJumps) {
    view->mTweenStepNum = 0;
    view->MoveToIndex(1);
    // Comes before a frame has passed and gives way to the first move: the header ends at -320,
    // page 1, and index 3 is not reported.
    view->MoveToIndex(3);
    Step(kFrame, 2);
    EXPECT_EQ(HeaderX(), -320);

    view->mAutoLoop = true;
    Step(0.5, 3);
    EXPECT_THAT(indices, ElementsAre(1));
    Step(0.5, 22);
    EXPECT_THAT(indices, ElementsAre(1, 2, 3, 4, 0, 1));
}

TEST_F(PageViewTest, LaysOutAtEveryEnableButTheFirstAndPagesThatFitStayPut) {
    // Five cells of 40 with four gaps of 20 take 280 of the 320, so the drag moves nothing. The
    // first re-enable keeps the old pitch of 320; the one after a frame applies 40 + 20 = 60.
    view->mCellSize = {40, 40};
    view->SetEnabled(false);
    view->SetEnabled(true);
    EXPECT_EQ(pages[1]->LocalPosition().x, 320);
    Step();
    view->SetEnabled(false);
    view->SetEnabled(true);
    finger.Drag(kMiddle, kMiddle + Vector2(100, 0));
    EXPECT_EQ(pages[1]->LocalPosition().x, 60);
    EXPECT_EQ(pages[1]->GetRect().width, 40);
}

class Entry : public GameSelectionItem {
public:
    int shown = -1;
    bool centre = false;

    void UpdateContent(const std::any& data) override { shown = std::any_cast<int>(data); }
    void UpdateShow(bool isCenter) override { centre = isCenter; }
};

// A column of five views over eight entries.
class CircleScrollRectTest : public ScrollingTest {
protected:
    static constexpr float kSlots[] = {168, 68, -32, -132, -232};

    CircleScrollRectTest() {
        // The views join in shuffled order, so their slots have to come from their heights and not
        // from their order in listItems.
        for (const int slot : {3, 0, 4, 2, 1}) {
            const auto view = SceneObject::CreateRect("View", ring->GetTransform());
            view->GetTransform().SetLocalPosition({0, kSlots[slot], 0});
            const auto face = SceneObject::CreateRect("Face", view->GetTransform());
            face->AddComponent<Image>();
            face->AddComponent<Button>();
            ring->listItems.emplace_back(view->AddComponent<Entry>([](Entry& e) { e.length = 8; }));
        }
        Step();
    }

    Entry& On(int slot) const {
        for (const auto& item : ring->listItems) {
            if (item->currPosIndex == slot) return *item.As<Entry>();
        }
        throw Error("Slot {} is empty", slot);
    }

    // From the top, once all stand on their slots.
    std::vector<int> Shown() const {
        std::vector<int> entries;
        for (int slot = 0; slot < 5; ++slot) {
            EXPECT_THAT(On(slot).GetTransform().LocalPosition(),
                        IsNear(Vector3(0, kSlots[slot], 0)));
            EXPECT_EQ(On(slot).centre, slot == 2);
            entries.push_back(On(slot).shown);
        }
        return entries;
    }

    Ref<CircleScrollRect> ring =
        BuildUi(R"({"name": "Ring", "rect": {}, "components": [{"type": "CircleScrollRect"}]})")
            ->GetComponent<CircleScrollRect>();
};

TEST_F(CircleScrollRectTest, DragsMoveOneSlotAndWrapTheContent) {
    EXPECT_THAT(Shown(), ElementsAre(6, 7, 0, 1, 2));
    Grab(kUpright);
    // 45 down is half a slot: the top view goes from 168 to 118, halfway to 68, while the bottom
    // one has no slot below and waits at -232.
    finger.MoveTo(kMiddle - Vector2(0, 45));
    EXPECT_NEAR(On(0).GetTransform().LocalPosition().y, 118, 0.01f);
    EXPECT_NEAR(On(4).GetTransform().LocalPosition().y, -232, 0.01f);
    finger.MoveTo(kMiddle - Vector2(0, 90));
    finger.Release();
    EXPECT_THAT(Shown(), ElementsAre(5, 6, 7, 0, 1));

    Grab(kUpright);
    finger.MoveTo(kMiddle + Vector2(0, 10));
    // Going up, the top view has to come back in at the bottom and is put aside at x = -1500
    // meanwhile. A pull of 10 is enough for a whole slot on release.
    EXPECT_EQ(On(0).GetTransform().LocalPosition().x, -1500);
    finger.Release();
    EXPECT_THAT(Shown(), ElementsAre(6, 7, 0, 1, 2));
}

TEST_F(CircleScrollRectTest, AClickMovesOneSlotAtAnyFrameRateHoweverOftenItIsInitialised) {
    // A second Init must not hook up the clicks twice, or one click would move two slots.
    ring->Init();
    for (const int rate : {2, 30, 60, 240, 1000}) {
        SCOPED_TRACE(rate);
        finger.Click(On(1));
        Step(1.0 / rate, rate);
        EXPECT_THAT(Shown(), ElementsAre(5, 6, 7, 0, 1));
        // The centre view's click changes nothing, so only the one on slot 3 counts. It turns the
        // ring back, and the next rate starts from the same entries.
        finger.Click(On(2));
        finger.Click(On(3));
        Step(1.0 / rate, rate);
        EXPECT_THAT(Shown(), ElementsAre(6, 7, 0, 1, 2));
    }
}

TEST_F(CircleScrollRectTest, WithoutContentADragShowsNothing) {
    for (int slot = 0; slot < 5; ++slot) {
        On(slot).length = 0;
        On(slot).shown = -1;
    }
    ring->RefreshContentListLength();
    finger.Drag(kMiddle, kMiddle + Vector2(0, 200));
    finger.Drag(kMiddle, kMiddle - Vector2(0, 200));
    EXPECT_THAT(Shown(), testing::Each(-1));
}

}  // namespace
}  // namespace Testing

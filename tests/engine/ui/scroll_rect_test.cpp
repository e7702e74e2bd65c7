/*
 * Checks how a scroll view moves its content under drags, flings, the wheel and a scrollbar, and
 * how it comes to rest. The fixture builds the view from JSON, and Position reads how far the
 * content has been scrolled. Grab begins a drag without scrolling, PullTo then moves the finger a
 * known distance from kMiddle, and steps let a glide or spring run on. The last test swaps in a
 * subclass that shifts the content during a drag.
 */
#include "engine/ui/controls/scroll_rect.h"

#include "engine/ui/graphics/image.h"
#include "support/pointer_input.h"

namespace Testing {
namespace {

using namespace Engine;

// A view 400 high in the middle of the screen, over content 2000 high.
class ScrollRectTest : public UiTest {
protected:
    static constexpr Vector2 kMiddle{360, 640};
    // The farthest position at rest: 2000 of content less the 400 in view.
    static constexpr float kEnd = 1600;

    // The content hangs from the top of the viewport by its top edge, so this is 0 at the start
    // and grows as the content moves up.
    float Position() const { return content->AnchoredPosition().y; }

    // Leaves the finger down, with a drag begun at kMiddle.
    void Grab() {
        // The approach is sideways, an axis this view does not scroll, so the drag begins with the
        // content still in place.
        finger.Press(kMiddle - Vector2(20, 0));
        finger.MoveTo(kMiddle);
    }
    void PullTo(float distance) { finger.Slide(kMiddle + Vector2(0, distance)); }

    Ref<ScrollRect> view = BuildUi(R"({"name": "View", "rect": {"sizeDelta": [300, 400]},
        "components": [{"type": "Image"},
            {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
             "horizontal": false, "verticalScrollbar": "Bar"}],
        "children": [
            {"name": "Viewport",
             "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                           "pivot": [0.5, 1], "sizeDelta": [0, 2000]}}]},
            {"name": "Bar", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5],
                                     "sizeDelta": [20, 0]},
             "components": [{"type": "Image"},
                 {"type": "Scrollbar", "handleRect": "Handle", "direction": "BottomToTop"}],
             "children": [{"name": "Handle", "rect": {"sizeDelta": [0, 0]}}]}]})")
                               ->GetComponent<ScrollRect>();
    // Must stay declared after view, because members are initialised in the order of their
    // declaration.
    Ref<RectTransform> content = view->content;
};

TEST_F(ScrollRectTest, FollowsADragOnItsAxisAndReportsOnlyChanges) {
    Vector2 reported;
    int reports = 0;
    view->onValueChanged.Add([&](Vector2 position) {
        reported = position;
        ++reports;
    });
    Grab();
    finger.Slide(kMiddle + Vector2(80, 400));
    EXPECT_TRUE(view->IsDragging());
    // Holding the finger still lets the speed die away, so the release starts no glide and the
    // position stays at 400.
    Step(kFrame, 60);
    finger.Release();

    reports = 0;
    Step(kFrame, 10);
    EXPECT_THAT(content->AnchoredPosition(), IsNear(Vector2(0, 400)));
    // The reported position runs from 1 at the top to 0 at the end: 1 - 400 / 1600 = 0.75.
    EXPECT_FLOAT_EQ(reported.y, 0.75f);
    EXPECT_EQ(reports, 0);
}

TEST_F(ScrollRectTest, AFlingGlidesSlowsAndIsStoppedByAPress) {
    finger.Fling(kMiddle, kMiddle + Vector2(0, 200));
    const float speed = view->Velocity().y;
    const float released = Position();
    EXPECT_NEAR(speed, 1000, 200);

    Step(kFrame, 60);
    // Sixty frames leave 13.5% of the speed, so 1000 would fall to 135.
    EXPECT_NEAR(view->Velocity().y, speed * 0.135f, 1);
    EXPECT_GT(Position(), released + 300);

    // The press alone stops the glide; no drag has to begin.
    finger.Press(kMiddle);
    const float caught = Position();
    Step(kFrame, 5);
    EXPECT_EQ(Position(), caught);
}

TEST_F(ScrollRectTest, GivesPastAnEndAndSpringsBackToRest) {
    Grab();
    PullTo(-200);
    // Past the end the content resists, and a pull of 200 moves it by less than half of that.
    EXPECT_NEAR(Position(), -86.27f, 0.01f);
    finger.Release();

    // Caught on its way back, it does not jump.
    finger.Press(kMiddle);
    const float caught = Position();
    // Again a sideways move, so a drag begins without any vertical pull and a change of position
    // could only be a jump.
    finger.MoveTo(kMiddle + Vector2(20, 0));
    EXPECT_NEAR(Position(), caught, 0.01f);
    finger.Release();
    Step(kFrame, 60);
    EXPECT_NEAR(Position(), 0, 1e-3f);

    // Fast enough to overshoot the end. The view must spring back and then stop completely, hence
    // the exact comparison with zero speed.
    view->SetVelocity({0, 9000});
    Step(kFrame, 120);
    EXPECT_NEAR(Position(), kEnd, 0.01f);
    EXPECT_EQ(view->Velocity(), Vector2());
}

TEST_F(ScrollRectTest, TheOtherMovementTypesStopDeadOrNotAtAll) {
    view->movementType = ScrollMovement::Clamped;
    finger.Fling(kMiddle, kMiddle - Vector2(0, 200));
    // Both the fling and this turn of the wheel push back past the start, where a clamped view
    // does not give at all.
    mouse.Wheel(kMiddle, {0, 3});
    EXPECT_EQ(Position(), 0);
    view->scrollSensitivity = 30;
    mouse.Wheel(kMiddle, {0, -2});
    // Two notches at a sensitivity of 30 make 60.
    EXPECT_EQ(Position(), 60);

    view->movementType = ScrollMovement::Unrestricted;
    view->inertia = false;
    Grab();
    PullTo(-200);
    finger.Release();
    Step(kFrame, 30);
    // The pull counts in full from where the wheel left the content, 60 - 200 = -140, and nothing
    // brings it back.
    EXPECT_FLOAT_EQ(Position(), -140);
}

TEST_F(ScrollRectTest, TheScrollbarShowsAndSetsThePositionAndHidesWhenNotNeeded) {
    const Ref<Scrollbar> bar = view->verticalScrollbar;
    view->verticalScrollbarVisibility = ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport;
    Step();
    // The handle shows the share in view: 400 / 2000 of a bar 400 high is 80. The bar's own width
    // of 20 comes off the viewport.
    EXPECT_FLOAT_EQ(bar->handleRect->GetRect().height, 80);
    EXPECT_EQ(view->ViewRect().GetRect().width, 280);

    const Vector2 handle = PointOn(bar->handleRect->Owner());
    // The handle can travel 400 - 80 = 320, so 160 is half of the way and scrolls the content by
    // half of its range.
    mouse.Drag(handle, handle - Vector2(0, 160));
    EXPECT_NEAR(Position(), kEnd / 2, 0.1f);
    view->SetNormalizedPosition(1, 0);
    Step();
    EXPECT_EQ(bar->Value(), 0);

    // Content shorter than the view needs no bar, so the viewport gets its full width back and the
    // content returns to the start.
    content->SetSize(1, 100);
    Step(kFrame, 120);
    EXPECT_FALSE(bar->Owner().ActiveSelf());
    EXPECT_EQ(view->ViewRect().GetRect().width, 300);
    EXPECT_NEAR(Position(), 0, 0.05f);
}

TEST_F(ScrollRectTest, KeepsItsPlaceWhileItsPanelIsScaledToNothing) {
    view->SetNormalizedPosition(1, 0.5f);
    // A scale of zero cannot be inverted, so bounds measured now say nothing about the position,
    // which must be left alone.
    view->GetTransform().SetLocalScale({0, 0, 0});
    Step(kFrame, 30);
    EXPECT_EQ(Position(), kEnd / 2);
}

// Takes a row off the top whenever one has scrolled out, as a recycling list does.
class RecyclingView : public ScrollRect {
public:
    static constexpr float kRow = 100;
    int recycled = 0;

private:
    bool UpdateContent(const Rect& viewBounds, const Rect& contentBounds) override {
        // Waits until two rows are above the view and then takes one away, so that a whole row
        // stays in reserve.
        if (contentBounds.Max().y - viewBounds.Max().y < 2 * kRow) return false;
        ShiftContent({0, -kRow});
        ++recycled;
        return true;
    }
};

TEST_F(ScrollRectTest, ShiftingTheContentDisturbsNeitherTheDragNorTheSpeed) {
    const auto list = view->Owner().AddComponent<RecyclingView>();
    list->content = content;
    list->viewport = view->viewport;
    // The new view has taken over the content and viewport by now. The old one must go, or both
    // would move the same content.
    DestroyImmediate(view);

    Grab();
    finger.Slide(kMiddle + Vector2(0, 600), 60);
    // The first row goes after 200 units of travel and one more after each further 100, which
    // makes five in 600. The content ends at 600 - 500 = 100.
    EXPECT_EQ(list->recycled, 5);
    EXPECT_NEAR(Position(), 100, 0.01f);
    // The speed follows the finger's 600 units and not the 100 the content appears to have moved.
    EXPECT_NEAR(list->Velocity().y, 600, 1);
}

}  // namespace
}  // namespace Testing

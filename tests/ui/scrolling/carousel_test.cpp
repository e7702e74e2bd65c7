/*
 * Drives the carousels with a simulated finger and a stepped clock and checks where their items
 * come to rest. The plain base is tested first for the length of its glide, then the loop, the row
 * and the layered scenery that build on dragging. Create callbacks fill the list of items,
 * highlight callbacks record the focus, and the tests read both after enough frames for a glide to
 * end. Several cases use empty, tiny or overfull shapes, where a division by zero could put a NaN
 * into a transform.
 */
#include "ui/carousels/ui_parallax_animation.h"
#include "ui/carousels/ui_round_animation.h"
#include "ui/carousels/ui_scroll_animation.h"
#include "ui/scrolling/scrolling_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class CarouselTest : public ScrollingTest {
protected:
    static constexpr int kGlideFrames = 90;

    // 600 wide.
    template <class T>
    Ref<T> Make() {
        const auto object = AddRect("Carousel", {60, 440, 600, 400});
        // This child stays when items are removed, so it is the 1 in the child counts below.
        SceneObject::CreateRect("RootSkeleton", object->GetTransform());
        object->AddComponent<Image>();
        return object->AddComponent<T>();
    }

    // With items 100 wide.
    template <class T>
    Ref<T> MakeWithItems() {
        const Ref<T> carousel = Make<T>();
        carousel->MarginX = 50;
        carousel->SetCreateCallback([this, carousel](SceneObject& item, int index, int tag) {
            // Items arrive in ascending order. Index 0 empties the list, so after a reload it
            // refers to the new items alone.
            items.resize(index);
            items.emplace_back(item.GetTransform());
            // The tag identifies the reload. Subtracting the index leaves it valid for item 0
            // only, and GetComp must then find nothing for the others.
            carousel->AddComp(tag - index, index, item.name);  // stale for all but the first
        });
        carousel->SetHighlightCallback([this](int index) { highlights.push_back(index); });
        return carousel;
    }

    // Drags by `distance`, of which the last step is `lastStep`, and lets the glide run out.
    void Fling(float distance, float lastStep) {
        Grab(kSideways);
        // The way is split in two because the glide starts from the last step, not from the whole
        // distance.
        finger.MoveTo(kMiddle + Vector2(distance - lastStep, 0));
        finger.MoveTo(kMiddle + Vector2(distance, 0));
        finger.Release();
        Step(kFrame, kGlideFrames);
    }

    void ExpectOnlyNumbers() const {
        for (const SceneObject* object : canvas->Owner().Subtree(Inactive::Include)) {
            const Transform& place = object->GetTransform();
            // A NaN or an infinity in either vector makes the length of the sum non-finite, so one
            // check covers both.
            EXPECT_TRUE(std::isfinite(glm::length(place.LocalPosition() + place.LocalScale())));
        }
    }

    std::vector<Ref<Transform>> items;
    std::vector<int> highlights;
};

// After release each frame moves by the previous step times the rate, until a step falls to about
// 1.5. A step of 10 at 0.95 gives 9.5 + 9.025 and so on for 37 frames, 161.521 in total. A step of
// 1 moves once, by 0.95. The step of 80 goes only as far as one of 37.5 would, so the speed is
// capped. Rates of 1 and -2 give no glide at all.
TEST_F(CarouselTest, AFlingGlidesByTheInertiaSeries) {
    const auto base = Make<UIDragAnimationBase>();
    float glided = 0;
    // The comma adds the step and then returns false, which says that no end was reached and lets
    // the glide go on.
    base->SetOffsetCallback = [&](float step) { return glided += step, false; };

    const struct {
        float step, rate, distance;
    } cases[] = {{80, 0.95f, 684.357f},
                 {10, 0.95f, 161.521f},
                 {1, 0.95f, 0.95f},
                 {-20, 0.95f, -352.223f},
                 {20, 1, 0},
                 {20, -2, 0}};
    for (const auto& each : cases) {
        glided = 0;
        base->ScrollDeaccelRate = each.rate;
        Fling(100, each.step);
        EXPECT_NEAR(glided, each.distance, 0.01f) << each.step;
    }
}

TEST_F(CarouselTest, TheLoopPlacesItemsAndFocusesTheShorterWay) {
    const auto round = MakeWithItems<UIRoundAnimation>();
    round->ReloadData(8, false);
    Step();
    // The focused item stands in front and lowest; item 4, opposite it on the loop, is at the back
    // at half size.
    EXPECT_THAT(items[0]->LocalPosition(), IsNear(Vector3(0, -100, 0)));
    EXPECT_THAT(items[2]->LocalPosition(), IsNear(Vector3(200, -100, 0)));
    EXPECT_THAT(items[4]->LocalPosition(), IsNear(Vector3(0, 0, 0)));
    EXPECT_THAT(items[4]->LocalScale(), IsNear(Vector3(0.5f, 0.5f, 1)));
    // Sibling order is drawing order. Of the nine children four items lie before the skeleton and
    // four after it, with the focused one last and so on top.
    EXPECT_EQ(items[0]->SiblingIndex(), 8);
    EXPECT_EQ(round->GetSkeletonRoot()->SiblingIndex(), 4);
    EXPECT_EQ(std::any_cast<std::string>(round->GetComp(0)), "round0");
    EXPECT_FALSE(round->GetComp(1).has_value());

    // The result is the duration, a sixth of a second per item. Item 3 is three away; item 6 is
    // only two away when going backwards, and no frame has passed that would have moved the focus.
    EXPECT_FLOAT_EQ(round->SetFocus(3, true), 0.5f);
    EXPECT_FLOAT_EQ(round->SetFocus(6, true), 1 / 3.0f);
    Step(kFrame, kGlideFrames);
    EXPECT_THAT(highlights, ElementsAre(0, 7, 6));
    EXPECT_TRUE(round->CheckFocus(6));
    round->SetFocus(0, false);
    EXPECT_TRUE(round->CheckFocus(0));
}

TEST_F(CarouselTest, TheLoopSettlesOnAWholeItemWithHalvesToTheEvenOne) {
    const auto round = MakeWithItems<UIRoundAnimation>();
    round->ScrollDeaccelRate = 0;
    // Items are 100 apart and the glide is off, so the drags end at 2.5 and 3.5 items. Halves go
    // to the even number, 2 and 4, and dragging to the right counts down from 8: focus 6 and 4.
    for (const auto& [distance, focus] : {std::pair{250.0f, 6}, {350.0f, 4}}) {
        round->ReloadData(8, false);
        Fling(distance, 10);
        EXPECT_EQ(round->GetFocus(), focus);
        EXPECT_NEAR(items[focus]->LocalPosition().x, 0, 0.01f);
    }
}

TEST_F(CarouselTest, TheLoopFansOutAndForgetsItemsThatItCannotReplace) {
    const auto round = MakeWithItems<UIRoundAnimation>();
    Step();
    round->ReloadData(8, true);
    // Half way through the fan-out, which takes half a second; at its end item 1 has reached its
    // place.
    Step(0.25);
    EXPECT_FLOAT_EQ(items[0]->LocalScale().x, 0.5f);
    Step(0.25);
    EXPECT_NEAR(items[1]->LocalPosition().x, 100, 0.01f);

    // Without a callback the reload removes the old items and creates none. Focus and stored
    // components must go with them, and a drag must do nothing.
    round->SetCreateCallback({});
    round->ReloadData(8, false);
    Fling(100, 10);
    EXPECT_EQ(round->GetTransform().ChildCount(), 1);
    EXPECT_EQ(round->GetFocus(), -1);
    EXPECT_FALSE(round->GetComp(0).has_value());
}

TEST_F(CarouselTest, ALoopOfAnyShapeWritesOnlyNumbers) {
    const auto round = MakeWithItems<UIRoundAnimation>();
    round->AnimationDuration = 0;
    // A margin of 300 is half the width. Together with a count of 0 or 1, no items across and a
    // duration of zero, this reaches the shapes whose spacing or step could become zero.
    for (const float margin : {50.0f, 300.0f}) {
        for (const int across : {0, 1, 5}) {
            for (const int count : {0, 1, 2, 4}) {
                round->MarginX = margin;
                round->TopNum = across;
                round->ReloadData(count, false);
                ExpectOnlyNumbers();
                round->ScrollTo(10, 0);
                Step(0);
                Fling(100, 10);
                ExpectOnlyNumbers();
            }
        }
    }
}

TEST_F(CarouselTest, TheRowShapesItsItemsAndStopsAtItsEnds) {
    const auto row = MakeWithItems<UIScrollAnimation>();
    row->AdaptNum = 5;
    row->MinScale = 0.5f;
    row->MaxY = 40;
    // A drag before the first reload finds no items and must pass without effect.
    Fling(100, 10);
    row->ReloadData(6);
    row->SetOffset(-50);
    // Item 1 is 50 from the middle, half of one item's spacing. So it gets half of MaxY, 20, and a
    // scale half way between 1 and 0.5.
    EXPECT_THAT(items[1]->LocalPosition(), IsNear(Vector3(50, 20, 0)));
    EXPECT_FLOAT_EQ(items[1]->LocalScale().x, 0.75f);

    // The glide would carry on, but the row ends at item 5 and rests with it in the middle.
    Fling(-100, -40);
    EXPECT_EQ(row->GetFocus(), 5);
    EXPECT_NEAR(items[5]->LocalPosition().x, 0, 0.01f);
    EXPECT_NEAR(row->SetFocus(2, true), 0.5f, 1e-4f);

    row->ReloadData(2);
    Step();
    // Unlike the loop, the row leaves its six former items under its transform when it is loaded
    // again.
    EXPECT_EQ(row->GetTransform().ChildCount(), 1 + 6 + 2);
}

class ParallaxTest : public CarouselTest {
protected:
    void Start(float mainWidth) {
        // The layers must be children 0 to 3, so the skeleton is removed at once and not at the
        // end of the frame.
        DestroyImmediate(scenery->GetTransform().GetChild(0).Owner());
        scenery->ScreenWidth = 1280;
        scenery->ParallaxWidth = mainWidth;
        for (const float width : {1280, 1920, 2560, 3840}) {
            SceneObject::CreateRect("Layer", scenery->GetTransform())
                ->GetRectTransform()
                .SetSize(0, width);
        }
        Step();
    }

    Vector4 Positions() const {
        Vector4 x;
        for (int i = 0; i < 4; ++i) x[i] = scenery->GetTransform().GetChild(i).LocalPosition().x;
        return x;
    }

    Ref<UIParallaxAnimation> scenery = Make<UIParallaxAnimation>();
};

TEST_F(ParallaxTest, LayersMoveByTheirExtraWidth) {
    Start(2560);
    EXPECT_TRUE(scenery->SetOffset(-500));
    // A layer moves by its extra width relative to the main layer's. The extra widths are 0, 640,
    // 1280 and 2560, so -500 of the main layer's 1280 becomes 0, -250, -500 and -1000.
    EXPECT_THAT(Positions(), IsNear(Vector4(0, -250, -500, -1000)));

    // The point is brought to the middle of the screen: 640 - 1640 = -1000 for the main layer.
    scenery->Focus({1640, 0}, 0);
    EXPECT_EQ(Positions()[2], -1000);
    // Layer 1 is the last child here. Bringing its point to the middle moves the main layer back
    // to -500, because the last one travels twice as far.
    scenery->Focus(1, {1640, 0}, 0);
    EXPECT_EQ(Positions()[3], -1000);
    for (const int unmovable : {0, 4, 5}) scenery->Focus(unmovable, {100, 0}, 0);
    EXPECT_THAT(Positions(), IsNear(Vector4(0, -250, -500, -1000)));

    // The first layer is always at an end, which stops the glide after one step.
    scenery->Roam(740, 1740, 1);
    // The points put the main layer at 640 - 740 = -100 and at -1100. The first step is a tenth of
    // the second and covers 100 of the 1000, and the nine steps after it add nothing.
    Step(0.1, 10);
    EXPECT_NEAR(Positions()[2], -200, 0.01f);
}

TEST_F(ParallaxTest, AMainLayerAsWideAsTheScreenMovesNothing) {
    // The main layer has no extra width to divide by, so neither a drag nor a focus may move a
    // layer.
    Start(1280);
    Fling(-100, -10);
    scenery->Focus({900, 0}, 0);
    EXPECT_THAT(Positions(), IsNear(Vector4(0)));
}

}  // namespace
}  // namespace Testing

/*
 * Checks the arithmetic of transforms, rectangles and cameras against values that can be worked
 * out by hand. Most objects are built from JSON and then changed step by step, so later
 * expectations rest on the earlier changes in the same test.
 */
#include "engine/scene/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/screen.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Testing;
using TransformTest = EngineTest;

TEST_F(TransformTest, AChildFollowsItsParentAndKeepsWhatItIsToldTo) {
    const auto parent = Build(R"({"name": "p", "transform":
        {"position": [10, 0, 0], "rotation": [0, 0, 90], "scale": [2, 2, 2]}})");
    Transform& child = SceneObject::Create("c")->GetTransform();
    child.SetPosition({10, 4, 0});

    child.SetParent(parent->GetTransform());
    // The child is 4 above the parent in the world; undoing the 90 degree turn gives (4, 0, 0),
    // and undoing the scale of 2 gives (2, 0, 0).
    EXPECT_THAT(child.LocalPosition(), IsNear(Vector3(2, 0, 0)));
    EXPECT_THAT(child.LocalScale(), IsNear(Vector3(0.5f)));
    EXPECT_THAT(child.LocalEulerAngles(), IsNear(Vector3(0, 0, 270)));

    parent->GetTransform().SetLocalScale({1, 1, 1});
    EXPECT_THAT(child.Position(), IsNear(Vector3(10, 2, 0)));
    // The child already hangs below this parent, so the move would close a loop and is refused.
    EXPECT_THROW(parent->GetTransform().SetParent(child), ArgumentError);

    // A scale of zero cannot be inverted. The local position must come out as zero, not as
    // infinity or NaN, and keeping the local values while detaching brings it into the open.
    parent->GetTransform().SetLocalScale({});
    child.SetPosition({1, 1, 1});
    child.SetParent(nullptr, Keep::Local);
    EXPECT_EQ(child.Position(), Vector3());
}

TEST_F(TransformTest, SearchesGoDepthFirstAndSkipWhatIsInactive) {
    const auto root = Build(R"({"name": "r", "children": [
        {"name": "off", "active": false, "children": [{"name": "hidden"}]},
        {"name": "a", "children": [{"name": "deep"}]}, {"name": "b"}]})");
    const auto names = [&](Inactive inactive) {
        std::string list;
        for (const auto& found : root->GetComponentsInChildren<Transform>(inactive))
            list += found->Owner().name + " ";
        return list;
    };
    EXPECT_EQ(names(Inactive::Skip), "r a deep b ");
    // The path passes through inactive objects and back up to "off"; an index beyond the end puts
    // it last.
    root->GetTransform().Find("off/hidden/..")->SetSiblingIndex(99);
    EXPECT_EQ(names(Inactive::Include), "r a deep b off hidden ");
}

TEST_F(TransformTest, ARectangleFollowsItsAnchors) {
    const auto panel = Build(R"({"name": "panel", "rect": {"sizeDelta": [200, 100]}, "children": [
        {"name": "bar", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1],
                                 "anchoredPosition": [10, -5], "sizeDelta": [-20, 30]}}]})");
    RectTransform& bar = panel->GetTransform().GetChild(0).GetRectTransform();
    // The anchors span the panel's width at its top edge: 200 - 20 = 180 wide and 0 + 30 = 30
    // high. A pivot at the top left puts the rectangle below and to the right of it.
    EXPECT_EQ(bar.GetRect(), (Rect{0, -30, 180, 30}));
    // The panel's top left corner (-100, 50) plus the anchored position (10, -5).
    EXPECT_EQ(bar.LocalPosition(), Vector3(-90, 45, 0));

    panel->GetRectTransform().SetSizeDelta({400, 200});
    EXPECT_EQ(bar.WorldCorners()[2], Vector3(190, 95, 0));
    bar.SetPosition({0, 0, 0});
    EXPECT_EQ(bar.AnchoredPosition(), Vector2(200, -100));
    bar.SetSize(0, 50);
    // The width of 50 is reached from a 400 wide anchor span: 50 - 400 = -350.
    EXPECT_EQ(bar.SizeDelta().x, -350);
}

TEST_F(TransformTest, ACameraMapsBetweenWorldAndScreen) {
    const auto camera = Spawn<Camera>();
    camera->GetTransform().SetPosition({0, 0, -5});
    camera->fieldOfView = 90;
    const Vector3 top(Screen::Size().x / 2, Screen::Size().y, 5);

    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        // At 90 degrees and a distance of 5 the view reaches 5 * tan(45) = 5 units up, so the
        // point lies on the top edge. The orthographic turn relies on the camera's default size
        // reaching equally far.
        EXPECT_THAT(camera->WorldToScreenPoint({0, 5, 0}), IsNear(top));
        EXPECT_GT(camera->WorldToScreenPoint({1, 0, 0}).x, top.x);
        EXPECT_THAT(camera->ScreenToWorldPoint(camera->WorldToScreenPoint({1, 2, 3})),
                    IsNear(Vector3(1, 2, 3)));
    }
}

}  // namespace

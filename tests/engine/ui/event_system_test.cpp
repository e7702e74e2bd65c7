/*
 * Checks how raw input becomes pointer events: which object a point hits, which handler gets each
 * event, and in what order. Targets are rectangles with an Image to be hit and an EventTrigger to
 * respond. Listen makes a trigger append lines such as "Row down" to _heard, and Heard hands them
 * over and empties the list, so each expectation covers what came since the last one. NamesAt
 * looks at the raycast alone, without any events. Most tests steer a mouse or finger helper, while
 * the first queues raw input itself.
 */
#include "engine/ui/events/event_system.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/graphics/image.h"
#include "support/pointer_input.h"

namespace Testing {
namespace {

using namespace Engine;
using enum EventTriggerType;
using testing::ElementsAre;
using testing::IsEmpty;

class EventSystemTest : public UiTest {
protected:
    // Later siblings are drawn over earlier ones and children over their parents, so the order of
    // the calls decides which target is hit first.
    Ref<SceneObject> AddTarget(std::string name, const Rect& area,
                               const Ref<SceneObject>& parent = {}) {
        const auto object = AddRect(std::move(name), area, parent);
        object->AddComponent<Image>();
        object->AddComponent<EventTrigger>();
        return object;
    }

    // The object must have come from AddTarget, since its EventTrigger is used without a check.
    // Callbacks of one type add up; none is replaced.
    static void On(const Ref<SceneObject>& object, EventTriggerType type,
                   Delegate<BaseEventData&> callback) {
        object->GetComponent<EventTrigger>()->triggers.push_back({type, std::move(callback)});
    }

    void Listen(const Ref<SceneObject>& object, std::initializer_list<EventTriggerType> types) {
        // A type absent from this table makes at() throw in Listen, so add its word here before
        // listening for it.
        static const std::map<EventTriggerType, std::string> kNames{
            {PointerEnter, "enter"}, {PointerExit, "exit"},   {PointerDown, "down"},
            {PointerUp, "up"},       {PointerClick, "click"}, {BeginDrag, "begin"},
            {Drag, "drag"},          {EndDrag, "end"},        {Deselect, "deselect"}};
        for (const EventTriggerType type : types) {
            // The line is put together now and kept by value, so the callback does not need the
            // object when it runs.
            On(object, type, [this, line = object->name + " " + kNames.at(type)](BaseEventData&) {
                _heard.push_back(line);
            });
        }
    }

    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    static std::vector<std::string> NamesAt(Vector2 point) {
        std::vector<std::string> names;
        for (const RaycastResult& hit : EventSystem::RaycastAll(point)) {
            names.push_back(hit.object->name);
        }
        // The single raycast must agree with the front of the full list, and an empty name stands
        // for no hit on both sides.
        const Ref<SceneObject> top = EventSystem::Raycast(point).object;
        EXPECT_EQ(top ? top->name : "", names.empty() ? "" : names.front());
        return names;
    }

private:
    std::vector<std::string> _heard;
};

TEST_F(EventSystemTest, ATapBetweenTwoFramesIsAPressAndThenARelease) {
    // The whole mouse tap is queued ahead of one frame, and a frame must not swallow it. The first
    // step stops at the press at (10, 10); the move and the release at (30, 30) wait for the
    // second.
    Input::QueueTouch(7, TouchPhase::Began, {1, 1});
    Input::QueueMouseButton(MouseButton::Left, true, {10, 10});
    Input::QueueMouseMove({20, 20});
    Input::QueueMouseButton(MouseButton::Left, false, {30, 30});

    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // The mouse button counts as a touch too and is listed first, although finger 7 was queued
    // before it.
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touches()[0].position, Vector2(10, 10));

    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[0].position, Vector2(30, 30));

    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp());
    // The mouse touch lasts through the frame that reports its end and is then dropped. Finger 7
    // was not lifted, so it stays.
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
}

TEST_F(EventSystemTest, RaycastsFollowTheDrawingOrder) {
    const auto a = AddTarget("A", {0, 0, 100, 100});
    const auto child = AddTarget("Child", {0, 0, 200, 200}, a);
    const auto b = AddTarget("B", {0, 0, 100, 100});
    EXPECT_THAT(NamesAt({50, 50}), ElementsAre("B", "Child", "A"));

    b->GetTransform().SetAsFirstSibling();
    EXPECT_THAT(NamesAt({50, 50}), ElementsAre("Child", "A", "B"));

    const auto nested = b->AddComponent<Canvas>();
    // The order of a nested canvas counts only once overrideSorting is set; until then B keeps its
    // place among its siblings.
    nested->sortingOrder = 1;
    EXPECT_THAT(NamesAt({50, 50}), ElementsAre("Child", "A", "B"));
    nested->overrideSorting = true;
    EXPECT_THAT(NamesAt({50, 50}), ElementsAre("B", "Child", "A"));
    // Disabling the nested canvas takes B out of the hits, and A drops out through its own image.
    // Child does not inherit A's raycastTarget.
    nested->SetEnabled(false);
    a->GetComponent<Image>()->raycastTarget = false;
    EXPECT_THAT(NamesAt({50, 50}), ElementsAre("Child"));

    // Child reaches past A, which ends at 100, so this point hits it until A gets a mask that cuts
    // it off.
    EXPECT_THAT(NamesAt({150, 150}), ElementsAre("Child"));
    a->AddComponent<RectMask>();
    EXPECT_THAT(NamesAt({150, 150}), IsEmpty());
    a->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_THAT(NamesAt({50, 50}), IsEmpty());
}

TEST_F(EventSystemTest, ACameraCanvasIsHitWhereItShowsAndLiesBelowOverlays) {
    const auto camera = Spawn<Camera>();
    // An uneven position and rotation, so that the hits are right only if the canvas follows its
    // camera.
    camera->GetTransform().SetPosition({30, -20, 5});
    camera->GetTransform().SetEulerAngles({10, 40, 5});
    const auto behind = SceneObject::CreateRect("Behind")->AddComponent<Canvas>();
    behind->renderMode = RenderMode::ScreenSpaceCamera;
    behind->worldCamera = camera;
    // Even an order of 100 does not lift a camera canvas above an overlay.
    behind->sortingOrder = 100;
    AddTarget("Far", {100, 200, 50, 50}, behind->Owner());
    AddTarget("Over", {0, 0, 120, 300});

    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        Step();
        // Far covers x 100 to 150 and y 200 to 250. The points lie one unit inside two opposite
        // corners and one unit beyond the right edge, and the first is also under Over.
        EXPECT_THAT(NamesAt({101, 201}), ElementsAre("Over", "Far"));
        EXPECT_THAT(NamesAt({149, 249}), ElementsAre("Far"));
        EXPECT_THAT(NamesAt({151, 249}), IsEmpty());
    }
}

TEST_F(EventSystemTest, EnterAndExitReachTheObjectsAboveOnce) {
    const auto panel = AddTarget("Panel", {0, 0, 200, 200});
    Listen(panel, {PointerEnter, PointerExit});
    Listen(AddTarget("Icon", {0, 0, 50, 50}, panel), {PointerEnter, PointerExit});
    Step();
    EXPECT_THAT(Heard(), IsEmpty());

    mouse.MoveTo({10, 10});
    mouse.MoveTo({20, 20});
    // Entering Icon also enters Panel, the child first. The second move stays within Icon and
    // reports nothing.
    EXPECT_THAT(Heard(), ElementsAre("Icon enter", "Panel enter"));
    // Moving from Icon to bare Panel leaves Icon alone; Panel is left only when the pointer is
    // outside both.
    mouse.MoveTo({100, 100});
    mouse.MoveTo({300, 300});
    EXPECT_THAT(Heard(), ElementsAre("Icon exit", "Panel exit"));
    // A finger points at something only while it touches, so a single tap brings both the enter
    // and the exit.
    finger.Click({100, 100});
    EXPECT_THAT(Heard(), ElementsAre("Panel enter", "Panel exit"));
}

TEST_F(EventSystemTest, AClickNeedsAPressAndAReleaseOnTheSameHandler) {
    const auto button = AddTarget("Button", {0, 0, 100, 100});
    AddTarget("Label", {0, 0, 50, 50}, button);
    Listen(button, {PointerDown, PointerUp, PointerClick});

    // The press lands on Label and the release on Button. Label has a trigger without entries, so
    // both ends find Button as their handler and make a click.
    mouse.Drag({10, 10}, {90, 90});
    EXPECT_THAT(Heard(), ElementsAre("Button down", "Button up", "Button click"));
    // A release elsewhere still sends the up to the pressed object, but no click. A cancelled
    // touch ends the same way.
    mouse.Drag({10, 10}, {200, 200});
    EXPECT_THAT(Heard(), ElementsAre("Button down", "Button up"));
    finger.Press({10, 10});
    finger.Cancel();
    EXPECT_THAT(Heard(), ElementsAre("Button down", "Button up"));
}

TEST_F(EventSystemTest, ADragBeginsAtTheThresholdAndTakesThePressFromAButton) {
    const auto list = AddTarget("List", {0, 0, 200, 200});
    Listen(list, {BeginDrag, Drag, EndDrag});
    Listen(AddTarget("Row", {0, 0, 100, 100}, list), {PointerDown, PointerUp, PointerClick});

    finger.Press({50, 50});
    // A move of 9 units stays a click, while the 10 units further down start a drag.
    finger.MoveTo({59, 50});
    finger.Release();
    EXPECT_THAT(Heard(), ElementsAre("Row down", "Row up", "Row click"));

    finger.Press({50, 50});
    finger.MoveTo({60, 50});
    // A frame without movement sends no drag, so the two drags heard come from the two moves.
    // Going back to the pressed point does not bring the click back.
    Step();
    finger.MoveTo({50, 50});
    finger.Release();
    EXPECT_THAT(Heard(), ElementsAre("Row down", "List begin", "Row up", "List drag", "List drag",
                                     "List end"));
}

TEST_F(EventSystemTest, FingersPressIndependently) {
    Listen(AddTarget("Left", {0, 0, 100, 100}), {PointerClick});
    Listen(AddTarget("Right", {100, 0, 100, 100}), {PointerClick});
    finger.Press({50, 50});
    // The second finger taps while the first is still down, so neither press may overwrite the
    // other.
    TestPointer::Finger(1).Click({150, 50});
    finger.Release();
    EXPECT_THAT(Heard(), ElementsAre("Right click", "Left click"));
}

TEST_F(EventSystemTest, OnlyAPressOutsideDeselects) {
    const auto menu = AddTarget("Menu", {0, 0, 100, 100});
    AddTarget("Item", {0, 0, 50, 50}, menu);
    Listen(menu, {Deselect});
    EventSystem::SetSelected(menu);

    // The click hits Item, a child of the selected Menu, and so counts as inside.
    mouse.Click({10, 10});
    EXPECT_EQ(EventSystem::Selected(), menu);
    mouse.Click({500, 500});
    EXPECT_FALSE(EventSystem::Selected());
    EXPECT_THAT(Heard(), ElementsAre("Menu deselect"));
}

TEST_F(EventSystemTest, AnyHandlerMayDestroyItsObjectOrThrow) {
    for (const EventTriggerType type : {PointerEnter, PointerDown, InitializePotentialDrag,
                                        BeginDrag, Drag, PointerUp, EndDrag}) {
        const auto target = AddTarget("Target", {0, 0, 100, 100});
        Listen(target, {PointerDown, Drag});
        // The callback is stored in the trigger it destroys, and it throws after that. The event
        // system has to survive both and log the error, and the Ref turns false once its object is
        // gone.
        On(target, type, [target](BaseEventData&) {
            DestroyImmediate(target);
            throw Error("handler failed");
        });
        // One fling inside the target passes through enter, press, drag and release, so each
        // listed type gets its turn.
        finger.Fling({10, 10}, {90, 90});
        EXPECT_FALSE(target);
        log.ExpectError("handler failed");
    }
}

}  // namespace
}  // namespace Testing

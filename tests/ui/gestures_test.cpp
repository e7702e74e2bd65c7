/*
 * Plays mouse and touch gestures and checks which callbacks they set off. Callbacks append a
 * character to heard, so one string holds the events and their order, and Heard empties it for the
 * next check. Pads share one place, and a later one lies on top of those before it, so the order
 * of the AddPad calls decides which of them a pointer meets first.
 */
#include "controls_fixture.h"
#include "engine/base/clock.h"
#include "engine/ui/events/event_system.h"
#include "ui/input/draw_straight_line.h"
#include "ui/input/empty_for_raycast.h"
#include "ui/input/event_trigger_listener.h"
#include "ui/input/mouse_move.h"
#include "ui/input/pass_event_behaviour.h"
#include "ui/input/press_triggers.h"
#include "ui/input/screen_tap_effect.h"
#include "ui/input/scroll_rect_event_sync.h"

namespace {

using namespace Engine;
using enum EventTriggerType;
using Testing::IsNear;

constexpr Vector2 kInside{50, 50}, kOutside{500, 500};

class Gestures : public Testing::UiControlsTest {
protected:
    Ref<SceneObject> AddPad(std::string name) const {
        const auto object = AddRect(std::move(name), {0, 0, 100, 100});
        object->AddComponent<EmptyForRaycast>();
        return object;
    }

    void Listen(SceneObject& object, EventTriggerType type, char letter) {
        EventTriggerListener::Get(object, type)->AddEventListener([this, letter](BaseEventData&) {
            heard += letter;
        });
    }

    std::string Heard() { return std::exchange(heard, {}); }

    Ref<SceneObject> pad = AddPad("Pad");
    std::string heard;
};

TEST_F(Gestures, EachListenerTakesItsOwnKindOfEvent) {
    // With true, Get only looks for a listener and there is none yet. Select has no listener kind,
    // so Get cannot make one either.
    EXPECT_FALSE(EventTriggerListener::Get(*pad, PointerClick, true));
    EXPECT_FALSE(EventTriggerListener::Get(*pad, Select));
    for (const auto& [type, letter] : {std::pair{PointerEnter, '('},
                                       {PointerExit, ')'},
                                       {PointerDown, 'd'},
                                       {PointerUp, 'u'},
                                       {PointerClick, 'c'},
                                       {PointerClick, 'C'},
                                       {BeginDrag, '['},
                                       {Drag, '-'},
                                       {EndDrag, ']'},
                                       {Deselect, 'x'}}) {
        Listen(*pad, type, letter);
    }
    mouse.Click(kInside);
    EXPECT_EQ(Heard(), "(ducC");
    // The drag stays on the pad, so there is no second enter, and no click follows it. The exit
    // and the deselect come from the click outside.
    mouse.Fling(kInside, {90, 50}, 2);
    mouse.Click(kOutside);
    EXPECT_EQ(Heard(), "d[--u])x");

    auto& click = At<PointerClickEventTriggerListener>(pad);
    // This listener already holds callbacks that take the event, and one without it is refused.
    EXPECT_THROW(click.AddEventListener([] {}), Error);
    click.OnPointerClickAuto();
    EXPECT_EQ(EventSystem::Selected(), pad);
    // Both click callbacks go, although the type given is Drag, so the second automatic click is
    // silent.
    click.RemoveEventListener(Drag);
    click.OnPointerClickAuto();
    EXPECT_EQ(Heard(), "cC");
}

TEST_F(Gestures, AStackOfPassersHandsDownToOneElement) {
    Listen(*pad, PointerClick, '!');
    const auto target = AddPad("Target");
    Listen(*target, PointerDown, 'd');
    Listen(*target, PointerUp, 'u');
    Listen(*target, PointerClick, 'c');
    At<Graphic>(AddPad("Deaf")).raycastTarget = false;
    // The press passes through three of these and Deaf, which takes no raycasts. Target hears it
    // once, not once per passer, and the pad beneath hears nothing.
    for (int i = 0; i < 3; ++i) AddPad("Glass")->AddComponent<PassEventBehaviour>();

    finger.Click(kInside);
    EXPECT_EQ(Heard(), "duc");
    // Target took the press, so it also gets the release far outside, but no click.
    finger.Drag(kInside, kOutside);
    EXPECT_EQ(Heard(), "du");
}

TEST_F(Gestures, ALongPressRepeatsAndTakesThePlaceOfTheClick) {
    auto& trigger = *pad->AddComponent<LongPressTrigger>();
    trigger.onClick.Add([&] { heard += 'c'; });
    trigger.OnLongPressAsObservable().Subscribe([&] { heard += 'L'; }, [&] { heard += '.'; });
    const auto hold = [&](int twentieths, Vector2 end) {
        mouse.Press(kInside);
        Step(0.05, twentieths);
        mouse.MoveTo(end);
        mouse.Release();
        return Heard();
    };
    // A press turns long after 20 steps, which is 1 s, so 19 still click. Two repeats follow by
    // 1.2 s, and no click comes after a long press.
    EXPECT_EQ(hold(19, kInside), "c");
    EXPECT_EQ(hold(24, kInside), "LLL");
    EXPECT_EQ(hold(20, kOutside), "L");
    EXPECT_EQ(hold(1, kInside), "c");
    trigger.EnableRepeat = false;
    EXPECT_EQ(hold(60, kInside), "L");

    // The right button sets off nothing. Destroying the pad completes the observable, which gives
    // the dot.
    Testing::TestPointer::Mouse(MouseButton::Right).Click(kInside);
    DestroyImmediate(pad);
    EXPECT_EQ(Heard(), ".");
}

TEST_F(Gestures, ADoubleClickIsTwoPressesInRealTime) {
    Subscription subscription =
        pad->AddComponent<DoubleClickTrigger>()->OnDoubleClickAsObservable().Subscribe(
            [&] { heard += '2'; });
    Time::SetScale(0);
    // The second click comes .3 s after the first, too late. The third follows by .15 s and makes
    // a pair. It is then used up, so the fourth pairs with the fifth instead.
    for (const double pause : {0.0, 0.3, 0.15, 0.0, 0.0}) {
        Step(pause);
        finger.Click(kInside);
        heard += '.';
    }
    subscription.Dispose();
    finger.Click(kInside);
    finger.Click(kInside);
    EXPECT_EQ(Heard(), "..2..2.");
}

TEST_F(Gestures, OnlySidewaysSwipesAreReported) {
    pad->AddComponent<MouseMove>()->MoveHandle = [&](int way) { heard += std::to_string(way); };
    // 30 by 30 is not sideways enough, 31 by 30 is. Right gives 1 and left 0, once for the mouse
    // and once for the finger, even though the swipes start off the pad.
    for (const Vector2& offset : {Vector2(30, 30), {31, 30}, {-31, 0}}) {
        mouse.Drag(kOutside, kOutside + offset);
        finger.Drag(kOutside, kOutside + offset);
    }
    EXPECT_EQ(Heard(), "1100");
}

TEST_F(Gestures, LinesLinkEachTargetOnce) {
    const auto board = AddRect("Board", {0, 0, 600, 600});
    auto& lock = *board->AddComponent<DrawStraightLine>();
    lock.ParentRect = AddRect("Lines", {0, 0, 600, 600}, board)->GetRectTransform();
    lock.SetTargetList({AddRect("A", {100, 100, 0, 0}, board)->GetRectTransform(),
                        AddRect("B", {400, 400, 0, 0}, board)->GetRectTransform()});
    lock.OnTargetLink = [&](int index) { heard += std::to_string(index); };
    lock.OnMouseUpEvent = [&] { heard += '^'; };

    finger.Click({100, 50});
    EXPECT_EQ(Heard(), "");
    // Off A's centre by (50, 50), yet it links A. The line starts at A and follows the pointer's
    // travel, not its position: 100 up from A is (100, 200).
    finger.Press({150, 150});
    finger.MoveTo({150, 250});
    const RectTransform& line = lock.ParentRect->GetChild(0).GetRectTransform();
    EXPECT_THAT(line.TransformPoint({line.GetRect().width, 0, 0}), IsNear(Vector3(100, 200, 0)));
    finger.MoveTo({380, 410});
    // A is linked already, so coming back adds nothing, and the first line keeps its end on B.
    finger.MoveTo({100, 100});
    EXPECT_THAT(line.TransformPoint({line.GetRect().width, 0, 0}), IsNear(Vector3(400, 400, 0)));
    finger.Release();
    EXPECT_EQ(lock.ParentRect->ChildCount(), 0);

    // Silent, because A stays linked after the release until SetTargetList clears the links.
    mouse.Click({100, 100});
    EXPECT_EQ(Heard(), "01^");
    lock.SetTargetList(lock.TargetList());
    mouse.Click({100, 100});
    EXPECT_EQ(Heard(), "0^");

    lock.SetTargetList(lock.TargetList());
    finger.Press({50, 100});
    finger.Cancel();
    EXPECT_EQ(Heard(), "0");
    EXPECT_EQ(lock.ParentRect->ChildCount(), 1) << "a cancelled touch ends nothing";
    // The next touch, even away from the targets, ends the gesture and removes the line.
    finger.Click(kOutside);
    EXPECT_EQ(Heard(), "^");
    EXPECT_EQ(lock.ParentRect->ChildCount(), 0);
}

TEST_F(Gestures, ADraggedLineKeepsUpWithThePointerAtAnyScale) {
    const auto board = AddRect("Board", {0, 0, 200, 200});
    board->GetTransform().SetLocalScale({2, 1.5f, 1});
    auto& lock = *board->AddComponent<DrawStraightLine>();
    lock.ParentRect = board->GetRectTransform();
    const auto target = AddRect("A", {100, 100, 0, 0}, board);
    lock.SetTargetList({target->GetRectTransform()});

    // In the board's units this offset is 200 / 2 by 300 / 1.5, that is 100 by 200. Length and
    // angle must be worked out there for the line to end under the pointer.
    const Vector2 end = Testing::PointOn(*target) + Vector2(200, 300);
    finger.Press(Testing::PointOn(*target));
    finger.MoveTo(end);
    // Child 0 is the target itself, as the board is also the parent of the lines.
    const RectTransform& line = lock.ParentRect->GetChild(1).GetRectTransform();
    EXPECT_THAT(line.TransformPoint({line.GetRect().width, 0, 0}), IsNear(Vector3(end, 0)));
}

TEST_F(Gestures, TapEffectsAreReused) {
    // Has no prefab and logs an error, which must not disturb the complete one below.
    Spawn<utils::ScreenTapEffect>();
    const auto layer = BuildUi(R"({"name": "Taps", "rect": {}, "components": [
        {"type": "utils::ScreenTapEffect", "fxPrefab": "Ring", "fxContainer": "."}],
        "children": [{"name": "Ring", "rect": {}}]})");
    // Counts the active objects under the layer, without the layer itself.
    const auto playing = [&] { return layer->Subtree(Inactive::Skip).size() - 1; };
    for (const int id : {1, 2, 3}) Input::QueueTouch(id, TouchPhase::Began, kInside);
    Step();
    log.ExpectError("没有找到屏幕特效");
    Step(0.99);
    EXPECT_EQ(playing(), 3u);
    Step(0.02);
    EXPECT_EQ(playing(), 0u);

    mouse.Click(kOutside);
    // The prefab and the three effects from before: the new tap reuses one and moves it.
    EXPECT_EQ(layer->GetTransform().ChildCount(), 4);
    EXPECT_THAT(Testing::PointOn(*layer->Subtree(Inactive::Skip).at(1)), IsNear(kOutside));
}

TEST_F(Gestures, AnElementThatTakesDragsStillScrollsItsList) {
    const auto list = AddRect("List", {0, 0, 100, 400});
    const auto content = AddRect("Content", {0, 0, 100, 1000}, list);
    list->AddComponent<ScrollRect>()->content = content->GetRectTransform();
    pad->GetTransform().SetParent(content->GetTransform());
    Listen(*pad, BeginDrag, '[');
    // The pad's own drag listener would keep the drag from the list. This passes it on, including
    // its end.
    pad->AddComponent<Framework::utils::ScrollRectEventSync>();

    const float before = content->GetTransform().Position().y;
    finger.Drag({50, 90}, {50, 10}, 4);
    EXPECT_EQ(Heard(), "[");
    // Four moves of 20: the first only starts the drag, so the list scrolls 60 of the 80.
    EXPECT_NEAR(content->GetTransform().Position().y, before - 60, 0.1f);
    EXPECT_FALSE(At<ScrollRect>(list).IsDragging());
}

}  // namespace

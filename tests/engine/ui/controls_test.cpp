/*
 * Drives buttons, toggles and a slider with simulated mouse and finger input and checks the
 * values, tints and callbacks that follow. AddControl builds a control in code, while the slider
 * comes from JSON in which fillRect and handleRect name its children. Steps of simulated time
 * carry a fade to its end before a tint is read. The callbacks write to locals of the test, so
 * their counts and order also reveal a notification too many.
 */
#include <cmath>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "support/pointer_input.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class ControlsTest : public UiTest {
protected:
    template <class T>
    Ref<T> AddControl(std::string name, const Rect& area) {
        // The Image gives the pointer something to hit, and it is the graphic a Button tints: the
        // fade test reads targetGraphic without assigning it.
        const auto object = AddRect(std::move(name), area);
        object->AddComponent<Image>();
        return object->AddComponent<T>();
    }
};

TEST_F(ControlsTest, AButtonClicksOnlyWhileItCanBeUsed) {
    const auto button = AddControl<Button>("Button", {0, 0, 100, 100});
    const auto group = canvas->Owner().AddComponent<CanvasGroup>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    mouse.Click(*button);
    finger.Click(*button);
    EXPECT_EQ(clicks, 2);

    // Three clicks that must not count: the wrong mouse button, a disabled button, and an enabled
    // button under a disabled group. The button is enabled again before the group is disabled, so
    // that the group alone blocks the third.
    TestPointer::Mouse(MouseButton::Right).Click(*button);
    button->SetInteractable(false);
    mouse.Click(*button);
    button->SetInteractable(true);
    group->SetInteractable(false);
    mouse.Click(*button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AButtonFadesToTheTintOfItsStateWhileTheGameIsPaused) {
    const auto button = AddControl<Button>("Button", {0, 0, 100, 100});
    button->colors.selectedColor = {0, 0, 1};
    const auto settled = [&] {
        Step(1);
        return button->targetGraphic->Tint();
    };
    // With game time stopped, a fade can finish only if it runs on unscaled time.
    Time::SetScale(0);

    mouse.MoveTo({50, 50});
    EXPECT_EQ(settled(), button->colors.highlightedColor);
    mouse.Press({50, 50});
    Step(0.05);
    // The fade is linear: 0.05 s after the press, red is halfway from the highlighted 0.96 to the
    // pressed 0.78, at 0.87.
    EXPECT_NEAR(button->targetGraphic->Tint().r, (0.96f + 0.78f) / 2, 1e-3);
    // The pointer is still over the button, so this also shows that the selected tint wins over
    // the highlighted one.
    mouse.Release();
    EXPECT_EQ(settled(), button->colors.selectedColor);
    mouse.Click({500, 500});
    EXPECT_EQ(settled(), button->colors.normalColor);

    const auto group = canvas->Owner().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_EQ(settled(), button->colors.disabledColor);
    DestroyImmediate(group);

    // Hidden under the finger, it must not come back pressed.
    finger.Press({50, 50});
    button->Owner().SetActive(false);
    finger.Release();
    button->Owner().SetActive(true);
    EXPECT_EQ(settled(), button->colors.normalColor);
}

TEST_F(ControlsTest, TogglesNotifyOnAChangeAndExcludeEachOtherInAGroup) {
    const auto a = AddControl<Toggle>("A", {0, 0, 100, 100});
    const auto b = AddControl<Toggle>("B", {100, 0, 100, 100});
    a->graphic = AddRect("Tick", {0, 0, 10, 10}, a->Owner())->AddComponent<Image>();
    std::vector<std::string> heard;
    for (const auto& toggle : {a, b}) {
        // The toggle is captured by value because the loop variable is gone by the time the
        // callback runs.
        toggle->onValueChanged.Add(
            [&, toggle](bool on) { heard.push_back(toggle->Owner().name + (on ? "+" : "-")); });
    }

    mouse.Click(*a);
    mouse.Click(*a);
    // The second click has already turned A off, so setting the same value again must not be
    // heard.
    a->SetIsOn(false);
    Step(1);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("A+", "A-"));
    EXPECT_EQ(a->graphic->Tint().a, 0);

    const auto group = Spawn<ToggleGroup>();
    a->SetGroup(group);
    b->SetGroup(group);
    // A's "off" is heard before B's "on". The second click on B adds nothing, since the group
    // keeps its last active toggle on.
    for (const auto& toggle : {a, b, b}) finger.Click(*toggle);
    EXPECT_THAT(heard, ElementsAre("A+", "A-", "B+"));
}

TEST_F(ControlsTest, ASliderJumpsToAPressOnItsTrackAndKeepsItsGripOnTheHandle) {
    const auto slider = BuildUi(R"({"name": "Slider", "rect": {"sizeDelta": [200, 20]},
        "components": [{"type": "Image"},
            {"type": "Slider", "fillRect": "Fill", "handleRect": "Handle", "maxValue": 100}],
        "children": [{"name": "Fill", "rect": {"sizeDelta": [0, 0]}},
                     {"name": "Handle", "rect": {"sizeDelta": [20, 0]}}]})")
                            ->GetComponent<Slider>();
    int changes = 0;
    slider->onValueChanged.Add([&](float) { ++changes; });

    // A quarter of the 200 wide track is 50 units, which is both a value of 25 out of 100 and the
    // width of the fill.
    mouse.Click(PointOn(slider->Owner(), {0.25f, 0.5f}));
    EXPECT_FLOAT_EQ(slider->Value(), 25);
    EXPECT_FLOAT_EQ(slider->fillRect->GetRect().width, 50);

    // This point is 8 units right of the middle of the 20 wide handle. Pressing it must not move
    // the value, and the 2 units that follow add 1, giving 26. Centring the handle on the pointer
    // would give 30.
    const Vector2 edge = PointOn(slider->handleRect->Owner(), {0.9f, 0.5f});
    mouse.Press(edge);
    EXPECT_EQ(changes, 1);
    mouse.MoveTo(edge + Vector2(2, 0));
    EXPECT_NEAR(slider->Value(), 26, 1e-3);
    mouse.MoveTo(edge + Vector2(300, 300));
    mouse.Release();
    EXPECT_EQ(slider->Value(), 100);

    slider->direction = Slider::Direction::RightToLeft;
    slider->wholeNumbers = true;
    // From the right the press is at 1 - 0.204 = 0.796 of the track, so 79.6, which rounds to 80.
    finger.Click(PointOn(slider->Owner(), {0.204f, 0.5f}));
    EXPECT_EQ(slider->Value(), 80);

    // NaN compares false with every number, so it can slip through an ordinary range check.
    slider->SetValue(NAN);
    EXPECT_EQ(slider->Value(), 0);
}

}  // namespace
}  // namespace Testing

/*
 * Works UI controls with a simulated finger or direct calls and checks what they show and report.
 * The tests build a control from a template, let time pass with Step where a change is animated,
 * and read the result from the components, which At finds by child path. Dropdown choices are
 * collected in picked, so a missing or repeated report shows up there.
 */
#include "controls_fixture.h"
#include "ui/input/multi_graphic_button.h"
#include "ui/input/repeat_dropdown.h"
#include "ui/input/sub_node_auto_resize_parent.h"
#include "ui/input/switch_toggle.h"
#include "ui/input/toggle_followers.h"
#include "ui/input/ui_button_scale_helper.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using Testing::IsNear;
using Testing::PointOn;

class ControlFeedback : public Testing::UiControlsTest {
protected:
    // Rows are 40 high, like the control, and the list's top edge meets the control's bottom edge.
    // Pick relies on both to find a row by its distance from the control.
    Dropdown& BuildDropdown(const std::string& type) {
        auto& dropdown = At<Dropdown>(BuildUi(R"({"name": "Pick", "rect": {"sizeDelta": [200, 40]},
          "components": [{"type": "Image"}, {"type": "Text"}, {"type": ")" +
                                              type + R"(",
            "template": "Template", "captionText": ".", "options": ["a", "b", "c"]}],
          "children": [{"name": "Template", "active": false,
            "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 1], "sizeDelta": [200, 300]},
            "children": [{"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
              "children": [{"name": "Content", "rect": {},
                "children": [{"name": "Item", "rect": {"sizeDelta": [200, 40]},
                              "components": [{"type": "Text"}, {"type": "Toggle"}]}]}]}]}]})"));
        dropdown.onValueChanged.Add([this](int value) { picked.push_back(value); });
        return dropdown;
    }

    // Opens the list, and clicks that many rows below the control.
    void Pick(Dropdown& dropdown, int rows) {
        finger.Click(dropdown);
        EXPECT_TRUE(dropdown.IsShown());
        // Row 1 is the first option, so 3 picks index 2. A negative count aims above the control.
        finger.Click(PointOn(dropdown.Owner()) - Vector2(0, 40 * rows));
        EXPECT_FALSE(dropdown.IsShown());
    }

    std::vector<int> picked;
};

TEST_F(ControlFeedback, ADropdownReportsChangesAndStaysOnTheScreen) {
    Dropdown& dropdown = BuildDropdown("Dropdown");
    // Row 1 is the value already set and the second 3 repeats one, so neither is reported. Row 5
    // lies below the last option, and that click just closes the list.
    for (const int rows : {1, 3, 3, 5}) Pick(dropdown, rows);
    EXPECT_EQ(dropdown.captionText->GetText(), "c");

    // Too low for the list to fit below, so it opens upwards, and three rows above the control is
    // the first option.
    dropdown.GetRectTransform().SetAnchoredPosition({0, -600});
    Pick(dropdown, -3);
    EXPECT_THAT(picked, ElementsAre(2, 0));

    dropdown.Show();
    // Hiding the control while its list is open must also remove the blocker, leaving the control
    // as the canvas's one child.
    dropdown.Owner().SetActive(false);
    EXPECT_EQ(canvas->GetTransform().ChildCount(), 1) << "no blocker is left";
}

TEST_F(ControlFeedback, ARepeatDropdownCanReportTheSameChoiceAgain) {
    auto& dropdown = dynamic_cast<RepeatDropdown&>(BuildDropdown("RepeatDropdown"));
    // The second pick of row 2 goes unreported until AlwaysCallback is on; after that the same row
    // is reported again.
    for (const int rows : {2, 2}) Pick(dropdown, rows);
    dropdown.AlwaysCallback = true;
    for (const int rows : {2, 1}) Pick(dropdown, rows);
    EXPECT_THAT(picked, ElementsAre(1, 1, 0));
}

TEST_F(ControlFeedback, APressTintsEveryGraphicAndScalesTheButton) {
    const auto button = BuildUi(R"({"name": "Button", "rect": {}, "components": [
        {"type": "MultiGraphicButton", "targetGraphic": "Back", "colors": {"pressedColor": "#FF0000"}},
        {"type": "UIButtonScaleHelper"}],
      "children": [{"name": "Back", "rect": {}, "components": [{"type": "Image"}]},
                   {"name": "Icon", "rect": {}, "components": [{"type": "Image", "color": "#00FF00"}]}]})");
    const auto scale = [&] { return button->GetTransform().LocalScale(); };
    Step();
    finger.Press(PointOn(*button));
    Step(0.06, 3);
    // Icon is not the target graphic, yet it is tinted too. The pressed colour replaces its green:
    // multiplied, the two would give black.
    EXPECT_EQ(At<Image>(button, "Icon").Tint(), (Color{1, 0, 0}));
    EXPECT_THAT(scale(), IsNear(Vector3(1.1f)));
    finger.Release();
    Step(0.06, 3);
    EXPECT_EQ(At<Image>(button, "Icon").Tint(), (Color{0, 1, 0}));
    EXPECT_EQ(scale(), Vector3(1));

    finger.Press(PointOn(*button));
    Step();
    EXPECT_GT(scale().x, 1);
    // The scale is part of the way up here, and disabling the helper must bring it back to exactly
    // 1.
    At<UIButtonScaleHelper>(button).SetEnabled(false);
    Step();
    EXPECT_EQ(scale(), Vector3(1));

    auto& control = At<MultiGraphicButton>(button);
    control.transition = Selectable::Transition::None;
    EXPECT_THAT([&] { control.SetInteractable(false); }, Testing::ThrowsWith("not supported"));
}

TEST_F(ControlFeedback, ASwitchSlidesAndJumpsWhenReversed) {
    const auto root = BuildUi(R"({"name": "Switch", "rect": {}, "components": [
        {"type": "Image"}, {"type": "Toggle"},
        {"type": "SwitchToggle", "toggle": ".", "Thumb": "Thumb", "ThumbOpenPos": [100, 0, 0],
         "AnimDuring": 1, "FillImg": ".", "SwitchSpriteImg": ".", "NormalSprite": {}}],
      "children": [{"name": "Thumb", "rect": {}}]})");
    const auto thumb = [&] { return At<RectTransform>(root, "Thumb").AnchoredPosition().x; };
    At<Toggle>(root).SetIsOn(true);
    Step(0.25);
    EXPECT_EQ(thumb(), 25);
    // Reversing keeps the elapsed .25 s but counts it from the other end, so the thumb jumps from
    // 25 to 100 - 25 = 75.
    At<Toggle>(root).SetIsOn(false);
    Step(0);
    EXPECT_EQ(thumb(), 75);
    EXPECT_EQ(At<Image>(root).FillAmount(), 0.75f);
    EXPECT_FALSE(At<Image>(root).GetSprite());
    // The remaining .75 s complete the slide, and only then does NormalSprite appear.
    Step(0.75);
    EXPECT_EQ(thumb(), 0);
    EXPECT_TRUE(At<Image>(root).GetSprite());
}

TEST_F(ControlFeedback, FollowersShowTheStateOfTheirToggle) {
    const auto tab = BuildUi(R"({"name": "Tab", "rect": {}, "components": [
        {"type": "Image"}, {"type": "Toggle"},
        {"type": "ToggleSpriteSetter", "image": ".", "UnselectedSprite": {}, "IsAwakeSetting": true},
        {"type": "GameObjectActiveHelper", "JointList": ["Icon", null], "MutexList": ["Label"]}],
      "children": [
        {"name": "Icon", "rect": {}, "components": [{"type": "Image"},
            {"type": "ImgStatusHelper", "toggle": "..", "SelectImg": {}}]},
        {"name": "Label", "rect": {}, "components": [{"type": "Text"},
            {"type": "TextStatusColorHelper", "toggle": "..", "NormalSize": 20, "SelectSize": 30}]}]})");
    // Sprite on the tab, sprite on the icon, font size of the label. The template gives the tab
    // only an unselected sprite and the icon only a selected one, so a click swaps the first two.
    const auto looks = [&] {
        return std::tuple(At<Image>(tab).GetSprite() != nullptr,
                          At<Image>(tab, "Icon").GetSprite() != nullptr,
                          At<Text>(tab, "Label").FontSize());
    };
    Step();
    EXPECT_EQ(looks(), std::tuple(true, false, 20));
    finger.Click(*tab);
    EXPECT_EQ(looks(), std::tuple(false, true, 30));

    // The joint list follows the flag and the mutex list takes its opposite: false hides Icon,
    // true hides Label. The null entry is passed over.
    At<GameObjectActiveHelper>(tab).SetSyncShowOrHide(false);
    At<GameObjectActiveHelper>(tab).SetAsyncShowOrHide(true);
    EXPECT_FALSE(tab->GetComponentInChildren<ImgStatusHelper>());
    EXPECT_FALSE(tab->GetComponentInChildren<Text>());
}

TEST_F(ControlFeedback, AChildResizesTheParentThatItIsGiven) {
    const auto bubble = AddRect("Bubble", {});
    const auto words = Build(R"({"name": "Words", "rect": {"sizeDelta": [100, 40]}, "components": [
        {"type": "SubNodeAutoResizeParent", "adjustDirection": "Both",
         "PaddingLeft": 10, "PaddingRight": 10, "PaddingTop": 5, "PaddingBottom": 5}]})");
    // Built without a parent, so the component has to cope with getting one later. The result is
    // 100 + 10 + 10 by 40 + 5 + 5.
    words->GetTransform().SetParent(bubble->GetTransform());
    Step(0.1, 3);
    EXPECT_EQ(bubble->GetRectTransform().GetRect().Size(), Vector2(120, 50));
    log.ExpectWarning("Size大小变化 Words:(100, 40)");
}

}  // namespace

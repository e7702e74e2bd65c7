// Outlined and typed text, controls that drive them, a red-dot tree, and a guide that points at it.

#include <array>

#include "assets.h"
#include "page.h"
#include "ui/effects/guide_mask.h"
#include "ui/effects/rect_mask_2d_effect.h"
#include "ui/input/event_trigger_listener.h"
#include "ui/input/press_triggers.h"
#include "ui/input/repeat_dropdown.h"
#include "ui/input/switch_toggle.h"
#include "ui/input/ui_button_scale_helper.h"
#include "ui/reddot/reddot_graph.h"
#include "ui/text/text_out_line.h"
#include "ui/text/typewriter_effect_for_rich.h"

namespace Sample {
namespace {

using namespace Engine;
using namespace Look;
using Framework::utils::RectMask2DEffect;

// Two controls and the gap between them fill a panel: 32 + 276 + 24 + 276 + 32 = 640.
constexpr float kHalf = 276;  // the width of each of two controls side by side
constexpr float kLeft = 32, kRight = 332;
constexpr float kRow = 72;
// Indexed by the outline dropdown's choice, so the colours must match its options in number and
// order: Ember, Jade, Violet.
constexpr std::array kOutlines{Rgb(0xB5432F), Rgb(0x17796D), Rgb(0x6844C4)};

// A button that swells under the finger, and leaves what it does to the components added to it.
SceneObject& AddPad(const Component& parent, const std::string& label, const Rect& place) {
    // The button's own click delegate is left empty; callers add a trigger component to the object
    // that is returned.
    SceneObject& pad = AddButton(parent, label, place, {}).Owner();
    pad.AddComponent<UIButtonScaleHelper>()->targetScale = 1.05f;
    return pad;
}

// Builds a switch from a track that carries the Toggle and a thumb that SwitchToggle slides. The
// track must be made a raycast target by hand, since AddImage lets pointers pass through.
Toggle& AddSwitch(const Component& parent, const Rect& place) {
    Image& track = AddImage(parent, "panel", place, kRaised);
    track.Owner().name = "Switch";
    track.raycastTarget = true;
    Toggle& toggle = *track.Owner().AddComponent<Toggle>();

    constexpr float kGap = 8;
    // For a place of 128 by 72 the thumb is 72 - 16 = 56 across and starts 8 from the left.
    const float side = place.height - 2 * kGap;
    RectTransform& thumb = AddImage(track, "disc", {kGap, kGap, side, side}).GetRectTransform();
    track.Owner().AddComponent<SwitchToggle>([&](SwitchToggle& slide) {
        slide.toggle = toggle;
        slide.Thumb = thumb;
        slide.ThumbClosePos = {thumb.AnchoredPosition(), 0};
        // The travel is width less height: 128 - 72 = 56 takes the thumb from 8 to 64, so it ends
        // at 120 and keeps the same gap of 8 on the right.
        slide.ThumbOpenPos = slide.ThumbClosePos + Vector3(place.width - place.height, 0, 0);
        slide.AnimDuring = 0.15f;
    });
    return toggle;
}

// Builds the closed box with its caption, then a hidden list that serves as the template for the
// open one. The box has a fixed size, so only a corner is asked for.
Dropdown& AddDropdown(const Component& parent, Vector2 corner, std::vector<std::string> options) {
    const Rect row{0, 0, kHalf, kRow};
    const Rect caption{24, 0, kHalf - 48, kRow};
    // Tall enough for the whole list, so nothing needs to scroll: three options give 3 * 72 = 216.
    const Rect rows{0, 0, kHalf, kRow * options.size()};

    Image& box = AddPanel(parent, "Dropdown", {corner.x, corner.y, kHalf, kRow}, kRaised);
    AddImage(box, "next", {kHalf - 60, 16, 40, 40}, kMuted)
        .GetTransform()
        .SetLocalEulerAngles({0, 0, -90});
    Dropdown& dropdown = *box.Owner().AddComponent<RepeatDropdown>();
    dropdown.captionText = AddLabel(box, "", caption);
    dropdown.SetOptions(std::move(options));

    // Placed relative to the box: 72 + 8 puts the list 8 units below it. It is switched off so
    // that the pattern itself does not show.
    const Image& list = AddPanel(box, "Template", {0, kRow + 8, kHalf, rows.height}, kInk);
    list.Owner().SetActive(false);
    dropdown.listTemplate = list.GetRectTransform();
    // The nesting is Viewport, Content, Item, from the outside in. Only a single Item is made
    // here, as the pattern for a row.
    const RectTransform& item =
        AddArea(AddArea(AddArea(list, "Viewport", rows), "Content", rows), "Item", row);
    item.Owner().AddComponent<Toggle>();
    // The item is an empty rectangle with no graphic of its own, so its label has to take the
    // pointer hits for the Toggle.
    AddLabel(item, "", caption).raycastTarget = true;
    return dropdown;
}

class ControlsPage : public Component {
    void OnCreated() override {
        // The handlers made in AddControls read the fields when they fire, not when they are
        // bound. That is why they may use _dots, which AddRedDots fills only afterwards. Panels
        // are 24 apart: 304 + 300 + 24 = 628.
        AddTexts(AddPanel(*this, "Texts", {0, 0, kWidth, 280}));
        AddControls(AddPanel(*this, "Controls", {0, 304, kWidth, 300}));
        AddRedDots(AddPanel(*this, "Red dots", {0, 628, kWidth, 300}));
        AddButton(*this, "Show the guide", {0, 952, kWidth, kButtonHeight},
                  {this, &ControlsPage::ShowGuide}, kGold);
    }

    void AddTexts(const Component& panel) {
        const Text& title = AddLabel(panel, "Victory 胜利", {kLeft, 24, 480, 90}, {64});
        _outline = title.Owner().AddComponent<TextOutLine>();
        _outline->effectDistance = 4;
        // The first colour belongs to Ember, the first option of the dropdown.
        _outline->SetEffectColor(kOutlines[0]);

        _star =
            AddImage(panel, "spark", {528, 32, 80, 80}).Owner().AddComponent<RectMask2DEffect>();
        _star->SetEffectColor(kGold);

        const Text& line =
            AddLabel(panel, "", {kLeft, 140, 576, 120}, kBody.At(Alignment::UpperLeft));
        _writer = line.Owner().AddComponent<TypewriterEffectForRich>();
        _writer->charsPerSecond = 40;
        _writer->delayOnSpace = 0;
        // The writer's speed and delay are set before the first line is typed.
        TypeLine();
    }

    // Runs once as the page is built and again on each double tap. It takes no arguments, so it
    // can be bound directly as the handler.
    void TypeLine() {
        _writer->WordByWord(
            "The gate is open. You found <color=#F4C471>300 gold</color>.\n"
            "城门已开，你获得了<color=#6FD6C8>三百金币</color>。");
    }

    void AddControls(const Component& panel) {
        AddLabel(panel, "Outline", {kLeft, 24, kHalf, 32}, kCaption);
        AddDropdown(panel, {kLeft, 64}, {"Ember", "Jade", "Violet"})
            .onValueChanged.Add(this,
                                [this](int index) { _outline->SetEffectColor(kOutlines[index]); });

        AddLabel(panel, "Grey the star", {kRight, 24, kHalf, 32}, kCaption);
        AddSwitch(panel, {kRight, 64, 128, kRow}).onValueChanged.Add(this, [this](bool isOn) {
            _star->IsGray = isOn;
            _star->SetDirty();
        });

        AddPad(panel, "Double-tap to retype", {kLeft, 180, kHalf, kButtonHeight})
            .AddComponent<DoubleClickTrigger>()
            ->OnDoubleClickAsObservable()
            .Subscribe({this, &ControlsPage::TypeLine});
        // A hold makes the same Mark call as a tap on the Gifts leaf, so keep the two alike.
        AddPad(panel, "Hold for gifts", {kRight, 180, kHalf, kButtonHeight})
            .AddComponent<LongPressTrigger>()
            ->OnLongPressAsObservable()
            .Subscribe({this, [this] { _dots->Mark("Gifts", 1, "", false); }});
    }

    // The graph has to be loaded and initialized before AddPlace runs, because that subscribes to
    // it at once.
    void AddRedDots(const Component& panel) {
        _dots = LoadAsset<ReddotGraph>("Controls/Inbox.reddot");
        _dots->Init();
        _dots->Mark("Mail", 2, "", true);
        _dots->Mark("Gifts", true);

        AddLabel(panel, "Tap a leaf to add one, and the inbox to clear all", {kLeft, 20, 576, 32},
                 kCaption);
        // The inbox is centred over its leaves: 182 + 276 + 182 = 640. Its rectangle is kept for
        // the guide to point at.
        _inbox = AddPlace(panel, "Inbox", {182, 76}, [this] { _dots->Reset(); });
        for (const auto& leaf : {std::pair("Mail", kLeft), std::pair("Gifts", kRight)}) {
            // The key is captured as a pointer to a string literal, so it outlives the loop.
            AddPlace(panel, leaf.first, {leaf.second, 192},
                     [this, key = leaf.first] { _dots->Mark(key, 1, "", false); });
        }
    }

    // A button with the dot of the node of its name.
    RectTransform& AddPlace(const Component& panel, const std::string& key, Vector2 corner,
                            Delegate<> onClick) {
        const Button& button =
            AddButton(panel, key, {corner.x, corner.y, kHalf, kButtonHeight}, std::move(onClick));
        // The dot hangs over the button's corner: it spans 240 to 288 on a button 276 wide, and
        // starts 12 above the top.
        const Image& dot = AddImage(button, "disc", {kHalf - 36, -12, 48, 48}, Rgb(0xE5484D));
        const Ref<Text> number = AddLabel(dot, "", {0, 0, 48, 48}, kCaption.In(kIvory).Centered());
        // Lets a number wider than the 48 unit dot run past its edges and not wrap.
        number->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
        // The label starts empty and gets its text from this callback. The delegate is bound to
        // the label, so it ends with it. Switching the label's parent, the dot, hides disc and
        // number together.
        _dots->Subscrible(key, {number, [number](bool shown, int count) {
                                    number->Owner().Parent()->SetActive(shown);
                                    number->SetText(std::to_string(count));
                                }});
        return button.GetRectTransform();
    }

    // The cover goes on the page's parent, the screen, and not on the body, so it also lies over
    // the title and Back.
    void ShowGuide() {
        RectTransform& cover = AddArea(*GetTransform().Parent(), "Guide", {});
        cover.Stretch();
        SceneObject& guide = cover.Owner();
        guide.AddComponent<Image>()->color = kInk.WithAlpha(0.85f);
        guide.AddComponent<GuideMask>()->setTarget(_inbox, {}, 1.3f);
        // These are screen coordinates. The inbox stands at 180 + 628 + 76 = 884, so the text,
        // which ends at 838, stays clear above it.
        AddLabel(cover, "The inbox sums up its leaves. Tap to go on.", {kMargin, 790, kWidth, 48},
                 kBody.In(kGold).Centered());
        // The handler holds a Ref of its own, since the local reference is gone by the time of the
        // tap. Destroying the object takes the dimming, the mask and the text with it.
        EventTriggerListener::Get(guide, EventTriggerType::PointerClick)
            ->AddEventListener([guide = Ref(guide)](BaseEventData&) { Destroy(guide); });
    }

    Ref<TextOutLine> _outline;
    Ref<RectMask2DEffect> _star;
    Ref<TypewriterEffectForRich> _writer;
    Ref<RectTransform> _inbox;
    std::shared_ptr<ReddotGraph> _dots;
};

const PageListing<ControlsPage> kListing({.order = 20,
                                          .name = "Controls",
                                          .summary = "Gestures, text effects and red dots",
                                          .icon = "controls",
                                          .accent = kCoral});

}  // namespace
}  // namespace Sample

/*
 * Shows text tips in one of several looks. Show adds a tip, finds the look for its type in kLooks,
 * and passes the template's text for each look to ActiveSameText along with the chosen one. It
 * then starts the tip's animation and sets words, colours and outline.
 */
#include "debug/benches/tips/test_effect_tip.h"

#include "debug/benches/tips/tip_tools.h"
#include "ui/text/text_out_line.h"

namespace BattleAdjust {

using namespace Engine;

namespace {

constexpr float kOutlineWidth = 2;

// The keys of a look's parts in the template; two of the four looks name an outline.
struct Look {
    JumpTextType type;
    std::string_view text;
    std::string_view outline;
};

// The first also serves every type that is not listed.
constexpr Look kLooks[] = {
    {JumpTextType::Normal, "text_tipWord.Text"},
    {JumpTextType::YuanOutLine, "text_scarlet.Text", "text_yuan_outline.TextOutLine"},
    {JumpTextType::FZ, "text_brown.Text"},
    {JumpTextType::FZOutLine, "text_fz_outline.Text", "text_fz_outline.TextOutLine"},
};

const Look& LookOf(JumpTextType type) {
    for (const Look& look : kLooks) {
        if (look.type == type) return look;
    }
    // The fallback goes by position, so Normal must stay first in the table.
    return kLooks[0];
}

}  // namespace

void TestEffectTip::Describe(Fields<TestEffectTip>& fields) {
    fields.Inherit<TipBench>();
    fields.Add("jumpTextOffsetY", &TestEffectTip::jumpTextOffsetY);
    fields.Add("jumpTextData", &TestEffectTip::jumpTextData);
}

void TestEffectTip::OnStarted() {
    TipBench::OnStarted();
    // Show starts the animation itself, once the tip's text has been chosen.
    if (nodeAni) nodeAni->playAutomatically = false;
}

void TestEffectTip::Show(const JumpTextInfo& info, int number) {
    const TipParts parts =
        AddTip(fmt::format("jumpTextTip_{0}", number), {0, jumpTextOffsetY}, info.combosIndex);
    const Look& look = LookOf(info.jumpTextType);
    const Ref<Text> text = parts.Get<Text>(look.text);
    for (const Look& each : kLooks) Tools::ActiveSameText(text, parts.Get<Text>(each.text));
    if (const auto animation = parts.Find<Animation>("node.Animation")) animation->Play();

    text->SetText(info.textContent);
    text->color = Tools::GetParseColor(info.fontColorString);
    // Find is used for the parts a tip can do without, here and for the animation.
    if (const auto outline = parts.Find<TextOutLine>(look.outline)) {
        outline->SetEffectColor(Tools::GetParseColor(info.outLineColorString));
        outline->effectDistance = kOutlineWidth;
        // The distance is assigned directly, so the outline is marked as changed afterwards.
        outline->SetDirty();
    }
}

}  // namespace BattleAdjust

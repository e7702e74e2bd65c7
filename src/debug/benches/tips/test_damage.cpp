/*
 * Shows one damage tip at a time from the bench's script. OnPlay prepares the figure's health bar
 * and the combo offsets; Show then adds a tip, picks the text that fits the damage type, and
 * leaves number, title and symbol to FillIn. A template holds the texts of all types, so choosing
 * one also means dealing with the others. Slot and side come from damageData, the rest from the
 * single DamageInfo.
 */
#include "debug/benches/tips/test_damage.h"

#include "debug/benches/const.h"
#include "debug/benches/stage/slots.h"
#include "debug/benches/tips/tip_tools.h"

namespace BattleAdjust {

using namespace Engine;

namespace {

// The first four share a group; each of the others has its own.
constexpr std::pair<DamageType, std::string_view> kTextKeys[] = {
    {DamageType::Normal, "normal/text_normal_01.Text"},
    {DamageType::BeRestrain, "normal/text_normal_02.Text"},
    {DamageType::Poison, "normal/text_normal_03.Text"},
    {DamageType::Cure, "normal/text_normal_04.Text"},
    {DamageType::DoubleHit, "baoji/text_baoji.Text"},
    {DamageType::Restrain, "kezhi/text_kezhi.Text"},
    {DamageType::WeakHit, "ruoji/text_ruoji.Text"},
    {DamageType::Absorb, "xishou/text_xishou.Text"},
};

Ref<SceneObject> GroupOf(const Ref<Text>& text) {
    return text ? text->Owner().Parent() : nullptr;
}

// For parts that a template or figure must have; the error names both parent and child.
SceneObject& Child(const Transform& parent, std::string_view path) {
    if (const Ref<Transform> child = parent.Find(path)) return child->Owner();
    throw Error("{} lacks the child \"{}\"", parent.Owner().name, path);
}

}  // namespace

void TestDamage::Describe(Fields<TestDamage>& fields) {
    fields.Inherit<TipBench>();
    fields.Add("damageTipCombosSpace", &TestDamage::damageTipCombosSpace);
    fields.Add("damageData", &TestDamage::damageData);
}

void TestDamage::OnPlay() {
    PlaceHpBar(Child(heroGo->GetTransform(), "BattleHpBarComp").GetRectTransform(),
               damageData.isLeft);
    // With the default of 20 these are 0, -20, 0 and 20. They are worked out here, so an edited
    // field counts from the next play.
    _offsetPoses = {0, -damageTipCombosSpace.x, 0, damageTipCombosSpace.x};
}

void TestDamage::Show(const DamageInfo& info, int number) {
    const Vector2 shift =
        Tools::GetCombosOffsetPos(Tools::GetTipAnchorsType(damageData.posIndex, damageData.isLeft),
                                  info.combosIndex, 0, _offsetPoses, damageTipCombosSpace.y);
    // Without a combo shift the tip is at (0, 187).
    const TipParts parts = AddTip(fmt::format("damageTip_{0}", number),
                                  shift + Vector2(0, Const::DamageTipOffsetY), info.combosIndex);

    // Stays null for a type that is not in the table; then no text is filled in.
    Ref<Text> active;
    for (const auto& [type, key] : kTextKeys) {
        if (type == info.damageType) active = parts.Get<Text>(key);
    }
    // The shared group is dealt with once, by its own key, as the loop below compares groups only
    // for the types that have their own.
    Tools::ActiveSameObj(GroupOf(active),
                         parts.Get<RectTransform>("normal.RectTransform")->Owner());
    for (const auto& [type, key] : kTextKeys) {
        const Ref<Text> text = parts.Get<Text>(key);
        // This relies on the order of DamageType: the four types of the shared group must come
        // before DoubleHit. Those are told apart by their texts, the others by their groups.
        if (type >= DamageType::DoubleHit) {
            Tools::ActiveSameObj(GroupOf(active), GroupOf(text));
        } else if (active) {
            Tools::ActiveSameText(active, text);
        }
    }
    if (active) FillIn(*active, info);
}

void TestDamage::FillIn(Text& text, const DamageInfo& info) const {
    // The position functions take the same five arguments, so text, title and symbol are placed
    // from the same data.
    const auto place = [&](const SceneObject& part, auto positionOf) {
        part.GetRectTransform().SetAnchoredPosition(positionOf(damageData.posIndex,
                                                               damageData.isLeft, info.damageType,
                                                               info.damageValue, info.symbolType));
    };
    // For a type with its own group, Show has dealt with the group but not with the text inside
    // it.
    text.Owner().SetActive(true);
    text.SetText(Tools::GetDamageText(info.damageValue));
    place(text.Owner(), &Tools::GetDamageTextPos);

    const Transform& group = *text.GetTransform().Parent();
    // A title is optional, whereas the symbol below is required and Child throws without it.
    if (const auto title = group.Find("imageWord"))
        place(title->Owner(), &Tools::GetDamageImageWordPos);

    SceneObject& symbol = Child(group, "extraWord");
    symbol.SetActive(info.symbolType != SymbolType::Normal);
    // A hidden symbol needs neither an arrow nor a place.
    if (!symbol.ActiveSelf()) return;
    Child(symbol.GetTransform(), "image_up").SetActive(info.symbolType == SymbolType::Up);
    Child(symbol.GetTransform(), "image_down").SetActive(info.symbolType == SymbolType::Down);
    place(symbol, &Tools::GetDamageSymbolWordPos);
}

}  // namespace BattleAdjust

/*
 * Works out where the parts of a damage tip go, and helps to switch parts and read colours. The
 * three position functions share RowOf, which measures the row and fixes where the number begins;
 * the title ends at that point, and the symbol follows the number. They must therefore be given
 * the same arguments for one tip, or its parts would not meet.
 */
#include "debug/benches/tips/tip_tools.h"

#include "debug/benches/const.h"
#include "debug/benches/stage/slots.h"
#include "engine/base/log.h"
#include "engine/ui/text/markup.h"

namespace BattleAdjust::Tools {

using namespace Engine;

namespace {

constexpr float kDoubleHitTitleWidth = 130;
constexpr float kTitleWidth = 100;
constexpr float kDoubleHitFontWidth = 54;
constexpr float kFontWidth = 44;

// The widths of a damage tip's parts, and the x at which the number begins.
struct Row {
    float title, number, symbol;
    float numberStart;
};

// Example for the centre: a DoubleHit of -1000 has a title of 130 and a number of 5 * 54 = 270.
// The number starts at 0, so its middle is at 135 and the title's at -65.
Row RowOf(int slot, bool isLeft, DamageType type, std::int64_t damage, SymbolType symbol) {
    Row row{GetDamageTitleImageWidth(type), GetDamageTextWidth(type, damage),
            symbol == SymbolType::Normal ? 0 : Const::DamageTipSymbolSize};
    switch (GetTipAnchorsType(slot, isLeft)) {
        // With a title, the seam between title and number sits at 0. Without one, the number
        // itself is centred: a width of 220 starts at -110. The symbol does not count towards the
        // centring.
        case AnchorsType::Centre: row.numberStart = row.title > 0 ? 0 : -row.number / 2; break;
        // The row's left end comes to -DamageTipTopOffsetX, whatever the widths are.
        case AnchorsType::Left: row.numberStart = row.title - Const::DamageTipTopOffsetX; break;
        case AnchorsType::Right:
            // The mirror image: the end of the number, or of the symbol if there is one, comes to
            // +DamageTipTopOffsetX, and a longer number grows to the left.
            row.numberStart = Const::DamageTipTopOffsetX - row.symbol - row.number;
            break;
    }
    return row;
}

}  // namespace

AnchorsType GetTipAnchorsType(int slot, bool isLeft) {
    if (ColumnOf(slot) != Column::Back) return AnchorsType::Centre;
    return isLeft ? AnchorsType::Left : AnchorsType::Right;
}

Vector2 GetCombosOffsetPos(AnchorsType /*anchors*/, int combosIndex, int index, Vector4 offsets,
                           float spacingY) {
    // Combos 1 to 4 take the offsets 0 to 3, and 5 starts again at 0. Zero and negative indices
    // take the first, which also keeps the remainder from going negative.
    return {offsets[combosIndex > 0 ? (combosIndex - 1) % Vector4::length() : 0], index * spacingY};
}

Vector2 GetCombosOffsetPos(AnchorsType anchors, int combosIndex, int index) {
    return GetCombosOffsetPos(anchors, combosIndex, index, Const::CombosOffsetPoses,
                              Const::DamageTipCombosSpace.y);
}

float GetDamageTitleImageWidth(DamageType type) {
    switch (type) {
        case DamageType::DoubleHit: return kDoubleHitTitleWidth;
        case DamageType::Restrain:
        case DamageType::WeakHit:
        case DamageType::Absorb: return kTitleWidth;
        // A width of 0 stands for "no title" in RowOf and GetDamageImageWordPos.
        default: return 0;
    }
}

float GetDamageFontWidth(DamageType type) {
    return type == DamageType::DoubleHit ? kDoubleHitFontWidth : kFontWidth;
}

float GetDamageTextWidth(DamageType type, std::int64_t damage) {
    // The sign counts as a character: "-1000" is 5 * 44 = 220 wide in the ordinary font.
    return GetDamageFontWidth(type) * GetDamageText(damage).size();
}

std::string GetDamageText(std::int64_t damage) {
    // Zero gets no sign.
    return damage > 0 ? fmt::format("+{0}", damage) : fmt::format("{0}", damage);
}

Vector2 GetDamageSymbolWordPos(int slot, bool isLeft, DamageType type, std::int64_t damage,
                               SymbolType symbol) {
    const Row row = RowOf(slot, isLeft, type, damage, symbol);
    return {row.symbol > 0 ? row.numberStart + row.number + row.symbol / 2 : 0, 0};
}

Vector2 GetDamageImageWordPos(int slot, bool isLeft, DamageType type, std::int64_t damage,
                              SymbolType symbol) {
    const Row row = RowOf(slot, isLeft, type, damage, symbol);
    return {row.title > 0 ? row.numberStart - row.title / 2 : 0, 0};
}

Vector2 GetDamageTextPos(int slot, bool isLeft, DamageType type, std::int64_t damage,
                         SymbolType symbol) {
    const Row row = RowOf(slot, isLeft, type, damage, symbol);
    Log::Info("titleImageWidth:{0} damageTextWidth:{1} symbolTypeSize：{2}", row.title, row.number,
              row.symbol);
    return {row.numberStart + row.number / 2, 0};
}

void ActiveSameObj(const Ref<SceneObject>& active, const Ref<SceneObject>& object) {
    // Called with the same `active` for several objects in turn, this leaves just that one
    // switched on.
    SetGameObjActive(object, object == active);
}

void ActiveSameText(const Ref<Text>& active, const Ref<Text>& text) {
    // The owner is reached through the text, so an empty one has to be caught first.
    if (text) SetGameObjActive(text->Owner(), text == active);
}

Color GetParseColor(std::string_view text, bool keepPrefix) {
    if (text.empty()) return Color::White();
    return ParseMarkupColor(fmt::format("{}{}", keepPrefix ? "" : "#", text))
        .value_or(Color::Clear());
}

}  // namespace BattleAdjust::Tools

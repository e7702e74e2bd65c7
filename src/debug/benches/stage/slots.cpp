/*
 * Turns a slot number and a side into a place on the canvas. ColumnOf sorts the slot into a
 * column, from which GetHeroPosX and GetHeroPosY work out the position, and PlaceFigure applies
 * it. The right camp mirrors the left in x, by way of Facing.
 */
#include "debug/benches/stage/slots.h"

#include "debug/benches/const.h"

namespace BattleAdjust {

using namespace Engine;

namespace {

constexpr int kFirstMiddleSlot = 4;
constexpr int kFirstBackSlot = 8;
constexpr Vector2 kHpBarPosition{-60, 180};  // of a figure on the left

float Facing(bool isLeft) {
    return isLeft ? 1 : -1;
}

}  // namespace

Column ColumnOf(int slot) {
    if (slot < 1 || slot > kSlotCount) return Column::None;
    if (slot < kFirstMiddleSlot) return Column::Front;
    return slot < kFirstBackSlot ? Column::Middle : Column::Back;
}

void PlaceFigure(RectTransform& figure, int slot, bool isLeft) {
    figure.SetLocalScale({Facing(isLeft), 1, 1});
    figure.SetAnchoredPosition({Tools::GetHeroPosX(slot, isLeft), Tools::GetHeroPosY(slot)});
}

void PlaceHpBar(RectTransform& bar, bool isLeft) {
    // For a bar that is a child of a mirrored figure, the second flip cancels the first, in scale
    // and in position.
    bar.SetLocalScale({Facing(isLeft), 1, 1});
    bar.SetAnchoredPosition(kHpBarPosition * Vector2(Facing(isLeft), 1));
}

float Tools::GetHeroPosX(int slot, bool isLeft) {
    const Column column = ColumnOf(slot);
    // The enum's value is the number of columns behind the front, so the order of Column matters.
    // Slot 5 is one step back: 340 / 2 + 138 = 308, hence x = -308 on the left and 308 on the
    // right.
    const float steps = column == Column::None ? 0 : static_cast<float>(column);
    const float distance = Const::ShowHeroSpace / 2 + steps * Const::ShowHeroPosSpace.x;
    return Const::ShowHeroCentrePos.x - Facing(isLeft) * distance;
}

float Tools::GetHeroPosY(int slot) {
    const float centre = Const::ShowHeroCentrePos.y;

    // A column's second slot is on its centre line.
    const auto from = [&](int first) { return Const::ShowHeroPosSpace.y * (slot - first - 1); };
    // Slot 1 is at -316 - 142 = -458. The middle column is lowered by 74, so slot 4 is at -316 -
    // 74 - 142 = -532 and slot 7 at -390 + 284 = -106.
    switch (ColumnOf(slot)) {
        case Column::Front: return centre + from(1);
        case Column::Middle:
            return centre + Const::ShowHeroCenterLineOffset + from(kFirstMiddleSlot);
        case Column::Back: return centre + from(kFirstBackSlot);
        default: return centre;
    }
}

void Tools::SetGameObjActive(const Ref<SceneObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

}  // namespace BattleAdjust

/*
 * Works out the position and scale a stage layer takes for each focus mode, and blends a layer
 * towards them along curves. The table kDirections ties a mode to its field in FocusChangeData, so
 * building, describing and recalculating the targets are loops over its rows. FocusData points at
 * those targets and moves from the layer's last sampled state to the one for the mode it is given.
 */
#include "debug/benches/camera/focus_data.h"

#include "debug/benches/const.h"
#include "debug/benches/stage/slots.h"

namespace BattleAdjust {

using namespace Engine;
using enum BattleCameraFocusMode;

namespace {

constexpr int kTopFrontSlot = 3;

// One row per focus direction. `target` is a pointer to member, which lets a loop reach the
// matching field of any FocusChangeData.
struct Direction {
    BattleCameraFocusMode mode;
    const char* name;
    FocusChangeInfo FocusChangeData::*target;
    float side;     // which way the layer goes in x
    Vector2 steps;  // of the offset: outwards, and up
};

// The right half repeats the steps of the left and differs in `side` alone, so both sides mirror
// each other in x. None has no row. A new direction needs a row here as well as its field.
constexpr Direction kDirections[] = {
    {Left, "focusLeft", &FocusChangeData::focusLeft, 1, {0, 1}},
    {LeftFront, "focusLeftFront", &FocusChangeData::focusLeftFront, 1, {-1, 1}},
    {LeftFrontUp, "focusLeftFrontUp", &FocusChangeData::focusLeftFrontUp, 1, {-1, -1}},
    {LeftBack, "focusLeftBack", &FocusChangeData::focusLeftBack, 1, {1, 1}},
    {Right, "focusRight", &FocusChangeData::focusRight, -1, {0, 1}},
    {RightFront, "focusRightFront", &FocusChangeData::focusRightFront, -1, {-1, 1}},
    {RightFrontUp, "focusRightFrontUp", &FocusChangeData::focusRightFrontUp, -1, {-1, -1}},
    {RightBack, "focusRightBack", &FocusChangeData::focusRightBack, -1, {1, 1}},
};

}  // namespace

BattleCameraFocusMode Tools::GetTipCameraFocusMode(int slot, bool isLeft) {
    // This slot has modes of its own, so it is tested before its column decides.
    if (slot == kTopFrontSlot) return isLeft ? LeftFrontUp : RightFrontUp;
    switch (ColumnOf(slot)) {
        case Column::Front: return isLeft ? LeftFront : RightFront;
        case Column::Middle: return isLeft ? Left : Right;
        case Column::Back: return isLeft ? LeftBack : RightBack;
        default: return None;
    }
}

Vector2 Tools::GetCameraFocusOffset(BattleCameraFocusMode mode, int farLevel) {
    // Every level other than kNearLevel gets the ground values.
    return farLevel == kNearLevel
               ? GetCameraFocusOffset(mode, Const::FocusNearStartX, Const::FocusNearOffset)
               : GetCameraFocusOffset(mode, Const::FocusGroundStartX, Const::FocusGroundOffset);
}

Vector2 Tools::GetCameraFocusOffset(BattleCameraFocusMode mode, float startX, Vector2 offset) {
    for (const Direction& direction : kDirections) {
        if (direction.mode != mode) continue;
        // The product is taken per component. With startX 100 and offset (20, 30), LeftFront
        // shifts by (-20, 30) and ends at (80, 30), RightFront at (-80, 30).
        const Vector2 shift = direction.steps * offset;
        return {direction.side * (startX + shift.x), shift.y};
    }
    // Reached for None: no offset, which goes with the scale of 1 below.
    return {};
}

float Tools::GetCameraFocusScale(BattleCameraFocusMode mode, int farLevel) {
    if (mode == None) return 1;
    return farLevel == kNearLevel ? Const::FocusNearSize : Const::FocusGroundSize;
}

void FocusChangeInfo::Describe(Fields<FocusChangeInfo>& fields) {
    fields.Add("pos", &FocusChangeInfo::pos);
    fields.Add("scale", &FocusChangeInfo::scale);
}

void FocusChangeInfo::Update(const RectTransform& layer) {
    pos = layer.LocalPosition();
    // One number stands for the whole scale, as FocusData::Update writes the same value to x and
    // y.
    scale = layer.LocalScale().x;
}

FocusChangeData::FocusChangeData(int farLevel) : focusFarLevel(farLevel) {
    for (const Direction& direction : kDirections) {
        this->*direction.target = {Tools::GetCameraFocusOffset(direction.mode, farLevel),
                                   Tools::GetCameraFocusScale(direction.mode, farLevel)};
    }
}

void FocusChangeData::Describe(Fields<FocusChangeData>& fields) {
    fields.Add("focusFarLevel", &FocusChangeData::focusFarLevel);
    for (const Direction& direction : kDirections) fields.Add(direction.name, direction.target);
}

// Leaves focusFarLevel as it is; a single size goes to all directions.
void FocusChangeData::Update(float size, float startX, Vector2 offset) {
    for (const Direction& direction : kDirections) {
        this->*direction.target = {Tools::GetCameraFocusOffset(direction.mode, startX, offset),
                                   size};
    }
}

FocusData::FocusData(RectTransform& layer, const FocusChangeData& changeData)
    : _focusRectTr(layer), _lastInfo(layer) {
    // Static, because the map keeps its address after the constructor ends. It is the target for
    // None, by which a layer returns to its unfocused state.
    static const FocusChangeInfo rest;
    _focusChangeInfos[None] = &rest;
    for (const Direction& direction : kDirections) {
        _focusChangeInfos[direction.mode] = &(changeData.*direction.target);
    }
}

void FocusData::Update(BattleCameraFocusMode mode, float progress, const Curve& curveX,
                       const Curve& curveY, const Curve& curveScale) {
    FocusChangeInfo now = *_focusChangeInfos.at(mode);
    // Below 1, x, y and scale each follow their own curve: from 0 to 80 with a share of 0.25 gives
    // 20. The mix doesn't clamp, so a curve that leaves 0 to 1 overshoots. From 1 on the curves
    // are skipped, so their last values don't matter.
    if (progress < 1) {
        const Vector2 share(curveX.Evaluate(progress), curveY.Evaluate(progress));
        now = {glm::mix(_lastInfo.pos, now.pos, share),
               glm::mix(_lastInfo.scale, now.scale, curveScale.Evaluate(progress))};
    }
    // Depth is kept; a focus changes x and y only.
    _focusRectTr->SetLocalPosition({now.pos, _focusRectTr->LocalPosition().z});
    _focusRectTr->SetLocalScale({now.scale, now.scale, _focusRectTr->LocalScale().z});
    // Without this, the next way would start from the old beginning and the layer would jump.
    if (progress >= 1) Sample();
}

}  // namespace BattleAdjust

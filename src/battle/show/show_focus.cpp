/*
 * Moves and scales a set of stage layers toward the target of a focus mode, and back. Adding a
 * layer records its pose and works out one target for every mode; each Focus call then blends
 * every layer from its last sampled pose to the target of the mode. Progress 1 lands on the target
 * and samples it as the origin of the next blend. Clearing puts the layers back at their recorded
 * poses and forgets them.
 */
#include "battle/show/show_focus.h"

#include <algorithm>

namespace Quenmar::BattleSkill {

using namespace Engine;
using enum BattleCameraFocusMode;

namespace {

// A directional target lies `side` x (start x + outward x offset x), up or down by the y offset.
struct Direction {
    BattleCameraFocusMode mode;
    float side;
    float outward;
    float up;
};

constexpr Direction kDirections[] = {
    {Left, 1, 0, 1},   {LeftFront, 1, -1, 1},   {LeftFrontUp, 1, -1, -1},   {LeftBack, 1, 1, 1},
    {Right, -1, 0, 1}, {RightFront, -1, -1, 1}, {RightFrontUp, -1, -1, -1}, {RightBack, -1, 1, 1},
};

// Update looks its mode up with at(), which throws for a mode that is not listed here.
constexpr BattleCameraFocusMode kModes[] = {None,     Centre, Left,       LeftFront,    LeftFrontUp,
                                            LeftBack, Right,  RightFront, RightFrontUp, RightBack};

// For example, LeftFront at the near level gives x = FocusNearStartX - 15 and y = 15, while
// RightBack at another level gives x = -(FocusGroundStartX + 30) and y = 40.
Vector2 TargetPosition(BattleCameraFocusMode mode, int farLevel) {
    const bool isNear = farLevel == kFocusNearLevel;
    const float startX = isNear ? ShowFocus::FocusNearStartX : ShowFocus::FocusGroundStartX;
    const Vector2 offset = isNear ? ShowFocus::FocusNearOffset : ShowFocus::FocusGroundOffset;
    for (const Direction& direction : kDirections) {
        if (direction.mode != mode) continue;
        return {direction.side * (startX + direction.outward * offset.x), direction.up * offset.y};
    }
    // None and Centre have no row in the table, so both aim at position zero and differ only in
    // scale.
    return {};
}

float TargetScale(BattleCameraFocusMode mode, int farLevel) {
    switch (mode) {
        case None: return 1;
        case Centre: return ShowFocus::FocusCentreSize;
        default:
            return farLevel == kFocusNearLevel ? ShowFocus::FocusNearSize
                                               : ShowFocus::FocusGroundSize;
    }
}

}  // namespace

const Vector2 ShowFocus::FocusNearOffset{15, 15};
const Vector2 ShowFocus::FocusGroundOffset{30, 40};

const Curve ShowFocus::CurveFastLow{{0, 0, 1, 1}, {0.3f, 0.9f, 0.2f, 0.2f}, {1, 1, 0.12f, 0.12f}};
const Curve ShowFocus::FocusPosXCure{
    {0, 0, 2.518f, 2.518f}, {0.357f, 0.9f, 0.561f, 0.561f}, {1, 1, 0.207f, 0.207f}};
// Copies the curve above, so it must stay below it: statics in one file are initialised in order
// of definition.
const Curve ShowFocus::FocusPosYCure = ShowFocus::FocusPosXCure;
const Curve ShowFocus::FocusScaleCure{
    {0, 0, 2.111f, 2.111f}, {0.45f, 0.95f, 0.323f, 0.323f}, {1, 1, 0.087f, 0.087f}};

FocusChangeInfo::FocusChangeInfo(BattleCameraFocusMode mode, int farLevel)
    : Pos(TargetPosition(mode, farLevel)), Scale(TargetScale(mode, farLevel)) {}

// Takes x as the scale of the whole layer, matching Write, which sets x and y to one value.
void FocusChangeInfo::Update(const RectTransform& layer) {
    Pos = layer.LocalPosition();
    Scale = layer.LocalScale().x;
}

// The start pose is copied from _newPos and _newScale, so the class must declare those two before
// _startPos and _startScale.
FocusData::FocusData(RectTransform& layer, int farLevel)
    : _rectTr(layer),
      _lastInfo(layer),
      _newPos(layer.LocalPosition()),
      _newScale(layer.LocalScale()),
      _startPos(_newPos),
      _startScale(_newScale) {
    for (const BattleCameraFocusMode mode : kModes) {
        _focusChangeInfos.emplace(mode, FocusChangeInfo(mode, farLevel));
    }
}

// Below 1 the origin in _lastInfo is left alone, so each step is measured from the same pose and
// not from the step before. With an origin x of 0, a target x of 40 and a curve value of 0.9, the
// layer stands at 36.
void FocusData::Update(BattleCameraFocusMode mode, float pro, Vector2 extraOffset,
                       const Curve& curveX, const Curve& curveY, const Curve& curveScale) {
    const FocusChangeInfo& target = _focusChangeInfos.at(mode);
    if (pro >= 1) {
        // Written without the curves, so the end pose is exact whatever their last key holds.
        Write(target.Pos + extraOffset, target.Scale);
        Sample();
        return;
    }
    const Vector2 share(curveX.Evaluate(pro), curveY.Evaluate(pro));
    const Vector2 position = _lastInfo.Pos + share * (extraOffset + target.Pos - _lastInfo.Pos);
    Write(position, _lastInfo.Scale + (target.Scale - _lastInfo.Scale) * curveScale.Evaluate(pro));
}

void FocusData::Write(Vector2 position, float scale) {
    // Depth and z scale stay as they were when the layer was added; a focus changes only x and y.
    _newPos = {position, _startPos.z};
    _newScale = {scale, scale, _startScale.z};
    // The panel may be gone before its show is cleared.
    if (!_rectTr) return;
    _rectTr->SetLocalPosition(_newPos);
    _rectTr->SetLocalScale(_newScale);
}

void FocusData::Reset() {
    if (!_rectTr) return;
    _rectTr->SetLocalPosition(_startPos);
    _rectTr->SetLocalScale(_startScale);
}

void FocusData::Sample() {
    if (_rectTr) _lastInfo.Update(*_rectTr);
}

// The pose at this moment becomes the one ClearFocus restores, so add a layer while it is at rest.
// An empty reference is skipped.
void ShowFocus::AddLayer(const Ref<RectTransform>& layer, int farLevel) {
    if (layer) _focusDatas.emplace_back(*layer, farLevel);
}

void ShowFocus::Focus(BattleCameraFocusMode focusMode, float progress, Vector2 extraOffset) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    for (FocusData& layer : _focusDatas) {
        // Returning to None runs both axes and the scale on one curve, so they advance together;
        // other modes give the scale a curve of its own.
        if (focusMode == None) {
            layer.Update(focusMode, progress, extraOffset, CurveFastLow, CurveFastLow,
                         CurveFastLow);
        } else {
            layer.Update(focusMode, progress, extraOffset, FocusPosXCure, FocusPosYCure,
                         FocusScaleCure);
        }
    }
}

void ShowFocus::ResumeFocus(float progress) {
    Focus(None, progress, {});
}

void ShowFocus::ClearFocus() {
    // Reset has to come first, as the start poses are held only in the entries being dropped.
    for (FocusData& layer : _focusDatas) layer.Reset();
    _focusDatas.clear();
}

}  // namespace Quenmar::BattleSkill

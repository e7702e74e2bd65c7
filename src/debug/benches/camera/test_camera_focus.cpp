/*
 * Plays a focus on one slot, or the way back from it, over three stage layers. Play fixes the mode
 * and the duration and makes a FocusData for each layer; OnFrame then advances the time and feeds
 * the progress and the fitting curves to all of them. A finished play is stopped one frame after
 * its end. The slot markers are collected in OnReady, and ShowMarkers shows which one is the
 * target.
 */
#include "debug/benches/camera/test_camera_focus.h"

#include "debug/benches/stage/slots.h"
#include "engine/base/log.h"

namespace BattleAdjust {

using namespace Engine;
using Quenmar::ButtonPanel;

namespace {
// Indexes into focusRectTrs, which has to list the layers in this order.
enum Layer { kNear, kStage, kFar };
}

void TestCameraFocus::Describe(Fields<TestCameraFocus>& fields) {
    using Self = TestCameraFocus;
    fields.Inherit<CameraBench>();
    fields.Add("focusRectTrs", &Self::focusRectTrs);
    fields.Add("focusChangeDataNear", &Self::focusChangeDataNear);
    fields.Add("focusChangeDataGround", &Self::focusChangeDataGround);
    fields.Add("focusPosXCure", &Self::focusPosXCure);
    fields.Add("focusPosYCure", &Self::focusPosYCure);
    fields.Add("focusScaleCure", &Self::focusScaleCure);
    fields.Add("resumePosXCure", &Self::resumePosXCure);
    fields.Add("resumePosYCure", &Self::resumePosYCure);
    fields.Add("resumeScaleCure", &Self::resumeScaleCure);
    fields.Add("focusForwardDuration", &Self::focusForwardDuration);
    fields.Add("focusResumeDuration", &Self::focusResumeDuration);
    fields.Add("focusNearSize", &Self::focusNearSize);
    fields.Add("focusNearStartX", &Self::focusNearStartX);
    fields.Add("focusNearOffset", &Self::focusNearOffset);
    fields.Add("focusGroundSize", &Self::focusGroundSize);
    fields.Add("focusGroundStartX", &Self::focusGroundStartX);
    fields.Add("focusGroundOffset", &Self::focusGroundOffset);
    fields.Add("focusIsLeft", &Self::focusIsLeft);
    fields.Add("focusPosIndex", &Self::focusPosIndex);
}

// May be called during a play, which it replaces.
void TestCameraFocus::Play(bool forward) {
    Clear();
    _isPlayForward = forward;
    _playTime = {};
    _duration = Time::FromSeconds(forward ? focusForwardDuration : focusResumeDuration);
    // Fixed for the whole play: a change of slot or side takes effect at the next one. None leads
    // the layers back to rest.
    _focusMode = forward ? Tools::GetTipCameraFocusMode(focusPosIndex, focusIsLeft)
                         : BattleCameraFocusMode::None;
    ShowMarkers(forward);

    // Each FocusData samples its layer as it stands, so a play started halfway through another
    // goes on from there. The stage and the far layer share the ground targets.
    _focusDataList = {{*focusRectTrs.at(kNear), focusChangeDataNear},
                      {*focusRectTrs.at(kStage), focusChangeDataGround},
                      {*focusRectTrs.at(kFar), focusChangeDataGround}};
    _isPlay = true;
    // If the last play was waiting to end, a flag left set would stop the new one in its first
    // frame.
    _isWaitOver = false;
}

void TestCameraFocus::Log() const {
    // The entries carry no curve name, so this order tells them apart: x, y and scale of the
    // focus, then of the way back.
    for (const Curve* curve : {&focusPosXCure, &focusPosYCure, &focusScaleCure, &resumePosXCure,
                               &resumePosYCure, &resumeScaleCure}) {
        std::string text;
        for (int index = 0; const Keyframe& key : curve->Keys()) {
            text += fmt::format("[{0}] time:{1} value:{2} inTangent:{3} outTangent:{4}\n", index++,
                                key.time, key.value, key.inTangent, key.outTangent);
        }
        // Qualified, since a plain Log means this method here.
        Engine::Log::Write(LogType::Log, text);
    }
}

void TestCameraFocus::OnReady() {
    const RectTransform& stage = *focusRectTrs.at(kStage);
    const auto collect = [&](Markers& markers, int slot, const std::string& path) {
        const Ref<Transform> marker = stage.Find(path);
        // A slot without a marker or an image is left out of the map, and ShowMarkers visits only
        // what is in it.
        if (marker && marker->GetComponent<Image>()) markers[slot] = marker->GetComponent<Image>();
    };
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        collect(_leftPointImages, slot, fmt::format("LeftComp/{0}", slot));
        collect(_rightPointImages, slot, fmt::format("RightComp/{0}", slot));
    }
    // Needs the maps filled above, and sets every marker to its normal sprite.
    ShowMarkers(false);
    CameraBench::OnReady();
}

void TestCameraFocus::OnFrame() {
    if (!_isPlay) return;
    // Clears the flag and ends the play. The final state was applied in an earlier frame and stays
    // on the layers.
    if (std::exchange(_isWaitOver, false)) return Stop();

    _playTime += Time::GameStep();
    // A duration of 0 fails the comparison and gives 1, so there is no division by zero. 0.25 s of
    // 0.5 s gives 0.5.
    const float progress =
        _playTime < _duration ? static_cast<float>(_playTime.count()) / _duration.count() : 1;
    for (FocusData& layer : _focusDataList) {
        // The mode picks the curves. It is also None for a focus on an index that is no slot,
        // which then moves by the resume curves.
        if (_focusMode == BattleCameraFocusMode::None) {
            layer.Update(_focusMode, progress, resumePosXCure, resumePosYCure, resumeScaleCure);
        } else {
            layer.Update(_focusMode, progress, focusPosXCure, focusPosYCure, focusScaleCure);
        }
    }
    // With steps of 0.4 s and a duration of 1 s, the third frame is at 1.2 s: it applies the
    // target and sets the flag, and the fourth stops.
    _isWaitOver = _playTime > _duration;
}

void TestCameraFocus::DrawPlayButtons(ButtonPanel& panel) {
    for (const bool forward : {true, false}) {
        // Only the button of the running direction is green.
        const bool isOn = _isPlay && _isPlayForward == forward;
        if (panel.Button(forward ? "聚焦" : "恢复",
                         isOn ? ButtonPanel::kGreen : ButtonPanel::kPlain)) {
            Play(forward);
        }
    }
}

void TestCameraFocus::DrawLastButtons(ButtonPanel& panel) {
    if (panel.Button("日志")) Log();
}

void TestCameraFocus::ShowMarkers(bool isFocused) {
    for (const bool isLeft : {true, false}) {
        for (const auto& [slot, image] : isLeft ? _leftPointImages : _rightPointImages) {
            // When nothing is focused no marker passes this test, so the one marked before goes
            // back to normal.
            const bool isTarget = isFocused && isLeft == focusIsLeft && slot == focusPosIndex;
            Tools::SetImage(*image, isTarget ? FocusPointSpritePath : NormalPointSpritePath,
                            /*isTexture=*/false, /*nativeSize=*/false, _sprites, ".png");
        }
    }
}

}  // namespace BattleAdjust

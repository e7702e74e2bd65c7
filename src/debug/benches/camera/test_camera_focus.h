#pragma once

#include "debug/benches/camera/camera_bench.h"
#include "debug/benches/camera/focus_data.h"
#include "debug/benches/const.h"
#include "engine/base/clock.h"

namespace BattleAdjust {

// Plays the skill show's focus on one slot, and the way back, with curves, durations and targets
// that can be changed.
class TestCameraFocus : public CameraBench {
public:
    // The near layer, then two on the ground. The second holds the slots' markers, as "LeftComp/1"
    // to "RightComp/10".
    std::vector<Engine::Ref<Engine::RectTransform>> focusRectTrs;
    FocusChangeData focusChangeDataNear{kNearLevel};
    FocusChangeData focusChangeDataGround{kGroundLevel};

    Engine::Curve focusPosXCure = Const::DefaultCure;
    Engine::Curve focusPosYCure = Const::DefaultCure;
    Engine::Curve focusScaleCure = Const::DefaultCure;
    Engine::Curve resumePosXCure = Const::DefaultCure;
    Engine::Curve resumePosYCure = Const::DefaultCure;
    Engine::Curve resumeScaleCure = Const::DefaultCure;
    float focusForwardDuration = 0.3f;  // seconds, as is the next
    float focusResumeDuration = 0.3f;

    // For a designer to give to FocusChangeData::Update; the bench does not read them.
    float focusNearSize = Const::FocusNearSize;
    float focusNearStartX = Const::FocusNearStartX;
    Engine::Vector2 focusNearOffset = Const::FocusNearOffset;
    float focusGroundSize = Const::FocusGroundSize;
    float focusGroundStartX = Const::FocusGroundStartX;
    Engine::Vector2 focusGroundOffset = Const::FocusGroundOffset;

    bool focusIsLeft = false;
    int focusPosIndex = 2;

    static void Describe(Engine::Fields<TestCameraFocus>& fields);

    // To the slot, or back to rest, from wherever the layers are. Stop leaves them where they are.
    void Play(bool forward);

    // The keys of the six curves, to be copied into the skill show.
    void Log() const;

private:
    using Markers = std::map<int, Engine::Ref<Engine::Image>>;  // by slot

    static constexpr const char* FocusPointSpritePath = "Team/team_teambg03";
    static constexpr const char* NormalPointSpritePath = "Team/team_teambg01";

    void OnReady() override;
    void OnFrame() override;
    void DrawPlayButtons(Quenmar::ButtonPanel& panel) override;
    void DrawLastButtons(Quenmar::ButtonPanel& panel) override;

    void ShowMarkers(bool isFocused);

    bool _isPlayForward = false;
    bool _isWaitOver = false;  // it stops in the next frame
    Engine::Time::Duration _playTime{};
    Engine::Time::Duration _duration{};
    BattleCameraFocusMode _focusMode = BattleCameraFocusMode::None;
    std::vector<FocusData> _focusDataList;
    Markers _leftPointImages;
    Markers _rightPointImages;
};

}  // namespace BattleAdjust

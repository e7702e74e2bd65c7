#pragma once

// A focus moves no camera: it shifts and scales the stage's layers, the near one less than those on
// the ground.

#include <map>

#include "engine/base/curve.h"
#include "engine/scene/rect_transform.h"

namespace BattleAdjust {

enum class BattleCameraFocusMode {
    None = 0,
    Left = 11,
    LeftFront,
    LeftFrontUp,
    LeftBack,
    Right = 21,
    RightFront,
    RightFrontUp,
    RightBack,
};

// The far levels.
inline constexpr int kGroundLevel = 0;
inline constexpr int kNearLevel = 1;

namespace Tools {

// None for no slot.
BattleCameraFocusMode GetTipCameraFocusMode(int slot, bool isLeft);

// Where a layer goes, and its scale there.
Engine::Vector2 GetCameraFocusOffset(BattleCameraFocusMode mode, int farLevel);
Engine::Vector2 GetCameraFocusOffset(BattleCameraFocusMode mode, float startX,
                                     Engine::Vector2 offset);
float GetCameraFocusScale(BattleCameraFocusMode mode, int farLevel);

}  // namespace Tools

// A layer's local position and its scale.
struct FocusChangeInfo {
    Engine::Vector2 pos;
    float scale = 1;

    FocusChangeInfo() = default;
    FocusChangeInfo(Engine::Vector2 pos, float scale) : pos(pos), scale(scale) {}
    explicit FocusChangeInfo(const Engine::RectTransform& layer) { Update(layer); }

    static void Describe(Engine::Fields<FocusChangeInfo>& fields);

    void Update(const Engine::RectTransform& layer);
};

// The targets of one far level, for a designer to change.
struct FocusChangeData {
    int focusFarLevel;
    FocusChangeInfo focusLeft, focusLeftFront, focusLeftFrontUp, focusLeftBack;
    FocusChangeInfo focusRight, focusRightFront, focusRightFrontUp, focusRightBack;

    explicit FocusChangeData(int farLevel = kGroundLevel);

    static void Describe(Engine::Fields<FocusChangeData>& fields);

    // Works out all eight from other values.
    void Update(float size, float startX, Engine::Vector2 offset);
};

// A layer on its way to a target.
class FocusData {
public:
    // `changeData` must outlive it: a change there takes effect at once.
    FocusData(Engine::RectTransform& layer, const FocusChangeData& changeData);

    // Takes the layer as it stands for where the way begins.
    void Sample() { _lastInfo.Update(*_focusRectTr); }

    // A progress of 1 is exactly the target, and the beginning of the next way.
    void Update(BattleCameraFocusMode mode, float progress, const Engine::Curve& curveX,
                const Engine::Curve& curveY, const Engine::Curve& curveScale);

private:
    Engine::Ref<Engine::RectTransform> _focusRectTr;
    std::map<BattleCameraFocusMode, const FocusChangeInfo*> _focusChangeInfos;
    FocusChangeInfo _lastInfo;
};

}  // namespace BattleAdjust

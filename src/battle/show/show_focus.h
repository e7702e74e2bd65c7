#pragma once

// The skill show has no moving camera. It focuses by moving and scaling layers of its panel: the
// near map layer a little, the far map layers, the figures and their slot nodes more, so that the
// stage seems to zoom toward one side, its front or its back, or toward the centre, and back.
//
// A focus runs from where the last completed one left each layer (progress 1 is a completed one),
// so a focus cut short by another is forgotten, and the next starts from firm ground.

#include <map>
#include <vector>

#include "battle/data/skill_enums.h"
#include "engine/base/curve.h"
#include "engine/scene/rect_transform.h"

namespace Quenmar::BattleSkill {

// How far a layer lies: the near one moves less than those on the ground.
inline constexpr int kFocusGroundLevel = 0;
inline constexpr int kFocusNearLevel = 1;

// A target of one layer: its local position and uniform scale.
class FocusChangeInfo {
public:
    Engine::Vector2 Pos;
    float Scale = 1;

    FocusChangeInfo(Engine::Vector2 pos, float scale) : Pos(pos), Scale(scale) {}
    FocusChangeInfo(BattleCameraFocusMode mode, int farLevel);
    explicit FocusChangeInfo(const Engine::RectTransform& layer) { Update(layer); }

    void Update(const Engine::RectTransform& layer);
};

// One layer on its way between targets.
class FocusData {
public:
    FocusData(Engine::RectTransform& layer, int farLevel);

    const Engine::Ref<Engine::RectTransform>& RectTr() const { return _rectTr; }
    const std::map<BattleCameraFocusMode, FocusChangeInfo>& FocusChangeInfos() const {
        return _focusChangeInfos;
    }

    // Where every focus starts from.
    const FocusChangeInfo& LastInfo() const { return _lastInfo; }

    // `pro` in [0, 1]; at 1 the layer is exactly at the target, which becomes the next start. The
    // extra offset moves the position only.
    void Update(BattleCameraFocusMode mode, float pro, Engine::Vector2 extraOffset,
                const Engine::Curve& curveX, const Engine::Curve& curveY,
                const Engine::Curve& curveScale);

    // Back to how the layer was when this was made.
    void Reset();

    void Sample();

private:
    void Write(Engine::Vector2 position, float scale);

    Engine::Ref<Engine::RectTransform> _rectTr;
    std::map<BattleCameraFocusMode, FocusChangeInfo> _focusChangeInfos;
    FocusChangeInfo _lastInfo;
    Engine::Vector3 _newPos, _newScale;
    Engine::Vector3 _startPos, _startScale;
};

// The focus of one show: its layers, and the tuning that moves them.
class ShowFocus {
public:
    static constexpr float FocusNearSize = 1.05f;
    static constexpr float FocusNearStartX = 30;
    static constexpr float FocusGroundSize = 1.125f;
    static constexpr float FocusCentreSize = 1.5f;
    static constexpr float FocusGroundStartX = 90;
    static const Engine::Vector2 FocusNearOffset;
    static const Engine::Vector2 FocusGroundOffset;

    // Back to rest, and from a completed focus toward a target.
    static const Engine::Curve CurveFastLow;
    static const Engine::Curve FocusPosXCure;
    static const Engine::Curve FocusPosYCure;
    static const Engine::Curve FocusScaleCure;

    // Forgets the layers, where they stand.
    void Forget() { _focusDatas.clear(); }

    // A missing layer is left out.
    void AddLayer(const Engine::Ref<Engine::RectTransform>& layer, int farLevel);

    const std::vector<FocusData>& Layers() const { return _focusDatas; }

    void Focus(BattleCameraFocusMode focusMode, float progress, Engine::Vector2 extraOffset);
    void ResumeFocus(float progress);

    // Puts every layer back as it was when added, and forgets them.
    void ClearFocus();

private:
    std::vector<FocusData> _focusDatas;
};

}  // namespace Quenmar::BattleSkill

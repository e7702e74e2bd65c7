/*
 * Lists the stored fields of a camera effect and builds its caption for the editor. The names
 * given in Describe are the JSON member names that ReadLeniently looks up, so renaming one cuts it
 * off from files already written. GetMark first picks the kind of effect from eType, then refines
 * the caption by shake_mode or focus_type. Numbers outside the known ranges still yield a general
 * caption.
 */
#include "battle/data/camera_effect_event.h"

#include <array>

#include "battle/data/skill_enums.h"

namespace Quenmar::BattleSkill {

void CameraEffectEvent::Describe(Engine::Fields<CameraEffectEvent>& fields) {
    fields.Add("eType", &CameraEffectEvent::eType);
    fields.Add("duration", &CameraEffectEvent::duration);
    fields.Add("shake_mode", &CameraEffectEvent::shake_mode);
    fields.Add("shake_number", &CameraEffectEvent::shake_number);
    fields.Add("shake_speed", &CameraEffectEvent::shake_speed);
    fields.Add("ignoreReversed", &CameraEffectEvent::ignoreReversed);
    fields.Add("shake_volumeXY_x", &CameraEffectEvent::shake_volumeXY_x);
    fields.Add("shake_volumeXY_y", &CameraEffectEvent::shake_volumeXY_y);
    fields.Add("shake_volumeXY_randomX", &CameraEffectEvent::shake_volumeXY_randomX);
    fields.Add("shake_volumeXY_randomY", &CameraEffectEvent::shake_volumeXY_randomY);
    // The third argument is the value taken when the file has no such member. ReadLeniently
    // applies it before it looks at a defaults object; without it, these fields would keep their
    // initial 0.
    fields.Add("shake_volumeXY_randomX_min", &CameraEffectEvent::shake_volumeXY_randomX_min, 5);
    fields.Add("shake_volumeXY_randomX_max", &CameraEffectEvent::shake_volumeXY_randomX_max, 5);
    fields.Add("shake_volumeXY_randomX_limit", &CameraEffectEvent::shake_volumeXY_randomX_limit, 5);
    fields.Add("shake_volumeXY_randomY_min", &CameraEffectEvent::shake_volumeXY_randomY_min, 5);
    fields.Add("shake_volumeXY_randomY_max", &CameraEffectEvent::shake_volumeXY_randomY_max, 5);
    fields.Add("shake_volumeXY_randomY_limit", &CameraEffectEvent::shake_volumeXY_randomY_limit, 5);
    fields.Add("shake_volumeRotate", &CameraEffectEvent::shake_volumeRotate);
    fields.Add("shake_amountMin", &CameraEffectEvent::shake_amountMin);
    fields.Add("shake_amountMax", &CameraEffectEvent::shake_amountMax);
    fields.Add("focus_type", &CameraEffectEvent::focus_type, 1);
    fields.Add("focus_offsetX", &CameraEffectEvent::focus_offsetX);
    fields.Add("focus_offsetY", &CameraEffectEvent::focus_offsetY);
}

std::string CameraEffectEvent::GetMark() const {
    // The order follows CameraShakeMode from 1 and CameraFocusType from 0, so a new enumerator
    // needs its caption at the matching place.
    static constexpr std::array<const char*, 3> kShakes{"震动(XY)", "震动(随机)", "震动(旋转)"};
    static constexpr std::array<const char*, 6> kFocuses{"聚焦(禁用)",       "聚焦(目标)",
                                                         "聚焦(目标阵营)",   "聚焦(释放者)",
                                                         "聚焦(释放者阵营)", "聚焦(中间)"};
    switch (static_cast<CameraEffectType>(eType)) {
        case CameraEffectType::BlackMask: return "遮罩";
        case CameraEffectType::Shake:
            // Modes count from 1 and the array from 0: mode 3 gives kShakes[2], "震动(旋转)", while 0
            // or 4 falls back to the plain caption.
            return shake_mode >= 1 && shake_mode <= static_cast<int>(kShakes.size())
                       ? kShakes[shake_mode - 1]
                       : "震动";
        case CameraEffectType::Focus:
            // Focus types count from 0 and need no shift: 5 gives the last entry, "聚焦(中间)".
            return focus_type >= 0 && focus_type < static_cast<int>(kFocuses.size())
                       ? kFocuses[focus_type]
                       : "聚焦";
        case CameraEffectType::ResumeFocus: return "恢复聚焦";
    }
    return "无";
}

}  // namespace Quenmar::BattleSkill

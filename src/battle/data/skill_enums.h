/*
 * Gives names to the numbers that skill data holds as plain integers. Event code casts a field to
 * its enumeration before a switch, and ToInt goes the other way when a named value is stored or
 * compared. The fixed underlying type makes the cast valid for numbers without a name, which then
 * reach the fallback of the switch. Since files hold the numbers, changing one changes what
 * existing files mean.
 */
#pragma once

// What the integer fields of a skill mean. Fields hold these values as plain integers, so a value
// that no enumeration names stays as it was read.

#include <cstdint>

namespace Quenmar::BattleSkill {

enum class EventType : std::int32_t {
    ActorAni = 11,
    Transform = 12,
    PlayEffect = 21,
    CameraEffect = 22,
    ActorEffect = 23,
    Audio = 31,
    Dialog = 32,
    Video = 33,
    CameraAni = 41,
    CameraTargetAni = 42,
    Enable = 101,
    FollowNode = 102,
    Moment = 888,
    Other = 999,
};

enum class EventExtraType : std::int32_t { Normal = 1, GhostShadow = 2, Particles = 3, Armor = 4 };

enum class EditorType : std::int32_t { Ani = 1, Effect = 2, AudioSet = 3 };

enum class ActorMoveTargetType : std::int32_t {
    None = 0,
    Target = 1,
    Centre = 2,
    Self = 3,
    Back = 4,
    TargetLine = 5,
    LimitLine = 6,
    MoveCampCentre = 7,
    MoveCampForward = 8,
    MoveFirstTarget = 9,
    MoveFirstTargetCentre = 10,
};

// PlayEffectEvent::GetMark has labels for 1 to 4 and 8 only.
enum class EffectMoveOrbitType : std::int32_t {
    None = 0,
    MoveToTarget = 1,
    OpposeTargetPos = 2,
    OpposeLocal = 3,
    Centre = 4,
    MoveToTargetCampCentre = 5,
    MoveToCampCentre = 6,
    MoveToCentre = 7,
    MoveAddAimToTarget = 8,
};

// Here 0 is ScaleX and None is 3, so an event whose reversedType is left at 0 does not mean None.
enum class EffectReversedType : std::int32_t {
    ScaleX = 0,
    LocalScale = 1,
    UseReversedEffect = 2,
    None = 3
};

enum class CameraEffectType : std::int32_t { BlackMask = 1, Shake = 2, Focus = 3, ResumeFocus = 4 };

enum class CameraShakeMode : std::int32_t { XYDirection = 1, AreaRandom2D = 2, Rotate = 3 };

enum class CameraFocusType : std::int32_t {
    None = 0,
    Target = 1,
    TargetCamp = 2,
    User = 3,
    UserCamp = 4,
    Centre = 5,
};

// Left and right modes mirror each other 10 apart: LeftBack is 14 and RightBack is 24.
enum class BattleCameraFocusMode : std::int32_t {
    None = 0,
    Centre = 1,
    Left = 11,
    LeftFront = 12,
    LeftFrontUp = 13,
    LeftBack = 14,
    Right = 21,
    RightFront = 22,
    RightFrontUp = 23,
    RightBack = 24,
};

enum class ActorEffectType : std::int32_t { Color = 1, Ghost = 2 };

enum class ActorGhostType : std::int32_t { Entity = 1, PureColor = 2 };

enum class NodeType : std::int32_t { Use = 1, Effect = 2, UiCamera = 3 };

enum class ActorType : std::int32_t { Atk = 1, Hurt = 2 };

// SkillData's second constructor stores one of these in the show's atk_type through ToInt, so
// BigSkill is kept as 3.
enum class AtkType : std::int32_t {
    Normal = 1,
    SmallSkill = 2,
    BigSkill = 3,
    SoulSkill = 4,
    HiddenWeapon = 5,
    CampBuff = 6,
    Buff = 7,
    Liberate = 8,
    Domain = 9,
    Fetter = 10,
};

enum class SkillUsefulCampType : std::int32_t { Enemy = 1, OurCamp = 2, All = 3 };

enum class SkillTargetChoiceType : std::int32_t { Single = 1, Camp = 2, ChoiceSome = 3, Self = 4 };

enum class OtherType : std::int32_t { Result = 1, PilotDraw = 2 };

enum class MomentType : std::int32_t { Hurt = 1, Damage = 2 };

// No enumerator has the value 4, so the numbers cannot be walked as an unbroken range.
enum class SortType : std::int32_t {
    Bg = 1,
    BgEffect = 2,
    BgUp = 3,
    RolePet = 5,
    Role = 6,
    Ground = 7
};

enum class CameraColorEffectType : std::int32_t { All = 1, ExceptActor = 2, UiDown = 3 };

enum class CameraBlurEffectType : std::int32_t { Normal = 1, Gaussian = 2, Average = 3 };

enum class ResultType : std::int32_t { Normal = 1, Miss = 2, Crit = 3, Ignore = 4 };

enum class SupportType : std::int32_t { None = 0, Attack = 1, Defend = 2 };

enum class AudioType : std::int32_t { Bgm = 1, Sound = 2, Voice = 3 };

enum class BgmType : std::int32_t { Normal = 0, Enemy = 1 };

// For comparing a stored integer with the value it should hold.
template <class E>
constexpr std::int32_t ToInt(E value) {
    // CameraFocusType::Centre gives 5, for example, ready to compare with focus_type.
    return static_cast<std::int32_t>(value);
}

}  // namespace Quenmar::BattleSkill

#pragma once

// The skill show player.
//
// Show stages one skill in the show panel: it opens the panel, places the attacker's and the
// defender's figures in their slots, loads every effect, sound and video that the events name, and
// then runs a clock at the end of each frame. An event fires once the show time reaches its start;
// those due in one step fire latest first. A "hit" clip and a damage moment bring a damage or cure
// tip shortly after. The caller hears the show time through its callback, and a video stops the
// clock, and everything that has fired, until it ends.
//
//     PlaySkillShow::Instance().Show(skill, defenderId, 5, 2, false,
//                                    {this, [this](float time) { OnShowTime(time); }}, false,
//                                    true);
//
// An effect, sound or video that is missing, or failed to load, is left out (a sound or a video
// with an error), and a video that cannot play holds nothing. When the show ends, what it put on
// the stage stays there until the next Show or Clear.
//
// The show plays copies of the skill's events, so playing leaves the skill as it was. Any callback,
// the time callback and those of events included, may call Show or Clear: the old show's clock
// stops there and touches nothing of the next.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/data/base_event.h"
#include "battle/show/damage_tips.h"
#include "battle/show/show_assets.h"
#include "battle/show/show_focus.h"
#include "battle/show/skill_hero.h"
#include "core/singleton.h"
#include "engine/base/delegate.h"

namespace Quenmar {
class PlayVideo;
}

namespace Quenmar::BattleSkill {

class ActorAniEvent;
class AudioEvent;
class CameraEffectEvent;
class PlayEffectEvent;
class VideoEvent;
class SkillData;
class SkillShowPanel;
class SkillShowPanelMono;
class Panel;

class PlaySkillShow : public SingletonMono<PlaySkillShow> {
public:
    using SkillHero = BattleSkill::SkillHero;
    using FocusData = BattleSkill::FocusData;
    using FocusChangeInfo = BattleSkill::FocusChangeInfo;

    // The figures shown when the skill names none, and for every soul skill.
    static constexpr int kDefaultAttackerId = 110403;
    static constexpr int kDefaultDefenderId = 130405;

    // The tuning of the focus, which keeps it.
    static constexpr float FocusNearSize = ShowFocus::FocusNearSize;
    static constexpr float FocusNearStartX = ShowFocus::FocusNearStartX;
    static constexpr float FocusGroundSize = ShowFocus::FocusGroundSize;
    static constexpr float FocusCentreSize = ShowFocus::FocusCentreSize;
    static constexpr float FocusGroundStartX = ShowFocus::FocusGroundStartX;
    static constexpr const Engine::Vector2& FocusNearOffset = ShowFocus::FocusNearOffset;
    static constexpr const Engine::Vector2& FocusGroundOffset = ShowFocus::FocusGroundOffset;
    static constexpr const Engine::Curve& CurveFastLow = ShowFocus::CurveFastLow;
    static constexpr const Engine::Curve& FocusPosXCure = ShowFocus::FocusPosXCure;
    static constexpr const Engine::Curve& FocusPosYCure = ShowFocus::FocusPosYCure;
    static constexpr const Engine::Curve& FocusScaleCure = ShowFocus::FocusScaleCure;

    static void Describe(Engine::Fields<PlaySkillShow>&) {}

    // Replaces any show. `playAtkPos` and `playDefPos` are the slots (1 to 10) of the two figures;
    // a reversed show puts the attacker on the right. `isPauseFirst` has no effect. A skill without
    // a show, or whose figures cannot be loaded, is refused with an error, and leaves the current
    // show alone.
    void Show(std::shared_ptr<SkillData> data, int playHitId, int playAtkPos, int playDefPos,
              bool reversedPlay, Engine::Delegate<float> timeAction, bool isPauseFirst,
              bool isOpenResultEF);

    bool IsPlay(int skillId) const;

    // Freezes the clock only: sounds, effects, figures and tweens go on.
    void PausePlay();
    void ResumePlay();

    // Ends the show and removes its panel, figures, tips and assets.
    void Clear();

    // The focus that camera effects move, by a progress from 0 to 1.
    void Focus(BattleCameraFocusMode focusMode, float progress, Engine::Vector2 extraOffset);
    void ResumeFocus(float progress);

    // What the show has on its stage now.
    const std::shared_ptr<SkillShowPanel>& ShowPanel() const { return _panel; }
    const SkillHero& AtkHero() const { return _atkHero; }
    const SkillHero& DefHero() const { return _defHero; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& Tips() const { return _tips.Effects(); }
    const std::vector<FocusData>& FocusDatas() const { return _focus.Layers(); }
    const EventList& ExecuteEvents() const { return _executeEvents; }

private:
    struct Moment {
        float startTime;
    };

    void OnPanelOpened(std::uint64_t show, const std::shared_ptr<Panel>& panel);
    // The stage is set, and 0.3 s later the clock starts.
    Engine::Routine IE_PlayReady(std::uint64_t show);
    Engine::Routine IE_Play(std::uint64_t show);

    // Whether `show` has been replaced or cleared, by a callback that has just run.
    bool IsOver(std::uint64_t show) const { return show != _show || IsDestroyed(); }
    void Report(float time) const;

    void InitFocus();
    void ClearFocus() { _focus.ClearFocus(); }

    void LoadHeros();
    void LoadEffects();
    void ClearHeroes();
    void ClearEffects();

    void AddSorts() const;
    void Fire(const std::shared_ptr<BaseEvent>& event, std::vector<Moment>& resultMoment);
    void Dispatch(BaseEvent& event, std::vector<Moment>& resultMoment);
    void ExecuteActorAni(ActorAniEvent& event, const SkillShowPanelMono& stage,
                         std::vector<Moment>& resultMoment);
    void ExecuteEffect(PlayEffectEvent& event, const SkillShowPanelMono& stage);
    void ExecuteCameraEffect(CameraEffectEvent& event, const SkillShowPanelMono& stage);
    void ExecuteAudio(AudioEvent& event, const SkillShowPanelMono& stage);
    void ExecuteVideo(VideoEvent& event, const SkillShowPanelMono& stage);
    void PlayDamageTipEffect(const SkillHero& hero, bool isLeft);

    void PauseExecuteEvent();
    void ResumeExecuteEvent();

    bool IsOwnCampSkill() const;

    // The panel's stage; null before it opens, and once its view is gone.
    const SkillShowPanelMono* Stage() const;

    std::shared_ptr<SkillData> _data;
    Engine::Delegate<float> _timeAction;
    bool _isPlay = false;
    bool _isPausePlay = false;
    std::shared_ptr<SkillShowPanel> _panel;
    int _playHitId = 0;
    int _playAtkPos = 0;
    int _playDefPos = 0;
    bool _reversedPlay = false;
    bool _isOpenResultEf = false;
    EventList _executeEvents;
    float _gameSpeed = 1;
    SkillHero _atkHero, _defHero;
    DamageTips _tips;
    ShowAssets _assets;
    ShowFocus _focus;
    Engine::Ref<Quenmar::PlayVideo> _videoPlayer;  // of the video that holds the clock

    // The figure templates, loaded when the show is asked for, so that a missing one refuses it.
    std::shared_ptr<Engine::Template> _atkTemplate, _defTemplate;

    // Counts the shows begun and cleared, so that a callback of an old one knows it is over.
    std::uint64_t _show = 0;
};

}  // namespace Quenmar::BattleSkill

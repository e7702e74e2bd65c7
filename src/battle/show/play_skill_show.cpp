/*
 * Plays the timed events of a skill on a panel with an attacker and a defender. Show loads both
 * figures and opens the panel; OnPanelOpened then starts a routine that places the figures and
 * loads the effects, and after a short wait a second routine runs the clock, fires the events as
 * they come due and reports the time. A new show and a Clear both raise _show, and routines and
 * callbacks pass the number they began with to IsOver, so that late ones stop. The clock is held
 * by _isPausePlay, and by a _gameSpeed of 0 during a video.
 */
#include "battle/show/play_skill_show.h"

#include <algorithm>

#include "battle/data/actor_ani_event.h"
#include "battle/data/audio_event.h"
#include "battle/data/camera_effect_event.h"
#include "battle/data/moment_event.h"
#include "battle/data/play_effect_event.h"
#include "battle/data/skill_data.h"
#include "battle/data/video_event.h"
#include "battle/panel/skill_show_panel.h"
#include "battle/panel/ui_manager.h"
#include "battle/playback/tools.h"
#include "core/tools/scene_tools.h"
#include "engine/base/log.h"
#include "engine/media/audio/audio_source.h"
#include "startup/screens/play_video.h"

namespace Quenmar::BattleSkill {

using namespace Engine;

namespace {

constexpr float kReadySeconds = 0.3f;    // between placing the figures and starting the clock
constexpr float kHitMomentDelay = 0.1f;  // from a "hit" clip to its tip
constexpr const char* kHitClip = "hit";
constexpr const char* kBuffSuffix = "_buff";

// The sort offsets of the figures: the attacker is drawn over the defender.
constexpr int kDefenderSortOffset = 6;
constexpr int kAttackerSortOffset = 7;

// Where slot offsets are measured from, in the figure's parent.
constexpr Vector2 kSlotOrigin{-168, -316};

constexpr int kHeroIdFloor = 10000;  // an attacker id at most this shows the default figure

constexpr Vector3 kMirrored{-1, 1, 1};
constexpr Vector3 kUnmirrored{1, 1, 1};

Ref<Transform> TransformOf(const Ref<SceneObject>& object) {
    return object ? Ref<Transform>(object->GetTransform()) : nullptr;
}

Ref<Transform> ParentOf(const Ref<Transform>& transform) {
    const SceneObject* parent = transform ? transform->Owner().Parent() : nullptr;
    return parent ? Ref<Transform>(parent->GetTransform()) : nullptr;
}

Ref<RectTransform> FirstOf(const std::vector<Ref<RectTransform>>& nodes) {
    return nodes.empty() ? nullptr : nodes.front();
}

struct FigureIds {
    int atk;
    int def;
};

// A soul skill always shows the default figures.
FigureIds FiguresOf(const SkillData& data, int playHitId) {
    const bool isSoulSkill = data.movementData->atk_type == static_cast<int>(AtkType::SoulSkill);
    return {data.actorId > kHeroIdFloor && !isSoulSkill ? data.actorId
                                                        : PlaySkillShow::kDefaultAttackerId,
            playHitId > 0 && !isSoulSkill ? playHitId : PlaySkillShow::kDefaultDefenderId};
}

Ref<SceneObject> InstanceHeroObj(const Template& figure) {
    return Instantiate(figure);
}

std::shared_ptr<Template> LoadFigure(int heroId) {
    const std::string path = Tools::GetHeroPrefabPath(heroId);
    auto figure = AssetCast<Template>(Tools::LoadEditorAsset(path));
    // LoadEditorAsset says nothing about a path that is not listed, so the failure is logged here
    // with the hero it concerns.
    if (!figure) Log::Error("The figure {} cannot be loaded from {}.", heroId, path);
    return figure;
}

}  // namespace

// The data is checked and the figures are loaded first, so a show that fails there leaves the one
// now playing alone. The rest waits for the panel: OnPanelOpened goes on from there.
void PlaySkillShow::Show(std::shared_ptr<SkillData> data, int playHitId, int playAtkPos,
                         int playDefPos, bool reversedPlay, Delegate<float> timeAction,
                         bool /*isPauseFirst*/, bool isOpenResultEF) {
    if (!data) return;
    if (!data->movementData) {
        Log::Error("The skill {} has no show to play.", data->id);
        return;
    }
    const FigureIds figures = FiguresOf(*data, playHitId);
    auto atkTemplate = LoadFigure(figures.atk);
    auto defTemplate = atkTemplate ? LoadFigure(figures.def) : nullptr;
    if (!defTemplate) return;

    // Clear resets the members, so it must run before the new values are stored below.
    if (_data || _isPlay) Clear();
    _data = std::move(data);
    _timeAction = std::move(timeAction);
    _playHitId = playHitId;
    _playAtkPos = playAtkPos;
    _playDefPos = playDefPos;
    _reversedPlay = reversedPlay;
    _isOpenResultEf = isOpenResultEF;
    _atkTemplate = std::move(atkTemplate);
    _defTemplate = std::move(defTemplate);

    // The callback carries this number, so a panel that arrives after another Show or a Clear is
    // ignored.
    const std::uint64_t show = ++_show;
    UIManager& manager = UIManager::Instance();
    manager.Init();
    manager.OpenView(
        UIType::SkillShow,
        {this, [this, show](const std::shared_ptr<Panel>& panel) { OnPanelOpened(show, panel); }},
        {}, {_data});
}

void PlaySkillShow::OnPanelOpened(std::uint64_t show, const std::shared_ptr<Panel>& panel) {
    if (IsOver(show)) return;
    // Null for a panel of another class; Stage() is then null too and the show is given up.
    _panel = std::dynamic_pointer_cast<SkillShowPanel>(panel);
    if (!Stage()) {
        Log::Error("The skill show panel has no stage; the skill {} is not shown.", _data->id);
        return Clear();
    }
    if (const auto& sorter = Stage()->heroSortCom) sorter->_nodeSorts.clear();
    _isPlay = true;
    _isPausePlay = false;
    StartRoutine(IE_PlayReady(show));
}

// False until the panel is open, and again once the clock has reached the total time, though _data
// stays until Clear.
bool PlaySkillShow::IsPlay(int skillId) const {
    return _isPlay && _data && _data->id == skillId;
}

// Holds the clock in IE_Play, so no further event fires. Clips, tweens and sounds that have
// started are not touched here; PauseExecuteEvent does that for a video.
void PlaySkillShow::PausePlay() {
    if (_isPlay && !_isPausePlay) _isPausePlay = true;
}

void PlaySkillShow::ResumePlay() {
    if (_isPlay && _isPausePlay) _isPausePlay = false;
}

void PlaySkillShow::Clear() {
    // First, so that callbacks set off by the clean-up already find their show over.
    ++_show;
    StopAllRoutines();
    UIManager::Instance().Clear();
    ClearFocus();
    ClearHeroes();
    ClearEffects();
    // After the clean-up, which may still look at the panel.
    _panel = nullptr;
    _data = nullptr;
    _timeAction = nullptr;
    _atkTemplate = nullptr;
    _defTemplate = nullptr;
    _executeEvents.clear();
    _videoPlayer = nullptr;
    _isPlay = false;
    _isPausePlay = false;
}

void PlaySkillShow::Report(float time) const {
    _timeAction(time);
}

Routine PlaySkillShow::IE_PlayReady(std::uint64_t show) {
    Report(0);
    // Report runs the caller's code, which may clear the show or start another, so this is checked
    // before the stage and the data are used.
    if (IsOver(show)) co_return;
    InitFocus();
    LoadHeros();
    LoadEffects();
    if (IsOver(show)) co_return;
    co_yield Wait::Seconds(kReadySeconds);
    // Inside this step, as if the clock had waited for it.
    StartRoutine(IE_Play(show));
}

Routine PlaySkillShow::IE_Play(std::uint64_t show) {
    for (int report = 0; report < 2; ++report) {
        Report(0);
        if (IsOver(show)) co_return;
    }

    // Copies, so that the events' playback state never reaches the skill.
    EventList dealEvents;
    for (const auto& event : _data->movementData->events) dealEvents.push_back(event->Clone());
    if (dealEvents.size() > 1) {
        std::ranges::sort(dealEvents, {}, [](const auto& event) { return event->startTime; });
    }
    bool firstDo = true;
    float duration = -1;
    const float totalTime = _data->movementData->totalTime;
    std::vector<Moment> resultMoment;
    // A show cleared during a video leaves this at 0.
    _gameSpeed = 1;
    _executeEvents.clear();

    while (true) {
        // The first pass only sets the clock to 0 and waits, so the time of the frame in which the
        // routine started is not counted.
        if (duration < 0) {
            duration = 0;
            co_yield Wait::EndOfFrame();
            continue;
        }
        // A video destroyed or switched off as it plays would never report its end.
        if (_gameSpeed <= 0 && !(_videoPlayer && _videoPlayer->IsActiveAndEnabled())) {
            ResumeExecuteEvent();
        }
        if (_isPausePlay || _gameSpeed <= 0) {
            co_yield Wait::EndOfFrame();
            continue;
        }
        duration += Time::DeltaTime() * _gameSpeed;

        // From the back, so that erasing does not shift the entries still to be looked at. With
        // start times 0.1, 0.2 and 0.9 and the clock at 0.25, the event at 0.2 fires first, then
        // the one at 0.1, and the last one waits.
        for (auto index = static_cast<std::ptrdiff_t>(dealEvents.size()) - 1; index >= 0; --index) {
            if (duration < dealEvents[index]->startTime) continue;
            const std::shared_ptr<BaseEvent> event = dealEvents[index];
            // Removed before it fires, so it cannot fire twice; `event` keeps it alive meanwhile.
            dealEvents.erase(dealEvents.begin() + index);
            if (std::exchange(firstDo, false)) AddSorts();
            Fire(event, resultMoment);
            if (IsOver(show)) co_return;
        }

        // After the events, so that a moment added in this frame can already show its tip in it.
        for (auto index = static_cast<std::ptrdiff_t>(resultMoment.size()) - 1; index >= 0;
             --index) {
            if (duration < resultMoment[index].startTime) continue;
            resultMoment.erase(resultMoment.begin() + index);
            if (!_isOpenResultEf) continue;
            const bool ownCamp = IsOwnCampSkill();
            // In a normal show a skill on the own camp tips the attacker on the left, and any
            // other the defender on the right; a reversed show swaps the sides.
            PlayDamageTipEffect(ownCamp ? _atkHero : _defHero, _reversedPlay != ownCamp);
            if (IsOver(show)) co_return;
        }

        // Capped, so that the last report is exactly the total time even if the frame ran past it.
        Report(std::min(duration, totalTime));
        if (IsOver(show)) co_return;
        if (duration >= totalTime) {
            // The figures and the panel stay as they are until Clear or the next Show.
            _isPlay = false;
            co_return;
        }
        co_yield Wait::EndOfFrame();
    }
}

void PlaySkillShow::InitFocus() {
    _focus.Forget();
    const SkillShowPanelMono* stage = Stage();
    if (!stage) return;
    _focus.AddLayer(stage->MapRectTransform4, kFocusNearLevel);
    for (const auto& layer : {stage->MapRectTransform3, stage->MapRectTransform2,
                              stage->HeroesRectTransform, stage->HeroPosNodeRectTransform}) {
        _focus.AddLayer(layer, kFocusGroundLevel);
    }
}

void PlaySkillShow::Focus(BattleCameraFocusMode focusMode, float progress, Vector2 extraOffset) {
    _focus.Focus(focusMode, progress, extraOffset);
}

void PlaySkillShow::ResumeFocus(float progress) {
    _focus.ResumeFocus(progress);
}

void PlaySkillShow::LoadHeros() {
    ClearHeroes();
    const SkillShowPanelMono* stage = Stage();
    if (!stage) return;
    const Ref<RectTransform> left = FirstOf(stage->leftHeroNodes);
    const Ref<RectTransform> right = FirstOf(stage->rightHeroNodes);

    const auto place = [](SkillHero& hero, const Template& figure, int heroId,
                          const Ref<RectTransform>& parent, int slot) {
        if (!parent) return;
        const Ref<SceneObject> go = InstanceHeroObj(figure);
        hero.AfterCreated(go, heroId);
        // The figure's own components may have destroyed it, or the stage.
        if (!go || !parent) return;
        Quenmar::Tools::AddChild(parent->Owner(), *go);
        // Slot 2 is the middle of the front column with offset (0, 0), so it stands at (-168,
        // -316). A slot outside 1 to 10 lands there too.
        const Vector2 local =
            kSlotOrigin + Vector2(Tools::GetHeroPosX(slot), Tools::GetHeroPosY(slot));
        go->GetTransform().SetLocalPosition({local, 0});
        // Read after the local position is set. This is the world place to which a Back move
        // returns.
        hero.StartPos = go->GetTransform().Position();
    };
    // Worked out as in Show, from the same data, so the ids match the templates loaded there.
    const FigureIds figures = FiguresOf(*_data, _playHitId);
    place(_atkHero, *_atkTemplate, figures.atk, _reversedPlay ? right : left, _playAtkPos);
    place(_defHero, *_defTemplate, figures.def, _reversedPlay ? left : right, _playDefPos);
}

void PlaySkillShow::ClearHeroes() {
    _atkHero.Dispose();
    _defHero.Dispose();
}

void PlaySkillShow::LoadEffects() {
    ClearEffects();
    _assets.Load(*_data, _reversedPlay);
}

void PlaySkillShow::ClearEffects() {
    // There may be no stage any more; the tips are then still destroyed, and only the template is
    // left alone.
    const SkillShowPanelMono* stage = Stage();
    _tips.Clear(stage ? stage->damageTipTempRectTransform : nullptr);
    _assets.Clear();
}

void PlaySkillShow::AddSorts() const {
    _panel->AddSort(kDefenderSortOffset, TransformOf(_defHero.GO), true);
    _panel->AddSort(kAttackerSortOffset, TransformOf(_atkHero.GO), true);
}

// The event joins _executeEvents only after it has run. A video event pauses that list as it runs,
// and so does not pause itself.
void PlaySkillShow::Fire(const std::shared_ptr<BaseEvent>& event,
                         std::vector<Moment>& resultMoment) {
    // A fault of one event is logged, and the show goes on.
    const std::uint64_t show = _show;
    Log::Guard([&] { Dispatch(*event, resultMoment); });
    // An event that ended its show belongs to no show.
    if (!IsOver(show)) _executeEvents.push_back(event);
}

// The type number chooses the handler, but it may not fit the event's class; the cast checks that,
// and on a mismatch the event's own Execute runs instead.
void PlaySkillShow::Dispatch(BaseEvent& event, std::vector<Moment>& resultMoment) {
    // Game code may have destroyed the panel's view; then the events that play on it play nothing.
    const SkillShowPanelMono* stage = Stage();
    switch (static_cast<EventType>(event.type)) {
        case EventType::ActorAni:
            if (auto* actorAni = dynamic_cast<ActorAniEvent*>(&event)) {
                if (stage) ExecuteActorAni(*actorAni, *stage, resultMoment);
                return;
            }
            break;
        case EventType::PlayEffect:
            if (auto* effect = dynamic_cast<PlayEffectEvent*>(&event)) {
                if (stage) ExecuteEffect(*effect, *stage);
                return;
            }
            break;
        case EventType::CameraEffect:
            if (auto* camera = dynamic_cast<CameraEffectEvent*>(&event)) {
                if (stage) ExecuteCameraEffect(*camera, *stage);
                return;
            }
            break;
        case EventType::Audio:
            if (auto* audio = dynamic_cast<AudioEvent*>(&event)) {
                if (stage) ExecuteAudio(*audio, *stage);
                return;
            }
            break;
        case EventType::Video:
            if (auto* video = dynamic_cast<VideoEvent*>(&event)) {
                if (stage) ExecuteVideo(*video, *stage);
                return;
            }
            break;
        case EventType::Moment:
            if (const auto* moment = dynamic_cast<const MomentEvent*>(&event);
                moment &&
                (!moment->choice || moment->mType == static_cast<int>(MomentType::Damage))) {
                resultMoment.push_back({moment->startTime});
            }
            break;
        default: break;
    }
    event.Execute();
}

void PlaySkillShow::ExecuteActorAni(ActorAniEvent& event, const SkillShowPanelMono& stage,
                                    std::vector<Moment>& resultMoment) {
    const SkillHero& hero =
        event.actorType == static_cast<int>(ActorType::Atk) ? _atkHero : _defHero;
    if (!hero.GO) return;
    event.Execute(_atkHero.GO, _atkHero.FigureGraphic, _atkHero.StartPos, _defHero.GO,
                  _defHero.FigureGraphic, _defHero.StartPos, stage.centrePosRectTransform,
                  _reversedPlay, {});
    // A hit clip brings its own tip: one that starts at 0.5 shows it from 0.6 on.
    if (event.clipName == kHitClip) resultMoment.push_back({event.startTime + kHitMomentDelay});
}

// Chooses the figure or layer the effect belongs to, makes the effect inside a wrapper node of its
// own, and hands both to the event, which mounts the wrapper and moves the effect.
void PlaySkillShow::ExecuteEffect(PlayEffectEvent& event, const SkillShowPanelMono& stage) {
    bool mirrorParticles =
        _reversedPlay && event.reversedType != static_cast<int>(EffectReversedType::None);
    bool mirrorScale = false;
    Ref<Transform> target;
    Ref<Transform> followParent;
    const char* defaultNode = nullptr;
    switch (static_cast<NodeType>(event.nodeType)) {
        case NodeType::UiCamera:
            target = stage.frontShowSkillLayer;
            mirrorScale = mirrorParticles;
            break;
        case NodeType::Effect:
            target = TransformOf(IsOwnCampSkill() ? _atkHero.GO : _defHero.GO);
            defaultNode = "ef_2";
            mirrorScale = true;
            mirrorParticles = _reversedPlay;
            break;
        case NodeType::Use:
            target = TransformOf(_atkHero.GO);
            defaultNode = "root";
            break;
        default: return;
    }
    if (!target || !stage.heroSortCom) return;
    // A moving effect hangs on the figure's parent, so that it starts at the figure but is not
    // carried along with it. The camera layer has no default node and is left out.
    if (defaultNode && event.moveOrbitType != static_cast<int>(EffectMoveOrbitType::None)) {
        followParent = ParentOf(target);
    }

    const std::string& name = event.PlayedEffectName(_reversedPlay);
    if (event.nodeType == static_cast<int>(NodeType::Use) && name.ends_with(kBuffSuffix)) {
        mirrorParticles = _reversedPlay;
    }
    // The copy's own components run as it is made, and may end the show.
    const std::uint64_t show = _show;
    const Ref<SceneObject> effect = _assets.CreateEffect(name);
    if (!effect || IsOver(show)) return;
    const Ref<SceneObject> wrapper = SceneObject::Create("node_" + name);
    Quenmar::Tools::AddChild(stage.heroSortCom->Owner(), *wrapper);
    Quenmar::Tools::AddChild(*wrapper, *effect);
    // Set on the effect and not on the wrapper: the event makes the wrapper's x scale positive as
    // it mounts it, and a mirroring there would be lost.
    effect->GetTransform().SetLocalScale(mirrorScale ? kMirrored : kUnmirrored);
    if (mirrorParticles) Quenmar::Tools::ReversedStretchBillParticle(effect->GetTransform());

    Ref<Transform> mount = target;
    // The event's node name goes first, then the default of the node type. Without a name, or if
    // the node is not found, the target itself is the mount.
    if (const std::string_view node = event.nodeName.empty() ? (defaultNode ? defaultNode : "")
                                                             : std::string_view(event.nodeName);
        !node.empty()) {
        if (const Ref<Transform> found = Quenmar::Tools::GetNode(target, node)) mount = found;
    }
    event.Execute(mount, followParent, wrapper, effect, TransformOf(_defHero.GO),
                  stage.centrePosRectTransform, _reversedPlay, {});
}

void PlaySkillShow::ExecuteCameraEffect(CameraEffectEvent& event, const SkillShowPanelMono& stage) {
    const std::uint64_t show = _show;
    const Ref<SceneObject> mask = stage.atkMaskRectTransform
                                      ? Ref<SceneObject>(stage.atkMaskRectTransform->Owner())
                                      : nullptr;
    // The actions are also called by tweens after this returns, perhaps when another show has
    // begun, so each checks the number it was made with.
    event.Execute(_reversedPlay, IsOwnCampSkill(), _playAtkPos, _playDefPos, mask,
                  stage.battleCamera,
                  {this,
                   [this, show](BattleCameraFocusMode mode, float progress, Vector2 offset) {
                       if (!IsOver(show)) Focus(mode, progress, offset);
                   }},
                  {this, [this, show](float progress) {
                       if (!IsOver(show)) ResumeFocus(progress);
                   }});
}

void PlaySkillShow::ExecuteAudio(AudioEvent& event, const SkillShowPanelMono& stage) {
    const auto clip = _assets.CreateAudioClip(event.audioName);
    if (!clip) Log::Error("audioClip Null: {}", event.audioName);
    const Ref<Camera>& camera = stage.battleCamera;
    if (!camera) return;
    // The sounds of a show share one source on the camera, so the pitch set by one event's Pause
    // or Resume holds for the others too.
    Ref<AudioSource> source = camera->GetComponent<AudioSource>();
    if (!source) source = camera->Owner().AddComponent<AudioSource>();
    source->loop = false;
    source->PlayOneShot(clip);
    event.Execute(source);
}

void PlaySkillShow::ExecuteVideo(VideoEvent& event, const SkillShowPanelMono& stage) {
    const auto clip = _assets.CreateVideoClip(event.videoName);
    const Ref<RawImage>& image = stage.videoRawImage;
    // Nothing would ever report the end of a video that cannot play, so the show goes on.
    if (!clip) return Log::Error("videoClip Null: {}", event.videoName);
    if (!image) return;
    Ref<Quenmar::PlayVideo> player = image->GetComponent<Quenmar::PlayVideo>();
    if (!player) player = image->Owner().AddComponent<Quenmar::PlayVideo>();

    // Before Play, so that a report from the player finds the speed already at 0; resume does
    // nothing otherwise.
    PauseExecuteEvent();
    _videoPlayer = player;
    const std::uint64_t show = _show;
    // A report may come late, after another show has begun or after the clock loop has resumed by
    // itself, and must do nothing then.
    const Delegate<> resume = {this, [this, show] {
                                   if (!IsOver(show) && _gameSpeed <= 0) ResumeExecuteEvent();
                               }};
    player->isLoop = false;
    player->isFreeAlphaZero = true;
    player->rawImage = image;
    player->OnPlayOver = resume;
    player->OnLoadError = resume;
    player->Play(clip, 1);
}

void PlaySkillShow::PauseExecuteEvent() {
    _gameSpeed = 0;
    _atkHero.SetTimeScale(0);
    _defHero.SetTimeScale(0);
    // Goes over a copy, so that a call that changes the list does not upset the loop.
    for (const auto& event : EventList(_executeEvents)) event->Pause();
}

// Also reaches events that have long ended and the video event itself, so an event's Resume must
// cope with having nothing left to play.
void PlaySkillShow::ResumeExecuteEvent() {
    _gameSpeed = 1;
    _atkHero.SetTimeScale(1);
    _defHero.SetTimeScale(1);
    for (const auto& event : EventList(_executeEvents)) event->Resume();
}

void PlaySkillShow::PlayDamageTipEffect(const SkillHero& hero, bool isLeft) {
    const SkillShowPanelMono* stage = Stage();
    if (!hero.GO || !stage) return;
    _tips.Show(stage->damageTipTempRectTransform, *hero.GO, isLeft, IsOwnCampSkill());
}

bool PlaySkillShow::IsOwnCampSkill() const {
    return _data->movementData->skillUsefulCamp_type ==
           static_cast<int>(SkillUsefulCampType::OurCamp);
}

// Asked anew by each method that needs it, because the view can be destroyed while the panel
// object is still held.
const SkillShowPanelMono* PlaySkillShow::Stage() const {
    return _panel ? _panel->Mono().Get() : nullptr;
}

}  // namespace Quenmar::BattleSkill

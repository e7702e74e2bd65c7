/*
 * Pins the short texts with which events and skills describe themselves. A helper makes an event,
 * lets a lambda set the fields under test and returns its mark, so one table can pair each setup
 * with the exact text expected. Fields that the lambda leaves alone keep their initial values and
 * can still shape the text. The second test covers names, which follow the mark for some classes
 * and differ from it for others.
 */
#include <functional>

#include <gmock/gmock.h>

#include "battle/data/actor_ani_event.h"
#include "battle/data/actor_effect_event.h"
#include "battle/data/audio_event.h"
#include "battle/data/camera_ani_event.h"
#include "battle/data/camera_effect_event.h"
#include "battle/data/enable_event.h"
#include "battle/data/moment_event.h"
#include "battle/data/other_event.h"
#include "battle/data/play_effect_event.h"
#include "battle/data/skill_data.h"
#include "battle/data/transform_event.h"
#include "battle/data/video_event.h"

namespace {

using namespace Quenmar::BattleSkill;

// The caption of an event of this class after `set`.
template <class Event>
std::string Mark(const std::function<void(Event&)>& set = {}) {
    // Made directly and not through NewEvent, so the fields hold the initial values of the class.
    Event event;
    // An empty std::function tests as false, which lets a call without an argument give the mark
    // of an untouched event.
    if (set) set(event);
    return event.GetMark();
}

TEST(Captions, SayWhatEachEventDoes) {
    // Codes without a text are dropped, not reported: move target 10 adds a part to the actor's
    // mark, 11 leaves just "(攻)". The parts are independent, so node type 4 adds nothing while its
    // move part stays, as in "((-移-相对目标))". An effect path is cut to what follows its last slash,
    // so "a/b/fire" shows as "fire".
    const std::pair<std::string, std::string> cases[] = {
        {Mark<ActorAniEvent>([](auto& e) { e.clipName = "atk"; }), "(攻)atk"},
        {Mark<ActorAniEvent>([](auto& e) { e.actorType = 2, e.moveTargetType = 1; }),
         "(防-移-目标)"},
        {Mark<ActorAniEvent>([](auto& e) { e.moveTargetType = 10, e.clipName = "x"; }),
         "(攻-移-最前目标中)x"},
        {Mark<ActorAniEvent>([](auto& e) { e.moveTargetType = 11; }), "(攻)"},
        {Mark<PlayEffectEvent>([](auto& e) { e.effectName = "a/b/fire"; }), "((攻))fire"},
        {Mark<PlayEffectEvent>([](auto& e) { e.nodeType = 3, e.moveOrbitType = 8; }),
         "((UI-瞄准移-目标))"},
        {Mark<PlayEffectEvent>([](auto& e) { e.nodeType = 4, e.moveOrbitType = 2; }),
         "((-移-相对目标))"},
        {Mark<PlayEffectEvent>([](auto& e) { e.nodeType = 2, e.moveOrbitType = 5; }), "((防))"},
        {Mark<TransformEvent>([](auto& e) { e.nodeType = 3; }), "UI"},
        {Mark<TransformEvent>([](auto& e) { e.nodeType = 0; }), ""},
        {Mark<CameraEffectEvent>(), "遮罩"},
        {Mark<CameraEffectEvent>([](auto& e) { e.eType = 2, e.shake_mode = 3; }), "震动(旋转)"},
        {Mark<CameraEffectEvent>([](auto& e) { e.eType = 2, e.shake_mode = 4; }), "震动"},
        {Mark<CameraEffectEvent>([](auto& e) { e.eType = 3; }), "聚焦(禁用)"},
        {Mark<CameraEffectEvent>([](auto& e) { e.eType = 3, e.focus_type = 5; }), "聚焦(中间)"},
        {Mark<CameraEffectEvent>([](auto& e) { e.eType = 3, e.focus_type = 6; }), "聚焦"},
        {Mark<CameraEffectEvent>([](auto& e) { e.eType = 4; }), "恢复聚焦"},
        {Mark<CameraEffectEvent>([](auto& e) { e.eType = 5; }), "无"},
        {Mark<ActorEffectEvent>([](auto& e) { e.eType = 2; }), "残影"},
        {Mark<ActorEffectEvent>([](auto& e) { e.eType = 3; }), "变色"},
        {Mark<AudioEvent>(), "音效"},
        {Mark<AudioEvent>([](auto& e) { e.audioName = "boom"; }), "音效(boom)"},
        {Mark<VideoEvent>([](auto& e) { e.videoName = "intro"; }), "视频(intro)"},
        {Mark<CameraAniEvent>([](auto& e) { e.clipName = "pan"; }), "pan"},
        {Mark<EnableEvent>([](auto& e) { e.nodeName = "wing", e.enable = true; }), "wing【显示】"},
        {Mark<EnableEvent>([](auto& e) { e.nodeName = "{0}"; }), "{0}【隐藏】"},
        {Mark<MomentEvent>([](auto& e) { e.mType = 2; }), "算"},
        {Mark<MomentEvent>([](auto& e) { e.choice = true; }), "受击"},
        {Mark<MomentEvent>(), "受击(算)"},
        {Mark<MomentEvent>([](auto& e) { e.mType = 3; }), "无"},
        {Mark<OtherEvent>(), "结算"},
        {Mark<OtherEvent>([](auto& e) { e.oType = 2; }), "立绘"},
        {Mark<OtherEvent>([](auto& e) { e.oType = 3; }), ""},
    };
    // EXPECT lets the remaining rows run after a mismatch.
    for (const auto& [mark, expected] : cases) EXPECT_EQ(mark, expected);
}

TEST(Captions, NamesAreTheCaptionsButForTheEnableEventAndTheBase) {
    AudioEvent sound;
    sound.audioName = "boom";
    EXPECT_EQ(sound.Name(), "音效(boom)");
    EnableEvent enable;
    enable.nodeName = "wing";
    // The name leaves out the shown or hidden suffix that the mark of the same event carries.
    EXPECT_EQ(enable.Name(), "wing");
    EXPECT_EQ(BaseEvent::NewEvent(32, 0)->Name(), "对话");

    const auto event = BaseEvent::NewEvent(0, 1.5f);
    // The qualified calls reach the base class's own versions whatever the class of the event: the
    // mark is the start time as text, the name is empty.
    EXPECT_EQ(event->BaseEvent::GetMark(), "1.5");
    EXPECT_EQ(event->BaseEvent::Name(), "");

    SkillData skill(1);
    skill.name = "Flame";
    EXPECT_EQ(skill.GetMark(), "Flame");
}

}  // namespace

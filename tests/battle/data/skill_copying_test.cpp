/*
 * Checks copying and comparing at three levels: curves, events, and whole skills with their show.
 * Most tests clone or build two objects, change one detail and expect the comparison to notice it,
 * so Clone and IsSame are tested against each other. Lists of events and of keys count as equal in
 * any order, provided that each element finds a partner of its own. Clones must share no mutable
 * parts with their source, which is tested by editing one side and looking at the other.
 */
#include <gmock/gmock.h>

#include "battle/data/actor_ani_event.h"
#include "battle/data/audio_event.h"
#include "battle/data/camera_ani_event.h"
#include "battle/data/dialog_event.h"
#include "battle/data/filled_events.h"
#include "battle/data/play_effect_event.h"
#include "battle/data/skill_data.h"
#include "battle/data/skill_enums.h"

namespace {

using namespace Quenmar::BattleSkill;

// Goes through NewEvent so that the event carries type 31; a directly made AudioEvent would carry
// 1.
std::shared_ptr<AudioEvent> Sound(std::string name, float startTime = 0) {
    auto sound = std::dynamic_pointer_cast<AudioEvent>(BaseEvent::NewEvent(31, startTime));
    sound->audioName = std::move(name);
    return sound;
}

std::unique_ptr<BAEvent_AniCure> Cure(std::initializer_list<BAEvent_KeyFrame> keys) {
    auto cure = std::make_unique<BAEvent_AniCure>();
    cure->keyframes = keys;
    return cure;
}

TEST(SkillCopying, AnEventsCloneIsOfItsClassWithAllItsValues) {
    for (const auto& event : Testing::FilledEvents()) {
        const auto clone = event->Clone();
        // On a reference to a polymorphic object typeid gives the class of the object itself; on
        // the pointers it would tell only their declared type.
        const BaseEvent &original = *event, &copy = *clone;
        ASSERT_EQ(typeid(copy), typeid(original)) << event->type;
        EXPECT_EQ(clone->type, event->type);
        EXPECT_EQ(clone->startTime, event->startTime);
        EXPECT_TRUE(clone->IsSame(event.get())) << event->type;

        // Every field takes part in the comparison.
        for (std::size_t index = 0; index < event->StoredFields().fields.size(); ++index) {
            // A fresh clone for each index keeps the difference to a single field, so a field that
            // the comparison ignores is reported by name. A bool is flipped whatever the seed.
            const auto changed = event->Clone();
            Testing::Fill(*changed, index, 1000);
            EXPECT_FALSE(changed->IsSame(event.get()))
                << event->type << " " << event->StoredFields().fields[index].name;
        }
    }
    // Code 7 has no class of its own and falls back to ActorAniEvent; the clone must keep both
    // that class and the code.
    const auto unknown = BaseEvent::NewEvent(7, 0)->Clone();
    EXPECT_EQ(unknown->type, 7);
    EXPECT_TRUE(dynamic_cast<ActorAniEvent*>(unknown.get()));
}

TEST(SkillCopying, ADirectlyMadeEventClonesToItsOwnClass) {
    const AudioEvent sound;
    ASSERT_EQ(sound.type, 1);
    // The class has to come from the object, not from its code, because this event holds 1 and not
    // the 31 from which NewEvent makes an AudioEvent.
    const auto clone = sound.Clone();
    EXPECT_TRUE(dynamic_cast<AudioEvent*>(clone.get()));
    EXPECT_EQ(clone->type, 1);

    const CameraTargetAniEvent camera;
    EXPECT_TRUE(dynamic_cast<CameraTargetAniEvent*>(camera.Clone().get()));
}

TEST(SkillCopying, CloneCopiesDeeplyButStartsTheExtraTypeOver) {
    auto effect = std::dynamic_pointer_cast<PlayEffectEvent>(BaseEvent::NewEvent(21, 0.5f));
    effect->effectName = "a/b";
    effect->curePosX = Cure({{.time = 0}, {.time = 1, .value = 2}});
    effect->extraType = 2;

    const auto clone = std::dynamic_pointer_cast<PlayEffectEvent>(effect->Clone());
    EXPECT_EQ(clone->effectName, "a/b");
    EXPECT_EQ(clone->curePosY, nullptr);
    ASSERT_TRUE(clone->curePosX);
    EXPECT_NE(clone->curePosX.get(), effect->curePosX.get());
    EXPECT_TRUE(BAEvent_AniCure::IsSame(clone->curePosX.get(), effect->curePosX.get()));
    // The extra type is not copied but does count in the comparison, so the clone differs from its
    // source until the source is set back to 1 as well.
    EXPECT_EQ(clone->extraType, 1);
    EXPECT_FALSE(clone->IsSame(effect.get()));

    effect->extraType = 1;
    EXPECT_TRUE(clone->IsSame(effect.get()));
    // Editing the clone's key to 3 must leave the source's key at 2, which a shared curve would
    // not.
    clone->curePosX->keyframes[1].value = 3;
    EXPECT_EQ(effect->curePosX->keyframes[1].value, 2);
    EXPECT_FALSE(clone->IsSame(effect.get()));
}

TEST(SkillCopying, EventsAreTheSameOnlyWithTheSameClassAndValues) {
    const auto sound = Sound("hit");
    EXPECT_FALSE(sound->IsSame(nullptr));
    EXPECT_TRUE(sound->IsSame(Sound("hit").get()));
    // Start times are compared with a tolerance: a gap of 1e-7 still counts as equal, 1e-5 does
    // not.
    EXPECT_TRUE(sound->IsSame(Sound("hit", 1e-7f).get()));
    EXPECT_FALSE(sound->IsSame(Sound("hit", 1e-5f).get()));
    EXPECT_FALSE(sound->IsSame(Sound("Hit").get()));

    // Same code and time, other classes.
    const CameraAniEvent camera;
    const CameraTargetAniEvent target;
    EXPECT_FALSE(camera.IsSame(&target));
    const auto dialog = BaseEvent::NewEvent(32, 0);
    // Giving the dialog the sound's code leaves the class to tell them apart. Both directions are
    // checked, since each object runs its own comparison.
    dialog->type = 31;
    EXPECT_FALSE(sound->IsSame(dialog.get()));
    EXPECT_FALSE(dialog->IsSame(sound.get()));
}

TEST(SkillCopying, ShowsCompareTheirEventsInAnyOrderEachOnce) {
    const auto show = [](std::initializer_list<const char*> names) {
        auto data = std::make_unique<SkillMovementData>();
        for (const char* name : names) data->events.push_back(Sound(name));
        return data;
    };
    const auto same = [&](std::initializer_list<const char*> a,
                          std::initializer_list<const char*> b) {
        return show(a)->IsSame(show(b).get());
    };
    EXPECT_TRUE(same({"a", "b"}, {"b", "a"}));
    // Counting partners matters here. A plain lookup would find both events of {"a", "a"} in {"a",
    // "b"} and call the lists equal, so both orders of the arguments are tried.
    EXPECT_FALSE(same({"a", "b"}, {"a", "a"}));
    EXPECT_FALSE(same({"a", "a"}, {"a", "b"}));
    EXPECT_FALSE(same({"a"}, {"a", "a"}));
    EXPECT_FALSE(show({"a"})->IsSame(nullptr));

    const auto longer = show({"a"});
    longer->totalTime = 1;
    EXPECT_FALSE(longer->IsSame(show({"a"}).get()));
}

TEST(SkillCopying, CurvesCompareTheirKeysInAnyOrderEachOnce) {
    // The keys b and c share their time, so a comparison by time alone would not tell them apart.
    const BAEvent_KeyFrame a{.time = 0}, b{.time = 1, .value = 1}, c{.time = 1, .tangentMode = 1};
    const auto same = [](std::initializer_list<BAEvent_KeyFrame> x,
                         std::initializer_list<BAEvent_KeyFrame> y) {
        return BAEvent_AniCure::IsSame(Cure(x).get(), Cure(y).get());
    };
    EXPECT_TRUE(same({a, b}, {b, a}));
    EXPECT_FALSE(same({a, b}, {a, a}));
    EXPECT_FALSE(same({a, a}, {a, b}));
    EXPECT_FALSE(same({b}, {c}));
    EXPECT_FALSE(same({a}, {a, a}));
    EXPECT_TRUE(BAEvent_AniCure::IsSame(nullptr, nullptr));
    // A missing curve and a curve without keys are different things, though two missing curves are
    // the same.
    EXPECT_FALSE(BAEvent_AniCure::IsSame(Cure({}).get(), nullptr));
    EXPECT_FALSE(BAEvent_AniCure::IsSame(nullptr, Cure({}).get()));
}

TEST(SkillCopying, ASkillCopiesItsShowDeeply) {
    SkillData skill(1001, AtkType::BigSkill);
    // The constructor also makes the show and hands it the id and the attack type, here stored as
    // 3.
    EXPECT_EQ(skill.movementData->id, 1001);
    EXPECT_EQ(skill.movementData->atk_type, 3);
    skill.name = "Flame";
    skill.actorId = 1002;
    skill.movementData->events.push_back(Sound("a"));

    const auto clone = skill.Clone();
    EXPECT_EQ(clone->name, "Flame");
    EXPECT_EQ(clone->actorId, 1002);
    EXPECT_TRUE(clone->IsSame(&skill));
    // Compares the shared pointers, so it proves that the clone has an event object of its own.
    EXPECT_NE(clone->movementData->events[0], skill.movementData->events[0]);

    std::dynamic_pointer_cast<AudioEvent>(clone->movementData->events[0])->audioName = "b";
    EXPECT_FALSE(clone->IsSame(&skill));
    EXPECT_FALSE(skill.IsSame(nullptr));

    // Without a show, cloning yields null again, and comparing with a skill that has one is false
    // from either side.
    skill.movementData.reset();
    EXPECT_EQ(skill.Clone()->movementData, nullptr);
    EXPECT_TRUE(skill.Clone()->IsSame(&skill));
    EXPECT_FALSE(clone->IsSame(&skill));
    EXPECT_FALSE(skill.IsSame(clone.get()));
}

}  // namespace

/*
 * Checks how JSON text becomes a skill, its show and its events, above all where the text is
 * incomplete or wrong. Deserialize reads the skill's header, then the show, then an event for each
 * list element, whose code picks the class. Missing members take defaults, and values of the wrong
 * kind become zero, false or text without failing the read. Damage is contained by level: a
 * malformed curve becomes null, a broken show leaves its skill without one, and text that is no
 * JSON object gives no skill at all. The last two each log one error.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "battle/data/actor_ani_event.h"
#include "battle/data/camera_effect_event.h"
#include "battle/data/dialog_event.h"
#include "battle/data/follow_node_event.h"
#include "battle/data/moment_event.h"
#include "battle/data/other_event.h"
#include "battle/data/skill_data.h"
#include "support/captured_log.h"

namespace {

using namespace Quenmar::BattleSkill;

class SkillReading : public testing::Test {
protected:
    // A skill whose "movementData" is this JSON text.
    static std::unique_ptr<SkillData> WithShow(std::string_view movementData) {
        // Doubled braces are fmt's escape for literal ones; the single pair takes the argument.
        // The text goes in unquoted, so a test can pass an object, a list, a number or null.
        return SkillData::Deserialize(
            "1001.json", fmt::format(R"({{"id": 1001, "movementData": {}}})", movementData));
    }

    // The one event of a show, as its class.
    template <class Event>
    static std::shared_ptr<Event> OnlyEvent(std::string_view event) {
        const auto skill = WithShow(fmt::format(R"({{"events": [{}]}})", event));
        // A fatal ASSERT needs a function that returns void, so this one only records the failure;
        // at(0) then throws if the list is empty.
        EXPECT_EQ(skill->movementData->events.size(), 1u);
        // Gives null if the event came out as another class.
        return std::dynamic_pointer_cast<Event>(skill->movementData->events.at(0));
    }

    Testing::CapturedLog log;
};

// A missing id reads as 0 while zwSolution, targetNum and actorId read as 1, so an empty object
// does not give an all-zero skill.
TEST_F(SkillReading, AnEmptyObjectIsASkillWithoutAShow) {
    const auto skill = SkillData::Deserialize("1001.json", "{}");
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->id, 0);
    EXPECT_EQ(skill->name, "");
    EXPECT_EQ(skill->zwSolution, 1);
    EXPECT_EQ(skill->targetNum, 1);
    EXPECT_EQ(skill->actorId, 1);
    EXPECT_EQ(skill->movementData, nullptr);
}

TEST_F(SkillReading, ReadsTheHeaderOfSkillAndShow) {
    // The "unknown" member must be skipped without disturbing the others. Fractions such as 2.5
    // and 0.75 are exact in binary, which allows plain equality below.
    const auto skill = SkillData::Deserialize("1001.json", R"({
        "name": "Flame", "id": 1001, "zwSolution": 2, "targetNum": 3, "actorId": 1002,
        "unknown": [1, 2],
        "movementData": {"id": 1001, "atk_type": 3, "skillUsefulCamp_type": 2,
            "skillTargetChoice_type": 4, "totalTime": 2.5, "skillHasMask": true,
            "skillShowHideHp": 1, "skillUIShowHide": 2, "maskStopTime": 0.75}})");
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->name, "Flame");
    EXPECT_EQ(skill->id, 1001);
    EXPECT_EQ(skill->zwSolution, 2);
    EXPECT_EQ(skill->targetNum, 3);
    EXPECT_EQ(skill->actorId, 1002);
    const SkillMovementData& data = *skill->movementData;
    EXPECT_EQ(data.id, 1001);
    EXPECT_EQ(data.atk_type, 3);
    EXPECT_EQ(data.skillUsefulCamp_type, 2);
    EXPECT_EQ(data.skillTargetChoice_type, 4);
    EXPECT_EQ(data.totalTime, 2.5f);
    EXPECT_TRUE(data.skillHasMask);
    EXPECT_EQ(data.skillShowHideHp, 1);
    EXPECT_EQ(data.skillUIShowHide, 2);
    EXPECT_EQ(data.maskStopTime, 0.75f);
}

TEST_F(SkillReading, AnEmptyShowHasItsDefaultsAndNoEvents) {
    const auto skill = WithShow("{}");
    const SkillMovementData& data = *skill->movementData;
    EXPECT_EQ(data.atk_type, 1);
    EXPECT_EQ(data.skillUsefulCamp_type, 1);
    EXPECT_EQ(data.skillTargetChoice_type, 1);
    EXPECT_EQ(data.totalTime, 0);
    EXPECT_TRUE(data.events.empty());
    // A null event list reads like a missing one, and a null show leaves the skill without a show.
    EXPECT_TRUE(WithShow(R"({"events": null})")->movementData->events.empty());
    EXPECT_EQ(WithShow("null")->movementData, nullptr);
}

TEST_F(SkillReading, EventsTakeTheClassOfTheirCode) {
    const auto skill = WithShow(R"({"events": [{"type": 102, "startTime": 1.5}, {"type": 7}, 5,
        null, {"type": 32, "extraType": 3}]})");
    const EventList& events = skill->movementData->events;
    // Each element yields an event, even the 5 and the null, so positions in the list match those
    // in the JSON.
    ASSERT_EQ(events.size(), 5u);

    const auto* follow = dynamic_cast<const FollowNodeEvent*>(events[0].get());
    ASSERT_TRUE(follow);
    EXPECT_EQ(follow->type, 102);
    EXPECT_EQ(follow->startTime, 1.5f);
    EXPECT_EQ(follow->nodeType, 1);

    // An unknown code, and elements that are no object.
    for (const auto& [index, code] : {std::pair{1, 7}, {2, 0}, {3, 0}}) {
        // The code 7 is kept although no class belongs to it, while the 5 and the null get code 0.
        // All three become an ActorAniEvent with its reading defaults.
        const auto* actor = dynamic_cast<const ActorAniEvent*>(events[index].get());
        ASSERT_TRUE(actor) << index;
        EXPECT_EQ(actor->type, code);
        EXPECT_EQ(actor->startTime, 0);
        EXPECT_TRUE(actor->playOverIdle);
        EXPECT_EQ(actor->limitLine, 2);
    }

    // The extra type is never read.
    ASSERT_TRUE(dynamic_cast<const DialogEvent*>(events[4].get()));
    EXPECT_EQ(events[4]->extraType, 1);
}

TEST_F(SkillReading, SomeFieldsReadOtherwiseThanANewEventStarts) {
    const auto read = OnlyEvent<CameraEffectEvent>(R"({"type": 22})");
    const auto made = std::dynamic_pointer_cast<CameraEffectEvent>(BaseEvent::NewEvent(22, 0));
    ASSERT_TRUE(read && made);
    // Two sets of defaults exist and must stay apart: a missing shake range reads as 5 and a
    // missing focus as 1, yet NewEvent leaves both at 0. The shake_amountMax of 5 is common to
    // both.
    for (const auto& [event, range, focus] : {std::tuple{read, 5.f, 1}, {made, 0.f, 0}}) {
        EXPECT_EQ(event->shake_volumeXY_randomX_min, range);
        EXPECT_EQ(event->shake_volumeXY_randomX_max, range);
        EXPECT_EQ(event->shake_volumeXY_randomX_limit, range);
        EXPECT_EQ(event->shake_volumeXY_randomY_min, range);
        EXPECT_EQ(event->shake_volumeXY_randomY_max, range);
        EXPECT_EQ(event->shake_volumeXY_randomY_limit, range);
        EXPECT_EQ(event->focus_type, focus);
        EXPECT_EQ(event->shake_amountMax, 5);
    }
    // The same split applies here: a missing mType reads as 2, but a new event starts with 1.
    EXPECT_EQ(OnlyEvent<MomentEvent>(R"({"type": 888})")->mType, 2);
    EXPECT_EQ(std::dynamic_pointer_cast<MomentEvent>(BaseEvent::NewEvent(888, 0))->mType, 1);

    // Null counts as missing.
    EXPECT_EQ(OnlyEvent<MomentEvent>(R"({"type": 888, "mType": null})")->mType, 2);
}

TEST_F(SkillReading, AMissingMemberTakesTheDefaultEvenInAUsedEvent) {
    // Parsing into an event that already holds values must overwrite them all the same. The
    // limitLine of 5 goes back to 2 and the existing curve is dropped, so nothing of the earlier
    // state shows through.
    ActorAniEvent actor;
    actor.clipName = "atk";
    actor.limitLine = 5;
    actor.curePosX = std::make_unique<BAEvent_AniCure>();
    actor.ParseByJsonData(nlohmann::json::parse(R"({"moveTime": 2})"));
    EXPECT_EQ(actor.clipName, "");
    EXPECT_EQ(actor.limitLine, 2);
    EXPECT_EQ(actor.curePosX, nullptr);
    EXPECT_EQ(actor.moveTime, 2);

    CameraEffectEvent camera;
    camera.focus_type = 3;
    camera.duration = 4;
    camera.ParseByJsonData(nlohmann::json::parse("{}"));
    // This is the reading default, not the 0 that NewEvent gives.
    EXPECT_EQ(camera.focus_type, 1);
    EXPECT_EQ(camera.duration, 1);
}

TEST_F(SkillReading, ValuesOfAnotherKindReadAsZeroFalseOrTheirText) {
    // Nothing is converted towards a number or a bool: the text "1.5" reads as 0, the fraction 2.5
    // in an integer field as 0 and not as 2, and both "true" and 1 as false. Only text fields
    // convert, so the number 12 becomes "12".
    const auto actor = OnlyEvent<ActorAniEvent>(R"({"type": 11, "startTime": "1.5",
        "actorType": "2", "limitLine": 2.5, "playTime": "0.5", "playOverIdle": "true",
        "isPlayByTime": 1, "clipName": 12})");
    EXPECT_EQ(actor->startTime, 0);
    EXPECT_EQ(actor->actorType, 0);
    EXPECT_EQ(actor->limitLine, 0);
    EXPECT_EQ(actor->playTime, 0);
    EXPECT_FALSE(actor->playOverIdle);
    EXPECT_FALSE(actor->isPlayByTime);
    EXPECT_EQ(actor->clipName, "12");

    // A bool turns into text with a capital letter, unlike its JSON spelling.
    EXPECT_EQ(OnlyEvent<OtherEvent>(R"({"type": 999, "arg": true})")->arg, "True");
    // An object or a list carries no data in a text field.
    const std::string placeholder = OnlyEvent<OtherEvent>(R"({"type": 999, "arg": {"a": 1}})")->arg;
    // The exact placeholder is left open; what counts is that neither the member name nor the
    // list's element shows up in it.
    EXPECT_THAT(placeholder, testing::Not(testing::HasSubstr("a")));
    EXPECT_EQ(OnlyEvent<OtherEvent>(R"({"type": 999, "arg": [1]})")->arg.find('1'),
              std::string::npos);
}

TEST_F(SkillReading, CurvesSkipNullKeysAndDropWhenMalformed) {
    const auto actor = OnlyEvent<ActorAniEvent>(R"({"type": 11,
        "curePosX": {"keyframes": [{"time": 1, "value": 2, "inTangent": 3, "outTangent": 4,
            "tangentMode": 5}, null, 7]},
        "curePosY": {"keyframes": 3},
        "cureExtraPosX": 5,
        "cureExtraPosY": {}})");
    ASSERT_TRUE(actor->curePosX);
    const auto& keys = actor->curePosX->keyframes;
    // Of the three elements the null is skipped, while the 7 stays as a key with default values.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].time, 1);
    EXPECT_EQ(keys[0].value, 2);
    EXPECT_EQ(keys[0].inTangent, 3);
    EXPECT_EQ(keys[0].outTangent, 4);
    EXPECT_EQ(keys[0].tangentMode, 5);
    EXPECT_TRUE(keys[1].IsSame(BAEvent_KeyFrame{}));
    // A key list that is no list, or a curve that is no object, gives null; an empty object gives
    // a curve without keys.
    EXPECT_EQ(actor->curePosY, nullptr);
    EXPECT_EQ(actor->cureExtraPosX, nullptr);
    ASSERT_TRUE(actor->cureExtraPosY);
    EXPECT_TRUE(actor->cureExtraPosY->keyframes.empty());
}

TEST_F(SkillReading, TextThatIsNoSkillGivesNullAndOneError) {
    // The cases cover text that does not parse, valid JSON other than an object, and a good object
    // followed by stray text.
    for (const char* text : {"", "{", "[1]", "7", R"({"id": 1} x)"}) {
        EXPECT_EQ(SkillData::Deserialize("Data/12.json", text), nullptr) << text;
        log.ExpectError("加载数据出错 path:Data/12.json ");
        // Nothing may be left after the expected message, which holds the log to a single error
        // for each text.
        EXPECT_TRUE(log.Take().empty());
    }
}

TEST_F(SkillReading, ABrokenShowLeavesTheSkillWithoutOne) {
    // The first two break the event list, the last two the show itself. The id read from the
    // header must survive in each case.
    for (const char* show : {R"({"events": {"type": 11}})", R"({"events": 3})", "[]", "5"}) {
        const auto skill = WithShow(show);
        ASSERT_TRUE(skill) << show;
        EXPECT_EQ(skill->id, 1001);
        EXPECT_EQ(skill->movementData, nullptr) << show;
        log.ExpectError("加载数据出错：");
        EXPECT_TRUE(log.Take().empty());
    }
}

}  // namespace

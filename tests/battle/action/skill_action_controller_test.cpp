/*
 * Checks the skill controller by building small skills from inline JSON, stepping the clock by
 * known amounts and comparing the sequence's time, the figures' poses and the scene's objects. The
 * fixture makes a camera and two figures that outlive each skill; Skill writes a sequence file,
 * builds the template around it and connects the figures. Tests set further pointers between that
 * call and the first Step. A second call to Skill replaces `skill` and `director` but goes on
 * counting in `stops`, so a test destroys the old skill itself.
 */
#include "battle/action/skill_action_controller.h"

#include <cmath>

#include "battle/action/game_object_follower.h"
#include "battle/action/skeletal_bone_follower.h"
#include "battle/register_types.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/media_files.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

// A quarter is exact in binary, so the steps themselves add up without rounding.
constexpr double kQuarter = .25;

// A skill as an author writes it: the sequence in a file of its own, and a template whose
// "Timeline" plays it, with the four pointers and a place for effects.
class SkillActionControllerTest : public EngineTest {
protected:
    // Each animation moves the hip in its own way, so a pose tells which one plays and how far it
    // is: "idle" lifts it 1 unit along y in a second, "hit" turns it by 90 degrees in half a
    // second.
    SkillActionControllerTest() {
        Quenmar::RegisterBattleTypes();
        // 10 pixels a unit: "attack" moves the hip 1 unit along x in a second.
        package.Write("Figures/Hero.skeleton", R"({"pixelsPerUnit": 10,
          "bones": [{"name": "hip"}, {"name": "hand", "parent": "hip", "position": [10, 0]}],
          "animations": [
            {"name": "idle", "bones": {"hip": {"position": [[0, [0, 0]], [1, [0, 10]]]}}},
            {"name": "attack", "bones": {"hip": {"position": [[0, [0, 0]], [1, [10, 0]]]}}},
            {"name": "hit", "bones": {"hip": {"rotation": [[0, 0], [0.5, 90]]}}}]})");
        package.Write("Sounds/tone.mp3", MediaFile("tone.mp3"));
        eye = Build(R"({"name": "Main Camera", "tag": "MainCamera",
            "transform": {"position": [0, 0, -10]},
            "components": [{"type": "Camera"}, {"type": "CameraBrain"}]})");
        actor = Figure("Hero", {-3, 0, 0});
        target = Figure("Enemy", {3, 0, 0});
    }

    static Ref<SkeletonRenderer> Figure(std::string name, Vector3 position) {
        const Ref<SceneObject> figure = Build(fmt::format(R"({{"name": "{}",
            "components": [{{"type": "SkeletonRenderer", "skeletonData": "Figures/Hero.skeleton",
                            "startingAnimation": "idle"}}]}})",
                                                          name));
        figure->GetTransform().SetPosition(position);
        return figure->GetComponent<SkeletonRenderer>();
    }

    // The tracks of the sequence, and more members of the controller.
    Ref<SkillActionController> Skill(std::string_view tracks, std::string_view fields = "",
                                     bool withPointers = true) {
        package.Write("Skills/Skill.sequence", fmt::format(R"({{"tracks": [{}]}})", tracks));
        // The sequence knows its two ends only as "From" and "To"; the director finds them by
        // paths that start at "Timeline". Without the pointers these paths would lead nowhere, so
        // both pieces are left out together.
        const std::string references = R"(,
            "references": {"From": "../Pointers/ActorPointer", "To": "../Pointers/TargetPointer"})";
        const std::string pointers = R"(,
          {"name": "Pointers", "children": [{"name": "ActorPointer"}, {"name": "TargetPointer"},
                                            {"name": "OriginPointer"}, {"name": "HitPointer"}]})";
        // `fields` lands right after the component's type, so what a caller passes has to begin
        // with a comma. Doubled braces come out as single ones.
        skill =
            Build(fmt::format(R"({{"name": "Skill",
            "components": [{{"type": "SkillActionController"{}}}],
            "children": [
              {{"name": "Timeline", "components": [{{"type": "Director",
                "sequence": "Skills/Skill.sequence"{}}}]}},
              {{"name": "Effects", "children": [{{"name": "Flash"}}]}}{}]}})",
                              fields, withPointers ? references : "", withPointers ? pointers : ""))
                ->GetComponent<SkillActionController>();
        director = skill->GetTransform().Find("Timeline")->GetComponent<Director>();
        skill->_actor = actor;
        skill->_targets = {target};
        skill->stoppedEvent.Add([this](Director& stopped) {
            EXPECT_EQ(&stopped, director.Get());
            ++stops;
        });
        return skill;
    }

    Vector3 Hip(const Ref<SkeletonRenderer>& figure) const {
        return figure->BoneWorldPosition(*figure->FindBone("hip"));
    }

    Ref<SceneObject> eye;
    Ref<SkeletonRenderer> actor;
    Ref<SkeletonRenderer> target;
    Ref<SkillActionController> skill;
    Ref<Director> director;
    int stops = 0;
};

// Ends at 4 s, which keeps the sequence running after a test's shorter clips are over. It goes
// last in the list of tracks, so tracks put before it end in a comma.
constexpr const char* kLongHit = R"({"type": "CustomTimelineTrack::HitEventTrack", "name": "Hit",
    "clips": [{"start": 3, "duration": 1, "asset": {"type": "CustomTimelineTrack::HitEventAsset"}}]})";

TEST_F(SkillActionControllerTest, ItPlaysTheSequenceAndTheTargetsAtItsOwnSpeed) {
    Skill(kLongHit);
    Step(kQuarter);
    EXPECT_NEAR(director->Time(), kQuarter, 1e-6);

    // From 0.25, a quarter of a second at double speed adds 0.5 and gives 0.75. The targets take
    // the speed over, the actor keeps 1.
    skill->SetTimeScale(2);
    Step(kQuarter);
    EXPECT_NEAR(director->Time(), .75, 1e-6);
    EXPECT_EQ(target->timeScale, 2);
    EXPECT_EQ(actor->timeScale, 1);

    // At 0 the sequence and the targets stand still; the actor does not.
    skill->SetTimeScale(0);
    const Vector3 targetWas = Hip(target);
    const Vector3 actorWas = Hip(actor);
    Step(kQuarter, 2);
    EXPECT_NEAR(director->Time(), .75, 1e-6);
    EXPECT_THAT(Hip(target), IsNear(targetWas));
    EXPECT_NE(Hip(actor), actorWas);
}

TEST_F(SkillActionControllerTest, ASpeedClipLastsWhileItPlaysAndThenTheSpeedIsOne) {
    Skill(R"({"type": "CustomTimelineTrack::PlaySpeedTrack", "name": "Speed", "clips": [
              {"start": 0.5, "duration": 1,
               "asset": {"type": "CustomTimelineTrack::PlaySpeedAsset", "_timeScale": 0.5}}]},)" +
          std::string(kLongHit));
    // The first step runs at 2 and reaches 0.5, where the clip begins and puts its own 0.5 in
    // place of the 2.
    skill->SetTimeScale(2);
    Step(kQuarter);
    EXPECT_NEAR(director->Time(), .5, 1e-6);
    EXPECT_EQ(target->timeScale, .5);

    // Seven steps at half speed add 0.875, which makes 1.375; the eighth brings the sequence to
    // 1.5, the end of the clip. From there the speed is 1 and not the earlier 2, so the last step
    // adds 0.25.
    Step(kQuarter, 7);
    EXPECT_NEAR(director->Time(), 1.375, 1e-6);
    Step(kQuarter);
    EXPECT_EQ(target->timeScale, 1);
    Step(kQuarter);
    EXPECT_NEAR(director->Time(), 1.75, 1e-6);
}

TEST_F(SkillActionControllerTest, ASkeletalClipFillsItsLengthWithTheAnimationAndThenIdles) {
    Skill(R"({"type": "CustomTimelineTrack::SkeletalAnimationTrack", "name": "Body", "clips": [
              {"start": 0, "duration": 2, "asset": {
                "type": "CustomTimelineTrack::SkeletalAnimationAsset",
                "_animationName": "attack"}}]},)" +
          std::string(kLongHit));
    // One second of animation is stretched over a clip of two, so each quarter moves the hip by
    // 0.125 from -3. The eighth step reaches the end of the clip and is checked apart.
    for (const float x : {-2.875f, -2.75f, -2.625f, -2.5f, -2.375f, -2.25f, -2.125f}) {
        Step(kQuarter);
        EXPECT_EQ(actor->CurrentAnimation(0)->name, "attack");
        EXPECT_TRUE(actor->manualUpdating);
        EXPECT_NEAR(Hip(actor).x, x, 1e-4);
    }
    Step(kQuarter);
    EXPECT_EQ(actor->CurrentAnimation(0)->name, "idle");
    EXPECT_FALSE(actor->manualUpdating);

    // Back on its own clock, and looping.
    Step(kQuarter, 4);
    // Idle has run for 1.25 s, counting the frame in which the clip ended. Looping after 1 s
    // leaves 0.25 units of height; held at its end it would give 1. The x of -3 shows that nothing
    // of "attack" is left in the pose.
    EXPECT_NEAR(Hip(actor).y, .25, 1e-4);
    EXPECT_NEAR(Hip(actor).x, -3, 1e-4);
}

TEST_F(SkillActionControllerTest, ATransformClipMovesTheActorFromOnePointerToTheOther) {
    Skill(R"({"type": "CustomTimelineTrack::TransformTrack", "name": "Dash", "clips": [
              {"start": 0, "duration": 1, "asset": {"type": "CustomTimelineTrack::TransformAsset",
                                                    "_start": "From", "_end": "To"}}]},)" +
          std::string(kLongHit));
    // These pointers are objects outside the template, yet the clip refers to the template's own.
    // The path from 0 to 4 holds only if those take the places of the given ones; the actor's
    // starting place, -3, plays no part.
    skill->_actorPointer = SceneObject::Create("Start")->GetTransform();
    skill->_targetPointer = SceneObject::Create("End")->GetTransform();
    skill->_targetPointer->SetPosition({4, 0, 0});
    for (const float x : {1, 2, 3, 4, 4, 4}) {
        Step(kQuarter);
        EXPECT_THAT(actor->GetTransform().Position(), IsNear(Vector3(x, 0, 0)));
    }
}

// Each is over as soon as it begins.
TEST_F(SkillActionControllerTest, ClipsOfNoLengthDoNoHarm) {
    Skill(R"({"type": "CustomTimelineTrack::TransformTrack", "name": "Dash", "clips": [
              {"start": 0.5, "duration": 0, "asset": {"type": "CustomTimelineTrack::TransformAsset",
                                                      "_start": "From", "_end": "To"}}]},
             {"type": "CustomTimelineTrack::SkeletalAnimationTrack", "name": "Body", "clips": [
              {"start": 0.5, "duration": 0, "asset": {
                "type": "CustomTimelineTrack::SkeletalAnimationAsset",
                "_animationName": "attack"}}]},
             {"type": "CustomTimelineTrack::PlaySpeedTrack", "name": "Speed", "clips": [
              {"start": 0.5, "duration": 0, "asset": {
                "type": "CustomTimelineTrack::PlaySpeedAsset", "_timeScale": 3}}]},)" +
          std::string(kLongHit));
    skill->_targetPointer = SceneObject::Create("End")->GetTransform();
    skill->_targetPointer->SetPosition({4, 0, 0});
    // Two steps reach 0.5, where all three clips begin and end. The dash still has to leave the
    // actor at its end point, while the animation and the speed of 3 leave no trace.
    Step(kQuarter, 2);
    EXPECT_THAT(actor->GetTransform().Position(), IsNear(Vector3(4, 0, 0)));
    EXPECT_EQ(actor->CurrentAnimation(0)->name, "idle");
    EXPECT_FALSE(actor->manualUpdating);
    EXPECT_EQ(target->timeScale, 1);
    Step(kQuarter);
    EXPECT_NEAR(director->Time(), .75, 1e-6);
    EXPECT_FALSE(std::isnan(Hip(actor).x));
}

TEST_F(SkillActionControllerTest, EachSoundFollowsTheCamera) {
    const std::string sound = R"({"start": START, "duration": 0.1, "asset": {
        "type": "CustomTimelineTrack::PlayAudioAsset", "clip": "Sounds/tone.mp3"}})";
    auto at = [&](std::string_view start) {
        std::string clip = sound;
        clip.replace(clip.find("START"), 5, start);
        return clip;
    };
    Skill(fmt::format(R"({{"type": "CustomTimelineTrack::PlayAudioTrack", "name": "Sound",
        "clips": [{}, {}]}},)",
                      at("0"), at("0.25")) +
          std::string(kLongHit));
    Step(kQuarter);
    Step(kQuarter);
    // Both sounds have begun by now. The camera moves last, and the short step gives the followers
    // a frame to catch up with it.
    eye->GetTransform().SetPosition({1, 2, 3});
    Step(.01);

    std::vector<Vector3> places;
    for (const SceneObject* object : Scene::Objects()) {
        // Both sounds must still be there, though their clips of 0.1 s are over, and under the
        // second name only.
        EXPECT_NE(object->name, "One shot audio");
        if (object->name != "One shot audio bak") continue;
        EXPECT_EQ(object->GetComponent<GameObjectFollower>()->target, eye);
        places.push_back(object->GetTransform().Position());
    }
    EXPECT_THAT(places, ElementsAre(IsNear(Vector3(1, 2, 3)), IsNear(Vector3(1, 2, 3))));
}

TEST_F(SkillActionControllerTest, AFlippedSkillTurnsItsPointersAndEffects) {
    const auto turn = [](const Ref<SkillActionController>& controller, std::string_view path) {
        return controller->GetTransform().Find(path)->EulerAngles();
    };
    Skill(kLongHit, R"(, "_isFlipped": true)");
    skill->_hitPointer = target->Owner().GetTransform();
    Step();
    EXPECT_THAT(turn(skill, "Pointers"), IsNear(Vector3(0, 180, 0)));
    EXPECT_THAT(turn(skill, "Effects"), IsNear(Vector3(0, 180, 0)));
    // The half turn of "Pointers" would mirror a child at x 3 to -3, so this shows that the
    // pointer is put at the target's place in the world. The one that was given nothing stays at
    // the origin.
    EXPECT_THAT(skill->GetTransform().Find("Pointers/HitPointer")->Position(),
                IsNear(Vector3(3, 0, 0)));
    EXPECT_THAT(skill->GetTransform().Find("Pointers/ActorPointer")->Position(), IsNear(Vector3()));

    // Without pointers it still flips the effects, and binds its tracks: the hit reaches the
    // target.
    Destroy(skill->Owner());
    Skill(kLongHit, R"(, "_isFlipped": true)", false);
    Step(1, 2);
    EXPECT_THAT(turn(skill, "Effects"), IsNear(Vector3(0, 180, 0)));
    // The hit comes at 3 s, so at 2.75 the target still idles. The animation lasts 0.5 s, and at
    // 3.5 it idles again, though the clip runs on to 4.
    Step(.75);
    EXPECT_EQ(target->CurrentAnimation(0)->name, "idle");
    Step(kQuarter);
    EXPECT_EQ(target->CurrentAnimation(0)->name, "hit");
    Step(.5);
    EXPECT_EQ(target->CurrentAnimation(0)->name, "idle");
}

TEST_F(SkillActionControllerTest, ItSaysWhenTheSequenceStopsAndPlaysAgainWhenAsked) {
    Skill(kLongHit, R"(, "playOnAwake": false)");
    Step(1, 5);
    EXPECT_FALSE(skill->IsPlayingTimeline());
    EXPECT_EQ(director->Time(), 0);

    // The sequence ends at 4 s: it still plays after three steps, and the fourth stops it. Five
    // more seconds show that the event does not come again.
    skill->PlayTimeline();
    Step(1, 3);
    EXPECT_TRUE(skill->IsPlayingTimeline());
    EXPECT_EQ(stops, 0);
    Step(1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(skill->IsPlayingTimeline());
    Step(1, 5);
    EXPECT_EQ(stops, 1);

    skill->PlayTimeline();
    Step(1);
    EXPECT_NEAR(director->Time(), 1, 1e-6);
    // Stopping by hand raises the event within the call, with no step in between.
    skill->StopTimeline();
    EXPECT_EQ(stops, 2);
    EXPECT_FALSE(skill->IsPlayingTimeline());

    // The game may take the skill away as it stops.
    skill->stoppedEvent.Add([this](Director&) { DestroyImmediate(skill->Owner()); });
    skill->PlayTimeline();
    Step(1, 4);
    EXPECT_FALSE(skill);
    EXPECT_EQ(stops, 3);
}

// One of the skill's own effects, and one that was already following nothing when the skill came.
TEST_F(SkillActionControllerTest, BoneFollowersAreGivenTheActor) {
    const auto onHand = [](SkeletalBoneFollower& added) { added.jointBoneName = "hand"; };
    const Ref<SkeletalBoneFollower> early =
        Build(R"({"name": "Trail"})")->AddComponent<SkeletalBoneFollower>(onHand);
    // Gives the early follower a frame with no figure to follow. It also advances the actor's
    // idle, hence the `kFrame` in the expected height below.
    Step();
    Skill(kLongHit);
    const Ref<SkeletalBoneFollower> follower = skill->GetTransform()
                                                   .Find("Effects/Flash")
                                                   ->Owner()
                                                   .AddComponent<SkeletalBoneFollower>(onHand);
    skill->_boneFollowers = {follower, early};
    Step(.5);
    // Half a second and a frame into "idle".
    const Vector3 hand = actor->BoneWorldPosition(*actor->FindBone("hand"));
    EXPECT_THAT(hand, IsNear(Vector3(-2, .5 + kFrame, 0)));
    for (const Ref<SkeletalBoneFollower>& each : {follower, early}) {
        EXPECT_EQ(each->skelAnim, actor);
        EXPECT_THAT(each->GetTransform().Position(), IsNear(hand));
        EXPECT_THAT(each->GetTransform().EulerAngles(), IsNear(Vector3(0, 0, 90)));
    }
}

// Every kind of track at once, with the template taken away after each number of frames: the
// actor is given back its own clock and "idle", and nothing of the skill stays behind.
TEST_F(SkillActionControllerTest, DestroyedAtAnyFrameItGivesTheActorBack) {
    constexpr const char* kEverything = R"(
        {"type": "CustomTimelineTrack::SkeletalAnimationTrack", "name": "Body", "clips": [
          {"start": 0, "duration": 1, "asset": {
            "type": "CustomTimelineTrack::SkeletalAnimationAsset", "_animationName": "attack"}}]},
        {"type": "CustomTimelineTrack::TransformTrack", "name": "Dash", "clips": [
          {"start": 0.25, "duration": 0.5, "asset": {
            "type": "CustomTimelineTrack::TransformAsset", "_start": "From", "_end": "To"}}]},
        {"type": "CustomTimelineTrack::PlaySpeedTrack", "name": "Speed", "clips": [
          {"start": 0.5, "duration": 0.5, "asset": {
            "type": "CustomTimelineTrack::PlaySpeedAsset", "_timeScale": 2}}]},
        {"type": "CustomTimelineTrack::HitEventTrack", "name": "Hit", "clips": [
          {"start": 0.75, "duration": 0, "asset": {"type": "CustomTimelineTrack::HitEventAsset"}}]},
        {"type": "CustomTimelineTrack::PlayAudioTrack", "name": "Sound", "clips": [
          {"start": 1, "duration": 0.1, "asset": {
            "type": "CustomTimelineTrack::PlayAudioAsset", "clip": "Sounds/tone.mp3"}}]},
        {"type": "VirtualCameraTrack", "name": "Camera", "clips": [
          {"start": 0, "duration": 1.5, "asset": {"type": "VirtualCameraShot"}}]})";
    const std::size_t before = Scene::Objects().size();
    // The sequence lasts 1.5 s, and its speed clip doubles the pace from 0.5 on, so the frames end
    // at 0.25, 0.5, 1, 1.25 and 1.5. Counts of 0 to 8 thus cover a skill that never had a frame,
    // stages of the run and some time after its end.
    for (int frames = 0; frames <= 8; ++frames) {
        Skill(kEverything);
        Step(kQuarter, frames);
        Destroy(skill->Owner());
        Step();
        EXPECT_FALSE(actor->manualUpdating) << frames;
        EXPECT_EQ(actor->CurrentAnimation(0)->name, "idle") << frames;
        Step(1);  // the sound is over
        // The next round reuses the same figures and camera, so the count must come back exactly.
        EXPECT_EQ(Scene::Objects().size(), before) << frames;
    }
}

TEST_F(SkillActionControllerTest, ATemplateWithoutATimelineSaysSoAndStaysIdle) {
    const Ref<SkillActionController> idle =
        Build(R"({"name": "Broken", "components": [{"type": "SkillActionController"}]})")
            ->GetComponent<SkillActionController>();
    // The error is announced first; after it, playing, stepping and stopping must all pass without
    // a director to act on.
    log.ExpectError("Broken (SkillActionController) has no child \"Timeline\" with a director");
    idle->PlayTimeline();
    Step(1, 2);
    idle->StopTimeline();
    EXPECT_FALSE(idle->IsPlayingTimeline());
}

}  // namespace
}  // namespace Testing

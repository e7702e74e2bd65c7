/*
 * Plays PlayEffectEvent and checks how an effect is hung on the stage, frozen, moved and, in a
 * reversed show, exchanged for another. Play builds a fresh effect inside a wrapper; Execute
 * mounts the wrapper on a node or a slot, starts the particles and moves the effect. Where the
 * effect ends up therefore depends on the mount, on the wrapper's scale and on the event's own
 * move.
 */
#include "battle/data/play_effect_event.h"
#include "engine/media/particles/particle_system.h"
#include "stage_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using Quenmar::BattleSkill::PlayEffectEvent;

class EffectPlayback : public StageTest {
protected:
    EffectPlayback() {
        mount = SceneObject::CreateRect("root", attacker->GetTransform());
        mount->layer = 5;
        // 40 panel units are .2 on the stage, which puts the mount at (-2, -.3), where the moves
        // below begin.
        mount->GetTransform().SetLocalPosition({0, 40, 0});
    }

    // A fresh effect in its wrapper on the stage, as a show makes it: sparks that hide after 0.5 s
    // of their own clock, and smoke that is off.
    void MakeEffect() {
        wrapper = SceneObject::Create("node_fx", stage->GetTransform());
        // Mounting turns the x scale of -1 into 1 but keeps the 2 of y, which later stretches an
        // offset along y.
        wrapper->GetTransform().SetLocalScale({-1, 2, 1});
        effect = Build(R"({"name": "Fx", "components": [{"type": "ParticleSystem",
            "playOnAwake": false}], "children": [
          {"name": "Sparks", "components": [{"type": "ParticleSystem", "playOnAwake": false},
                                            {"type": "GHide", "time": 0.5}]},
          {"name": "Smoke", "active": false, "components": [{"type": "ParticleSystem"}]}]})",
                       wrapper->GetTransform());
    }

    std::shared_ptr<PlayEffectEvent> Play(std::string_view fields, bool reversed = false,
                                          const Ref<Transform>& followParent = {}) {
        // Execute gives the wrapper another parent and changes its scale, so each play starts with
        // a new one.
        MakeEffect();
        StartExactly();
        // The fields follow the type directly, so they have to begin with a comma unless they are
        // empty.
        auto event = Read<PlayEffectEvent>(fmt::format(R"({{"type": 21{}}})", fields));
        event->Execute(mount->GetTransform(), followParent, wrapper, effect,
                       defender->GetTransform(), centre->GetTransform(), reversed);
        return event;
    }

    // The default path finds the effect itself, others one of its children.
    ParticleSystem& Particles(std::string_view path = ".") const {
        return *effect->GetTransform().Find(path)->GetComponent<ParticleSystem>();
    }

    Ref<SceneObject> mount;
    Ref<SceneObject> wrapper;
    Ref<SceneObject> effect;
};

TEST_F(EffectPlayback, AnEffectIsMountedOnItsNodeAndStartsItsParticles) {
    Play("");
    EXPECT_EQ(wrapper->GetTransform().Parent(), Ref(mount->GetTransform()));
    EXPECT_EQ(wrapper->GetTransform().LocalPosition(), Vector3());
    EXPECT_EQ(wrapper->GetTransform().LocalScale(), Vector3(1, 2, 1));
    // The wrapper takes its layer from the mount, which the fixture set to 5.
    EXPECT_EQ(wrapper->layer, 5);
    EXPECT_TRUE(Particles().IsPlaying());
    EXPECT_TRUE(Particles("Sparks").IsPlaying());

    wrapper->GetTransform().SetLocalEulerAngles({0, 0, 30});
    Play(R"(, "isResetLocal": true)");
    EXPECT_EQ(wrapper->GetTransform().LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(wrapper->GetTransform().LocalRotation(), Quaternion());

    // An effect that moves with the figure's slot hangs there, where it was mounted.
    const Ref<Transform> slot = attacker->GetTransform().Parent();
    Play("", false, slot);
    EXPECT_EQ(wrapper->GetTransform().Parent(), slot);
    EXPECT_THAT(PlaceOf(wrapper), IsNear(PlaceOf(mount)));
}

TEST_F(EffectPlayback, APauseFreezesTheEffectAndAResumeReleasesIt) {
    const auto event = Play("");
    // The clock of Sparks stands at .3 when the pause begins. The .5 s of pause do not count, so
    // it is still shown at .4 and hidden at .55, past its limit of .5.
    Step(.3);
    event->Pause();
    EXPECT_EQ(Particles().simulationSpeed, 0);
    EXPECT_EQ(Particles("Sparks").simulationSpeed, 0);
    EXPECT_EQ(Particles("Smoke").simulationSpeed, 1) << "it was off when mounted";
    const Ref<SceneObject> sparks = &Particles("Sparks").Owner();
    Step(.5);
    EXPECT_TRUE(sparks->ActiveSelf());

    event->Resume();
    EXPECT_EQ(Particles().simulationSpeed, 1);
    Step(.1);
    EXPECT_TRUE(sparks->ActiveSelf());
    Step(.15);
    EXPECT_FALSE(sparks->ActiveSelf());

    // An effect that never played has nothing to freeze, and one whose effect is gone neither.
    PlayEffectEvent().Pause();
    Destroy(effect);
    Step();
    event->Pause();
    event->Resume();
}

TEST_F(EffectPlayback, AnEffectGoesToThePlaceOfItsOrbit) {
    // It starts at (-2, -0.3); the defender stands at (2, 0.3), the centre at (0, -0.5) inside a
    // stage at (0, 0).
    const struct {
        int moveOrbitType;
        bool reversed;
        // 200 panel units make 1. Orbit 3 uses posTo alone: -2 + 100 / 200 = -1.5, and -.3 + 40 *
        // 2 / 200 = .1, as the wrapper doubles y. Orbit 9 adds 20 / 200 = .1 to the start, while
        // orbit 0 ignores its offset. Orbits 5 and 6 mirror each other about the centre, and a
        // reversed show swaps them.
        Vector2 place;
        const char* more = "";
    } cases[] = {
        {0, false, {-2, -.3f}, R"(, "posToX": 100)"},
        {1, false, {2, .3f}},
        {2, true, {2, .3f}},
        {8, false, {2, .3f}},
        // Only the offset, in panel units from the effect's own origin, which its wrapper
        // stretches.
        {3, false, {-1.5f, .1f}, R"(, "posFromX": 50, "posToX": 100, "posToY": 40)"},
        {4, false, {0, -.5f}},
        {5, false, {1.54f, -.5f}},
        {5, true, {-1.54f, -.5f}},
        {6, false, {-1.54f, -.5f}},
        {6, true, {1.54f, -.5f}},
        {7, false, {0, 0}},
        {9, false, {-1.9f, -.3f}, R"(, "posToX": 20)"},
    };
    for (const auto& [moveOrbitType, reversed, place, more] : cases) {
        SCOPED_TRACE(fmt::format("orbit {} reversed {}", moveOrbitType, reversed));
        Play(fmt::format(R"(, "moveOrbitType": {}{})", moveOrbitType, more), reversed);
        EXPECT_THAT(PlaceOf(effect), IsNear(place, 1e-5f));
    }
}

TEST_F(EffectPlayback, AMoveTakesItsTimeAndEndsWithItsEffect) {
    Play(R"(, "moveOrbitType": 4, "moveTime": 0.4)");
    EXPECT_THAT(PlaceOf(effect), IsNear(Vector2(-2, -.3f)));
    Step(.2);
    // Halfway from the mount at (-2, -.3) to the centre at (0, -.5).
    EXPECT_THAT(PlaceOf(effect), IsNear(Vector2(-1, -.4f)));
    Step(.2);
    EXPECT_THAT(PlaceOf(effect), IsNear(PlaceOf(centre)));

    // Without the places that it aims at, it stays; and it may go before its move ends.
    const auto event = Read<PlayEffectEvent>(R"({"type": 21, "moveOrbitType": 1})");
    MakeEffect();
    // Called directly, because Play always passes the defender and the centre.
    event->Execute(mount->GetTransform(), {}, wrapper, effect, {}, {}, false);
    EXPECT_THAT(PlaceOf(effect), IsNear(PlaceOf(mount)));
    Play(R"(, "moveOrbitType": 4, "moveTime": 0.4)");
    Step(.2);
    // The effect is a child of the wrapper and goes with it, while half of the move is still to
    // run.
    Destroy(wrapper);
    Step(.3);
    EXPECT_FALSE(effect);
}

TEST_F(EffectPlayback, AReversedShowPlaysTheReversedEffectOnlyWhenItHasOne) {
    const struct {
        // Only type 2 lets the reversed name be played, and then only if the show is reversed and
        // the name is not empty; types 0 and 3 keep fx.
        int reversedType;
        const char* reversedEffectName;
        bool reversed;
        std::string played;
    } cases[] = {
        {2, "fx_r", true, "fx_r"}, {2, "", true, "fx"},     {2, "fx_r", false, "fx"},
        {0, "fx_r", true, "fx"},   {3, "fx_r", true, "fx"},
    };
    for (const auto& [reversedType, reversedName, reversed, played] : cases) {
        const auto event = Read<PlayEffectEvent>(fmt::format(
            R"({{"type": 21, "effectName": "fx", "reversedType": {}, "reversedEffectName": "{}"}})",
            reversedType, reversedName));
        EXPECT_EQ(event->PlayedEffectName(reversed), played)
            << reversedType << " " << reversedName << " " << reversed;
    }
}

}  // namespace
}  // namespace Testing

/*
 * Checks particle systems built from a few JSON fields: how many particles live after each step,
 * where they are, and how play, pause and stop pass from a parent to its child. Fields that a test
 * leaves out keep their defaults, among them a lifetime and a round of one second each.
 */
#include "engine/media/particles/particle_system.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;

class ParticlesTest : public EngineTest {
protected:
    static Ref<ParticleSystem> Make(std::string_view fields, const Ref<Transform>& parent = {}) {
        return Build(fmt::format(R"({{"name": "Sparks", "components": [
            {{"type": "ParticleSystem", {}}}, {{"type": "ParticleSystemRenderer"}}]}})",
                                 fields),
                     parent)
            ->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticlesTest, TheyComeAndGoOnTime) {
    // One count per 0.25 seconds. At rate 4 particles are born at 0.25, 0.5, 0.75 and 1, so
    // without a loop the count climbs to 4 and is back at 0 after two seconds. A burst comes at
    // the start of each round: with a lifetime of 0.5 it is gone at 0.5 and returns at 1. Absurd
    // amounts must stop at maxParticles.
    const std::pair<const char*, std::vector<std::size_t>> cases[] = {
        {R"("rate": 4, "loop": false)", {1, 2, 3, 4, 3, 2, 1, 0}},
        {R"("rate": 4)", {1, 2, 3, 4, 4, 4}},
        {R"("rate": 2, "startDelay": 0.5)", {0, 0, 0, 1, 1, 2}},
        {R"("rate": 0, "burst": 5, "startLifetime": 0.5)", {5, 0, 0, 5, 5, 0}},
        {R"("rate": 1e30, "burst": 2000000000, "maxParticles": 7)", {7, 7}},
        {R"("rate": 4, "simulationSpeed": 2)", {2, 4}},
    };
    for (const auto& [fields, expected] : cases) {
        const auto system = Make(fields);
        std::vector<std::size_t> counts;
        while (counts.size() < expected.size()) {
            Step(.25);
            counts.push_back(system->Particles().size());
        }
        EXPECT_EQ(counts, expected) << fields;
        EXPECT_EQ(system->IsPlaying(), system->loop) << fields;
    }
}

TEST_F(ParticlesTest, TheirPathsDoNotDependOnTheFrameRate) {
    for (const int frames : {1, 50}) {
        const auto system =
            Make(R"("rate": 2, "direction": 0, "startSpeed": 4, "gravity": [0, -8, 0])");
        Step(1.0 / frames, frames);
        ASSERT_EQ(system->Particles().size(), 2u);
        // Born at 0.5, the first particle is half a second old: 4 * 0.5 = 2 across and 8 * 0.5² /
        // 2 = 1 down. In the single long step it must move only for the time since its birth.
        EXPECT_THAT(system->Particles()[0].position, IsNear(Vector3(2, -1, 0)));
    }
}

TEST_F(ParticlesTest, PlayPauseAndStopReachTheChildren) {
    const auto parent = Make(R"("playOnAwake": false)");
    const auto child = Make(R"("playOnAwake": false)", parent->GetTransform());
    parent->Play(WithChildren::No);
    EXPECT_FALSE(child->IsPlaying());
    parent->Play();
    Step(.5);
    const Vector3 place = child->Particles()[0].position;

    parent->Pause();
    Step(5);
    EXPECT_TRUE(child->IsPaused() && !child->IsPlaying());
    parent->Play();
    // At speed 0 the child plays but its time stands still, so its particles neither move nor die.
    child->simulationSpeed = 0;
    Step(5);
    EXPECT_EQ(child->Particles()[0].position, place);

    child->simulationSpeed = 1;
    // Stopping ends the births, not the lives: the five already born remain until their second is
    // over.
    parent->Stop();
    Step(.1);
    EXPECT_EQ(child->Particles().size(), 5u);
    Step(1);
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticlesTest, ASteadyStreamAllocatesNothing) {
    Make(R"("rate": 100)");
    // Two seconds are twice a lifetime, so the number of particles has levelled off before the
    // counting starts.
    Step(.1, 20);
    EXPECT_EQ(AllocationsDuring([] { Step(.1, 20); }), 0u);
}

}  // namespace
}  // namespace Testing

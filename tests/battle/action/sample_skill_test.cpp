/*
 * Plays a shipped skill from start to end in a scene with two figures and a camera, and checks
 * positions, animations and speeds at chosen moments. The fixture copies the content into the
 * test's package and places the figures; the test hands them to the skill and advances the clock.
 * Each expectation depends on the sum of the steps before it, and the numbers belong to the
 * sample's files and change with them.
 */
#include <filesystem>

#include "battle/action/skill_action_controller.h"
#include "battle/register_types.h"
#include "engine/host/resources.h"
#include "engine/media/sequencer/virtual_camera.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

// The sample's sword slash, with its knight, played from the files that the sample ships.
class SampleSkillTest : public EngineTest {
protected:
    SampleSkillTest() {
        Quenmar::RegisterBattleTypes();
        for (const char* folder : {"Battle", "Sounds", "UI/Look"}) {
            const fs::path from = fs::path(SAMPLE_CONTENT) / "Assets/DynamicRes" / folder;
            const fs::path to = package / "Assets/DynamicRes" / folder;
            fs::create_directories(to);
            fs::copy(from, to, fs::copy_options::recursive);
        }
        eye = Build(R"({"name": "Main Camera", "tag": "MainCamera",
            "transform": {"position": [0, 1, -10]},
            "components": [{"type": "Camera"}, {"type": "CameraBrain", "blendTime": 0.2}]})");
        const auto knight =
            Resources::Package().Load<Template>("Assets/DynamicRes/Battle/Figures/Knight.prefab");
        actor = Instantiate(*knight)->GetComponent<SkeletonRenderer>();
        actor->GetTransform().SetPosition({-3, 0, 0});
        target = Instantiate(*knight)->GetComponent<SkeletonRenderer>();
        target->GetTransform().SetPosition({3, 0, 0});
        // Mirrored along x, so that the target faces the other way from the actor.
        target->GetTransform().SetLocalScale({-1, 1, 1});
        strikeFrom = SceneObject::Create("Strike")->GetTransform();
        strikeFrom->SetPosition({2, 0, 0});
    }

    Ref<SceneObject> eye;
    Ref<SkeletonRenderer> actor;
    Ref<SkeletonRenderer> target;
    Ref<Transform> strikeFrom;
};

TEST_F(SampleSkillTest, TheSlashDashesStrikesAndComesBack) {
    const auto slash =
        Resources::Package().Load<Template>("Assets/DynamicRes/Battle/Skills/Slash.prefab");
    const auto skill = Instantiate(*slash)->GetComponent<SkillActionController>();
    skill->_actor = actor;
    skill->_targets = {target};
    skill->_actorPointer = actor->Owner().GetTransform();
    skill->_hitPointer = strikeFrom;
    int stops = 0;
    skill->stoppedEvent.Add([&](Director&) { ++stops; });

    // The way from -3 to 2 is covered at 12.5 units a second: after 0.3 s the actor is at -3 +
    // 3.75 = 0.75, and after 0.4 s it arrives.
    Step(.1, 3);
    EXPECT_THAT(actor->GetTransform().Position(), IsNear(Vector3(.75, 0, 0)));
    EXPECT_EQ(actor->CurrentAnimation(0)->name, "idle");
    Step(.1);
    EXPECT_THAT(actor->GetTransform().Position(), IsNear(Vector3(2, 0, 0)));
    EXPECT_EQ(actor->CurrentAnimation(0)->name, "attack");
    EXPECT_EQ(eye->GetComponent<CameraBrain>()->ActiveCamera()->Owner().name, "Close");

    // The blow lands, and the show slows down while it does.
    Step(.1, 3);
    EXPECT_EQ(target->CurrentAnimation(0)->name, "hit");
    EXPECT_EQ(target->timeScale, .25f);
    Step(.1, 6);
    // At 1.3 s the slow stretch is over, and the camera has left its place at (0, 1, -10).
    EXPECT_EQ(target->timeScale, 1);
    EXPECT_THAT(eye->GetTransform().Position(), IsNear(Vector3(1, 1, -6)));

    // By 2.2 s the skill has stopped, once, and the actor is given back: at its old place, idle
    // and on its own clock.
    Step(.1, 9);
    EXPECT_EQ(stops, 1);
    EXPECT_THAT(actor->GetTransform().Position(), IsNear(Vector3(-3, 0, 0)));
    EXPECT_EQ(actor->CurrentAnimation(0)->name, "idle");
    EXPECT_FALSE(actor->manualUpdating);
}

}  // namespace
}  // namespace Testing

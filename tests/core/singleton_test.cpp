#include "core/singleton.h"

#include "core/u_singleton.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using SingletonTest = Testing::EngineTest;

struct Mono : Quenmar::SingletonMono<Mono> {
    void OnCreated() override { EXPECT_EQ(&Instance(), this); }
};

struct Found : USingleton<Found> {};

TEST_F(SingletonTest, AMonoMakesItsOwnObjectAndAnotherOnceThatIsGone) {
    const Ref<Mono> first = Mono::Instance();
    Scene::Load(Template());
    EXPECT_EQ(Ref(Mono::Instance()), first);

    DestroyImmediate(first->Owner());
    EXPECT_EQ(Mono::Instance().Owner().name, "Mono");
}

TEST_F(SingletonTest, TheSceneIsSearchedBeforeAnythingIsMade) {
    const auto first = Spawn<Found>();
    Spawn<Found>();
    EXPECT_EQ(Ref(Found::Instance()), first);
    log.ExpectError("More than 1!");

    Scene::Load(Template());
    EXPECT_FALSE(Found::instance);
    const auto named = SceneObject::Create("Found");
    EXPECT_EQ(Ref(Found::Instance().Owner()), named);
    EXPECT_TRUE(named->IsKeptAcrossScenes());
}

}  // namespace

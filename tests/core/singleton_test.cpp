/*
 * Checks how two kinds of singleton are found, created, kept across scenes and shut down. Instance
 * looks for a living object and makes one only when there is none, so the tests destroy objects or
 * load empty scenes between calls.
 */
#include "core/singleton.h"

#include "core/u_singleton.h"
#include "engine/scene/frame.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using SingletonTest = Testing::EngineTest;

struct Mono : Quenmar::SingletonMono<Mono> {
    // The instance must already be registered when this hook runs, or asking for it here would not
    // give back this object.
    void OnCreated() override { EXPECT_EQ(&Instance(), this); }
};

struct Found : USingleton<Found> {};

// Each signs off with the other, and so brings it back.
template <bool Side>
struct Partner : Quenmar::SingletonMono<Partner<Side>> {
    void OnDestroyed() override { Partner<!Side>::Instance(); }
};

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
    // A component that came with the scene goes with it. The next call then adopts the bare object
    // named "Found" and marks it to survive scene loads.
    EXPECT_FALSE(Found::instance);
    const auto named = SceneObject::Create("Found");
    EXPECT_EQ(Ref(Found::Instance().Owner()), named);
    EXPECT_TRUE(named->IsKeptAcrossScenes());
}

TEST_F(SingletonTest, TwoThatReviveEachOtherDoNotHoldUpShutdown) {
    Partner<true>::Instance();
    // Destroying one partner brings back the other, so shutdown has to give up with a warning
    // instead of looping for ever.
    Frame::Shutdown();
    EXPECT_TRUE(Scene::Roots().empty());
    log.ExpectWarning("keeps making new ones");

    EXPECT_TRUE(Mono::Instance().IsActiveAndEnabled());
}

}  // namespace

/*
 * Checks four debug components through their GUI and their effect on the scene: a video panel, an
 * effect replay panel, a particle panel and a script that feeds a matrix to a shader. The video
 * tests load prefabs from a package, so they step until a button or a log entry appears rather
 * than for a fixed time. The others build their objects from JSON and step by exact amounts, as
 * their checks depend on how much time has passed.
 */
#include "debug/debug_fixture.h"
#include "debug/test_components/play_controul.h"
#include "debug/test_components/test_play_video.h"
#include "engine/media/drawing/renderer.h"
#include "engine/media/particles/particle_system.h"
#include "support/media_files.h"
#include "support/packed_assets.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class VideoPanelTest : public DebugTest {
protected:
    VideoPanelTest() {
        package.Write("cfg.txt", "{}");
        // The good prefab leads to its clip through a WeightProperty. The next ones lack the clip,
        // lack the component, or are no prefab; missing.prefab, opened below, is not packaged at
        // all.
        PackageAssets(
            package,
            {
                {"Assets/DynamicRes/Video/BattleSkill/korivu1_00.mp4", MediaFile("colors.mp4")},
                {"Assets/DynamicRes/good.prefab", R"({"name": "Good", "components": [{
                "type": "Quenmar::WeightProperty",
                "videoClips": ["Assets/DynamicRes/Video/BattleSkill/korivu1_00.mp4"]}]})"},
                {"Assets/DynamicRes/no_clip.prefab",
                 R"({"name": "NoClip", "components": [{"type": "Quenmar::WeightProperty"}]})"},
                {"Assets/DynamicRes/bare.prefab", R"({"name": "Bare"})"},
                {"Assets/DynamicRes/text.txt", "text"},
            });
    }

    // The path is relative to Assets/DynamicRes/, as "good.prefab" is packaged under that folder.
    Ref<TestPlayVideo> Open(const std::string& path) {
        const Ref<SceneObject> object = AddRect("Video", {0, 0, 90, 160});
        object->AddComponent<RawImage>();
        return object->AddComponent<TestPlayVideo>([&](TestPlayVideo& panel) {
            panel.DynamicPrefabAssetPath = path;
            panel.autoPlay = true;
            panel.speed = 1.5f;
        });
    }

    void WaitFor(std::string_view title) {
        StepUntil([&] { return gui.Shows(title); });
    }
};

TEST_F(VideoPanelTest, ItsButtonsFollowThePlayer) {
    const auto panel = Open("good.prefab");
    WaitFor("暂停");
    Press("暂停");
    EXPECT_THAT(gui.Texts(), ElementsAre("继续", "停止", "当前速度 x1.5", "加速"));
    Press("继续");
    // Nothing is pressed for this: the play button has to come back when the clip runs out.
    WaitFor("播放");

    Press("播放");
    WaitFor("停止");
    Press("停止");
    EXPECT_EQ(panel->status, TestPlayVideo::VideoStatus::Completed);
}

TEST_F(VideoPanelTest, WithoutAClipItLogsAnErrorAndStaysUnloaded) {
    for (const char* path : {"no_clip.prefab", "bare.prefab", "text.txt", "missing.prefab"}) {
        Open(path);
        // Loading takes some frames, so the test waits for the error before it claims that no
        // buttons appear.
        StepUntil([&] { return log.Contains(path); });
        log.ExpectError(path);
        Step();
        EXPECT_TRUE(gui.Texts().empty());
    }
}

TEST_F(DebugTest, TheEffectPanelReplaysAndTurnsItsTarget) {
    const auto panel = Spawn<play_controul>();
    panel->taget = Build(R"({"name": "Effect", "children": [
        {"name": "Late", "components": [{"type": "GDelay", "delayTime": 1}]}]})");
    const SceneObject& late = panel->taget->GetTransform().GetChild(0).Owner();
    Step();
    mouse.Click({148, 30});
    ASSERT_TRUE(panel->isloop);
    EXPECT_TRUE(gui.Shows("自动重播3秒"));

    // Six steps of 0.5 make 3 seconds, and Late has been up since its delay of 1 second. The 0.2
    // seconds after that pass the replay, which hides it again.
    Step(0.5, 6);
    EXPECT_TRUE(late.ActiveSelf());
    Step(0.1, 2);
    EXPECT_FALSE(late.ActiveSelf());
    // Two seconds outlast the delay but stay short of the next automatic replay, so it is the
    // press that hides Late.
    Step(1, 2);
    Press("重播一次");
    EXPECT_FALSE(panel->isloop);
    EXPECT_FALSE(late.ActiveSelf());

    mouse.Drag({310, 8}, {400, 8});
    EXPECT_TRUE(gui.Shows("目标旋转：180"));
    // A half turn takes the forward direction to its opposite.
    EXPECT_THAT(panel->taget->GetTransform().Rotation() * kForward, IsNear(-kForward));
}

TEST_F(DebugTest, TheParticlePanelPausesPlaysAndLifts) {
    const auto root = Build(R"({"name": "Root", "components": [{"type": "testPrictle", "root": "."},
        {"type": "ParticleSystem"}], "children": [{"name": "Sparks", "components": [
        {"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer", "sortingOrder": 5}]}]})");
    const auto renderer = root->GetComponentInChildren<Renderer>();
    Step();
    Press("暂停");
    EXPECT_TRUE(renderer->GetComponent<ParticleSystem>()->IsPaused());
    Press("播放");
    EXPECT_TRUE(renderer->GetComponent<ParticleSystem>()->IsPlaying());
    Press("更改层级");
    Press("更改层级");
    // Two presses add 1000 each to the order of 5 in the JSON.
    EXPECT_EQ(renderer->sortingOrder, 2005);
    EXPECT_EQ(renderer->sortingLayer.Name(), "BT_MASK_LAYER");
}

TEST_F(DebugTest, TheShaderMatrixFollowsRealTime) {
    const auto object = Build(R"({"name": "Quad", "components": [{"type": "TestScript"},
        {"type": "MeshRenderer", "material": {"shader": "Debug/Matrix"}}]})");
    // Game time stands still at scale 0, so a matrix that follows it would not reach the values
    // expected after one real second.
    Time::SetScale(0);
    Step(1);
    const Matrix4 matrix = object->GetComponent<Renderer>()->sharedMaterial->GetMatrix("sm");
    EXPECT_THAT(matrix * Vector4(1), IsNear(Vector4(0.7104f, 0.5901f, 0.6052f, 1)));
}

}  // namespace
}  // namespace Testing

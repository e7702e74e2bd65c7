// The log console in the running game, and the scenes of the benches and the test components.

#include "engine/host/resources.h"
#include "sample_fixture.h"
#include "support/gui_probe.h"

namespace Testing {
namespace {

using namespace Engine;

TEST_F(SampleTest, TheConsoleListsEachLineOfTheGameOnce) {
    GuiProbe gui;
    StartGame();
    Log::Warning("背包已满: the bag is full");
    Log::Error("The shop has no item 4021");
    log.ExpectWarning("bag");
    log.ExpectError("shop");
    TakePicture();

    Click(gui.PointOn("Debug"));
    TakePicture();
    EXPECT_EQ(std::ranges::count(gui.Texts(), "sample game started"), 1);
    Click(gui.PointOn("The shop has no item 4021"));
    const Picture picture = TakePicture();
    EXPECT_THAT(gui.Texts().back(), testing::StartsWith("The shop has no item 4021\n  at "));

    const Rect row = gui.AreaOf("背包已满: the bag is full");
    const Vector2 corner = GuiProbe::ToScreen({row.x, row.Max().y});
    EXPECT_GT(picture.Count(Color::White(), {corner.x, corner.y, 120, row.height}), 100);
}

constexpr int kMostWhitePixels = 20'000;

struct Visit {
    const char* scene;
    std::vector<const char*> buttons;
    double seconds;  // from the last button to the picture
};

class SceneTest : public SampleTest, public testing::WithParamInterface<Visit> {};

// The log fails it on any warning or error.
TEST_P(SceneTest, FindsItsArtAndTakesItsButtons) {
    const auto& [scene, buttons, seconds] = GetParam();
    GuiProbe gui;
    Resources::LoadScene(scene);
    StepUntil([&gui, first = buttons.front()] { return gui.Shows(first); });
    TakePicture();

    for (const char* title : buttons) {
        Click(gui.PointOn(title));
        Step();
    }
    Step(kFrame, static_cast<int>(seconds / kFrame));
    const Picture picture = TakePicture();

    // An image whose sprite was not found is plain white.
    EXPECT_LT(picture.Count(Color::White()), kMostWhitePixels);
}

const Visit kVisits[] = {
    {"CameraFocus", {"10002", "聚焦"}, 0.5},
    {"CameraShake", {"10003", "震动"}, 0.05},
    {"Bloom", {"10012", "关"}, 0},
    {"Damage", {"播放"}, 2.2},
    {"EffectTip", {"播放"}, 0.5},
    {"PlayVideo", {"暂停", "继续"}, 2},
    {"EffectReplay", {"重播一次"}, 0.9},
    {"Particles", {"更改层级"}, 2},
};

INSTANTIATE_TEST_SUITE_P(Sample, SceneTest, testing::ValuesIn(kVisits),
                         [](const auto& visit) { return visit.param.scene; });

}  // namespace
}  // namespace Testing

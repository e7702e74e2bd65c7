#include "startup/screens/loading.h"

#include "startup/context/runtime_info.h"
#include "startup/startup_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using Framework::UpdateManager;

// The built-in loading screen, with the rest of start-up held back.
class LoadingTest : public StartupTest {
protected:
    LoadingTest() {
        Launch();
        entry->SetEnabled(false);
        loading = entry->LoadingComponent;
        Await(RuntimeInfo::LoadLanguageConfig());
    }

    float Bar() const { return Find("Loading/Patch/Bar").GetComponent<Slider>()->Value(); }

    Ref<Framework::Loading> loading;
};

TEST_F(LoadingTest, TheBarAndTheSizesFollowTheBytes) {
    const std::tuple<UpdateManager::Progress, float, const char*> cases[] = {
        {{0, 0, 0}, 0, "Loading (0.00 Byte/0.00 Byte)"},
        {{2048, 512, 100}, 0.25f, "Loading (512.00 Byte/2.00 K)"},
        {{3 << 20, 3 << 20, 0}, 1, "Loading (3.00 M/3.00 M)"},
    };
    for (const auto& [report, bar, sizes] : cases) {
        loading->ShowProgress(report);
        EXPECT_EQ(Bar(), bar) << sizes;
        EXPECT_EQ(TextOf("Loading/Patch/Size"), sizes);
    }
}

TEST_F(LoadingTest, InReviewThePanelIsNeverShownButIsStillHidden) {
    RuntimeInfo::ChannelVersion.emplace(ChannelVersionStr{.is_past = "0"});
    Find("Loading").SetActive(true);
    loading->ShowAutoPatch();
    EXPECT_FALSE(Shows("Loading/Patch"));

    // Shown by the game, say.
    Find("Loading/Patch").SetActive(true);
    loading->HideAutoPatch();
    EXPECT_FALSE(Shows("Loading/Patch"));
}

}  // namespace
}  // namespace Testing

/*
 * Checks which meshes reach which drawing pass, and in what order. Each mesh has a one-letter name
 * and Passes joins the names, so a whole frame compares as a few strings. Step gathers the
 * renderers for the cameras; items submitted by hand after it join the same frame.
 */
#include "engine/media/drawing/sprite_renderer.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class DrawListTest : public EngineTest {
protected:
    static std::shared_ptr<Mesh> Named(std::string name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = std::move(name);
        mesh->AddQuad({0, 0, 1, 1}, {});
        return mesh;
    }

    static Ref<MeshRenderer> Add(const std::string& name) {
        const auto renderer = Spawn<MeshRenderer>();
        renderer->mesh = Named(name);
        return renderer;
    }

    // The names of each pass's meshes, joined.
    static std::vector<std::string> Passes() {
        std::vector<std::string> passes;
        for (const DrawPass& pass : DrawList::Current().Passes()) {
            passes.emplace_back();
            for (const DrawItem* item : pass.items) passes.back() += item->mesh->name;
        }
        return passes;
    }
};

TEST_F(DrawListTest, ArrangedLayersComeFirstAndTiesKeepTheirOrder) {
    Spawn<Camera>();
    Add("!")->sortingLayer = "Unplaced";
    // An unstable sort can keep a handful of equal items in order by luck, hence so many.
    const std::string ties = "abcdefghijklmnopqrstuvwxyz";
    for (const char name : ties) Add({name});
    const auto sky = Add("^");
    sky->sortingLayer = "Sky";
    sky->sortingOrder = 100;
    SortingLayer::Arrange({"Sky", "Default"});

    Step();
    // The layer counts before the order within it, so 100 does not push "^" back. A layer missing
    // from Arrange goes last, even for the renderer added first.
    EXPECT_EQ(Passes()[0], "^" + ties + "!");
}

TEST_F(DrawListTest, EachCameraDrawsWhatItSeesAndOnlyWhileThatIsEnabled) {
    const auto late = Spawn<Camera>();
    late->depth = 1;
    late->cullingMask = 1 << 31;
    Spawn<Camera>();
    Add("a");
    Add("b")->Owner().layer = 31;
    Add("c")->SetEnabled(false);
    Add("d")->Owner().SetActive(false);

    Step();
    DrawList::Current().Submit({.mesh = Named("e"), .camera = late});
    DrawList::Current().Submit({.mesh = Named("f"), .target = DrawTarget::Gui});
    DrawList::Current().Submit({.mesh = Named("g"), .target = DrawTarget::Overlay});
    // The camera of depth 1 draws second though it was spawned first, and sees only layer 31.
    // Overlay comes before Gui, whatever the order of submission.
    EXPECT_THAT(Passes(), ElementsAre("ab", "be", "g", "f"));

    // The frame was drawn with the camera, and is painted so.
    DestroyImmediate(late);
    EXPECT_THAT(Passes(), ElementsAre("ab", "be", "g", "f"));
    Step();
    EXPECT_THAT(Passes(), ElementsAre("ab", "", ""));
}

}  // namespace
}  // namespace Testing

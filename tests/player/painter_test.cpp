/*
 * Checks how a painter groups ten sprites into draw calls, with a device that counts quads and
 * draws nothing. Paint steps the engine, then hands the current draw list to the painter, which
 * calls the device. Begin empties the counts, so they describe the last paint alone.
 */
#include "player/render/painter.h"

#include "engine/media/drawing/sprite_renderer.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;

// Keeps the number of quads in each draw call.
struct CountingDevice final : Host::Device {
    std::vector<std::size_t> calls;

    void Begin(int, int) override { calls.clear(); }
    void Clear(Color) override {}
    void Draw(const Host::DrawState&, const Mesh& triangles) override {
        calls.push_back(triangles.vertices.size() / 4);
    }
    void Present(const Rect&) override {}
    Texture ReadPicture() override { return {1, 1}; }
};

class PainterTest : public EngineTest {
protected:
    PainterTest() {
        Spawn<Camera>();
        const auto sprite = Sprite::From(std::make_shared<Texture>(4, 4));
        for (int index = 0; index < 10; ++index) {
            sprites.push_back(Spawn<SpriteRenderer>());
            sprites.back()->sprite = sprite;
            // Alpha runs from 0 to 0.9 and the positions differ too, yet neither may split a
            // batch. The first sprite is wholly transparent and still counts as a quad.
            sprites.back()->color.a = 0.1f * static_cast<float>(index);
            sprites.back()->GetTransform().SetPosition({index, 0, 0});
        }
    }

    void Paint() {
        Step();
        painter.Paint(DrawList::Current(), device);
    }

    std::vector<Ref<SpriteRenderer>> sprites;
    Host::Painter painter;
    CountingDevice device;
};

TEST_F(PainterTest, OnlyAnotherTextureOrMaterialBreaksABatch) {
    Paint();
    EXPECT_THAT(device.calls, testing::ElementsAre(10));

    sprites[2]->sprite = Sprite::From(Texture::White());
    sprites[9]->OwnMaterial();
    Paint();
    // Sprites 0 and 1 share a call, 2 has another texture, 3 to 8 share the next call, and 9 has
    // its own material.
    EXPECT_THAT(device.calls, testing::ElementsAre(2, 1, 6, 1));
}

TEST_F(PainterTest, AStillScreenAllocatesNothing) {
    sprites[5]->SetPropertyBlock({{"_Color", Vector4(0.5f)}});
    // Only the third paint is measured, so the first two may still allocate. The device adds
    // nothing later, because clearing a vector keeps its capacity.
    Paint();
    Paint();
    EXPECT_EQ(AllocationsDuring([&] { Paint(); }), 0u);
}

}  // namespace
}  // namespace Testing

#pragma once

#include "engine/register_types.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "support/ratio.h"

namespace Bench {

// A masked view on a canvas of its own, with content and a row to copy: a picture and a label.
struct ScrollScene {
    static constexpr Engine::Vector2 kRowSize{600, 40};

    Engine::Ref<Engine::SceneObject> canvas = Engine::SceneObject::CreateRect("Canvas");
    Engine::Ref<Engine::SceneObject> view = Add("View", canvas, {kRowSize.x, 800});
    Engine::Ref<Engine::SceneObject> content = Add("Content", view, kRowSize);
    Engine::Ref<Engine::SceneObject> row = Add("Row", view, kRowSize);

    ScrollScene() {
        canvas->AddComponent<Engine::Canvas>();
        view->AddComponent<Engine::RectMask>();
        row->AddComponent<Engine::Image>();
        Add("Label", row, kRowSize)->AddComponent<Engine::Text>();
        row->SetActive(false);
    }

    // With as many digits for any item, so that both lists draw the same.
    static void Label(const Engine::Component& row, int item) {
        row.GetTransform().GetChild(0).GetComponent<Engine::Text>()->SetText(
            fmt::format("Item {:06}", item));
    }

    static Engine::Ref<Engine::SceneObject> Add(const char* name,
                                                const Engine::Ref<Engine::SceneObject>& parent,
                                                Engine::Vector2 size) {
        auto object = Engine::SceneObject::CreateRect(name, parent->GetTransform());
        object->GetRectTransform().SetSizeDelta(size);
        return object;
    }
};

// Whole frames of gliding to and fro in the middle of 1,000,000 items, against the same in 1,000.
// `make` puts a view over so many items into a scene.
template <class Make>
void CompareScrolling(const char* name, Make make) {
    constexpr int kFrames = 200;
    constexpr int kRounds = 30;
    constexpr double kStep = 1.0 / 64;
    constexpr float kSpeed = 2048;

    Engine::RegisterTypes();
    const ScrollScene large;
    const ScrollScene small;
    make(large, 1'000'000);
    make(small, 1'000);

    const auto scroll = [&](const ScrollScene& scene) {
        scene.canvas->SetActive(true);
        const auto view = scene.view->GetComponent<Engine::ScrollRect>();
        for (int frame = 0; frame < kFrames; ++frame) {
            view->SetVelocity({0, frame < kFrames / 2 ? kSpeed : -kSpeed});
            Engine::Frame::Run(kStep);
        }
        scene.canvas->SetActive(false);
    };
    scroll(large);
    scroll(small);

    const auto objects = [&] { return large.canvas->Subtree(Engine::Inactive::Include).size(); };
    const auto before = objects();
    const Timings timings = Compare(
        kRounds, [&] { scroll(large); }, [&] { scroll(small); });
    Report(name, timings,
           fmt::format("200 frames of scrolling 1,000,000 items against 1,000, {} objects created",
                       objects() - before));
}

}  // namespace Bench

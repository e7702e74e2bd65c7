#include "debug/test_components/test_prictle.h"

#include "core/logs/log.h"
#include "engine/media/drawing/renderer.h"
#include "engine/ui/gui/gui.h"

using namespace Engine;

namespace {

constexpr float kButtonSide = 100;
constexpr int kOrderStep = 1000;

void Lift(ParticleSystem& system) {
    const Ref<Renderer> renderer = system.GetComponent<Renderer>();
    if (!renderer) return;
    Framework::Log::System().D("mesh    " + renderer->Owner().name);
    renderer->sortingOrder += kOrderStep;
    renderer->sortingLayer = "BT_MASK_LAYER";
}

}  // namespace

void testPrictle::Describe(Fields<testPrictle>& fields) {
    fields.Add("root", &testPrictle::root);
}

void testPrictle::OnStarted() {
    list = root->GetComponentsInChildren<ParticleSystem>();
}

void testPrictle::OnGui() {
    Rect place{0, 0, kButtonSide, kButtonSide};
    const auto offer = [&](std::string_view title, void (*action)(ParticleSystem&)) {
        if (Gui::Button(place, title)) {
            for (const Ref<ParticleSystem>& system : list) {
                if (system) action(*system);
            }
        }
        place.y += kButtonSide;
    };
    offer("暂停", [](ParticleSystem& system) { system.Pause(WithChildren::Yes); });
    offer("播放", [](ParticleSystem& system) { system.Play(); });
    offer("更改层级", &Lift);
}

/*
 * Gathers the particle systems once, at creation, and applies ordering and playback to that fixed
 * list. Each operation goes through Systems, which leaves out those destroyed since. The canvas is
 * looked up at the start, so a SetCurrSortOrder before then sets the layer but no order.
 */
#include "ui/sorting/ui_effect_component.h"

#include <algorithm>

#include "engine/media/particles/particle_system.h"
#include "engine/media/particles/particle_system_renderer.h"
#include "ui/sorting/canvas_above.h"

using namespace Engine;

void UIEffectComponent::Describe(Fields<UIEffectComponent>& fields) {
    fields.Add("isUseNormal", &UIEffectComponent::isUseNormal);
    fields.Add("offset", &UIEffectComponent::offset);
    fields.Add("delayStatus", &UIEffectComponent::delayStatus);
    fields.Add("delay", &UIEffectComponent::delay);
}

void UIEffectComponent::OnCreated() {
    particleList = Owner().GetComponentsInChildren<ParticleSystem>();
    if (!delayStatus) return;
    // Added to each system's own delay, so systems that start in turn keep their spacing: 0 and
    // 0.5 become 0.2 and 0.7.
    for (ParticleSystem* system : Systems()) system->startDelay += delay;
}

void UIEffectComponent::OnStarted() {
    parentCanvas = Quenmar::CanvasAbove(*this);
    SetCurrSortOrder();
}

void UIEffectComponent::SetCurrSortOrder() {
    for (const ParticleSystem* system : Systems()) {
        const auto renderer = system->GetComponent<ParticleSystemRenderer>();
        if (!renderer) continue;
        renderer->sortingLayer = "Default";
        if (!parentCanvas) continue;
        // On a canvas of order 10, with a renderer at 3 and an offset of 2, the offset gives 12 at
        // every call, while isUseNormal gives 13 and then 23.
        renderer->sortingOrder =
            parentCanvas->sortingOrder + (isUseNormal ? renderer->sortingOrder : offset);
    }
}

void UIEffectComponent::SetLastSortOrder() {
    --offset;
    SetCurrSortOrder();
}

void UIEffectComponent::SetNextSortOrder() {
    ++offset;
    SetCurrSortOrder();
}

bool UIEffectComponent::isPlaying() const {
    // False when no system is left.
    return std::ranges::any_of(Systems(), &ParticleSystem::IsPlaying);
}

bool UIEffectComponent::isPauseing() const {
    return std::ranges::any_of(Systems(), &ParticleSystem::IsPaused);
}

void UIEffectComponent::SetPlay() {
    for (ParticleSystem* system : Systems()) system->Play();
}

void UIEffectComponent::SetPuase() {
    for (ParticleSystem* system : Systems()) system->Pause();
}

void UIEffectComponent::SetStop() {
    for (ParticleSystem* system : Systems()) system->Stop();
}

void UIEffectComponent::SetOffset(Vector3 localOffset) {
    // Relative to the present local position, so repeated calls add up, whereas SetPosition
    // replaces the position.
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + localOffset);
}

std::vector<ParticleSystem*> UIEffectComponent::Systems() const {
    // Built anew for each call, as the plain pointers do not show when a system is destroyed
    // later.
    std::vector<ParticleSystem*> systems;
    for (const auto& system : particleList) {
        if (system) systems.push_back(system.Get());
    }
    return systems;
}

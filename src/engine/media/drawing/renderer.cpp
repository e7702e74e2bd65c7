/*
 * Keeps a list of the enabled renderers and has each submit its draw items once DrawAll is called.
 * BeginItem fills in what all kinds of renderer share, and the virtual Draw adds the rest and
 * hands the item to the current DrawList.
 */
#include "engine/media/drawing/renderer.h"

#include "engine/base/log.h"

namespace Engine {
namespace {
// Never freed, so a renderer that is disabled late in the program's end still finds it.
std::vector<Renderer*>& enabledRenderers = *new std::vector<Renderer*>;
}

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("sortingLayer", &Renderer::sortingLayer);
    fields.Add("sortingOrder", &Renderer::sortingOrder);
    fields.Add("material", &Renderer::sharedMaterial);
}

Material& Renderer::OwnMaterial() {
    // The copy is reused while `sharedMaterial` still points to it. Once another material is
    // assigned, the next call clones that one instead.
    if (!sharedMaterial || sharedMaterial != _ownMaterial) {
        _ownMaterial = (sharedMaterial ? sharedMaterial : Material::Default())->Clone();
        sharedMaterial = _ownMaterial;
    }
    return *_ownMaterial;
}

void Renderer::GetPropertyBlock(PropertyBlock& block) const {
    static const PropertyBlock empty;
    // Without a block of its own the renderer hands out an empty one, so no old values remain in
    // the caller's.
    block = _properties ? *_properties : empty;
}

void Renderer::SetPropertyBlock(const PropertyBlock& block) {
    if (!_properties) _properties = std::make_shared<PropertyBlock>();
    *_properties = block;
}

void Renderer::DrawAll() {
    // Walks the list itself, so enabling or disabling a renderer from within Draw would invalidate
    // the iteration.
    for (Renderer* renderer : enabledRenderers) {
        Log::Guard([&] { renderer->Draw(renderer->BeginItem()); });
    }
}

void Renderer::OnEnabled() {
    enabledRenderers.push_back(this);
}

void Renderer::OnDisabled() {
    std::erase(enabledRenderers, this);
}

DrawItem Renderer::BeginItem() const {
    return {.material = sharedMaterial,
            .properties = _properties,
            .meshToSpace = GetTransform().LocalToWorld(),
            .layer = Owner().layer,
            .sortingLayer = sortingLayer,
            .sortingOrder = sortingOrder,
            .sortPoint = GetTransform().Position()};
}

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("mesh", &MeshRenderer::mesh);
}

void MeshRenderer::Draw(DrawItem item) {
    item.mesh = mesh;
    DrawList::Current().Submit(std::move(item));
}

}  // namespace Engine

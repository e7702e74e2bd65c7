/*
 * Walks the draw list in order and gathers neighbouring items of equal state into one mesh for the
 * device. Paint works out each item's state, flushes the batch when it differs from the last, and
 * lets Append add the item's geometry. The batch belongs to _state, so it must be flushed before
 * _state changes.
 */
#include "player/render/painter.h"

#include <algorithm>

#include "engine/scene/screen.h"

namespace Host {

using namespace Engine;

namespace {

// Such a shader must see the mesh's own coordinates, so the GPU applies the mesh's matrix.
bool MovesVertices(const DrawItem& item) {
    return !item.material->GetShader()->Source().vertex.empty();
}

std::shared_ptr<const Texture> TextureOf(const DrawItem& item) {
    static const PropertyId mainTex = "_MainTex";
    // Once the overrides have the property, their answer is final, even if it is null.
    if (item.properties && item.properties->HasProperty(mainTex)) {
        return item.properties->GetTexture(mainTex);
    }
    return item.texture ? item.texture : item.material->GetTexture(mainTex);
}

// Items whose shader moves vertices keep their matrix in the state, so they merge only if their
// matrices are equal too.
DrawState StateOf(const DrawItem& item, const DrawPass& pass) {
    return {.material = item.material.get(),
            .texture = TextureOf(item),
            .properties = item.properties.get(),
            .meshToSpace = MovesVertices(item) ? item.meshToSpace : Matrix4(1),
            .spaceToClip = pass.worldToClip * item.spaceToWorld,
            .clip = item.clip};
}

}  // namespace

void Painter::Paint(DrawList& list, Device& device) {
    device.Begin(Screen::Width(), Screen::Height());
    device.Clear(Color::Black());
    for (const DrawPass& pass : list.Passes()) {
        if (pass.background) device.Clear(*pass.background);
        for (const DrawItem* item : pass.items) {
            if (DrawState state = StateOf(*item, pass); state != _state) {
                Flush(device);
                _state = std::move(state);
            }
            Append(*item, MovesVertices(*item) ? Matrix4(1) : item->meshToSpace);
        }
        // The next pass may clear the background or have another worldToClip, so nothing may wait
        // beyond this one.
        Flush(device);
    }
    // The state has bare pointers to the material and overrides, which may be gone by the next
    // picture.
    _state = {};
}

void Painter::Append(const DrawItem& item, const Matrix4& matrix) {
    const Mesh& mesh = *item.mesh;
    const auto first = static_cast<std::uint32_t>(_batch.vertices.size());
    const Vector3 scale = ChannelScale(matrix);
    const bool isTinted = item.tint != Color::White();
    for (Vertex vertex : mesh.vertices) {
        vertex.position = matrix * Vector4(vertex.position, 1);
        vertex.normal *= scale;
        vertex.tangent *= Vector4(scale, 1);
        if (isTinted) vertex.color = Color32::From(vertex.color.ToColor() * item.tint);
        _batch.vertices.push_back(vertex);
    }
    for (std::span rest = mesh.indices; rest.size() >= 3; rest = rest.subspan(3)) {
        // Drops only the triangle that points past the mesh's vertices. Otherwise, with 4 vertices
        // already in the batch, index 2 becomes 6.
        if (std::ranges::max(rest.first(3)) >= mesh.vertices.size()) continue;
        for (const std::uint32_t index : rest.first(3)) _batch.indices.push_back(first + index);
    }
}

void Painter::Flush(Device& device) {
    if (!_batch.indices.empty()) device.Draw(_state, _batch);
    _batch.Clear();
}

}  // namespace Host

/*
 * Places a skeleton in the world. Drawing and bone queries share one matrix that turns pixels into
 * world units and then applies the object's transform. The mesh itself stays in pixels and is
 * rebuilt in Draw only after a change of look has marked it stale, so moving the object alone
 * costs no rebuild.
 */
#include "engine/media/skeleton/skeleton_renderer.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace Engine {

void SkeletonRenderer::Describe(Fields<SkeletonRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Inherit<Skeleton>();
}

Vector3 SkeletonRenderer::BoneWorldPosition(std::size_t bone) {
    const Vector3 pixels = BoneMatrix(bone)[3];
    return MultiplyPoint(PixelsToWorld(), pixels);
}

Quaternion SkeletonRenderer::BoneWorldRotation(std::size_t bone) {
    // Scaled, so that it points along the bone on a mirrored figure too.
    const Vector3 along = Vector3(BoneMatrix(bone)[0]) * GetTransform().LossyScale();
    return GetTransform().Rotation() *
           FromEuler({0, 0, glm::degrees(std::atan2(along.y, along.x))});
}

Matrix4 SkeletonRenderer::PixelsToWorld() const {
    // Needs data to be set. At 100 pixels per unit, a point 250 pixels along lies 2.5 units out
    // before the transform scales it.
    return GetTransform().LocalToWorld() * Trs({}, {}, Vector3(1 / Data()->pixelsPerUnit));
}

void SkeletonRenderer::Draw(DrawItem item) {
    if (!Data()) return;
    if (std::exchange(_meshStale, false)) {
        _mesh->Clear();
        AddTo(*_mesh, Color::White());
    }
    item.mesh = _mesh;
    item.texture = Data()->texture;
    item.meshToSpace = PixelsToWorld();
    DrawList::Current().Submit(std::move(item));
}

}  // namespace Engine

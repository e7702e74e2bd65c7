/*
 * Converts points and rectangles between screen, world and local space. A screen point becomes a
 * ray that is met with a transform's plane, and a rectangle's bounds are the extremes of its four
 * corners after a matrix.
 */
#include "engine/ui/canvas/rect_utility.h"

#include <cmath>

namespace Engine::RectUtility {
namespace {

// Up the hierarchy where that is the way, which is exact whatever happens above `space`.
Matrix4 MatrixBetween(const Transform& from, const Transform& space) {
    // The way through the world needs the inverse of the matrix of `space`, which a scale of 0 at
    // or above it would rule out.
    if (!from.IsChildOf(space)) return space.WorldToLocal() * from.LocalToWorld();
    Matrix4 matrix;
    for (const Transform* at = &from; at != &space; at = at->Parent().Get()) {
        matrix = Trs(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * matrix;
    }
    return matrix;
}

}  // namespace

std::optional<Vector2> ScreenPointToLocalPoint(const Transform& plane, Vector2 screenPoint,
                                               const Ref<Camera>& camera) {
    Vector3 origin{screenPoint, 0};
    Vector3 ray = kForward;
    if (camera) {
        origin = camera->ScreenToWorldPoint({screenPoint, 0});
        ray = camera->ScreenToWorldPoint({screenPoint, camera->farClipPlane}) - origin;
    }

    // Solved from the plane's own two axes, since flat things often have a z scale of 0.
    const Matrix4& toWorld = plane.LocalToWorld();
    const Vector3 right = toWorld[0];
    const Vector3 up = toWorld[1];
    const Vector3 offset = origin - Vector3(toWorld[3]);
    const Vector3 normal = glm::cross(right, up);
    // Zero when the ray runs along the plane or an axis has no length; the check below also turns
    // away NaN and infinity.
    const float facing = glm::dot(normal, ray);
    if (!std::isnormal(facing)) return std::nullopt;
    // The distance along the ray is the negative of this quotient, so a positive one puts the
    // plane behind the camera. An overlay accepts either side.
    if (camera && glm::dot(normal, offset) / facing > 0) return std::nullopt;
    // Cramer's rule for offset + t * ray = x * right + y * up. With axes of length 2 along x and
    // y, an offset of (6, 4, 0) and a ray along z, `facing` is 4 and the result is (12, 8) / 4 =
    // (3, 2).
    return Vector2(glm::dot(glm::cross(offset, up), ray),
                   glm::dot(glm::cross(right, offset), ray)) /
           facing;
}

bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                         const Ref<Camera>& camera) {
    const std::optional<Vector2> local = ScreenPointToLocalPoint(rect, screenPoint, camera);
    return local && rect.GetRect().Contains(*local);
}

Vector2 WorldToScreenPoint(Vector3 world, const Ref<Camera>& camera) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

Rect BoundsIn(const Transform& space, const RectTransform& rect) {
    const Bounds bounds = CornersIn(space, rect);
    return Rect::FromMinMax(bounds.min, bounds.max);
}

Bounds CornersIn(const Transform& space, const RectTransform& rect) {
    const Matrix4 toSpace = MatrixBetween(rect, space);
    const Rect& area = rect.GetRect();
    Vector2 min(INFINITY);
    Vector2 max(-INFINITY);
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 point = toSpace * Vector4(area.Min() + area.Size() * corner, 0, 1);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    // The outer max keeps the size from going negative: spans 0 to 2 and 5 to 8 give 5 to 5, a
    // width of 0.
    return Rect::FromMinMax(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

}  // namespace Engine::RectUtility

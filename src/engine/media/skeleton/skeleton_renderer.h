#pragma once

#include "engine/media/drawing/renderer.h"
#include "engine/media/skeleton/skeleton.h"

namespace Engine {

// A skeleton in the world, with its origin at the object's position.
class SkeletonRenderer : public Renderer, public Skeleton {
public:
    static void Describe(Fields<SkeletonRenderer>& fields);

    // Of a bone from FindBone.
    Vector3 BoneWorldPosition(std::size_t bone);
    Quaternion BoneWorldRotation(std::size_t bone);

private:
    void OnAnimate() override { AdvanceByItself(); }
    void OnLookChanged() override { _meshStale = true; }
    void Draw(DrawItem item) override;

    Matrix4 PixelsToWorld() const;

    std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();
    bool _meshStale = true;
};

}  // namespace Engine

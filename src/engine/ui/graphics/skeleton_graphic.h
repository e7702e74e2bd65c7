#pragma once

#include "engine/media/skeleton/skeleton.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine {

// A skeleton on a canvas, a pixel to a unit, with its origin at the pivot. The rectangle only says
// where pointers hit it.
class SkeletonGraphic : public Graphic, public Skeleton {
public:
    static void Describe(Fields<SkeletonGraphic>& fields) {
        fields.Inherit<Graphic>();
        fields.Inherit<Skeleton>();
    }

    std::shared_ptr<const Texture> MainTexture() const override {
        return Data() ? Data()->texture : nullptr;
    }

private:
    void OnAnimate() override { AdvanceByItself(); }
    void OnLookChanged() override { SetVerticesDirty(); }
    void OnPopulateMesh(Mesh& mesh) override { AddTo(mesh, color); }
};

}  // namespace Engine

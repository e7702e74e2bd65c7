#pragma once

#include "engine/ui/graphics/graphic.h"

namespace Engine {

// Stretches a texture, such as a video's, over its rectangle.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;  // null for plain colour

    static void Describe(Fields<RawImage>& fields);

    // The part of the texture that shows.
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uv) { SetMeshField(_uvRect, uv); }

    std::shared_ptr<const Texture> MainTexture() const override { return texture; }

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace Engine

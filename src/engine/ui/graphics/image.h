#pragma once

#include "engine/media/graphics/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine {

// Shows a sprite in its rectangle, or plain colour without one. A simple image's four vertices are
// in the order bottom left, top left, top right, bottom right.
class Image : public Graphic, public LayoutSource {
public:
    // A sliced image keeps the sprite's border at its own size; a filled one shows only a part.
    enum class Type { Simple, Sliced, Filled };

    // From the left, from the bottom, or clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    static void Describe(Fields<Image>& fields);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(const std::shared_ptr<Sprite>& sprite) { SetSizeField(_sprite, sprite); }

    Type GetType() const { return _type; }
    void SetType(Type type) { SetSizeField(_type, type); }

    // From 0 to 1.
    float FillAmount() const { return Clamp01(_fillAmount); }
    void SetFillAmount(float amount) { SetMeshField(_fillAmount, Clamp01(amount)); }

    // `reversed` fills from the right, from the top, or anticlockwise.
    void SetFillMethod(FillMethod method, bool reversed = false);

    // Whether a simple or filled image shrinks along one axis to keep the sprite's shape.
    void SetPreserveAspect(bool preserve) { SetMeshField(_preserveAspect, preserve); }

    // Gives the rectangle the sprite's own size.
    void SetNativeSize();

    std::shared_ptr<const Texture> MainTexture() const override;
    LayoutSize MeasureLayout(int axis) override;

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    Vector2 NativeSize() const;
    Vector4 Border() const;
    Rect PictureArea() const;
    Rect OuterUv() const;

    void AddSlices(Mesh& mesh) const;
    void AddLinearFill(Mesh& mesh, int axis) const;
    void AddRadialFill(Mesh& mesh) const;

    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    bool _fillReversed = false;
    float _fillAmount = 1;
    bool _preserveAspect = false;
};

inline const char* EnumNames(Image::Type) {
    return "Simple Sliced Filled";
}

inline const char* EnumNames(Image::FillMethod) {
    return "Horizontal Vertical Radial360";
}

}  // namespace Engine

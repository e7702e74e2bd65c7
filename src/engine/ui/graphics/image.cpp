/*
 * Builds the quads of an image from its sprite, or from plain colour without one. OnPopulateMesh
 * picks the path by image type: one quad for the whole picture, up to nine for a sliced one, or a
 * part cut by the fill amount. Sizes given in sprite pixels pass through UnitsPerPixel first, so
 * native size and border are in canvas units. Simple and filled images share PictureArea and
 * OuterUv, while slices use the whole rectangle and ignore the aspect setting.
 */
#include "engine/ui/graphics/image.h"

#include <array>
#include <cmath>

namespace Engine {
namespace {

// A sprite of this many pixels to a world unit has one pixel to a canvas unit.
constexpr float kReferencePixelsPerUnit = 100;

float UnitsPerPixel(const Sprite& sprite) {
    // At 200 pixels to a unit this gives 0.5, so 64 sprite pixels take 32 canvas units. A density
    // of zero or less counts as one to one, which avoids the division.
    return sprite.pixelsPerUnit > 0 ? kReferencePixelsPerUnit / sprite.pixelsPerUnit : 1;
}

// Serves positions and UVs alike: cutting both at the same fraction crops a picture without
// squeezing it.
Vector2 PointAt(const Rect& rect, Vector2 fraction) {
    return rect.Min() + rect.Size() * fraction;
}

// Where a clock's hand meets the edge of the unit square.
Vector2 EdgePoint(float turns) {
    const float angle = glm::radians(360 * turns);
    const Vector2 hand{std::sin(angle), std::cos(angle)};
    // Dividing by the longer component pushes the hand out to the square: an eighth of a turn
    // gives (0.71, 0.71) and so the corner (1, 1). The divisor is never below about 0.7.
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("sprite", &Image::_sprite);
    fields.Add("imageType", &Image::_type);
    fields.Add("fillMethod", &Image::_fillMethod);
    fields.Add("fillReversed", &Image::_fillReversed);
    fields.Add("fillAmount", &Image::_fillAmount);
    fields.Add("preserveAspect", &Image::_preserveAspect);
}

void Image::SetFillMethod(FillMethod method, bool reversed) {
    SetMeshField(_fillMethod, method);
    SetMeshField(_fillReversed, reversed);
}

void Image::SetNativeSize() {
    if (!_sprite) return;
    for (const int axis : kAxes) GetRectTransform().SetSize(axis, NativeSize()[axis]);
}

std::shared_ptr<const Texture> Image::MainTexture() const {
    return _sprite ? _sprite->texture : nullptr;
}

LayoutSize Image::MeasureLayout(int axis) {
    const Vector4 border = Border();
    // Border components are left, bottom, right, top, so axis and axis + 2 are the two ends of one
    // axis. Borders of 10 and 12 units ask for 22, and the middle asks for nothing.
    return {0, _type == Type::Sliced ? border[axis] + border[axis + 2] : NativeSize()[axis]};
}

void Image::OnPopulateMesh(Mesh& mesh) {
    // Border() is zero without a sprite, so this test also keeps AddSlices from using a null one.
    // A sliced image without borders falls through to the single quad.
    if (_type == Type::Sliced && Border() != Vector4()) return AddSlices(mesh);
    if (_type != Type::Filled) return mesh.AddQuad(PictureArea(), OuterUv(), Color32::From(color));
    if (FillAmount() == 0) return;
    if (_fillMethod == FillMethod::Radial360) return AddRadialFill(mesh);
    AddLinearFill(mesh, _fillMethod == FillMethod::Horizontal ? 0 : 1);
}

Vector2 Image::NativeSize() const {
    return _sprite ? _sprite->TextureRect().Size() * UnitsPerPixel(*_sprite) : Vector2();
}

Vector4 Image::Border() const {
    return _sprite ? _sprite->border * UnitsPerPixel(*_sprite) : Vector4();
}

Rect Image::PictureArea() const {
    const RectTransform& transform = GetRectTransform();
    const Vector2 native = NativeSize();
    // A missing sprite has a native size of zero and leaves here too, before the division.
    if (!_preserveAspect || native.x <= 0 || native.y <= 0) return transform.GetRect();

    const Vector2 ratio = transform.GetRect().Size() / native;
    // The smaller ratio fits both axes: a 100 by 50 sprite in a 200 by 200 rectangle has ratios 2
    // and 4, and becomes 200 by 100.
    const Vector2 size = native * std::min(ratio.x, ratio.y);
    // The pivot is the origin of these coordinates, so the shrunk picture keeps its place relative
    // to it. A centred pivot gives -100 to 100 for a width of 200.
    return Rect::FromMinMax(-size * transform.Pivot(), size * (1.0f - transform.Pivot()));
}

Rect Image::OuterUv() const {
    return _sprite ? _sprite->OuterUv() : Rect{0, 0, 1, 1};
}

void Image::AddSlices(Mesh& mesh) const {
    const Rect& area = GetRectTransform().GetRect();
    const Vector4 border = Border();
    const Vector2 low{border.x, border.y};
    const Vector2 high{border.z, border.w};

    // Borders that do not fit shrink together.
    Vector2 fit;
    // Two borders of 20 in a width of 30 give 0.75, so each takes 15 and the middle column
    // vanishes.
    for (const int axis : kAxes) fit[axis] = Clamp01(area.Size()[axis] / (low + high)[axis]);

    using Cuts = std::array<Vector2, 4>;
    const Rect outer = _sprite->OuterUv();
    const Rect inner = _sprite->InnerUv();
    // Positions and UVs are cut at matching indices, so one cell function serves both.
    const Cuts at{area.Min(), area.Min() + low * fit, area.Max() - high * fit, area.Max()};
    const Cuts uv{outer.Min(), inner.Min(), inner.Max(), outer.Max()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Cuts& cuts) {
                return Rect::FromMinMax({cuts[column].x, cuts[row].y},
                                        {cuts[column + 1].x, cuts[row + 1].y});
            };
            const Rect slice = cell(at);
            // A missing border or a squeezed middle leaves cells without area.
            if (slice.width <= 0 || slice.height <= 0) continue;
            mesh.AddQuad(slice, cell(uv), Color32::From(color));
        }
    }
}

void Image::AddLinearFill(Mesh& mesh, int axis) const {
    Vector2 from{0, 0};
    Vector2 to{1, 1};
    // An amount of 0.25 covers 0 to 0.25, or 0.75 to 1 when reversed. The other axis keeps its
    // full span.
    from[axis] = _fillReversed ? 1 - FillAmount() : 0;
    to[axis] = from[axis] + FillAmount();
    const auto part = [&](const Rect& whole) {
        return Rect::FromMinMax(PointAt(whole, from), PointAt(whole, to));
    };
    mesh.AddQuad(part(PictureArea()), part(OuterUv()), Color32::From(color));
}

// One quad for each quarter that the hand has entered: the centre, then three points of the edge.
void Image::AddRadialFill(Mesh& mesh) const {
    constexpr float kQuarter = 0.25f;
    const auto vertex = [&, area = PictureArea(), uv = OuterUv()](Vector2 fraction) {
        return Vertex{.position = {PointAt(area, fraction), 0},
                      .color = Color32::From(color),
                      .uv0 = PointAt(uv, fraction)};
    };
    const auto edge = [&](float turns) {
        // Turns beyond the fill amount stop at the hand, and a negative turn mirrors the sweep to
        // the left.
        return vertex(EdgePoint(std::min(turns, FillAmount()) * (_fillReversed ? -1 : 1)));
    };
    for (int quarter = 0; quarter * kQuarter < FillAmount(); ++quarter) {
        const float start = quarter * kQuarter;
        // The half-quarter point is a corner of the square, without which the edge would cut
        // straight across it. With 0.6 filled, the third quad has edge points at 0.5, 0.6 and 0.6,
        // so its second triangle is empty.
        mesh.AddQuad({vertex({0.5f, 0.5f}), edge(start), edge(start + kQuarter / 2),
                      edge(start + kQuarter)});
    }
}

}  // namespace Engine

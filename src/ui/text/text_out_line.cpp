#include "ui/text/text_out_line.h"

#include <cmath>

#include "engine/scene/screen.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "ui/shading/shaders.h"
#include "ui/sorting/canvas_above.h"

using namespace Engine;

namespace {

using Triangle = std::span<Vertex, 3>;

// The shift in u takes the whole part of one number, and the shift in v its fraction.
constexpr float kPackedUnits = 1'000'000;

// Factors closer than this draw the same.
constexpr float kSameFactor = 1e-5f;

// 1 for each factor that a scale of 0 has made useless.
Vector3 Usable(Vector3 factors) {
    for (const int axis : {0, 1, 2}) {
        if (!std::isnormal(factors[axis])) factors[axis] = 1;
    }
    return factors;
}

// Normals and tangents are scaled with their mesh on the way to the shader, so what they carry is
// multiplied by this beforehand.
Vector3 Compensation(const Transform& text, Canvas& root, const CanvasScaler& scaler) {
    using Mode = CanvasScaler::ScaleMode;
    if (scaler.uiScaleMode == Mode::ConstantPhysicalSize) return Vector3(1);
    const Vector3 inverse = 1.0f / text.LossyScale();
    if (scaler.uiScaleMode == Mode::ConstantPixelSize) return Usable(inverse);
    if (!root.IsOverlay()) return Usable(inverse * root.GetTransform().LossyScale());
    const Vector2 unitsPerPixel = scaler.referenceResolution / Screen::Size();
    return Usable(inverse / std::max(unitsPerPixel.x, unitsPerPixel.y));
}

// The compensation is exact only for some settings of the scaler; the shader's "_Rescale" makes up
// the rest. Texts on one canvas mostly need the same, and stay batched by sharing the block.
std::shared_ptr<const PropertyBlock> RescaleBlock(Vector3 rescale) {
    static const PropertyId id = "_Rescale";
    static std::weak_ptr<const PropertyBlock> latest;
    const auto matches = [&](Vector3 other) { return glm::distance(rescale, other) < kSameFactor; };

    if (matches(Vector3(1))) return nullptr;
    auto block = latest.lock();
    if (!block || !matches(block->GetVector(id))) {
        block = std::make_shared<PropertyBlock>(PropertyBlock{{id, Vector4(rescale, 1)}});
        latest = block;
    }
    return block;
}

// The box around one member of the vertices, as (xMin, yMin, xMax, yMax).
template <class Member>
Vector4 BoxOf(Triangle triangle, Member Vertex::*member) {
    const Vector2 a = triangle[0].*member, b = triangle[1].*member, c = triangle[2].*member;
    return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

struct Edge {
    Vector2 direction;  // both zero for an edge of no length
    Vector2 uvPerUnit;

    Edge(const Vertex& from, const Vertex& to) {
        const Vector2 span = to.position - from.position;
        const float length = glm::length(span);
        if (length == 0) return;
        direction = span / length;
        uvPerUnit = (to.uv0 - from.uv0) / length;
    }

    // For a step towards the positive end of an axis.
    Vector2 UvAlong(int axis) const { return direction[axis] > 0 ? uvPerUnit : -uvPerUnit; }
};

// Pushes the corners of half a glyph outwards, and their texture coordinates in step.
void Grow(Triangle triangle, float distance) {
    Edge horizontal(triangle[0], triangle[1]);
    Edge vertical(triangle[1], triangle[2]);
    if (std::abs(horizontal.direction.x) <= std::abs(vertical.direction.x)) {
        std::swap(horizontal, vertical);
    }
    const Vector4 box = BoxOf(triangle, &Vertex::position);
    const Vector2 centre = (Vector2(box.x, box.y) + Vector2(box.z, box.w)) * 0.5f;

    for (Vertex& vertex : triangle) {
        const Vector2 push{vertex.position.x > centre.x ? distance : -distance,
                           vertex.position.y > centre.y ? distance : -distance};
        const Vector2 shift = horizontal.UvAlong(0) * push.x + vertical.UvAlong(1) * push.y;
        vertex.position = {Vector2(vertex.position) + push, 0};
        vertex.uv0 += shift;
        vertex.uv1.x = std::trunc(std::abs(shift.x) * kPackedUnits) + std::abs(shift.y);
    }
}

}  // namespace

void TextOutLine::Describe(Fields<TextOutLine>& fields) {
    fields.Inherit<ClippedMeshEffect>();
    fields.Add("effectDistance", &TextOutLine::effectDistance);
}

const std::shared_ptr<Material>& TextOutLine::StockMaterial() const {
    return Quenmar::EffectShaders::TextOutlineMaterial();
}

bool TextOutLine::Rewrite(std::span<Vertex> stream) {
    const Ref<Canvas> canvas = Quenmar::CanvasAbove(*this);
    if (!canvas) return false;
    Canvas& root = canvas->RootCanvas();
    const Ref<CanvasScaler> scaler = root.GetComponent<CanvasScaler>();
    if (!scaler) return false;

    Graphic& graphic = *GetGraphic();
    const Vector3 compensation = Compensation(GetTransform(), root, *scaler);
    const Matrix4 toRoot = root.GetTransform().WorldToLocal() * GetTransform().LocalToWorld();
    graphic.properties = RescaleBlock(Usable(1.0f / (compensation * ChannelScale(toRoot))));

    const Color color = EffectColor();
    const Vector4 clip = RefreshClip();
    for (; stream.size() >= 3; stream = stream.subspan(3)) {
        const Triangle triangle = stream.first<3>();
        const Vector4 glyph = BoxOf(triangle, &Vertex::uv0);
        Grow(triangle, effectDistance);
        for (Vertex& vertex : triangle) {
            vertex.normal = Vector3(color.r, color.g, color.b) * compensation;
            vertex.tangent = glyph * Vector4(compensation, 1);
            vertex.uv1.y = color.a * graphic.color.a;
            vertex.uv2 = {clip.x, clip.y};
            vertex.uv3 = {clip.z, clip.w};
        }
    }
    return true;
}

void TextOutLine::OnEnabled() {
    ClippedMeshEffect::OnEnabled();
    const SceneObject* parent = Owner().Parent();
    if (!parent) return;
    if (const auto mask = parent->GetComponentInParent<Engine::RectMask>()) SetRectMask(mask);
}

void TextOutLine::OnDisabled() {
    ClippedMeshEffect::OnDisabled();
    if (const Ref<Graphic> graphic = GetGraphic()) graphic->properties = nullptr;
}

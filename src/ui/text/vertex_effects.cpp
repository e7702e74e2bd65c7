/*
 * Moves the vertices of a mesh by offsets chosen from their place in the sequence, not from their
 * positions. The two text effects change a mesh they are handed, while the skewed image lets its
 * base class fill one first. Each relies on a fixed order of corners, so a mesh built in another
 * order would be bent at the wrong ones.
 */
#include "ui/text/vertex_effects.h"

#include <array>
#include <cmath>

using namespace Engine;

void ReconsText::Describe(Fields<ReconsText>& fields) {
    fields.Add("angle", &ReconsText::angle);
}

void ReconsText::ModifyMesh(Mesh& mesh) {
    if (!IsActiveAndEnabled()) return;
    const float slope = std::tan(angle * 0.5f);

    // In whole steps of the slope; each division rounds towards zero.
    std::int64_t left = 0, right = 0;
    for (std::int64_t quad = 0; quad < std::ssize(mesh.vertices) / 4; ++quad) {
        // Corners 0 to 3. Quad 3, with `left` 1 and `right` 2, moves by (-1, -1), (-2, -1), (-2,
        // 2) and (-1, 3). From the second quad on, `left` equals the `right` of the quad before,
        // so neighbouring edges shift alike along x.
        const std::array<glm::vec<2, std::int64_t>, 4> steps{
            {{-left, -((quad - 1) / 2)}, {-right, -(quad / 2)}, {-right, quad - 1}, {-left, quad}}};
        for (const int corner : {0, 1, 2, 3}) {
            mesh.vertices[quad * 4 + corner].position += Vector3(Vector2(steps[corner]) * slope, 0);
        }
        left += quad / 2;
        right += (quad + 1) / 2;
    }
}

void ItalicEffect::Describe(Fields<ItalicEffect>& fields) {
    fields.Add("upLeft", &ItalicEffect::upLeft);
    fields.Add("upRight", &ItalicEffect::upRight);
    fields.Add("bottomLeft", &ItalicEffect::bottomLeft);
    fields.Add("bottomRight", &ItalicEffect::bottomRight);
}

void ItalicEffect::ModifyMesh(Mesh& mesh) {
    // Reading from a copy moves a corner once, also where two triangles share its vertex.
    std::vector<Vertex> stream;
    GetTriangleStream(mesh, stream);
    // Follows the six indices of a quad's two triangles, so the two corners they share stand twice
    // with the same offset.
    const std::array offsets{upLeft, upRight, bottomRight, bottomRight, bottomLeft, upLeft};
    for (std::size_t i = 0; i < stream.size(); ++i) {
        mesh.vertices[mesh.indices[i]].position = stream[i].position + offsets[i % offsets.size()];
    }
}

void UISkewImage::Describe(Fields<UISkewImage>& fields) {
    fields.Inherit<Image>();
    fields.Add("offsetLeftButtom", &UISkewImage::offsetLeftButtom);
    fields.Add("offsetRightButtom", &UISkewImage::offsetRightButtom);
    fields.Add("offsetLeftTop", &UISkewImage::offsetLeftTop);
    fields.Add("offsetRightTop", &UISkewImage::offsetRightTop);
}

void UISkewImage::OnCreated() {
    Image::OnCreated();
    positions = {offsetLeftTop, offsetRightTop, offsetLeftButtom, offsetRightButtom};
}

void UISkewImage::OnPopulateMesh(Mesh& mesh) {
    Image::OnPopulateMesh(mesh);
    const std::array offsets{offsetLeftButtom, offsetLeftTop, offsetRightTop, offsetRightButtom};
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        mesh.vertices[i].position += offsets[std::min(i, offsets.size() - 1)];
    }
}

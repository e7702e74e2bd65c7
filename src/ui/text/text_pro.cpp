/*
 * Lets the base class build the mesh, then, for vertical text, moves each character's quad into a
 * grid of columns.
 */
#include "ui/text/text_pro.h"

#include "engine/scene/rect_transform.h"

using namespace Engine;

namespace {

void CentreOn(std::span<Vertex> quad, Vector3 centre) {
    // Corners 0 and 2 lie opposite each other, so their mean is the quad's middle.
    const Vector3 shift = centre - (quad[0].position + quad[2].position) * 0.5f;
    for (Vertex& vertex : quad) vertex.position += shift;
}

}  // namespace

void TextPro::Describe(Fields<TextPro>& fields) {
    fields.Inherit<Text>();
    fields.Add("m_Virtical", &TextPro::m_Virtical);
}

void TextPro::OnPopulateMesh(Mesh& mesh) {
    Text::OnPopulateMesh(mesh);
    if (!m_Virtical) return;

    const float lineSpace = FontSize() * LineSpacing();
    const float textSpace = lineSpace;
    const int halfCharacter = FontSize() / 2;
    const float xOffset = GetRectTransform().SizeDelta().x * 0.5f - halfCharacter;
    const float yOffset = GetRectTransform().SizeDelta().y * 0.5f - halfCharacter;

    for (int column = 0; const TextLine& line : Lines()) {
        for (int i = line.start; i < line.end; ++i) {
            // Character i owns four vertices from i * 4. At font size 20, spacing 1 and a 200 by
            // 100 box, the first column starts at (90, 40) and the second at (70, 40).
            CentreOn(std::span(mesh.vertices).subspan(i * 4, 4),
                     {xOffset - column * lineSpace, yOffset - (i - line.start) * textSpace, 0});
        }
        ++column;
    }
}

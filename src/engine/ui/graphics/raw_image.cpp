/*
 * Draws one quad over the full rectangle, taking its UVs from the chosen part and its tint from
 * the colour.
 */
#include "engine/ui/graphics/raw_image.h"

namespace Engine {

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("texture", &RawImage::texture);
    fields.Add("uvRect", &RawImage::_uvRect);
}

void RawImage::OnPopulateMesh(Mesh& mesh) {
    mesh.AddQuad(GetRectTransform().GetRect(), _uvRect, Color32::From(color));
}

}  // namespace Engine

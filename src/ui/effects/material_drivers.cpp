/*
 * Moves values from component fields into materials. MaterialColor and CustomSkeletonHelper write
 * theirs every frame, so a change made directly to the same property lasts only until the next
 * one; GraphicMaterailSwitch acts only when called.
 */
#include "ui/effects/material_drivers.h"

#include "engine/ui/graphics/skeleton_graphic.h"

using namespace Engine;

void MaterialColor::Describe(Fields<MaterialColor>& fields) {
    fields.Add("mat", &MaterialColor::mat);
    fields.Add("colorName", &MaterialColor::colorName);
    fields.Add("color", &MaterialColor::color);
}

void MaterialColor::Refresh() {
    // Looked up on each call, so a changed colorName takes effect at once.
    const PropertyId id = colorName;
    if (mat && mat->HasProperty(id)) mat->SetColor(id, color);
}

const PropertyId CustomSkeletonHelper::IntensityID = StringAttr1;

void CustomSkeletonHelper::Describe(Fields<CustomSkeletonHelper>& fields) {
    fields.Add("Material", &CustomSkeletonHelper::Material);
    fields.Add("Value", &CustomSkeletonHelper::Value);
}

void CustomSkeletonHelper::OnCreated() {
    Material = GetComponent<SkeletonGraphic>()->material;
    // Read before the first frame writes it back, so the graphic keeps its intensity until
    // something changes Value.
    if (Material) Value = Material->GetFloat(IntensityID);
}

void CustomSkeletonHelper::OnFrame() {
    if (Material) Material->SetFloat(IntensityID, Value);
}

namespace Framework::utils {

void GraphicMaterailSwitch::Describe(Fields<GraphicMaterailSwitch>& fields) {
    fields.Add("materialList", &GraphicMaterailSwitch::materialList);
    fields.Add("graphic", &GraphicMaterailSwitch::graphic);
}

void GraphicMaterailSwitch::SwitchTo(int index) {
    if (index < 0 || index >= std::ssize(materialList)) return;
    // The graphic found here is kept for later calls.
    if (!graphic) graphic = GetComponent<Graphic>();
    if (graphic) graphic->material = materialList[index];
}

}  // namespace Framework::utils

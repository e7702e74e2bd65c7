/*
 * Mirrors a shader's properties in fields, so that changing a field changes the image. OnStarted
 * makes the private copy, and OnFrame fills the fields from it once and then writes them back
 * every frame. One property list serves storage, reading and writing.
 */
#include "ui/effects/qie_bian_material.h"

#include "engine/ui/graphics/image.h"

using namespace Engine;

namespace {

// Each field is stored under the name of its property.
template <class Visit>
void ForEachProperty(Visit visit) {
    // A property added here is stored, read and written without further changes, as long as Read
    // and Write accept its type.
    visit("_Color", &QieBianMaterial::_Color);
    visit("_StencilComp", &QieBianMaterial::_StencilComp);
    visit("_Stencil", &QieBianMaterial::_Stencil);
    visit("_StencilOp", &QieBianMaterial::_StencilOp);
    visit("_StencilWriteMask", &QieBianMaterial::_StencilWriteMask);
    visit("_StencilReadMask", &QieBianMaterial::_StencilReadMask);
    visit("_ColorMask", &QieBianMaterial::_ColorMask);
    visit("_UseUIAlphaClip", &QieBianMaterial::_UseUIAlphaClip);
    visit("_NoiseStrength", &QieBianMaterial::_NoiseStrength);
    visit("_NoiseSeed", &QieBianMaterial::_NoiseSeed);
    visit("_Segment", &QieBianMaterial::_Segment);
}

template <class T>
void Read(const Material& material, PropertyId id, T& field) {
    if constexpr (std::same_as<T, Color>) {
        field = material.GetColor(id);
    } else if constexpr (std::same_as<T, int>) {
        field = material.GetInt(id);
    } else {
        // Serves floats and the bool, for which any value but 0 becomes true.
        field = static_cast<T>(material.GetFloat(id));
    }
}

void Write(Material& material, PropertyId id, Color value) {
    material.SetColor(id, value);
}

// Int and bool fields arrive here too, converted to float: true is written as 1.
void Write(Material& material, PropertyId id, float value) {
    material.SetFloat(id, value);
}

}  // namespace

void QieBianMaterial::Describe(Fields<QieBianMaterial>& fields) {
    ForEachProperty([&](const char* name, auto member) { fields.Add(name, member); });
    fields.Add("isInit", &QieBianMaterial::isInit);
    fields.Add("SampleMat", &QieBianMaterial::SampleMat);
}

void QieBianMaterial::OnStarted() {
    Image& image = *GetComponent<Image>();
    // Cloned so that the per-frame writes do not reach other users of the source material.
    mat = image.material = image.MaterialForRendering()->Clone();
}

void QieBianMaterial::OnFrame() {
    // Leaves isInit alone, so the first read waits until the material has the expected shader.
    if (!mat || mat->GetShader()->name != "UI/ChannelNoise") return;
    // The exchange returns the old flag: false on the first pass, which reads, and true from then
    // on.
    if (std::exchange(isInit, true)) {
        ForEachProperty([&](PropertyId id, auto member) { Write(*mat, id, this->*member); });
    } else {
        ForEachProperty([&](PropertyId id, auto member) { Read(*mat, id, this->*member); });
    }
}

/*
 * Gives an image its own clone of a source material. Refresh sets the texture in the source before
 * cloning, so the copy carries it; RefreshMask later changes only that copy.
 */
#include "ui/effects/image_variants.h"

using namespace Engine;

const PropertyId MaskImage::MaskTex = "_MaskTex";

void MaskImage::Describe(Fields<MaskImage>& fields) {
    fields.Add("MaskTexture", &MaskImage::MaskTexture);
    fields.Add("_effectMat", &MaskImage::_effectMat);
}

void MaskImage::Refresh() {
    if (!_effectMat) return;
    if (MaskTexture) _effectMat->SetTexture(MaskTex, MaskTexture);
    _localMat = _effectMat->Clone();
    GetComponent<Image>()->material = _localMat;
}

void MaskImage::RefreshMask() {
    if (_localMat) _localMat->SetTexture(MaskTex, MaskTexture);
}

void MaskImage::OnCreated() {
    // A source set in the template takes precedence over the image's material.
    if (!_effectMat) _effectMat = GetComponent<Image>()->material;
    Refresh();
}

/*
 * Measures the object on one axis and writes the chosen minimum or preferred size into its own
 * rectangle.
 */
#include "engine/ui/layout/content_size_fitter.h"

namespace Engine {

void ContentSizeFitter::Describe(Fields<ContentSizeFitter>& fields) {
    fields.Add("horizontalFit", &ContentSizeFitter::_horizontalFit);
    fields.Add("verticalFit", &ContentSizeFitter::_verticalFit);
}

void ContentSizeFitter::ApplyLayout(int axis) {
    const Fit fit = axis == 0 ? _horizontalFit : _verticalFit;
    // The size on this axis then stays as it was set elsewhere.
    if (fit == Fit::Unconstrained) return;
    const LayoutSize size = Layout::Measure(Owner(), axis);
    GetRectTransform().SetSize(axis, fit == Fit::MinSize ? size.min : size.preferred);
}

}  // namespace Engine

/*
 * Hands layout the stored wishes for one axis. Its priority of 1 overrules sources that keep the
 * default 0, while Layout::Measure skips negative values.
 */
#include "engine/ui/layout/layout_element.h"

namespace Engine {

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Add("minWidth", &LayoutElement::_minWidth);
    fields.Add("minHeight", &LayoutElement::_minHeight);
    fields.Add("preferredWidth", &LayoutElement::_preferredWidth);
    fields.Add("preferredHeight", &LayoutElement::_preferredHeight);
    fields.Add("flexibleWidth", &LayoutElement::_flexibleWidth);
    fields.Add("flexibleHeight", &LayoutElement::_flexibleHeight);
    // Read by the parent's LayoutGroup when it gathers children, not by MeasureLayout.
    fields.Add("ignoreLayout", &LayoutElement::_ignoreLayout);
}

LayoutSize LayoutElement::MeasureLayout(int axis) {
    if (axis == 0) return {_minWidth, _preferredWidth, _flexibleWidth};
    return {_minHeight, _preferredHeight, _flexibleHeight};
}

}  // namespace Engine

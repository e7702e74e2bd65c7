#pragma once

#include "engine/ui/layout/layout.h"

namespace Engine {

// States the size that its object asks for, overruling its graphic or group. A negative value
// leaves that wish to them.
class LayoutElement : public LayoutComponent, public LayoutSource {
public:
    static void Describe(Fields<LayoutElement>& fields);

    float MinWidth() const { return _minWidth; }
    float MinHeight() const { return _minHeight; }
    float PreferredWidth() const { return _preferredWidth; }
    float PreferredHeight() const { return _preferredHeight; }
    float FlexibleWidth() const { return _flexibleWidth; }
    float FlexibleHeight() const { return _flexibleHeight; }
    void SetMinWidth(float width) { SetLayoutField(_minWidth, width); }
    void SetMinHeight(float height) { SetLayoutField(_minHeight, height); }
    void SetPreferredWidth(float width) { SetLayoutField(_preferredWidth, width); }
    void SetPreferredHeight(float height) { SetLayoutField(_preferredHeight, height); }
    void SetFlexibleWidth(float share) { SetLayoutField(_flexibleWidth, share); }
    void SetFlexibleHeight(float share) { SetLayoutField(_flexibleHeight, share); }

    // Whether the parent's group passes this object over.
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { SetLayoutField(_ignoreLayout, ignore); }

    LayoutSize MeasureLayout(int axis) override;
    int LayoutPriority() const override { return 1; }

private:
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
    bool _ignoreLayout = false;
};

}  // namespace Engine

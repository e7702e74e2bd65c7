/*
 * Holds one fit for each axis, and marks the layout dirty only when a setter really changes it.
 */
#pragma once

#include "engine/ui/layout/layout.h"

namespace Engine {

// Sizes its own rectangle to what the object's text, image or group asks for.
class ContentSizeFitter : public LayoutComponent, public LayoutController {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    static void Describe(Fields<ContentSizeFitter>& fields);

    Fit HorizontalFit() const { return _horizontalFit; }
    Fit VerticalFit() const { return _verticalFit; }
    void SetHorizontalFit(Fit fit) { SetLayoutField(_horizontalFit, fit); }
    void SetVerticalFit(Fit fit) { SetLayoutField(_verticalFit, fit); }

    // Self controllers run before Children ones on the same object, so a group there already sees
    // the fitted size.
    Target LayoutTarget() const override { return Target::Self; }
    void ApplyLayout(int axis) override;

private:
    Fit _horizontalFit = Fit::Unconstrained;
    Fit _verticalFit = Fit::Unconstrained;
};

// The names stand in the order of the enumerators.
inline const char* EnumNames(ContentSizeFitter::Fit) {
    return "Unconstrained MinSize PreferredSize";
}

}  // namespace Engine

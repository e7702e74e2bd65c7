#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/layout/layout_element.h"

enum class AdjustDirection { Horizontal, Vertical, Both };

inline const char* EnumNames(AdjustDirection) {
    return "Horizontal Vertical Both";
}

// Keeps a parent as large as its own rectangle, plus padding. Each change is logged as a warning.
class SubNodeAutoResizeParent : public Engine::Component {
public:
    AdjustDirection adjustDirection = AdjustDirection::Horizontal;
    Engine::Ref<Engine::RectTransform> Parent;  // if unset, the next parent that it is given

    // Write the preferred size of the parent's layout element in place of its rectangle's.
    bool ParentUseLayoutElement = false;
    Engine::Ref<Engine::LayoutElement> ParentLayoutElement;  // found along with `Parent`

    float PaddingTop = 0, PaddingBottom = 0, PaddingLeft = 0, PaddingRight = 0;

    static void Describe(Engine::Fields<SubNodeAutoResizeParent>& fields);

private:
    void OnCreated() override { m_Self = GetRectTransform(); }
    void OnEnabled() override { m_LastSize = {}; }
    void OnParentChanged() override;
    void OnFrame() override;

    void Resize(int axis, float size) const;

    Engine::Ref<Engine::RectTransform> m_Self;  // without one: an error at creation, then nothing
    Engine::Vector2 m_LastSize;
};

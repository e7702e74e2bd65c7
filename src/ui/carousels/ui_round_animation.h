#pragma once

#include "ui/carousels/ui_item_carousel.h"

// A carousel on a closed track. The items cross the front, where they rise, fall and shrink with
// their distance from its middle, and return along the back. The highlighted item is drawn on top,
// and a child named "RootSkeleton", for a figure, stands between the front and the back.
class UIRoundAnimation : public UIItemCarousel {
public:
    // Each over the way from the left end (0) to the right (1).
    Engine::Curve BackCurve;                           // the height at the back, in 240 units
    Engine::Curve TopCurve;                            // at the front, in 200 units from -100
    Engine::Curve TopCurveX{{.time = 0, .value = 1}};  // a factor of the position at the front

    Engine::Curve ScaleCurve = Engine::Curve::Linear();  // reshapes the scales below 1
    float MinScale = 0.5f;
    int TopNum = 5;         // the items across the front
    float TopScaleCoe = 1;  // item widths from the focus within which nothing shrinks

    Engine::Delegate<UIRoundAnimation&> OnStartCallback;

    // For every placement, with the item's distance from the focus.
    Engine::Delegate<int, float> UpdateChildCallback;

    static void Describe(Engine::Fields<UIRoundAnimation>& fields);

    // Destroys every child but the figure root, and creates `num` items. They may fan out from the
    // back.
    void ReloadData(int num, bool runInitAnimation);

    // Returns the seconds of the glide, or 0 without one.
    float SetFocus(int index, bool isAnimation);

    // Whether SetFocus last asked for this item, and it has arrived.
    bool CheckFocus(int index) const { return index == m_TargetFocus && index == GetFocus(); }

    Engine::Ref<Engine::RectTransform> GetSkeletonRoot() const;
    void SetSkeletonRoot(const Engine::Ref<Engine::Transform>& root) { m_SkeletonTransform = root; }
    void UpdateSkeletonSiblingIndex(int index) const;

    bool SetOffset(float offset) override;

protected:
    void DragEnd() override;

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    // One item's part in the opening animation.
    struct AnimationData {
        enum Kind { kScale, kPosition };

        Kind Type;
        float InitValue;
        float EndValue;  // the change
        float Time;
    };

    void InitChildData();
    void ShowItems();
    void UpdateChild(int index, float x);
    Engine::Vector2 PointOnTrack(float along) const;
    float ScaleAt(float distance) const;

    void InitAnimationData();
    void StepInitAnimation();
    void EndInitAnimation();
    void ScaleItem(int index, float scale) const;

    int m_TargetFocus = 0;
    float m_BackBeginX = 0;  // the length of the front
    bool m_RunInitAnimation = false;
    std::vector<AnimationData> m_InitAnimations;
    Engine::Ref<Engine::Transform> m_SkeletonTransform;
};

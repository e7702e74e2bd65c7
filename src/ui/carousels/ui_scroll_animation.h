#pragma once

#include "ui/carousels/ui_item_carousel.h"

// A carousel in a row with two ends. The items shrink and lift with their distance from its middle.
class UIScrollAnimation : public UIItemCarousel {
public:
    int AdaptNum = 0;  // the items across its width

    // Creation resets these four, whatever the template says: game code sets them afterwards.
    float ScaleWidthPercent = 1;  // item widths from the focus over which an item changes
    float MaxScale = 1;
    float MinScale = 1;
    float MaxY = 0;

    static void Describe(Engine::Fields<UIScrollAnimation>& fields);

    void SetStartCallback(Engine::Delegate<> callback) { m_StartCallback = std::move(callback); }

    // Creates `num` items. Earlier ones stay where they are, for game code to destroy.
    void ReloadData(int num);

    // Returns the seconds of the glide, or 0 without one.
    float SetFocus(int index, bool isAnimation);

    bool SetOffset(float offset) override;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void UpdateChild(int index, float x);

    Engine::Delegate<> m_StartCallback;
};

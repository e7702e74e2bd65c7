#pragma once

#include <vector>

#include "engine/media/easing/eased_tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "ui/pages/circle_scroll_rect_item_base.h"

// A ring of a few views over any number of content entries. The views stand on slots, which are
// where the template puts them; a drag or a click moves each on by one slot, and the view that
// falls off one end comes back at the other with the next entry.
//
// Slot 0 is the top of a column or the right end of a row. The centre slot lies at y = -32, and
// every view has a button on its first child.
class CircleScrollRect : public Engine::Component,
                         public Engine::BeginDragHandler,
                         public Engine::DragHandler,
                         public Engine::EndDragHandler {
public:
    // The `status` of UpdateItemMovePos.
    static constexpr int kMoveUp = 1;
    static constexpr int kMoveDown = 2;

    std::vector<Engine::Ref<CircleScrollRectItemBase>> listItems;
    Engine::Ref<Engine::Text> content;  // for game code
    float oneShiftThreshold = 90;       // the pixels of drag to a slot
    bool horizontal = false;
    UpdateScrollItemHandler itemUpdateAction;  // for game code

    static void Describe(Engine::Fields<CircleScrollRect>& fields);

    // Finds the slots and shows entry 0 in the middle. It runs at the start, and may run again.
    void Init();

    void RefreshContentListLength();

    // Tells every view whether it is the centre one.
    void GetCurrPointItem();

    // An empty handler is ignored.
    void SetItemUpdateAction(const UpdateScrollItemHandler& handler);

    // Glides one slot, so that this view of a column comes nearer to the centre.
    void AutoMoveAllItem(const Engine::Ref<Engine::SceneObject>& view);
    void UpdateItemMovePos(int status);

    void BeginDrag(const Engine::PointerEventData& event);
    void Draging(const Engine::PointerEventData& event);
    void EndDrag(const Engine::PointerEventData& event);

    // Draws the views towards their next slots. True if that completed the step.
    bool ShiftListVertical(Engine::Vector2 delta) { return ShiftList(1, delta.y); }
    bool ShiftListHorizontal(Engine::Vector2 delta) { return ShiftList(0, delta.x); }

    // Puts every view on its next slot; in reverse, towards slot 0.
    void ShiftOneTime(bool reverse);

    // Completes a step, towards the slot that the centre view has come nearer to.
    void AdjustLocationX() { AdjustLocation(0); }
    void AdjustLocationY() { AdjustLocation(1); }

    void OnBeginDrag(Engine::PointerEventData& event) override { BeginDrag(event); }
    void OnDrag(Engine::PointerEventData& event) override { Draging(event); }
    void OnEndDrag(Engine::PointerEventData& event) override { EndDrag(event); }

protected:
    void OnStarted() override { Init(); }

private:
    using Item = Engine::Ref<CircleScrollRectItemBase>;

    struct Click {
        Engine::Ref<Engine::Button> button;
        Engine::Delegate<> listener;
    };

    static bool ComparisionX(const Item& a, const Item& b);
    static bool ComparisionY(const Item& a, const Item& b);

    int SlotCount() const { return static_cast<int>(itemPostions.size()); }
    void BindClicks();
    bool ShiftList(int axis, float distance);
    void AdjustLocation(int axis);
    void FinishGlide();

    std::vector<Engine::Vector3> itemPostions;  // the slots
    Engine::Vector2 dragStartPostion;           // where the current step began
    bool dragging = false;
    bool needAdjust = false;  // the views stand between slots
    float Interval_Y = 18;    // the drag that a click's glide builds up to
    Engine::Vector3 InitPos;

    std::vector<Click> _clicks;
    Engine::EasedTween _glide;
    bool _glidesUp = false;
};

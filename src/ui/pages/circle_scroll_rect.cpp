/*
 * Moves a fixed set of views between slots and gives new content only to the view that wraps
 * around. Init has to run before any movement, because it records the slot positions that the
 * other methods index. Drags and click glides both pass a distance to ShiftList, which draws the
 * views part of the way; a step ends in ShiftOneTime, which sets exact positions and updates the
 * slot numbers. A glide and a drag would move the same views, so BeginDrag and UpdateItemMovePos
 * first complete a running glide.
 */
#include "ui/pages/circle_scroll_rect.h"

#include <cmath>

using namespace Engine;

namespace {

constexpr float kCentreY = -32;
constexpr float kGlideSeconds = 0.3f;

// A view this near to its next slot completes the step.
constexpr float kArrivalDistance = 1;

// Where the top view of a column waits, out of sight, while the others move up.
constexpr float kParkingX = -1500;

Vector3 PositionOf(const Ref<CircleScrollRectItemBase>& item) {
    return item->GetTransform().LocalPosition();
}

bool IsCentre(const Transform& view) {
    return Approximately(view.LocalPosition().y, kCentreY);
}

}  // namespace

void CircleScrollRect::Describe(Fields<CircleScrollRect>& fields) {
    fields.Add("listItems", &CircleScrollRect::listItems);
    fields.Add("content", &CircleScrollRect::content);
    fields.Add("oneShiftThreshold", &CircleScrollRect::oneShiftThreshold);
    fields.Add("horizontal", &CircleScrollRect::horizontal);
}

void CircleScrollRect::Init() {
    const int count = static_cast<int>(listItems.size());
    if (count == 0) return;
    _glide.Kill();
    needAdjust = false;
    // On a repeated run the views may have moved on, so view i goes back to slot i before the
    // slots are read again. On the first run there are no slots yet, and nothing moves.
    for (int i = 0; i < std::min(count, SlotCount()); ++i) {
        listItems[i]->GetTransform().SetLocalPosition(itemPostions[i]);
    }

    std::stable_sort(listItems.begin(), listItems.end(), horizontal ? ComparisionX : ComparisionY);
    itemPostions.clear();
    for (int k = 0; k < count; ++k) {
        const Item& item = listItems[k];
        // The ring closes at its ends: of five views, view 4 has view 0 as its next, and view 0
        // has view 4 as its previous.
        item->SetItemConfig(k, listItems[(k + 1) % count], listItems[(k + count - 1) % count]);
        item->currPosIndex = k;
        itemPostions.push_back(PositionOf(item));
    }
    InitPos = itemPostions[count / 2];

    RefreshContentListLength();
    GetCurrPointItem();
    BindClicks();
}

void CircleScrollRect::RefreshContentListLength() {
    // The loop runs over a copy, because showing an entry calls game code, which could change
    // listItems meanwhile.
    const std::vector<Item> items = listItems;
    for (const Item& item : items) {
        if (item) item->RefreshContentListLength(static_cast<int>(items.size()));
    }
}

void CircleScrollRect::GetCurrPointItem() {
    for (const Item& item : std::vector(listItems)) {
        if (item) item->UpdateShow(IsCentre(item->GetTransform()));
    }
}

void CircleScrollRect::SetItemUpdateAction(const UpdateScrollItemHandler& handler) {
    if (handler) itemUpdateAction = handler;
}

void CircleScrollRect::AutoMoveAllItem(const Ref<SceneObject>& view) {
    if (dragging) return;
    // The glide is completed before the centre test, so that the test sees the view on its slot
    // and not on the way there.
    FinishGlide();
    if (!view || IsCentre(view->GetTransform())) return;
    UpdateItemMovePos(view->GetTransform().LocalPosition().y > 0 ? kMoveDown : kMoveUp);
}

// How far the updates get depends on how many there are, so the glide is over as soon as one of
// them completes the step, and completes the step itself if none did.
void CircleScrollRect::UpdateItemMovePos(int status) {
    FinishGlide();
    _glidesUp = status != kMoveDown;
    const auto update = [this](float value) {
        // Completing a step runs game code, which may start another glide and replace _glide. The
        // copy makes sure that the glide killed below is the one that this update belongs to.
        const EasedTween glide = _glide;
        if (!ShiftListVertical({InitPos.x, value})) return;
        glide.Kill();
        GetCurrPointItem();
    };
    const auto complete = [this] {
        ShiftOneTime(_glidesUp);
        GetCurrPointItem();
    };
    // The tween's value acts as a drag distance, not as a position. At its full 18, against the
    // default threshold of 90, one update covers a fifth of the way that remains.
    _glide = EasedTween::To(0, _glidesUp ? Interval_Y : -Interval_Y, kGlideSeconds, update)
                 .OnComplete(complete)
                 .SetTarget(this);
}

void CircleScrollRect::BeginDrag(const PointerEventData& event) {
    FinishGlide();
    dragging = true;
    needAdjust = false;
    dragStartPostion = event.position;
}

void CircleScrollRect::Draging(const PointerEventData& event) {
    const Vector2 delta = event.position - dragStartPostion;
    // The distance is measured from where the step began, and starts again from zero only when a
    // step completes. One long drag can therefore take several steps.
    if (horizontal ? ShiftListHorizontal(delta) : ShiftListVertical(delta)) {
        dragStartPostion = event.position;
    }
}

void CircleScrollRect::EndDrag(const PointerEventData&) {
    dragging = false;
    // needAdjust is still set only if the last movement left the views between slots, since
    // ShiftOneTime clears it.
    if (needAdjust) horizontal ? AdjustLocationX() : AdjustLocationY();
    GetCurrPointItem();
}

void CircleScrollRect::ShiftOneTime(bool reverse) {
    needAdjust = false;
    const int count = SlotCount();
    if (count == 0) return;

    Item wrapped;
    for (const Item& item : listItems) {
        const int slot = item->currPosIndex + (reverse ? -1 : 1);
        if (slot < 0 || slot >= count) wrapped = item;
        // Adding the count keeps the remainder from going negative: of five slots, slot 0 in
        // reverse gives (-1 + 5) % 5 = 4.
        item->currPosIndex = (slot + count) % count;
        item->GetTransform().SetLocalPosition(itemPostions.at(item->currPosIndex));
    }
    // This waits until the loop is over, because it runs game code. The wrapped view counts on
    // from its ring neighbour: if five views show entries 0 to 4, a reverse step sends the view
    // with entry 0 to the far end, where it asks for entry 5.
    if (wrapped) reverse ? wrapped->UpdateToNextContent() : wrapped->UpdateToPrevContent();
}

bool CircleScrollRect::ComparisionX(const Item& a, const Item& b) {
    return PositionOf(a).x > PositionOf(b).x;
}

bool CircleScrollRect::ComparisionY(const Item& a, const Item& b) {
    return PositionOf(a).y > PositionOf(b).y;
}

void CircleScrollRect::BindClicks() {
    // The old listeners go first, or a second Init would make one click move the ring twice.
    // Buttons that no longer exist are passed over.
    for (const Click& click : std::exchange(_clicks, {})) {
        if (click.button) click.button->onClick.Remove(click.listener);
    }
    for (const Item& item : listItems) {
        if (!item) continue;
        const Transform& view = item->GetTransform();
        const auto button =
            view.ChildCount() > 0 ? view.GetChild(0).GetComponent<Button>() : nullptr;
        if (!button) throw Error("{} needs a button on its first child", item);

        const Delegate<> listener{
            this, [this, clicked = Ref(item->Owner())] { AutoMoveAllItem(clicked); }};
        button->onClick.Add(listener);
        _clicks.push_back({button, listener});
    }
}

bool CircleScrollRect::ShiftList(int axis, float distance) {
    if (SlotCount() < 2 || distance == 0) return false;
    needAdjust = true;
    const bool reverse = distance > 0;
    // The share applies to the way that is left, not to the whole distance between slots. A drag
    // of 45 against a threshold of 90 halves the gap at each call, so 100 units become 50 and then
    // 25.
    const float share = std::abs(distance) / oneShiftThreshold;

    for (const Item& item : listItems) {
        Transform& view = item->GetTransform();
        const int slot = item->currPosIndex + (reverse ? -1 : 1);
        if (slot < 0 && axis == 1) view.SetLocalPosition({kParkingX, view.LocalPosition().y, 0});
        // The view that is about to wrap has no neighbouring slot to head for, and waits for
        // ShiftOneTime to place it.
        if (slot < 0 || slot >= SlotCount()) continue;

        const Vector3 target = itemPostions[slot];
        view.SetLocalPosition(Lerp(view.LocalPosition(), target, share));
        if (std::abs(view.LocalPosition()[axis] - target[axis]) <= kArrivalDistance) {
            // The first view to arrive completes the step for all of them. The loop must end here,
            // since the slot numbers have changed and the remaining views would be drawn on
            // towards the slot after.
            ShiftOneTime(reverse);
            return true;
        }
    }
    return false;
}

void CircleScrollRect::AdjustLocation(int axis) {
    const int centre = SlotCount() / 2;
    // With fewer than three slots the centre has no neighbour on one side to compare with, so the
    // direction is fixed: forwards for two slots, in reverse for one or none.
    if (centre + 1 >= SlotCount()) return ShiftOneTime(SlotCount() <= 1);

    float position = itemPostions[centre][axis];
    for (const Item& item : listItems) {
        if (item->currPosIndex == centre) position = PositionOf(item)[axis];
    }
    // With slots at 68, -32 and -132, a centre view left at -12 is 80 from the upper slot and 120
    // from the lower one, so the step goes in reverse. A tie goes forwards.
    ShiftOneTime(std::abs(position - itemPostions[centre - 1][axis]) <
                 std::abs(position - itemPostions[centre + 1][axis]));
}

// Two movements at once would fight over the views.
void CircleScrollRect::FinishGlide() {
    // Without this test, each new drag would advance the ring by a slot, even with no glide to
    // complete.
    if (!_glide.IsActive()) return;
    _glide.Kill();
    ShiftOneTime(_glidesUp);
    GetCurrPointItem();
}

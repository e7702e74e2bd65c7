#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/events/event_handlers.h"

// An endless row or column of equal pages, which are its children. It moves the pages themselves,
// and whenever a gap opens at one end it brings the page from the other. After a drag the pages
// glide to the nearest one; a timer may turn them too. Pages that fit into the view never move.
//
// The pages are laid out at every enable but the first, where they keep the template's positions.
class ScrollRectPageView : public Engine::Component,
                           public Engine::BeginDragHandler,
                           public Engine::DragHandler,
                           public Engine::EndDragHandler {
public:
    enum class AxisType { Horizontal, Vertical };

    // What the timer adds to the index.
    enum class LoopDirType { RightOrUp = -1, LeftOrDown = 1 };

    Engine::Vector2 mCellSize;
    Engine::Vector2 mSpacing;
    AxisType MMoveAxisType = AxisType::Horizontal;
    LoopDirType mLoopDirType = LoopDirType::LeftOrDown;
    int mTweenStepNum = 150;  // the frames that a glide takes, at any frame rate
    bool mAutoLoop = false;
    bool mDrag = false;
    float mLoopSpaceTime = 1;  // seconds at rest between the timer's turns

    Engine::Event<int> mOnIndexChange;

    static void Describe(Engine::Fields<ScrollRectPageView>& fields);

    int CurrentIndex() const { return m_index; }
    int CellCount() const { return GetTransform().ChildCount(); }

    // The edges of the view in the world.
    float viewRectXMin() const { return GetRectTransform().WorldCorners()[0].x; }
    float viewRectXMax() const { return GetRectTransform().WorldCorners()[3].x; }
    float viewRectYMin() const { return GetRectTransform().WorldCorners()[0].y; }
    float viewRectYMax() const { return GetRectTransform().WorldCorners()[2].y; }

    // Empty unless there is such a child, and it has a rectangle.
    static Engine::Ref<Engine::RectTransform> GetChild(
        const Engine::Ref<Engine::RectTransform>& parent, int index);

    // Makes it the last page.
    virtual void AddChild(const Engine::Ref<Engine::RectTransform>& t);

    // Glides there, unless a glide is running. An index beyond the pages goes on around.
    virtual void MoveToIndex(int ind);

    void OnBeginDrag(Engine::PointerEventData& event) override;
    void OnDrag(Engine::PointerEventData& event) override;
    void OnEndDrag(Engine::PointerEventData& event) override;

protected:
    virtual void OnChangeIndex(int /*index*/) {}

    virtual bool EnsureListCanAdjust() { return !m_Dragging && ContentIsLongerThanRect(); }
    virtual bool ContentIsLongerThanRect();

    // -1 for a gap before the first page, 1 for one after the last, or 0; LoopCell closes it.
    virtual int GetBoundaryState();
    virtual void LoopCell(int dir);

    // The position of the page that is nearest to the middle.
    virtual Engine::Vector2 CalcCorrectDeltaPos();

    // Moves every page.
    virtual void TweenToCorrect(Engine::Vector2 delta);

    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    int Axis() const { return MMoveAxisType == AxisType::Horizontal ? 0 : 1; }
    Engine::Vector2 AlongAxis(Engine::Vector2 vector) const;
    Engine::Vector3 PageStep() const { return {AlongAxis(mCellSize + mSpacing), 0}; }
    Engine::Ref<Engine::RectTransform> Page(int index) const;
    std::optional<Engine::Vector2> DragPoint(const Engine::PointerEventData& event) const;

    void StartGlide(Engine::Vector2 offset);
    void StopGlide();
    bool StepGlide();
    void StepTimer();
    void UpdateIndex();

    bool m_Dragging = false;
    bool m_IsNormalizing = false;  // a glide is running
    Engine::Vector2 m_CurrentPos;  // the whole offset of that glide
    int m_currentStep = 0;
    Engine::Ref<Engine::RectTransform> viewRectTran;  // known from the start on
    Engine::Vector2 m_PrePos;
    int m_index = 0;
    int m_preIndex = 0;
    Engine::Ref<Engine::RectTransform> header;  // page 0, whose position gives the index
    bool contentCheckCache = true;
    float currTimeDelta = 0;
};

inline const char* EnumNames(ScrollRectPageView::AxisType) {
    return "Horizontal Vertical";
}

inline const char* EnumNames(ScrollRectPageView::LoopDirType) {
    return "RightOrUp=-1 LeftOrDown=1";
}

#pragma once

// Loop scroll views.
//
// A scroll view over `Count` items that has only as many cells as cover its viewport, plus a
// margin. The content holds just those cells, in the order of their items, and needs a layout group
// and a size fitter; its pivot and anchors lie at the end that it is filled from. A line of cells
// that leaves the viewport is parked in a pool, and the content is shifted by its size so that
// nothing in sight moves. Cells may differ in size, and positions stay small however far one goes.
//
// Dragging, inertia, elasticity and scrollbars are the engine's. For them the items that have no
// cell count as lines of the average size of those that have.
//
// The class is spread over files by topic: pools, filling, and motion with the fades.

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/media/easing/eased_tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "ui/loop_scroll/loop_scroll_cell.h"

// Fills a cell for an item.
using LoopScrollCellProvider = Engine::Delegate<LoopScrollCell&, int>;

// The class of the controller that an item needs, as `&typeid(Controller)`.
using LoopScrollCellTypeProvider = std::function<const std::type_info*(int idx)>;

class LoopScrollView : public Engine::ScrollRect {
public:
    static constexpr const char* DefaultPoolName = "default";

    LoopScrollCellProvider CellProvider;
    LoopScrollCellTypeProvider CellTypeProvider;  // dynamic cells need one
    LoopScrollCellLoadType CellLoadType = LoopScrollCellLoadType::Dynamic;
    Engine::Ref<Engine::SceneObject> CellSource;  // static cells are copies of it

    int Count = 0;        // a negative count is endless, in both directions
    float threshold = 0;  // how far the content may reach out of the view; set as cells are added
    bool reverseDirection = false;  // fills from the last item

    // True until the player first scrolls: game code fades new cells in while it is.
    bool PlayAnimation = true;

    Engine::Delegate<> mOnEndDrag;

    static void Describe(Engine::Fields<LoopScrollView>& fields);

    // The items that have cells: from the first to one past the last.
    int FirstItem() const { return cellTypeStart; }
    int EndItem() const { return cellTypeEnd; }

    int StartLine() const { return LinesOf(cellTypeStart); }
    int CurrentLines() const { return LinesOf(cellTypeEnd - cellTypeStart); }
    int TotalLines() const { return LinesOf(Count); }

    // Fills the view anew, `offset` items from its start or its end. With `fillViewRect` it begins
    // earlier if the items would run out.
    void RefillCells(int offset = 0, bool fillViewRect = false);
    void RefillCellsFromEnd(int offset = 0);

    // Fills the cells that are there again, from item 0 if `isReset`, and parks those left over.
    void RefreshCells(bool isReset = false);

    // Parks every cell, and sets Count to 0.
    void ClearCells();

    // Scrolls at `speed` units a second until the item is at the start of the view, or the items
    // run out. A drag holds it up.
    void SrollToCell(int index, float speed);

    Engine::EasedTween DOHorizontalNormalizedPos(float endValue, float duration,
                                                 bool snapping = false);
    Engine::EasedTween DOVerticalNormalizedPos(float endValue, float duration,
                                               bool snapping = false);

    // Fades, which play one after another: of one new cell; of all cells, in place of the fades so
    // far; of the cells from the last back to the content's child `index`.
    void InitCreatePlayFade(LoopScrollCell& cell, int idx);
    void PlayFade();
    void PlayTween(int index);

    // Stops the cells' fades, and leaves them clear.
    void HideContentCell();

    // A parked cell with a controller of that type, or else a new one.
    Engine::Ref<LoopScrollCell> PopCell(const std::type_info* type, int idx);
    void ReleaseCell(const Engine::Ref<LoopScrollCell>& cell);

    // The inactive parent of the pools.
    Engine::RectTransform& PoolRoot();

    void OnBeginDrag(Engine::PointerEventData& event) override;
    void OnDrag(Engine::PointerEventData& event) override;
    void OnEndDrag(Engine::PointerEventData& event) override;
    void OnScroll(Engine::PointerEventData& event) override;

protected:
    // 1 runs to the right, and -1 down.
    explicit LoopScrollView(int directionSign) : directionSign(directionSign) {}

    // Of a cell along the axis, with the spacing after it.
    virtual float GetSize(const Engine::Transform& cell) const;

    // Between a move of the content and how far it scrolls towards later items.
    virtual float GetDimension(Engine::Vector2 vector) const;
    virtual Engine::Vector2 GetVector(float value) const;

    // For a new dynamic cell.
    virtual Engine::Vector2 GetDafaultCellSize();

    // Adds and parks cells to fit; both rectangles are in the viewport's space. True on a change.
    virtual bool UpdateCells(const Engine::Rect& viewBounds, const Engine::Rect& contentBounds);

    bool UpdateContent(const Engine::Rect& view, const Engine::Rect& cells) override;
    Engine::Bounds WholeContentBounds() const override;
    void OnCreated() override;

private:
    enum class Side { Start, End };

    // A stretch of the axis, in units that rise towards later items.
    struct Span {
        float start;
        float end;
    };

    struct Pool {
        Engine::Ref<Engine::Transform> parent;
        std::vector<Engine::Ref<LoopScrollCell>> cells;
    };

    struct CanvasGroupTween {
        Engine::Ref<Engine::CanvasGroup> canvasGroup;
        Engine::EasedTween m_Tween;
    };

    // In loop_scroll_view.cpp.
    int Axis() const { return directionSign > 0 ? 0 : 1; }
    bool IsEndless() const { return Count < 0; }
    int CellCount() const { return content ? content->ChildCount() : 0; }
    void ReadContentLayout() const;
    float ContentSpacing() const;
    int CellsPerLine() const;
    int LinesOf(int items) const;
    float AverageLineSize() const;
    Span SpanOf(const Engine::Rect& bounds) const;
    Span SpanOfCell(int child) const;

    // In loop_scroll_pools.cpp.
    bool CanMakeCells() const;
    bool CanRelease(const Engine::Transform& cell) const;
    Pool& PoolNamed(const std::string& name);
    Engine::Ref<Engine::Transform> InstantiateNextCell(int idx);
    void ReleaseAllCells();

    // In loop_scroll_filling.cpp. Each returns the size of its line, or 0 if it did nothing.
    float NewCellAtStart();
    float NewCellAtEnd();
    float DeleteLine(Side side, float excess);
    float NoteNewLine(float size);
    bool SkipLines(const Span& view, Span& cells);
    bool CanRefill() const;
    float Refill(Side growing, int offset, const char* gridWarning);

    // In loop_scroll_motion.cpp.
    Engine::Routine ScrollToCellRoutine(int index, float speed);
    float DistanceToItem(int index) const;
    Engine::EasedTween TweenNormalizedPos(int axis, float endValue, float duration, bool snapping);
    void CreateTween(const Engine::Ref<Engine::CanvasGroup>& group, float wait);

    const int directionSign;
    int cellTypeStart = 0;
    int cellTypeEnd = 0;
    float _lastLineSize = 0;
    bool _filling = false;

    std::map<std::string, Pool> m_CacheCellDic;
    Engine::Ref<Engine::RectTransform> m_PoolRoot;

    // Read from the content at first use.
    mutable float m_ContentSpacing = -1;
    mutable Engine::Ref<Engine::GridLayoutGroup> m_GridLayout;
    mutable int m_ContentConstraintCount = 0;
    Engine::Vector2 m_DefaultCellSize;

    Engine::EasedTween m_sequence;
    std::vector<CanvasGroupTween> m_Tweens;
};

// Runs to the right. A grid on its content needs a fixed count of rows.
class LoopHorizontalScrollView : public LoopScrollView {
public:
    LoopHorizontalScrollView() : LoopScrollView(1) {}
};

// Runs down. A grid on its content needs a fixed count of columns.
class LoopVerticalScrollView : public LoopScrollView {
public:
    LoopVerticalScrollView() : LoopScrollView(-1) {}
};

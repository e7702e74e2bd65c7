/*
 * Arranges children in equal cells by first deciding the number of columns and rows, then turning
 * each child's index into a cell. ColumnsAndRows serves both measuring and placing, so the size
 * asked for and the grid laid out follow the same rule. A flexible grid reads the current
 * rectangle for this.
 */
#include "engine/ui/layout/grid_layout_group.h"

#include <algorithm>

namespace Engine {
namespace {
// Keeps a cell that fits exactly from being lost to rounding.
constexpr float kFitTolerance = 0.001f;
}  // namespace

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("cellSize", &GridLayoutGroup::_cellSize);
    fields.Add("spacing", &GridLayoutGroup::_spacing);
    fields.Add("startAxis", &GridLayoutGroup::_startAxis);
    fields.Add("constraint", &GridLayoutGroup::_constraint);
    fields.Add("constraintCount", &GridLayoutGroup::_constraintCount);
}

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    SetLayoutField(_constraint, constraint);
    SetLayoutField(_constraintCount, count);
}

LayoutSize GridLayoutGroup::MeasureLayout(int axis) {
    const int cells = ColumnsAndRows(static_cast<int>(ArrangedChildren().size()))[axis];
    const float padding = Padding().Total(axis);
    // Along the axis where lines wrap, one cell is enough as a minimum; the preferred size is the
    // present grid. The flexible wish stays at -1, which is none.
    const bool canWrap =
        _constraint == Constraint::Flexible && (axis == 0) == (_startAxis == Axis::Horizontal);
    return {padding + Extent(canWrap ? std::min(cells, 1) : cells, axis),
            padding + Extent(cells, axis)};
}

void GridLayoutGroup::ApplyLayout(int axis) {
    const std::vector<RectTransform*> children = ArrangedChildren();
    const int count = static_cast<int>(children.size());
    const glm::ivec2 grid = ColumnsAndRows(count);
    const int first = _startAxis == Axis::Horizontal ? 0 : 1;

    // The columns may depend on the height, so the second pass places both axes.
    for (int placed = 0; placed <= axis; ++placed) {
        const float start = StartOffset(placed, Extent(grid[placed], placed));
        const float pitch = _cellSize[placed] + _spacing[placed];
        for (int i = 0; i < count; ++i) {
            // With three cells to a row, child 4 goes to column 4 % 3 = 1 and row 4 / 3 = 1. The
            // divisor is at least 1 whenever there is a child.
            const int cell = placed == first ? i % grid[first] : i / grid[first];
            Place(*children[i], placed, start + cell * pitch, _cellSize[placed]);
        }
    }
}

glm::ivec2 GridLayoutGroup::ColumnsAndRows(int cells) const {
    if (cells == 0) return {0, 0};
    int limited = _constraint == Constraint::FixedRowCount ? 1 : 0;
    int perLine = ConstraintCount();
    if (_constraint == Constraint::Flexible) {
        limited = _startAxis == Axis::Horizontal ? 0 : 1;
        // n cells need n - 1 gaps, so one gap is added to the room: 320 wide with cells of 100 and
        // gaps of 10 gives 330 / 110 = 3.
        const float fitting = (InnerSize(limited) + _spacing[limited] + kFitTolerance) /
                              (_cellSize[limited] + _spacing[limited]);
        // Capped by the cell count before the cast, since a pitch of zero can make the quotient
        // infinite.
        perLine = fitting > 1 ? static_cast<int>(std::min<float>(fitting, cells)) : 1;
    }
    glm::ivec2 grid;
    grid[limited] = std::min(perLine, cells);
    // Rounds up: 7 cells at 3 to a line make 6 / 3 + 1 = 3 lines.
    grid[1 - limited] = (cells - 1) / perLine + 1;
    return grid;
}

float GridLayoutGroup::Extent(int cells, int axis) const {
    return cells == 0 ? 0 : cells * (_cellSize[axis] + _spacing[axis]) - _spacing[axis];
}

}  // namespace Engine

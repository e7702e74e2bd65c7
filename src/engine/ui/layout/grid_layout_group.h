#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

// Places its children in cells of one size, from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };

    // A flexible grid has as many cells to a line as fit.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    static void Describe(Fields<GridLayoutGroup>& fields);

    Vector2 CellSize() const { return _cellSize; }
    Vector2 Spacing() const { return _spacing; }
    void SetCellSize(Vector2 size) { SetLayoutField(_cellSize, size); }
    void SetSpacing(Vector2 spacing) { SetLayoutField(_spacing, spacing); }

    // Whether a row or a column is filled first.
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis) { SetLayoutField(_startAxis, axis); }

    Constraint GetConstraint() const { return _constraint; }
    int ConstraintCount() const { return std::max(1, _constraintCount); }
    void SetConstraint(Constraint constraint, int count);

    LayoutSize MeasureLayout(int axis) override;
    void ApplyLayout(int axis) override;

private:
    glm::ivec2 ColumnsAndRows(int cells) const;
    float Extent(int cells, int axis) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

inline const char* EnumNames(GridLayoutGroup::Axis) {
    return "Horizontal Vertical";
}

inline const char* EnumNames(GridLayoutGroup::Constraint) {
    return "Flexible FixedColumnCount FixedRowCount";
}

}  // namespace Engine

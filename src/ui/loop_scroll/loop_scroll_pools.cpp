// Where a loop scroll view gets its cells, and where it parks them.

#include "engine/base/log.h"
#include "ui/loop_scroll/loop_scroll_view.h"

using namespace Engine;

namespace {

constexpr Vector3 kPoolPosition{-500, -500, -100000000};

std::shared_ptr<ILoopScrollCellController> ControllerOf(const LoopScrollCell& cell) {
    const auto* dynamic = dynamic_cast<const LoopScrollDynamicCell*>(&cell);
    return dynamic ? dynamic->Controller : nullptr;
}

}  // namespace

// Looks in the pool of this controller type, or in the default one for a null type, and takes the
// cell parked last. Cells destroyed while parked are dropped on the way. `idx` only serves to name
// a new cell.
Ref<LoopScrollCell> LoopScrollView::PopCell(const std::type_info* type, int idx) {
    const auto pool = m_CacheCellDic.find(type ? TypeName(*type) : DefaultPoolName);
    while (pool != m_CacheCellDic.end() && !pool->second.cells.empty()) {
        Ref<LoopScrollCell> cell = std::move(pool->second.cells.back());
        pool->second.cells.pop_back();
        if (cell) return cell;
    }

    if (CellLoadType == LoopScrollCellLoadType::Static) {
        return LoopScrollStaticCell::Create(*CellSource, idx);
    }
    const Ref<LoopScrollDynamicCell> cell = LoopScrollDynamicCell::Create(idx);
    // A new dynamic cell is an empty object, so it gets a size that holds until its provider sets
    // another.
    const Vector2 size = GetDafaultCellSize();
    cell->SetWidth(size.x);
    cell->SetHeight(size.y);
    return cell;
}

void LoopScrollView::ReleaseCell(const Ref<LoopScrollCell>& cell) {
    if (!cell || !CanRelease(cell->GetTransform())) return;
    // Read before Release, which runs game code that might change the controller; its type decides
    // the pool.
    const auto controller = ControllerOf(*cell);
    const ILoopScrollCellController* typed = controller.get();
    Pool& pool = PoolNamed(typed ? TypeName(typeid(*typed)) : DefaultPoolName);
    // A cell parked twice would later be handed to two items.
    if (std::find(pool.cells.begin(), pool.cells.end(), cell) != pool.cells.end()) return;

    if (controller) Log::Guard([&] { cell->Release(); });
    // Release may have destroyed either of them.
    if (!cell || !pool.parent) return;
    pool.cells.push_back(cell);
    cell->GetTransform().SetParent(pool.parent, Keep::Local);
}

RectTransform& LoopScrollView::PoolRoot() {
    if (!m_PoolRoot) {
        m_PoolRoot = SceneObject::CreateRect("Pool", ViewRect())->GetRectTransform();
        m_PoolRoot->SetLocalPosition(kPoolPosition);
        // Being inactive, it hides whatever is parked below it without touching the cells' own
        // flags.
        m_PoolRoot->Owner().SetActive(false);
    }
    return *m_PoolRoot;
}

bool LoopScrollView::CanMakeCells() const {
    if (!content || IsDestroyed()) return false;
    if (CellLoadType == LoopScrollCellLoadType::Static) return static_cast<bool>(CellSource);
    return CellTypeProvider != nullptr;
}

bool LoopScrollView::CanRelease(const Transform& cell) const {
    const auto* found = cell.Owner().FindComponent<LoopScrollCell>();
    return found && !IsDestroyed() &&
           (found->LoadType() == LoopScrollCellLoadType::Static || ControllerOf(*found));
}

LoopScrollView::Pool& LoopScrollView::PoolNamed(const std::string& name) {
    Pool& pool = m_CacheCellDic[name];
    if (!pool.parent) {
        pool.parent = SceneObject::CreateRect("Pool-" + name, PoolRoot())->GetTransform();
    }
    return pool;
}

// The new last child of the content; empty if there can be none.
Ref<Transform> LoopScrollView::InstantiateNextCell(int idx) {
    if (!CanMakeCells()) return {};
    const bool isStatic = CellLoadType == LoopScrollCellLoadType::Static;
    const Ref<LoopScrollCell> cell =
        PopCell(isStatic ? nullptr : LoopScrollCellTypeProvider(CellTypeProvider)(idx), idx);
    // Filled before it is placed, so that its size is settled when the caller measures it. The
    // provider may destroy the cell or the content, hence the tests that follow.
    Log::Guard([&] { CellProvider(*cell, idx); });
    if (!cell) return {};
    if (!content) {
        Destroy(cell->Owner());
        return {};
    }

    Transform& placed = cell->GetTransform();
    placed.SetParent(content, Keep::Local);
    placed.SetLocalScale(Vector3(1));
    placed.SetLocalPosition(Vector3(1));
    placed.Owner().SetActive(true);
    return placed;
}

void LoopScrollView::ReleaseAllCells() {
    if (!content) return;
    // A copy, as parking a cell takes it out of the content's children. Going backwards suits
    // PopCell, which takes the cell parked last: A, B, C of one pool are parked as C, B, A, and
    // the next fill gets A first.
    const std::vector<Ref<Transform>> cells = content->ChildRefs();
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        if (*cell) ReleaseCell((*cell)->GetComponent<LoopScrollCell>());
    }
}

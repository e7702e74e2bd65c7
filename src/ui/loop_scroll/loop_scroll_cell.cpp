/*
 * Makes both kinds of cell and tells a dynamic cell's controller when the cell is parked or
 * destroyed. Each Create goes through MakeCell, which names the object, adds the component and
 * runs Init, so a cell's references are set before its creator gets it.
 */
#include "ui/loop_scroll/loop_scroll_cell.h"

#include "core/extensions/scene_object_extension.h"
#include "engine/scene/template.h"

using namespace Engine;

namespace {

template <class Cell>
Ref<Cell> MakeCell(const Ref<SceneObject>& object, int idx) {
    object->name += std::to_string(idx);
    Ref<Cell> cell = SceneObjectExtension::GetOrAddComponent<Cell>(*object);
    cell->Init();
    return cell;
}

}  // namespace

void LoopScrollCell::Init() {
    Root = Owner();
    Element = SceneObjectExtension::GetOrAddComponent<LayoutElement>(Owner());
    RectTrans = GetRectTransform();
    RectTrans->Stretch();
}

Ref<LoopScrollStaticCell> LoopScrollStaticCell::Create(const SceneObject& source, int idx) {
    return MakeCell<LoopScrollStaticCell>(Instantiate(source), idx);
}

Ref<LoopScrollDynamicCell> LoopScrollDynamicCell::Create(int idx) {
    return MakeCell<LoopScrollDynamicCell>(SceneObject::CreateRect("Cell"), idx);
}

void LoopScrollDynamicCell::Release() {
    // The copy keeps the controller alive through the call, even if CellClear resets the cell's
    // Controller.
    if (const auto controller = Controller) controller->CellClear();
}

void LoopScrollDynamicCell::OnDestroyed() {
    if (const auto controller = Controller) controller->CellDestroy();
}

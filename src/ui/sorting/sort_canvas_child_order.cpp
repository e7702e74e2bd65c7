/*
 * Copies the layer and order of the canvas on its object into renderers, and in
 * SortOrderAndAndCanvas also into canvases on the nodes. Each public sort goes through FindCanvas
 * first and does nothing when that fails; SortRenderers depends on this, since it reads
 * _parentCanvas unchecked.
 */
#include "ui/sorting/sort_canvas_child_order.h"

#include "core/extensions/scene_object_extension.h"
#include "engine/media/drawing/renderer.h"
#include "engine/ui/canvas/canvas.h"

using namespace Engine;

void SortCanvasChildOrder::SortInfo::Describe(Fields<SortInfo>& fields) {
    fields.Add("nodeTr", &SortInfo::nodeTr);
    fields.Add("orderOffset", &SortInfo::orderOffset);
    fields.Add("isSortUI", &SortInfo::isSortUI);
}

void SortCanvasChildOrder::Describe(Fields<SortCanvasChildOrder>& fields) {
    fields.Add("_nodeSorts", &SortCanvasChildOrder::_nodeSorts);
    fields.Add("isMultLayer", &SortCanvasChildOrder::isMultLayer);
}

void SortCanvasChildOrder::SortOrder() {
    SortNodes(OwnOrder::Replace);
}

void SortCanvasChildOrder::SortSubOrder() {
    SortNodes(OwnOrder::Add);
}

void SortCanvasChildOrder::SortSameOrder() {
    if (FindCanvas()) SortRenderers(Owner(), 0, OwnOrder::Replace);
}

void SortCanvasChildOrder::SortOrderAndAndCanvas() {
    if (!FindCanvas()) return;
    for (const SortInfo& entry : _nodeSorts) {
        // Inactive nodes are passed over here, while SortNodes places them too.
        if (!entry.nodeTr || !entry.nodeTr->Owner().ActiveInHierarchy()) continue;
        SceneObject& node = entry.nodeTr->Owner();
        if (!entry.isSortUI) SortRenderers(node, entry.orderOffset, OwnOrder::Replace);

        Canvas& canvas = *SceneObjectExtension::GetOrAddComponent<Canvas>(node);
        canvas.overrideSorting = true;
        canvas.sortingLayer = _parentCanvas->sortingLayer;
        canvas.sortingOrder = _parentCanvas->sortingOrder + entry.orderOffset;
    }
}

bool SortCanvasChildOrder::FindCanvas() {
    // A failed search is repeated at the next call, so a canvas added after the start is still
    // found.
    if (!_parentCanvas) _parentCanvas = GetComponent<Canvas>();
    return static_cast<bool>(_parentCanvas);
}

void SortCanvasChildOrder::SortNodes(OwnOrder ownOrder) {
    if (!FindCanvas()) return;
    for (const SortInfo& entry : _nodeSorts) {
        if (entry.nodeTr) SortRenderers(entry.nodeTr->Owner(), entry.orderOffset, ownOrder);
    }
}

void SortCanvasChildOrder::SortRenderers(const SceneObject& node, int offset,
                                         OwnOrder ownOrder) const {
    for (const auto& renderer : node.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        // On a canvas of order 10 with an offset of 2, a renderer at 3 goes to 12 with Replace and
        // to 15 with Add; a second Add makes it 27.
        const int own = ownOrder == OwnOrder::Add ? renderer->sortingOrder : 0;
        renderer->sortingLayer = _parentCanvas->sortingLayer;
        renderer->sortingOrder = _parentCanvas->sortingOrder + offset + own;
    }
}

#pragma once

// Sort order.
//
// Canvases, and the particles and figures placed among them, are drawn by sorting layer and order.
// An effect inside a panel needs an order relative to the panel's canvas, or it lies behind the
// panel or over everything. SortCanvasChildOrder, UiSortLayer and UIEffectComponent set such orders
// when they start and when asked; UIAutoSortOrder also follows every later change.

#include <vector>

#include "engine/media/drawing/sorting_layer.h"
#include "engine/scene/transform.h"

namespace Engine {
class Canvas;
}

// Copies the layer and order of the canvas on its own object onto listed nodes. A node's renderers
// are those on it and below it, active or not. Without a canvas, nothing happens.
class SortCanvasChildOrder : public Engine::Component {
public:
    struct SortInfo {
        Engine::Ref<Engine::Transform> nodeTr;
        int orderOffset = 0;    // added to the canvas's order
        bool isSortUI = false;  // SortOrderAndAndCanvas leaves its renderers alone

        static void Describe(Engine::Fields<SortInfo>& fields);
    };

    std::vector<SortInfo> _nodeSorts;
    bool isMultLayer = false;  // for game code

    static void Describe(Engine::Fields<SortCanvasChildOrder>& fields);

    // Places the renderers of each node. Also run at the start.
    void SortOrder();

    // The same on top of each renderer's present order, so a repeated call adds again.
    void SortSubOrder();

    // Gives every renderer of its own object exactly the canvas's order.
    void SortSameOrder();

    // Places the renderers of each active node, and gives the node a canvas of that order.
    void SortOrderAndAndCanvas();

private:
    enum class OwnOrder { Replace, Add };

    void OnStarted() override { SortOrder(); }

    bool FindCanvas();
    void SortNodes(OwnOrder ownOrder);
    void SortRenderers(const Engine::SceneObject& node, int offset, OwnOrder ownOrder) const;

    Engine::Ref<Engine::Canvas> _parentCanvas;
};

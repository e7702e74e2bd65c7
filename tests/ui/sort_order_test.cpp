/*
 * Checks how sorting orders pass from a canvas to the nodes below it. Each test builds a node tree
 * from JSON, steps a frame or calls a component directly, and reads the orders that land on
 * renderers and nested canvases. The expected numbers are mostly sums of a canvas's order, an
 * offset and the renderer's own starting order.
 */
#include "controls_fixture.h"
#include "engine/media/particles/particle_system.h"
#include "engine/media/particles/particle_system_renderer.h"
#include "ui/sorting/observable_sorting_order_trigger.h"
#include "ui/sorting/sort_canvas_child_order.h"
#include "ui/sorting/ui_effect_component.h"

namespace {

using namespace Engine;
using SortOrder = Testing::UiControlsTest;
using Trigger = ObservableSortingOrderTrigger;

TEST_F(SortOrder, ListedNodesTakeTheCanvasesLayerAndOrder) {
    const auto panel = Build(R"({"name": "Panel", "components": [
        {"type": "Canvas", "sortingOrder": 5, "sortingLayer": "Show"},
        {"type": "SortCanvasChildOrder", "_nodeSorts": [{"nodeTr": "Off", "orderOffset": 1}, {},
            {"nodeTr": "Ui", "orderOffset": 3, "isSortUI": true}]}],
      "children": [{"name": "Off", "active": false, "components": [{"type": "MeshRenderer"}]},
                   {"name": "Ui", "components": [{"type": "MeshRenderer"}]}]})");
    auto& sorter = At<SortCanvasChildOrder>(panel);
    const auto& off = At<Renderer>(panel, "Off");

    // Handles just the entry marked isSortUI: Ui gains a canvas at 5 + 3 = 8 and its renderer
    // stays at 0. The empty entry is passed over.
    sorter.SortOrderAndAndCanvas();
    EXPECT_EQ(off.sortingOrder, 0);
    EXPECT_FALSE(off.GetComponent<Canvas>());
    EXPECT_EQ(At<Renderer>(panel, "Ui").sortingOrder, 0);
    EXPECT_EQ(At<Canvas>(panel, "Ui").SortingCanvas().sortingOrder, 8);

    // Each call adds 5 + 1 to the order already there, so two make 12 from 0, even on an inactive
    // node. The next frame sets 6 outright, and SortSameOrder leaves out the offset.
    sorter.SortSubOrder();
    sorter.SortSubOrder();
    EXPECT_EQ(off.sortingOrder, 12);
    EXPECT_EQ(off.sortingLayer.Name(), "Show");
    Step();
    EXPECT_EQ(off.sortingOrder, 6);
    sorter.SortSameOrder();
    EXPECT_EQ(off.sortingOrder, 5);
}

TEST_F(SortOrder, AChangeCascadesDownNestedPanels) {
    const auto panel =
        Build(R"({"name": "Panel", "components": [{"type": "Canvas", "sortingOrder": 10}],
      "children": [
        {"name": "Auto", "components": [{"type": "UIAutoSortOrder", "UiSortOrderOffset": 2,
            "GameObjectLists": ["../Spark", "../Inner", null, "../Spark"]}]},
        {"name": "Spark", "components": [{"type": "MeshRenderer", "sortingOrder": 1}]},
        {"name": "Inner", "children": [{"name": "Fx", "components": [
            {"type": "UIAutoSortOrder", "UiSortOrderOffset": 5, "AutoFindChild": true}],
          "children": [{"name": "Glow", "components": [{"type": "MeshRenderer"}]}]}]}]})");
    log.ExpectWarning("Panel.Auto节点树列表中包含空对像");
    log.ExpectWarning("重复指定了 Spark");
    // Spark keeps its own 1 on top: 10 + 2 + 1 = 13. Inner gets 10 + 2 = 12, and Glow counts from
    // Inner, 12 + 5 = 17. The second listing of Spark costs a warning and adds nothing.
    const auto orders = [&] {
        return std::vector{At<Renderer>(panel, "Spark").sortingOrder,
                           At<Canvas>(panel, "Inner").SortingCanvas().sortingOrder,
                           At<Renderer>(panel, "Inner/Fx/Glow").sortingOrder};
    };
    Step();
    EXPECT_EQ(orders(), (std::vector{13, 12, 17}));
    // The trigger passes the change down both levels within the call, so no Step is needed before
    // the check.
    At<Trigger>(panel).SetSortingOrder(20);
    EXPECT_EQ(orders(), (std::vector{23, 22, 27}));

    // Once the trigger is gone, the next enable follows a new one.
    DestroyImmediate(At<Trigger>(panel));
    At<Canvas>(panel).sortingOrder = 30;
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(orders(), (std::vector{33, 32, 37}));
}

TEST_F(SortOrder, PanelsThatManageWhatTheyFollowComeToRest) {
    // With no list, the component sorts the canvas on its own node. Self therefore follows what it
    // sets, and A and B follow each other, so changes must not go round forever: Self stays at 20,
    // and 50 on A stops at 50 + 1 on B.
    const auto root = Build(R"({"name": "Root", "children": [
        {"name": "Self", "components": [{"type": "Canvas", "sortingOrder": 10},
            {"type": "UIAutoSortOrder", "UiSortOrderOffset": 1, "Canvas": "."}]},
        {"name": "A", "components": [{"type": "Canvas"},
            {"type": "UIAutoSortOrder", "UiSortOrderOffset": 1, "Canvas": "../B"}]},
        {"name": "B", "components": [{"type": "Canvas"},
            {"type": "UIAutoSortOrder", "UiSortOrderOffset": 1, "Canvas": "../A"}]},
        {"name": "Lost", "components": [{"type": "UIAutoSortOrder"}]}]})");
    Step();
    log.ExpectError("节点树中未找到包含Canvas组件的父节点 Root.Lost");
    At<Trigger>(root, "Self").SetSortingOrder(20);
    EXPECT_EQ(At<Canvas>(root, "Self").sortingOrder, 20);
    At<Trigger>(root, "A").SetSortingOrder(50);
    EXPECT_EQ(At<Canvas>(root, "B").sortingOrder, 51);
}

TEST_F(SortOrder, EffectsAndLayersCountFromTheCanvasAbove) {
    canvas->sortingOrder = 10;
    const auto fx = BuildUi(R"({"name": "Fx", "components": [
        {"type": "UIEffectComponent", "isUseNormal": true},
        {"type": "UiSortLayer", "offect": 3, "checkParent": true},
        {"type": "ParticleSystem", "startDelay": 1},
        {"type": "ParticleSystemRenderer", "sortingOrder": 2}]})");
    auto& effect = At<UIEffectComponent>(fx);
    Step();
    // Both orders count from the outer canvas at 10, not from the one on Fx: the layer gives 10 +
    // 3 = 13, the effect 2 + 10 = 12.
    EXPECT_EQ(At<Canvas>(fx).SortingCanvas().sortingOrder, 13);
    EXPECT_FLOAT_EQ(At<ParticleSystem>(fx).startDelay, 1.2f);
    EXPECT_EQ(At<Renderer>(fx).sortingOrder, 12);
    // Adds the canvas order once more, 12 + 10 = 22. With isUseNormal off, SetLastSortOrder
    // ignores that sum and lands one below the canvas, 10 - 1 = 9.
    effect.SetCurrSortOrder();
    EXPECT_EQ(At<Renderer>(fx).sortingOrder, 22);
    effect.isUseNormal = false;
    effect.SetLastSortOrder();
    EXPECT_EQ(At<Renderer>(fx).sortingOrder, 9);

    effect.SetPuase();
    EXPECT_TRUE(effect.isPauseing());
    effect.SetPlay();
    EXPECT_TRUE(effect.isPlaying());
}

}  // namespace

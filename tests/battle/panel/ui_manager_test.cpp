/*
 * Takes UIManager through opening, loading, closing and clearing a panel, and through the loss of
 * the manager itself. Package packs the prefab text kView as an asset, OpenView starts a load that
 * takes frames, and the callbacks answer once the view has arrived, so the tests step the engine
 * until then. Closing or clearing changes the panel's state at once, but its scene objects last
 * until the end of the frame, which is why a Step comes before the checks that a view is gone.
 */
#include "battle/panel/ui_manager.h"

#include "battle/data/skill_data.h"
#include "battle/panel/skill_show_panel.h"
#include "battle/register_types.h"
#include "engine/assets/asset_bundles.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas.h"
#include "support/packed_assets.h"
#include "support/pointer_input.h"
#include "tween/register_types.h"
#include "ui/register_types.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quenmar::BattleSkill;

// Has to be the path that the manager loads for UIType::SkillShow; the error text in the test of
// failed loads spells it out.
constexpr char kViewPath[] = "Assets/DynamicRes/Prefabs/UI/SkillShow.prefab";

// The stage as a game author lays it out, with a slot for a figure on each side.
constexpr char kView[] = R"({"name": "SkillShow", "rect": {},
  "components": [{"type": "Canvas", "sortingOrder": 40},
    {"type": "Quenmar::BattleSkill::SkillShowPanelMono", "heroSortCom": "Heroes",
     "leftHeroNodes": ["Heroes/Left"], "rightHeroNodes": ["Heroes/Right"],
     "centrePosRectTransform": "Centre", "atkMaskRectTransform": "Mask"}],
  "children": [
    {"name": "Heroes", "rect": {}, "components": [
        {"type": "Canvas", "overrideSorting": true, "sortingOrder": 40},
        {"type": "SortCanvasChildOrder",
        "_nodeSorts": [{"nodeTr": "Left", "orderOffset": 1}]}],
     "children": [{"name": "Left", "rect": {}}, {"name": "Right", "rect": {}},
                  {"name": "Hidden", "active": false, "rect": {}}]},
    {"name": "Centre", "rect": {}},
    {"name": "Mask", "active": false, "rect": {}}]})";

class UIManagerTest : public UiTest {
protected:
    // The prefab names its components by type, such as Quenmar::BattleSkill::SkillShowPanelMono,
    // so these must be registered before a view is built from it.
    UIManagerTest() {
        Quenmar::RegisterTweenTypes();
        Quenmar::RegisterUiTypes();
        Quenmar::RegisterBattleTypes();
    }

    // Waits for the bundles, so that a test can open panels right after. Without the view they
    // hold no prefab and the load fails.
    void Package(bool withView = true) {
        AssetFiles files;
        if (withView) files[kViewPath] = kView;
        PackageAssets(package, files);
        Await(AssetBundles::Initialize());
    }

    // Opens the show panel and waits for it.
    std::shared_ptr<SkillShowPanel> Open(PanelArgs args = {}) {
        // The callback writes to this local, so Open must not return before the answer has come.
        std::shared_ptr<Panel> opened;
        manager.OpenView(
            UIType::SkillShow, [&](const std::shared_ptr<Panel>& panel) { opened = panel; },
            [] { ADD_FAILURE() << "the panel failed to open"; }, std::move(args));
        StepUntil([&] { return opened != nullptr; });
        return std::dynamic_pointer_cast<SkillShowPanel>(opened);
    }

    // Refers to the manager that existed when the fixture was made. Once its owner is destroyed, a
    // test has to call Instance again.
    UIManager& manager = UIManager::Instance();
};

TEST_F(UIManagerTest, AnOpenLoadsTheViewOnceAndAnswersEveryCallerWithOnePanel) {
    Package();
    manager.Init();
    EXPECT_EQ(manager.root, Ref(manager.Owner()));

    const auto skill = std::make_shared<SkillData>(1001);
    std::vector<std::shared_ptr<Panel>> answers;
    const auto answer = [&](const std::shared_ptr<Panel>& panel) { answers.push_back(panel); };
    manager.OpenView(UIType::SkillShow, answer, {}, {skill});
    // The view is not there yet, so this call joins the load of the first one and gets the same
    // panel.
    manager.OpenView(UIType::SkillShow, answer);
    EXPECT_TRUE(answers.empty()) << "the view is still loading";
    StepUntil([&] { return answers.size() == 2; });
    EXPECT_EQ(answers[0], answers[1]);

    const auto panel = std::dynamic_pointer_cast<SkillShowPanel>(answers[0]);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->AssetPath(), "SkillShow");
    ASSERT_TRUE(panel->Mono());
    EXPECT_EQ(panel->Obj()->Parent(), &manager.Owner());
    // kView has a sort entry for Left, so the empty list shows that opening cleared it.
    EXPECT_TRUE(panel->Mono()->heroSortCom->_nodeSorts.empty());
    EXPECT_EQ(panel->Mono()->leftHeroNodes.at(0), panel->Obj()->GetTransform().Find("Heroes/Left"));

    // An open panel answers at once, without a load.
    manager.OpenView(UIType::SkillShow, answer);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2], panel);
    EXPECT_EQ(Scene::FindComponents<SkillShowPanelMono>().size(), 1u);
}

TEST_F(UIManagerTest, AClosedPanelIsGoneAndTheNextOpenMakesANewOne) {
    Package();
    manager.Init();
    const auto panel = Open();
    const Ref<SceneObject> view = panel->Obj();

    int closed = 0;
    manager.CloseView(UIType::SkillShow, [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_TRUE(panel->IsClose());
    EXPECT_FALSE(panel->Obj());
    EXPECT_TRUE(view) << "destroyed at the end of the frame";
    Step();
    EXPECT_FALSE(view);

    // Closing again reaches no panel, and a panel closes only once, but the callback always runs.
    manager.CloseView(UIType::SkillShow, [&] { ++closed; });
    panel->Close([&] { ++closed; });
    EXPECT_EQ(closed, 3);

    const auto next = Open();
    EXPECT_NE(next, panel);
    EXPECT_TRUE(next->Obj());
}

TEST_F(UIManagerTest, InitForgetsOpenPanelsAndDropsOpensInProgress) {
    Package();
    manager.Init();
    const auto panel = Open();
    const Ref<SceneObject> view = panel->Obj();

    manager.Init();
    // Init drops the panel without closing it, so it counts as neither open nor closed.
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(panel->IsClose());
    Step();
    EXPECT_FALSE(view);

    int answers = 0;
    manager.OpenView(UIType::SkillShow, [&](const std::shared_ptr<Panel>&) { ++answers; });
    manager.OpenView(UIType::SkillShow, [&](const std::shared_ptr<Panel>&) { ++answers; });
    // Both opens are still loading. They must stay unanswered even though Open loads the same view
    // again right after, and they must not leave a second view behind.
    manager.Clear();
    Open();
    Step();
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(Scene::FindComponents<SkillShowPanelMono>().size(), 1u);
    manager.Clear();
    Step();

    // A caller may clear from inside its answer; those behind it are dropped with the rest.
    manager.OpenView(UIType::SkillShow, [&](const std::shared_ptr<Panel>& opened) {
        EXPECT_EQ(answers, 0) << "the view had to be loaded";
        ++answers;
        EXPECT_TRUE(opened->IsOpen());
        // Takes effect between two answers: the panel is no longer open on the next line, and the
        // second caller is not reached, so the count stays at 1.
        manager.Clear();
        EXPECT_FALSE(opened->IsOpen());
    });
    manager.OpenView(UIType::SkillShow, [&](const std::shared_ptr<Panel>&) { ++answers; });
    StepUntil([&] { return answers > 0; });
    Step();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(Scene::FindComponents<SkillShowPanelMono>().empty());
}

TEST_F(UIManagerTest, TheManagerMayGoWhileAViewLoadsOrFromAnAnswer) {
    Package();
    int answers = 0;
    const auto count = [&](const std::shared_ptr<Panel>&) { ++answers; };
    manager.OpenView(UIType::SkillShow, count);
    // This manager must not answer any more; if it did, the total at the end would be 3 and not 2.
    Destroy(&manager.Owner());
    Step();

    // A new manager is made on demand; the old one's view is let go when it arrives.
    UIManager& next = UIManager::Instance();
    next.Init();
    next.OpenView(UIType::SkillShow, [&](const std::shared_ptr<Panel>& panel) {
        ++answers;
        EXPECT_TRUE(panel->IsOpen());
        // Unlike Clear, this waits for the end of the frame, so the second caller is still
        // answered.
        Destroy(&next.Owner());
    });
    next.OpenView(UIType::SkillShow, count);
    StepUntil([&] { return answers > 0; });
    Step();
    EXPECT_EQ(answers, 2) << "the manager lasts out the frame, and answers those waiting";
    EXPECT_TRUE(Scene::FindComponents<SkillShowPanelMono>().empty());
}

TEST_F(UIManagerTest, AViewThatCannotBeLoadedFailsTheOpen) {
    Package(false);

    int failures = 0;
    manager.OpenView(
        UIType::SkillShow, [](const std::shared_ptr<Panel>&) { ADD_FAILURE(); },
        [&] { ++failures; });
    // A type without a panel fails through the same callback, and the success callback may be
    // empty.
    manager.OpenView(static_cast<UIType>(7), {}, [&] { ++failures; });
    StepUntil([&] { return failures == 2; });

    // Nothing was registered, so the next open tries again.
    manager.OpenView(UIType::SkillShow, {}, [&] { ++failures; });
    StepUntil([&] { return failures == 3; });
    // One error for each failed load of SkillShow, the first open and the retry; none is expected
    // for the unknown type.
    for (int error = 0; error < 2; ++error) {
        log.ExpectError("The panel Assets/DynamicRes/Prefabs/UI/SkillShow.prefab cannot be loaded");
    }
}

TEST_F(UIManagerTest, AddSortListsEachActiveTransformOnceAndSortsAtOnce) {
    Package();
    manager.Init();
    const auto panel = Open();
    const auto& sorter = *panel->Mono()->heroSortCom;
    const Transform& heroes = sorter.GetTransform();
    const Ref<Transform> left = heroes.Find("Left");

    // Left is added with offset 6 and Right with 7, then the third call finds Left again and
    // overwrites its entry with offset 2 and isSortUI true. Hidden is inactive and the last
    // transform is null, so two entries remain.
    panel->AddSort(6, left, false);
    panel->AddSort(7, heroes.Find("Right"), true);
    panel->AddSort(2, left, true);
    panel->AddSort(3, heroes.Find("Hidden"), true);
    panel->AddSort(3, nullptr, true);

    ASSERT_EQ(sorter._nodeSorts.size(), 2u);
    EXPECT_EQ(sorter._nodeSorts[0].nodeTr, left);
    EXPECT_EQ(sorter._nodeSorts[0].orderOffset, 2);
    EXPECT_TRUE(sorter._nodeSorts[0].isSortUI);
    // The canvas of Heroes has order 40, and 40 + 2 gives 42 without a Step. Left has no Canvas in
    // kView, so sorting has added one.
    EXPECT_EQ(left->GetComponent<Canvas>()->sortingOrder, 42);
}

}  // namespace
}  // namespace Testing

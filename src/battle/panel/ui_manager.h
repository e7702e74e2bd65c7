#pragma once

// Panels of the skill show.
//
// UIManager opens and closes panels by type, each at most once at a time. An open loads the
// panel's view template, "Assets/DynamicRes/Prefabs/UI/" + its AssetPath + ".prefab", through the
// asset bundles and places it on the manager's object, so it may complete after OpenView returns;
// callers that ask for the same type meanwhile are answered when it does. Clear forgets every
// panel, destroys their views and drops whatever was waiting, an open in progress included.
//
//     UIManager::Instance().Init();
//     UIManager::Instance().OpenView(UIType::SkillShow, {this, &Show::OnPanel}, {}, {skill});

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/panel/panel.h"
#include "core/singleton.h"
#include "engine/base/task.h"

namespace Quenmar::BattleSkill {

class UIManager : public SingletonMono<UIManager> {
public:
    using DelegatePanelOpened = Engine::Delegate<const std::shared_ptr<Panel>&>;
    using DelegatePanelClosed = Engine::Delegate<>;

    // The manager's own object, where views are placed; set by Init.
    Engine::Ref<Engine::SceneObject> root;

    // Clears, and makes the manager's object the root of views.
    void Init();

    // Closes every panel without asking it, and calls none of the waiting callbacks.
    void Clear();

    // Hands `cb` the panel of `uiType`, opening it first when it is not open. `failCb` runs when
    // there is no such panel or its view cannot be loaded (an error says why).
    void OpenView(UIType uiType, DelegatePanelOpened cb = {}, Engine::Delegate<> failCb = {},
                  PanelArgs args = {});

    // `cb` runs once the panel is closed, or at once when none is open.
    void CloseView(UIType uiType, DelegatePanelClosed cb = {});

private:
    static std::shared_ptr<Panel> GetNewPanel(UIType uiType);

    // The view of a panel, under `root`; none when its template cannot be loaded.
    Engine::Task<Engine::Ref<Engine::SceneObject>> LoadUI(std::string assetPath);

    Engine::Task<> CompleteOpen(std::shared_ptr<Panel> panel, DelegatePanelOpened cb,
                                Engine::Delegate<> failCb, PanelArgs args);

    std::map<UIType, std::shared_ptr<Panel>> _panels;
    std::map<UIType, std::vector<DelegatePanelOpened>> _openCbs;
    std::map<UIType, std::vector<DelegatePanelClosed>> _closeCbs;

    // Counts the clears, so that an open which one overtook lets its view go.
    std::uint32_t _clears = 0;
};

}  // namespace Quenmar::BattleSkill

/*
 * Keeps at most one panel per type through a load that may suspend. OpenView answers from _panels,
 * joins a load listed in _openCbs, or starts CompleteOpen, which loads the view, opens the panel
 * and answers the callers. Clear raises _clears, which a suspended open compares with its own copy
 * when it resumes. CloseView removes the panel from the map after its view has been let go.
 */
#include "battle/panel/ui_manager.h"

#include <algorithm>

#include "battle/panel/skill_show_panel.h"
#include "core/global_config.h"
#include "core/utils/utility.h"
#include "engine/assets/asset_bundles.h"
#include "engine/base/log.h"
#include "engine/scene/template.h"

namespace Quenmar::BattleSkill {

using namespace Engine;

namespace {

// Panel views lie with the other UI templates.
std::string ViewPath(std::string assetPath) {
    using namespace Config::GlobalConfig;
    // Works on the by-value copy, so the panel's own path is unchanged: "a\b" is looked up as
    // "a/b".
    std::ranges::replace(assetPath, '\\', '/');
    return JoinPath(JoinPath(DynamicResPrePath, UIPrefabPath), assetPath + PrefabExtName);
}

}  // namespace

void UIManager::Init() {
    Clear();
    root = Owner();
}

void UIManager::Clear() {
    // Raised before any panel is closed, so each open still loading sees a different count when it
    // resumes.
    ++_clears;
    // A panel's Exit may reach the manager again, so the maps are emptied first.
    const auto panels = std::exchange(_panels, {});
    _openCbs.clear();
    _closeCbs.clear();
    for (const auto& [type, panel] : panels) panel->ForceClose();
}

void UIManager::OpenView(UIType uiType, DelegatePanelOpened cb, Delegate<> failCb, PanelArgs args) {
    if (const auto open = _panels.find(uiType); open != _panels.end()) {
        // The local copy keeps the panel alive if the callback closes it and so erases the map
        // entry. A panel already open keeps its first arguments; those of this call are not used.
        const std::shared_ptr<Panel> panel = open->second;
        return cb(panel);
    }
    if (const auto opening = _openCbs.find(uiType); opening != _openCbs.end()) {
        opening->second.push_back(std::move(cb));
        return;
    }

    const std::shared_ptr<Panel> panel = GetNewPanel(uiType);
    if (!panel || !panel->CheckOpen()) return failCb();
    CompleteOpen(panel, std::move(cb), std::move(failCb), std::move(args)).Forget();
}

Task<> UIManager::CompleteOpen(std::shared_ptr<Panel> panel, DelegatePanelOpened cb,
                               Delegate<> failCb, PanelArgs args) {
    const UIType type = panel->UiType();
    const std::uint32_t clears = _clears;
    // Creates an empty list before the wait. Its presence marks the type as loading, so a second
    // OpenView queues instead of loading another view.
    _openCbs[type];
    const Ref<SceneObject> view = co_await LoadUI(panel->AssetPath());
    // After a clear the new view belongs to no panel, so it is destroyed here and no callback
    // runs.
    if (IsDestroyed() || clears != _clears) {
        Framework::Utility::DestroyObject(view);
        co_return;
    }

    // Taking the list out ends the loading state and keeps the loop below independent of the map,
    // which callbacks may change.
    const auto waiting = _openCbs.extract(type);
    if (!view) co_return failCb();
    panel->Open(view, args);
    _panels[type] = panel;
    cb(panel);
    if (!waiting) co_return;
    for (const DelegatePanelOpened& queued : waiting.mapped()) {
        // Tested before each call, because the callback before it may have cleared the manager.
        if (IsDestroyed() || clears != _clears) co_return;
        queued(panel);
    }
}

void UIManager::CloseView(UIType uiType, DelegatePanelClosed cb) {
    const auto open = _panels.find(uiType);
    if (open == _panels.end()) return cb();
    if (const auto closing = _closeCbs.find(uiType); closing != _closeCbs.end()) {
        closing->second.push_back(std::move(cb));
        return;
    }

    // Holds the panel while Close runs, since the callback erases the map's own pointer to it.
    const std::shared_ptr<Panel> panel = open->second;
    panel->Close({this, [this, uiType, cb = std::move(cb)] {
                      _panels.erase(uiType);
                      cb();
                      if (auto waiting = _closeCbs.extract(uiType)) {
                          for (const DelegatePanelClosed& queued : waiting.mapped()) queued();
                      }
                  }});
}

std::shared_ptr<Panel> UIManager::GetNewPanel(UIType uiType) {
    switch (uiType) {
        case UIType::SkillShow: return std::make_shared<SkillShowPanel>();
    }
    // A type without a case ends here, and OpenView answers the null with failCb.
    return nullptr;
}

Task<Ref<SceneObject>> UIManager::LoadUI(std::string assetPath) {
    const std::string path = ViewPath(std::move(assetPath));
    const AssetHandle handle = co_await AssetBundles::LoadAsync(path);
    const auto view = handle.As<Template>();
    if (!view) {
        Log::Error("The panel {} cannot be loaded. {}", path, handle.ErrorText());
        co_return nullptr;
    }
    // A null root is allowed: the view is then created without a parent.
    const Ref<SceneObject> object = Instantiate(*view, root ? &root->GetTransform() : nullptr);
    if (object) handle.BindTo(*object);
    co_return object;
}

}  // namespace Quenmar::BattleSkill

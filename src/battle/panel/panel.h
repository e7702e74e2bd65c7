#pragma once

#include <string>

#include "battle/panel/i_panel.h"
#include "battle/panel/ui_type.h"

namespace Quenmar::BattleSkill {

// The base of every panel. It serves one cycle: Open keeps the view, Close destroys it at the end
// of the frame, and a closed panel is not opened again. Derived panels say what their view needs
// through CheckOpen, Enter and Exit.
class Panel : public IPanel {
public:
    const std::string& AssetPath() const { return _assetPath; }
    UIType UiType() const { return _uiType; }

    // The view while open; empty before and after.
    const Engine::Ref<Engine::SceneObject>& Obj() const { return _obj; }

    bool IsOpen() const { return _isOpen; }
    bool IsClose() const { return _isClose; }

    // Enters once, however often it is called.
    void Open(const Engine::Ref<Engine::SceneObject>& obj, const PanelArgs& args) final;

    // Closes an open panel once; `cb` runs every time.
    void Close(Engine::Delegate<> cb) final;

    void ForceClose() final;

    // Whether the panel may be opened now.
    virtual bool CheckOpen() { return true; }

    // Takes the view.
    virtual void Enter(const Engine::Ref<Engine::SceneObject>& obj, const PanelArgs& args);

    // Ends the open state; the view is destroyed right after.
    virtual void Exit();

protected:
    void SetUiParameter(UIType type, std::string assetPath);

private:
    void Destroy();

    std::string _assetPath;
    UIType _uiType = UIType::SkillShow;
    Engine::Ref<Engine::SceneObject> _obj;
    bool _isOpen = false;
    bool _isClose = false;
};

}  // namespace Quenmar::BattleSkill

/*
 * Runs a panel's life with two flags: Open stores the view through Enter, and both ways of closing
 * call Exit before Destroy, so an override of Exit can still use the view.
 */
#include "battle/panel/panel.h"

#include "core/utils/utility.h"

namespace Quenmar::BattleSkill {

void Panel::Open(const Engine::Ref<Engine::SceneObject>& obj, const PanelArgs& args) {
    if (_isOpen) return;
    _isOpen = true;
    Enter(obj, args);
}

void Panel::Close(Engine::Delegate<> cb) {
    // _isClose is set before Exit, so a Close called from inside Exit does not start a second
    // teardown.
    if (_isOpen && !_isClose) {
        _isClose = true;
        Exit();
        Destroy();
    }
    cb();
}

void Panel::ForceClose() {
    Exit();
    Destroy();
}

void Panel::Enter(const Engine::Ref<Engine::SceneObject>& obj, const PanelArgs& /*args*/) {
    _obj = obj;
}

// An override has to call this one, or IsOpen stays true after closing.
void Panel::Exit() {
    _isOpen = false;
}

void Panel::SetUiParameter(UIType type, std::string assetPath) {
    _uiType = type;
    _assetPath = std::move(assetPath);
}

void Panel::Destroy() {
    Framework::Utility::DestroyObject(_obj);
    _obj = nullptr;
}

}  // namespace Quenmar::BattleSkill

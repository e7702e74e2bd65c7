/*
 * Connects the show panel to its view's SkillShowPanelMono and to the skill passed on opening,
 * then feeds transforms to the stage's sorter.
 */
#include "battle/panel/skill_show_panel.h"

#include <algorithm>

namespace Quenmar::BattleSkill {

namespace {
constexpr char kAssetPath[] = "SkillShow";
}

SkillShowPanel::SkillShowPanel() {
    SetUiParameter(UIType::SkillShow, kAssetPath);
}

void SkillShowPanel::Enter(const Engine::Ref<Engine::SceneObject>& obj, const PanelArgs& args) {
    Panel::Enter(obj, args);
    _mono = obj ? obj->GetComponent<SkillShowPanelMono>() : nullptr;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact, so a shared_ptr<const SkillData> leaves _skillData null.
    const auto* skill =
        args.empty() ? nullptr : std::any_cast<std::shared_ptr<SkillData>>(&args.front());
    _skillData = skill ? *skill : nullptr;
    if (_mono && _mono->heroSortCom) _mono->heroSortCom->_nodeSorts.clear();
}

void SkillShowPanel::AddSort(int offset, const Engine::Ref<Engine::Transform>& tr, bool isUI) {
    if (!tr || !tr->Owner().ActiveInHierarchy()) return;
    if (!_mono || !_mono->heroSortCom) return;
    SortCanvasChildOrder& sorter = *_mono->heroSortCom;

    auto& sorts = sorter._nodeSorts;
    // The transform is the key: adding it again with offset 5 after 2 changes its entry to 5
    // instead of creating a second. The sorter runs only after all three values are set.
    auto entry = std::ranges::find(sorts, tr, &SortCanvasChildOrder::SortInfo::nodeTr);
    if (entry == sorts.end()) entry = sorts.emplace(sorts.end());
    entry->nodeTr = tr;
    entry->orderOffset = offset;
    entry->isSortUI = isUI;
    sorter.SortOrderAndAndCanvas();
}

}  // namespace Quenmar::BattleSkill

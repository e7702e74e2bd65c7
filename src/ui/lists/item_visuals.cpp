#include "ui/lists/item_visuals.h"

#include "core/logs/log.h"

namespace Framework::Widgets {

void ItemVisuals::Describe(Engine::Fields<ItemVisuals>& fields) {
    fields.Add("ComponentParent", &ItemVisuals::ComponentParent);
    fields.Add("loadAnimation", &ItemVisuals::loadAnimation);
    fields.Add("stateSelected", &ItemVisuals::stateSelected);
    fields.Add("stateDeSelected", &ItemVisuals::stateDeSelected);
}

Engine::Ref<Engine::Animation> ItemVisuals::Animation() {
    if (!ComponentParent) return {};
    if (!loadAnimation) loadAnimation = ComponentParent->GetComponent<Engine::Animation>();
    if (!loadAnimation && ComponentParent->ChildCount() > 0) {
        loadAnimation = ComponentParent->GetChild(0).GetComponent<Engine::Animation>();
    }
    return loadAnimation;
}

void ReportMissingDefaultItem() {
    Log::Widgets().E("TileView StartError, Please Set DefaultItem In Prefabs!");
}

}  // namespace Framework::Widgets

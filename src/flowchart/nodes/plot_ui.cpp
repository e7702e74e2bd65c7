/*
 * Describes a story dialogue node to the engine, adds its outputs and chooses between its two ways
 * on. overFlag decides that choice when the node finishes, so it must be set before SetFinish.
 * Apart from the run, the code can list the animations of the background skeleton by name.
 */
#include "flowchart/nodes/plot_ui.h"

#include "engine/ui/graphics/skeleton_graphic.h"

namespace Flowcharts {

using Engine::Fields;

void PlotUI::Describe(Fields<PlotUI>& fields) {
    // The same member is also the value behind the "select" output, so it is both a described
    // field and something other nodes can read.
    fields.Add("select", &PlotUI::select);
    fields.Add("overFlag", &PlotUI::overFlag);
    fields.Add("eStyle", &PlotUI::eStyle);
    fields.Add("useTitleLangId", &PlotUI::useTitleLangId);
    fields.Add("title", &PlotUI::title);
    fields.Add("titleLangId", &PlotUI::titleLangId);
    fields.Add("useContentLangId", &PlotUI::useContentLangId);
    fields.Add("content", &PlotUI::content);
    fields.Add("contentLangId", &PlotUI::contentLangId);
    fields.Add("audio", &PlotUI::audio);
    fields.Add("useSkeleton", &PlotUI::useSkeleton);
    fields.Add("skeletonGaine", &PlotUI::skeletonGaine);
    fields.Add("spriteGaine", &PlotUI::spriteGaine);
    fields.Add("mainRole", &PlotUI::mainRole);
    fields.Add("enableSkip", &PlotUI::enableSkip);
    fields.Add("selectList", &PlotUI::selectList);
    fields.Add("friendShipId", &PlotUI::friendShipId);
    fields.Add("chapter", &PlotUI::chapter);
    fields.Add("isKeepLastBg", &PlotUI::isKeepLastBg);
    fields.Add("isRemoveSkeleton", &PlotUI::isRemoveSkeleton);
    fields.Add("backGroundSkeleton", &PlotUI::backGroundSkeleton);
    fields.Add("actionName", &PlotUI::actionName);
    fields.Add("backGroundPersonSprite", &PlotUI::backGroundPersonSprite);
    fields.Add("eAnimInStyle", &PlotUI::eAnimInStyle);
    fields.Add("eAnimOutStyle", &PlotUI::eAnimOutStyle);
    fields.Add("personPos", &PlotUI::personPos);
    fields.Add("personScale", &PlotUI::personScale);
    fields.Add("prefabBg", &PlotUI::prefabBg);
    fields.Add("prefabEffect", &PlotUI::prefabEffect);
    fields.Add("spriteBackground", &PlotUI::spriteBackground);
    fields.Add("isEndClose", &PlotUI::isEndClose);
    fields.Add("autoTime", &PlotUI::autoTime);
    fields.Add("boxInStyle", &PlotUI::boxInStyle);
    fields.Add("boxOutStyle", &PlotUI::boxOutStyle);
    fields.Add("chapterIcon", &PlotUI::chapterIcon);
    fields.Add("param", &PlotUI::param);
}

void PlotUI::DeclarePorts(Engine::Ports& ports) {
    // Adds "executed" and "executes"; without it the node could be neither reached nor left in the
    // ordinary way.
    Node::DeclarePorts(ports);
    ports.Output("select", select, "Out");
    // The label means "Skip". Code finds the port by its name, "ExecutesForOver", so the label can
    // change freely but the name must match the lookup in GetOutputExecutedNodes.
    ports.Output("ExecutesForOver", ExecutesForOver, "跳过");
}

std::vector<Node*> PlotUI::GetOutputExecutedNodes() const {
    // One way excludes the other: 1 queues the nodes on "ExecutesForOver" and none from
    // "executes", while 0 or 2 does the reverse. Either way a node on two edges is queued once.
    return overFlag == 1 ? DistinctNodesOn("ExecutesForOver") : Node::GetOutputExecutedNodes();
}

// Rebuilds ActionNameList and returns its first name, leaving actionName as it is. Animations
// "idle" and "run" give a list of both and return "idle".
std::string PlotUI::RefreshActionNameList() {
    // Cleared before the early returns, so a skeleton that is absent or has no data leaves an
    // empty list, not the names of the previous one.
    ActionNameList.clear();
    if (!backGroundSkeleton) return {};
    const auto figure = backGroundSkeleton->Root().GetComponent<Engine::SkeletonGraphic>();
    if (!figure || !figure->Data()) return {};
    for (const auto& animation : figure->Data()->animations)
        ActionNameList.push_back(animation.name);
    // The test comes first because front() on an empty vector is undefined; a skeleton without
    // animations gives an empty string.
    return ActionNameList.empty() ? "" : ActionNameList.front();
}

}  // namespace Flowcharts

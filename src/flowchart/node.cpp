/*
 * Carries a flowchart node through one run. Process lets a READY node into Execute, which enters
 * EXECUTE and calls the adapter; SetFinish leads to Finish, which enters FINISH, raises
 * FinishHandler and appends the successors to the processor's WaitProcessNodes. Handlers may reset
 * the node on the way, so steps with more to do afterwards compare _resets around the call and
 * give up if it has moved.
 */
#include "flowchart/node.h"

#include <algorithm>
#include <unordered_set>

#include "core/logs/log.h"
#include "flowchart/graph_processor.h"

namespace Flowcharts {

using Engine::Color;

namespace {

struct Appearance {
    const char* name;
    Color color;
};

Appearance AppearanceOf(ETransition state) {
    switch (state) {
        case ETransition::READY: return {"READY", {0, 1, 0, 1}};
        case ETransition::EXECUTE: return {"EXECUTE", {1, 0.9215686f, 0.0156863f, 1}};
        case ETransition::FINISH: return {"FINISH", {0, 0, 1, 1}};
        case ETransition::STOP: return {"STOP", {1, 0, 0, 1}};
    }
    return {"unknown", Color::Clear()};
}

}  // namespace

std::shared_ptr<Graph> Node::Graph() const {
    return std::dynamic_pointer_cast<Flowcharts::Graph>(Owner());
}

void Node::DeclarePorts(Engine::Ports& ports) {
    ports.Input("executed", executed, "Executed", Engine::Edges::Many);
    ports.Output("executes", executes, "Executes");
}

// The state is stored before the handlers run, so they read the new one from the node. Holding the
// owner keeps the graph alive if a handler lets go of it.
void Node::SetTransition(ETransition state) {
    if (state == eTransition) return;
    const auto keepAlive = Owner();
    eTransition = state;
    TranslationHandler(*this);
}

void Node::SetFinish() {
    // Held through all of Finish, which still uses the node after its handlers return; the hold in
    // SetTransition ends too early for that.
    const auto keepAlive = Owner();
    Finish();
}

bool Node::CheckFinish() const {
    return eTransition == ETransition::FINISH || eTransition == ETransition::STOP;
}

void Node::Enable() {
    ++_resets;
    eTransition = ETransition::READY;
}

void Node::Reset() {
    // Raised even if the node is READY already, and before the handlers run. If a handler resets
    // the node while it enters EXECUTE, the count goes from 3 to 4, say, and Execute leaves the
    // adapter alone.
    ++_resets;
    SetTransition(ETransition::READY);
}

void Node::Stop() {
    SetTransition(ETransition::STOP);
}

void Node::Process() {
    Framework::Log::Flowchart().I("Node:{0}, Process, {1}", *this, AppearanceOf(eTransition).name);
    if (eTransition != ETransition::READY) return;
    Framework::Log::Flowchart().I("Node:{0} will Execute", *this);
    Execute();
}

void Node::Execute() {
    Framework::Log::Flowchart().I("Node:{0}, base Execute", *this);
    if (!StillInRunAfter([this] { SetTransition(ETransition::EXECUTE); })) return;
    // A copy, since the adapter may replace itself.
    if (const auto adapter = NodeAdapter) adapter->Execute();
}

void Node::Finish() {
    Framework::Log::Flowchart().I("Node:{0}, base Finish", *this);
    if (!StillInRunAfter([this] { SetTransition(ETransition::FINISH); })) return;
    if (!StillInRunAfter([this] { FinishHandler(*this); })) return;

    // Asked for after the handlers, so a result field they change still counts in the choice.
    const std::vector<Node*> successors = GetOutputExecutedNodes();
    if (const auto graph = Graph(); graph && graph->Processor) {
        std::vector<Node*>& queue = graph->Processor->WaitProcessNodes;
        queue.insert(queue.end(), successors.begin(), successors.end());
    }
}

std::vector<Node*> Node::GetOutputExecutedNodes() const {
    return DistinctNodesOn("executes");
}

std::vector<Node*> Node::NodesOn(std::string_view output) const {
    const Engine::Port* port = FindOutput(output);
    return port ? port->ConnectedNodes<Node>() : std::vector<Node*>();
}

std::vector<Node*> Node::DistinctNodesOn(std::string_view output) const {
    std::vector<Node*> nodes = NodesOn(output);
    if (nodes.size() > 1) {
        std::unordered_set<const Node*> seen;
        // Keeps the first of each node and the order of the rest: A, B, A becomes A, B.
        std::erase_if(nodes, [&](const Node* node) { return !seen.insert(node).second; });
    }
    return nodes;
}

Color Node::GetColorByTransition(ETransition state) {
    return AppearanceOf(state).color;
}

std::string Node::MenuPath() const {
    return "Flowchart/" + DisplayName();
}

std::vector<std::string_view> Node::GetNodeFields() const {
    std::vector<std::string_view> names = GraphNode::GetNodeFields();
    // Moves "executed" to the front; the stable form leaves the other names in their order.
    std::stable_partition(names.begin(), names.end(), [](auto name) { return name == "executed"; });
    return names;
}

}  // namespace Flowcharts

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/graph_node.h"
#include "flowchart/node_adapter.h"

namespace Flowcharts {

class Graph;

enum class ETransition { READY, EXECUTE, FINISH, STOP };

// The type of execution ports. No value travels over their edges.
struct ExecuteLink {};

// One step of a flowchart. Processed while READY, it enters EXECUTE and calls its adapter; when
// told SetFinish, it enters FINISH and queues its successors. It runs once until it is reset.
class Node : public Engine::GraphNode {
public:
    std::shared_ptr<Flowcharts::NodeAdapter> NodeAdapter;  // may be empty
    Engine::Event<Node&> FinishHandler;
    Engine::Event<Node&> TranslationHandler;  // the state has changed

    // Null in a graph of another class.
    std::shared_ptr<Flowcharts::Graph> Graph() const;

    ETransition Transition() const { return eTransition; }
    void SetTransition(ETransition state);

    // Finishes the node whatever its state; each call queues the successors again.
    void SetFinish();

    // Whether it has finished or was stopped.
    bool CheckFinish() const;

    virtual bool CanRunInEditorMode() const { return true; }
    virtual void Reset();
    virtual void Stop();
    virtual void Dispose() {}

    // What finishing would queue: unless overridden, each node on "executes", once.
    virtual std::vector<Node*> GetOutputExecutedNodes() const;

    static Engine::Color GetColorByTransition(ETransition state);
    Engine::Color color() const override { return GetColorByTransition(eTransition); }
    std::string MenuPath() const override;
    std::vector<std::string_view> GetNodeFields() const override;

protected:
    Node() = default;

    void DeclarePorts(Engine::Ports& ports) override;
    void Enable() override;
    void Process() override;

    virtual void Execute();
    virtual void Finish();

    // The node on each edge of an output, in order; none if there is no such output.
    std::vector<Node*> NodesOn(std::string_view output) const;
    std::vector<Node*> DistinctNodesOn(std::string_view output) const;

    // Makes a call that reaches game code. False if that reset the node: what the caller was doing
    // then belongs to a run that is over.
    template <class Call>
    [[nodiscard]] bool StillInRunAfter(Call call) {
        const std::uint32_t resets = _resets;
        call();
        return _resets == resets;
    }

    ExecuteLink executed;
    ExecuteLink executes;
    ETransition eTransition = ETransition::READY;

private:
    std::uint32_t _resets = 0;
};

// The base of kinds that need the running game, so that a graph with one cannot run in the editor.
class GameOnlyNode : public Node {
public:
    bool CanRunInEditorMode() const override { return false; }
};

}  // namespace Flowcharts

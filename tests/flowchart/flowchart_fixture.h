/*
 * Base for flowchart tests: it writes a graph as JSON into the test's package, loads it into a
 * GraphProcessor and replaces the adapter of every node, so that executing a node appends its id
 * to a string. Load has to come before At, which looks nodes up in the processor's graph. A test
 * then runs the processor, finishes nodes by hand where they wait, and compares the string with
 * the expected order.
 */
#pragma once

#include <functional>
#include <map>

#include "engine/base/text.h"
#include "engine/host/resources.h"
#include "flowchart/graph_processor.h"
#include "flowchart/register_types.h"
#include "support/engine_test.h"

namespace Flowcharts {

// Loads "Plot.flowchart" and gives every node an adapter that notes its call.
class FlowchartTest : public Testing::EngineTest {
protected:
    // `fields` holds further JSON members without braces, as in "condition": true, or nothing.
    struct NodeText {
        std::string id, kind, fields;
    };

    FlowchartTest() { Quenmar::RegisterFlowchartTypes(); }

    // `edges` as in "a>b b.true>c c.compared>d.condition"; a port left out is the execution port.
    void Load(const std::vector<NodeText>& nodes, std::string_view edges = {}) {
        std::vector<std::string> nodeList, edgeList;
        for (const auto& [id, kind, fields] : nodes) {
            nodeList.push_back(fmt::format(R"({{"id": "{}", "kind": "Flowcharts::{}"{}{}}})", id,
                                           kind, fields.empty() ? "" : ", ", fields));
        }
        const auto end = [](std::string_view text, std::string_view port) {
            return fmt::format("{}{}", text, text.find('.') == text.npos ? port : "");
        };
        for (const std::string_view edge : Engine::Split(edges, ' ')) {
            // A list built in a loop ends in a space, as in "0>1 1>2 ", which leaves an empty last
            // piece.
            if (edge.empty()) continue;
            const auto ends = Engine::Split(edge, '>');
            edgeList.push_back(fmt::format(R"({{"from": "{}", "to": "{}"}})",
                                           end(ends[0], ".executes"), end(ends[1], ".executed")));
        }
        package.Write("Plot.flowchart",
                      fmt::format(R"({{"nodes": [{}], "edges": [{}]}})", fmt::join(nodeList, ","),
                                  fmt::join(edgeList, ",")));
        // The old processor goes first, then its notes. `actions` and `finished` are kept, so they
        // carry over when a test loads again.
        processor.reset();
        executed.clear();
        processor = std::make_unique<GraphProcessor>(
            Engine::Resources::Package().Load<Graph>("Plot.flowchart"));
        processor->FinishHandler = [this](const std::string& name) { finished.push_back(name); };
        for (Node* node : processor->Graph()->NodesOf<Node>()) {
            node->NodeAdapter = std::make_shared<Adapter>(*this);
            node->NodeAdapter->Bind(node);
        }
    }

    template <class T = Node>
    T& At(std::string_view id) const {
        // The id has to be in the loaded graph, and the reference lasts only as long as that
        // graph.
        return *processor->Graph()->Find<T>(id);
    }

    // Long enough for an idle processor to look at its queue.
    static void Idle() { Step(0.03); }

    std::unique_ptr<GraphProcessor> processor;
    std::map<std::string, std::function<void()>> actions;  // what a node's adapter does, by id
    std::string executed;                                  // the ids, one after another
    std::vector<std::string> finished;

private:
    class Adapter : public NodeAdapter {
    public:
        explicit Adapter(FlowchartTest& test) : _test(test) {}

        void Execute() override {
            _test.executed += node->Id();
            // The action is copied before the call, because it may drop the processor, and this
            // adapter with it, while it is still running.
            if (const auto action = _test.actions[node->Id()]) action();
        }

    private:
        FlowchartTest& _test;
    };
};

}  // namespace Flowcharts

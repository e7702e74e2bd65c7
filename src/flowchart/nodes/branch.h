#pragma once

#include "flowchart/node.h"

namespace Flowcharts {

// The base of kinds that choose one of their outputs. A node on two of its edges is queued twice.
class Branch : public Node {
public:
    std::vector<Node*> GetOutputExecutedNodes() const override { return NodesOn(ChosenOutput()); }

protected:
    void DeclarePorts(Engine::Ports& ports) override {
        Node::DeclarePorts(ports);
        ports.Output("true", true_, "True");
        ports.Output("false", false_, "False");
    }

    virtual std::string_view ChosenOutput() const = 0;

    static std::string_view OutputFor(bool answer) { return answer ? "true" : "false"; }

    ExecuteLink true_;
    ExecuteLink false_;
};

}  // namespace Flowcharts

#pragma once

// The kinds that steer a flowchart. They finish by themselves, and need no adapter.

#include <stop_token>

#include "engine/base/task.h"
#include "flowchart/nodes/branch.h"

namespace Flowcharts {

// The base of kinds that finish as soon as they have executed.
class InstantNode : public Node {
protected:
    void Execute() override;

    // Between the adapter's call and the finish.
    virtual void Compute() {}
};

// Where a run begins.
class Start : public InstantNode {};

// Stops the processor, with every branch that is still going.
class End : public InstantNode {
protected:
    void Finish() override;
};

// Goes on with one of its successors, drawn at random.
class OutputAny : public InstantNode {
public:
    std::vector<Node*> GetOutputExecutedNodes() const override;
};

// Joins branches: stays READY until every node that leads here has finished or was stopped.
class InputAll : public Node {
protected:
    void Execute() override;
};

// Finishes after a while of real time, unless it is stopped or reset before.
class Delay : public Node {
public:
    float delayTime = 0.5f;  // seconds; negative or not-a-number counts as 0

    static void Describe(Engine::Fields<Delay>& fields);

    ~Delay() override { DropWait(); }

    void Reset() override;
    void Stop() override;

protected:
    void Enable() override;
    void Execute() override;

private:
    static Engine::Task<> FinishLater(Engine::Ref<Delay> node, std::stop_token dropped);
    void DropWait() { _wait.request_stop(); }

    std::stop_source _wait{std::nostopstate};
};

enum class CompareFunction {
    Disabled,
    Never,
    Less,
    Equal,
    LessEqual,
    Greater,
    NotEqual,
    GreaterEqual,
    Always,
};

inline const char* EnumNames(CompareFunction) {
    return "Disabled Never Less Equal LessEqual Greater NotEqual GreaterEqual Always";
}

// Compares two numbers exactly, each a constant or an input, and hands on the answer.
class Comparison : public InstantNode {
public:
    float inA = 0;
    float inB = 0;
    bool compared = false;
    CompareFunction compareFunction = CompareFunction::Equal;

    static void Describe(Engine::Fields<Comparison>& fields);

    std::string DisplayName() const override { return "Comparison"; }

protected:
    void DeclarePorts(Engine::Ports& ports) override;
    void Compute() override;

private:
    bool useConstA = false;
    float floatAValue = 0;
    bool useConstB = false;
    float floatBValue = 0;
};

// Chooses "true" or "false" by its input. It never enters EXECUTE, nor calls an adapter.
class IfConditional : public Branch {
public:
    bool condition = false;
    // For authoring tools only, which label it "Compare Function"; a run never reads it.
    CompareFunction compareOperator = CompareFunction::Disabled;

    static void Describe(Engine::Fields<IfConditional>& fields);

    std::string DisplayName() const override { return "If"; }

protected:
    void DeclarePorts(Engine::Ports& ports) override;
    void Execute() override;
    std::string_view ChosenOutput() const override { return OutputFor(condition); }
};

}  // namespace Flowcharts

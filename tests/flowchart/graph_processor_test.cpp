/*
 * Pins down how the processor moves through a graph: which nodes begin, in what order a step runs
 * them, when the queue is looked at, and how a run ends. Run executes at once whatever does not
 * have to wait; after that, finishing a node only queues its successors, and time has to pass
 * before they run. Later tests reset, stop or destroy the processor from inside its own callbacks.
 */
#include <set>

#include "engine/scene/scene.h"
#include "flowchart/flowchart_fixture.h"

namespace Flowcharts {
namespace {

using enum ETransition;
using testing::ElementsAre;
using GraphProcessorTest = FlowchartTest;

TEST_F(GraphProcessorTest, WaitsForAnActionThenRunsToTheEnd) {
    Load({{"s", "Start"}, {"a", "Sound"}, {"e", "End"}, {"x", "Sound"}}, "s>a a>e e>x");
    std::vector<ETransition> states;
    At("a").TranslationHandler.Add([&](Node& node) { states.push_back(node.Transition()); });
    processor->Run();
    Step(1, 3);
    EXPECT_EQ(executed, "sa");
    EXPECT_TRUE(processor->Running);

    At("a").SetFinish();
    // The loop looks at its queue after 0.03 seconds: at 0.029 the finish of "a" has had no effect
    // yet, and one more millisecond runs "e".
    Step(0.029);
    EXPECT_EQ(executed, "sa");
    Step(0.001);
    EXPECT_EQ(executed, "sae");
    // The end node stops the whole graph, so "a" goes from FINISH to STOP, and "x" behind the end
    // is stopped without having run.
    EXPECT_THAT(states, ElementsAre(EXECUTE, FINISH, STOP));
    EXPECT_THAT(finished, ElementsAre("Plot"));
    EXPECT_FALSE(processor->Running);
    EXPECT_EQ(At("x").Transition(), STOP);
}

TEST_F(GraphProcessorTest, AStepRunsItsNodesLastFirst) {
    Load({{"1", "Start"}, {"2", "Start"}, {"a", "Sound"}, {"b", "Sound"}, {"x", "Sound"}},
         "1>a 2>b");
    processor->Run();
    // "2" runs before "1", so the queue becomes "b", "a", and that step too is taken from its end:
    // "a", then "b". "x" has no input, but it does not begin while there are start nodes.
    EXPECT_EQ(executed, "21ab");

    // Without a start node, the nodes that no edge leads to begin: "a" and "b", the last first.
    // "x" waits for "b".
    Load({{"a", "Sound"}, {"x", "Sound"}, {"b", "Sound"}}, "b>x");
    processor->Run();
    EXPECT_EQ(executed, "ba");
}

TEST_F(GraphProcessorTest, ANodeRunsOnceHoweverOftenItIsQueued) {
    Load({{"s", "Start"}, {"a", "Sound"}, {"b", "Comparison"}}, "s>a a>b a>b b>b b>a b>s");
    processor->Run();
    At("a").SetFinish();
    // The two edges from "a" to "b" queue it once for a finish; finishing "a" again adds a second
    // entry, which must not run "b" twice.
    EXPECT_EQ(processor->WaitProcessNodes.size(), 1u);
    At("a").SetFinish();
    EXPECT_EQ(processor->WaitProcessNodes.size(), 2u);
    Idle();
    EXPECT_EQ(executed, "sab");
}

TEST_F(GraphProcessorTest, ResetThenRunLeavesOneLoop) {
    Load({{"s", "Start"}, {"a", "Sound"}, {"b", "Sound"}}, "s>a a>b");
    processor->Run();
    // The first loop would look at 0.03 seconds. The second begins at 0.02 and looks at 0.05, so
    // at 0.04 "b" must not have run yet.
    Step(0.02);
    processor->Reset();
    processor->Run();
    At("a").SetFinish();
    Step(0.02);  // the first loop would look now
    EXPECT_EQ(executed, "sasa");
    Step(0.01);
    EXPECT_EQ(executed, "sasab");
}

TEST_F(GraphProcessorTest, AResetFromInsideAStepAbandonsIt) {
    for (const std::string kind : {"Start", "End", "Delay", "Comparison"}) {
        for (const std::string_view from : {"adapter", "state", "finish"}) {
            SCOPED_TRACE(fmt::format("{} {}", kind, from));
            // "x" has to be in the same step as "a", and beside a start node only another start
            // node is. The step runs last first, so "a" comes before "x", and the reset must keep
            // "x" from following.
            const std::string peer = kind == "Start" ? "Start" : "Sound";
            Load({{"x", peer},
                  {"a", kind, kind == "Delay" ? R"("delayTime": 0)" : ""},
                  {"y", "Sound"}},
                 "a>y");
            actions.clear();
            const auto reset = [&](auto&...) { processor->Reset(); };
            if (from == "adapter") actions["a"] = reset;
            if (from == "state") At("a").TranslationHandler.Add(reset);
            if (from == "finish") At("a").FinishHandler.Add(reset);
            processor->Run();
            Step(1, 2);
            // The state changes before the adapter is called, so a reset at that point comes
            // before anything is noted.
            EXPECT_EQ(executed, from == "state" ? "" : "a");
            EXPECT_EQ(At("a").Transition(), READY);
            EXPECT_TRUE(processor->WaitProcessNodes.empty());
            EXPECT_TRUE(finished.empty());
        }
    }
}

TEST_F(GraphProcessorTest, TheFinishHandlerMayStopAgainOrReplay) {
    Load({{"s", "Start"}, {"e", "End"}}, "s>e");
    int calls = 0;
    // The first call replays the graph, and the replay reaches the end node inside it, which makes
    // the second call. Both then stop and destroy the processor, which must not bring a third.
    processor->FinishHandler = [&](const std::string&) {
        if (++calls == 1) {
            processor->Reset();
            processor->Run();
        }
        processor->Stop();
        processor->Destroy();
    };
    processor->Run();
    EXPECT_EQ(executed, "sese");
    EXPECT_EQ(calls, 2);
}

TEST_F(GraphProcessorTest, AnyCallbackMayDropTheProcessorAndTheGraph) {
    const auto drop = [&](auto&&...) { processor.reset(); };
    // Kept as functions because At needs the graph that Load makes anew for each case.
    const std::function<void()> setUps[] = {
        [&] { processor->FinishHandler = drop; },
        [&] { At("d").FinishHandler.Add(drop); },
        [&] { At("e").TranslationHandler.Add(drop); },
        [&] { At("x").TranslationHandler.Add(drop); },  // while the graph is being stopped
        [&] { actions["d"] = drop; },
    };
    for (const auto& setUp : setUps) {
        Load({{"s", "Start"}, {"x", "Sound"}, {"d", "Delay"}, {"e", "End"}}, "s>d d>e");
        // The Ref turns false once its node is gone, which shows that the graph went with the
        // processor.
        const Engine::Ref<Node> node = At("d");
        setUp();
        processor->Run();
        Step(1, 3);
        EXPECT_FALSE(processor);
        EXPECT_FALSE(node);
    }
}

TEST_F(GraphProcessorTest, AnExceptionEndsTheLoopAndIsLogged) {
    Load({{"s", "Start"}, {"a", "Sound"}, {"b", "Sound"}}, "s>a a>b");
    actions["a"] = [] { throw Engine::Error("no such sound"); };
    processor->Run();
    log.ExpectError("no such sound");
    // The node stays in the state in which the exception left it. The loop is over, so finishing
    // the node does not run "b".
    EXPECT_EQ(At("a").Transition(), EXECUTE);
    At("a").SetFinish();
    Idle();
    EXPECT_EQ(executed, "sa");
}

TEST_F(GraphProcessorTest, ALongChainDoesNotDeepenTheStack) {
    constexpr int kLength = 2000;
    std::vector<NodeText> nodes;
    std::string edges;
    std::set<const void*> depths;
    for (int index = 0; index < kLength; ++index) {
        const std::string id = std::to_string(index);
        nodes.push_back({id, "Sound"});
        if (index > 0) edges += fmt::format("{}>{} ", index - 1, index);
        actions[id] = [&, id] {
            // Each node finishes inside its own action, so a single Run goes through the whole
            // chain. One address for 2000 actions means that they ran at the same depth instead of
            // inside one another.
            depths.insert(__builtin_frame_address(0));
            At(id).SetFinish();
        };
    }
    Load(nodes, edges);
    processor->Run();
    EXPECT_TRUE(At(nodes.back().id).CheckFinish());
    EXPECT_EQ(depths.size(), 1u);
}

TEST_F(GraphProcessorTest, TheRootIsFoundOrMade) {
    Load({});
    const auto existing = Engine::SceneObject::Create("Plot");
    EXPECT_EQ(processor->Root().Get(), &existing->GetTransform());
    Engine::DestroyImmediate(existing);
    const auto made = processor->Root();
    EXPECT_EQ(made.Get(), &Engine::Scene::Find("Plot")->GetTransform());
}

}  // namespace
}  // namespace Flowcharts

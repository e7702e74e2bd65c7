/*
 * Checks what the single node kinds add to the processor: which output a branch takes, how values
 * travel along data edges, how comparisons, joins, random choices and delays behave, and how
 * fields are read from JSON. Most tests load a tiny graph, run it and compare the ids noted by the
 * fixture's adapters. Where a node would wait for a player or a battle, the test sets its result
 * field and finishes it by hand.
 */
#include <cmath>

#include "core/utils/random_helper.h"
#include "flowchart/flowchart_fixture.h"
#include "flowchart/nodes/control.h"
#include "flowchart/nodes/guides.h"
#include "flowchart/nodes/plot_ui.h"

namespace Flowcharts {
namespace {

using enum ETransition;
using testing::ElementsAre;
using NodesTest = FlowchartTest;

TEST_F(NodesTest, BranchRules) {
    // Each output leads, by two edges, to the node named after its first letter.
    const struct {
        // `result` is the field that the node decides by, as JSON, and may be empty to test the
        // default. `queued` has a letter for each queue entry, so "tt" is the same node twice.
        std::string kind, result, queued;
    } cases[] = {
        {"IfConditional", R"("condition": true)", "tt"},
        {"IfConditional", "", "ff"},
        {"Checker::BattleResult", R"("condition": true)", "tt"},
        {"Checker::GhoulRoad", R"("condition": false)", "ff"},
        {"Checker::HeroLevel", R"("condition": true)", "tt"},
        {"Checker::UICheck", R"("condition": false)", "ff"},
        {"Checker::CheckFormation", R"("condition": 0)", "ff"},
        {"Checker::CheckFormation", R"("condition": 1)", "ss"},
        {"Checker::CheckFormation", R"("condition": 7)", "tt"},
        {"Checker::GeneralCheck", R"("condition": 1)", "ss"},
        {"Checker::GeneralCheck", R"("condition": -1)", "tt"},
        {"WaitBattleEnd", "", "e"},
        {"WaitBattleEnd", R"("condition": 0)", "ff"},
        {"WaitBattleEnd", R"("condition": 1)", "tt"},
        {"WaitBattleEnd", R"("condition": 2)", "ff"},
        {"PlotUI", R"("overFlag": 0.999)", "e"},
        {"PlotUI", R"("overFlag": 1)", "E"},
        {"OutputAny", "", "e"},
    };
    for (const auto& [kind, result, expected] : cases) {
        // This load only serves to ask the node for its outputs; the graph with the edges is
        // loaded below.
        Load({{"n", kind}});
        std::vector<NodeText> nodes{{"n", kind, result}};
        std::string edges;
        for (const Engine::Port& port : At("n").Outputs()) {
            // Data outputs are passed over, since they carry values and queue nothing.
            if (port.Type() != typeid(ExecuteLink)) continue;
            nodes.push_back({std::string(port.FieldName().substr(0, 1)), "Sound"});
            // The doubled edge shows a difference between outputs: a chosen branch queues its
            // target once for each edge, "tt", while the plain execution output queues it once,
            // "e".
            edges += fmt::format("n.{0}>{1} n.{0}>{1} ", port.FieldName(), nodes.back().id);
        }
        Load(nodes, edges);
        // The graph is never run here. With the queue emptied, what it holds after the finish
        // comes from "n" alone.
        processor->WaitProcessNodes.clear();
        At("n").SetFinish();
        std::string queued;
        for (const Node* node : processor->WaitProcessNodes) queued += node->Id();
        EXPECT_EQ(queued, expected) << kind << " " << result;
    }
}

TEST_F(NodesTest, APlotFollowsThePlayersChoice) {
    for (const float choice : {1.0f, 2.0f}) {
        Load({{"s", "Start"},
              {"p", "PlotUI", R"("selectList": ["Fight", "Flee"], "eStyle": "VOICEOVER")"},
              {"c", "Comparison", R"("useConstB": true, "floatBValue": 1)"},
              {"i", "IfConditional"},
              {"y", "Sound"},
              {"n", "Sound"}},
             "s>p p>c c>i p.select>c.inA c.compared>i.condition i.true>y i.false>n");
        processor->Run();
        EXPECT_EQ(At<PlotUI>("p").eStyle, PlotUI::EStyle::VOICEOVER);
        // Stands in for the player. A choice of 1 equals the constant 1, so "compared" is true and
        // "i" leads to "y"; a choice of 2 leads to "n". "i" itself is missing from the notes, as
        // it passes on without calling its adapter.
        At<PlotUI>("p").select = choice;
        At("p").SetFinish();
        Idle();
        EXPECT_EQ(executed, choice == 1 ? "spcy" : "spcn");
    }
}

TEST_F(NodesTest, APlotOffersTheAnimationsOfItsFigure) {
    package.Write("Hero.skeleton", R"({"animations": [{"name": "walk"}, {"name": "idle"}]})");
    package.Write("Hero.prefab", R"({"name": "Hero", "rect": {},
        "components": [{"type": "SkeletonGraphic", "skeletonData": "Hero.skeleton"}]})");
    package.Write("Rock.prefab", R"({"name": "Rock"})");
    Load({{"h", "PlotUI", R"("backGroundSkeleton": "Hero.prefab")"},
          {"r", "PlotUI", R"("backGroundSkeleton": "Rock.prefab")"},
          {"n", "PlotUI"}});
    // The first animation of the skeleton is the answer. A prefab without a SkeletonGraphic, or no
    // prefab, gives an empty name.
    EXPECT_EQ(At<PlotUI>("h").RefreshActionNameList(), "walk");
    EXPECT_EQ(At<PlotUI>("r").RefreshActionNameList(), "");
    EXPECT_EQ(At<PlotUI>("n").RefreshActionNameList(), "");
}

TEST_F(NodesTest, ComparisonsAreExact) {
    // The answers for 2 against a little less, against 2 and against a little more.
    const std::pair<std::string, std::string> cases[] = {
        {"Disabled", "000"}, {"Never", "000"},        {"Less", "001"},
        {"Equal", "010"},    {"LessEqual", "011"},    {"Greater", "100"},
        {"NotEqual", "101"}, {"GreaterEqual", "110"}, {"Always", "111"}};
    for (const auto& [function, expected] : cases) {
        std::string answers;
        // The neighbours of 2 are the closest floats there are, so a comparison with any tolerance
        // would fail. They survive the JSON because fmt prints a float with enough digits to read
        // back the same.
        for (const float b : {std::nextafter(2.0f, 0.0f), 2.0f, std::nextafter(2.0f, 3.0f)}) {
            Load({{"c", "Comparison",
                   fmt::format(
                       R"("useConstA": true, "floatAValue": 2, "inB": {}, "compareFunction": "{}")",
                       b, function)}});
            processor->Run();
            answers += At<Comparison>("c").compared ? '1' : '0';
        }
        EXPECT_EQ(answers, expected) << function;
    }
}

TEST_F(NodesTest, InputAllWaitsForEveryInputToFinishOrStop) {
    Load({{"a", "Sound"}, {"b", "Sound"}, {"c", "Sound"}, {"j", "InputAll"}, {"x", "Sound"}},
         "a>j b>j c>j j>x");
    processor->Run();
    At("a").SetFinish();
    At("b").Stop();
    Idle();
    // "a" has finished and "b" was stopped, which both count, but "c" is still running. Its finish
    // lets "x" run. "j" calls no adapter, so the notes go from "cba" straight to "x".
    EXPECT_EQ(At("j").Transition(), READY);
    At("c").SetFinish();
    Idle();
    EXPECT_EQ(executed, "cbax");
}

TEST_F(NodesTest, OutputAnyDrawsOneSuccessor) {
    // The random source is shared by the whole program, so it is put back at the end.
    const auto usual = Utils::RandomHelper::randomSeed;
    for (const double draw : {0.4, 0.6}) {
        Utils::RandomHelper::randomSeed = [draw] { return draw; };
        // The draw is among distinct successors, not edges: with two of them, 0.6 falls in the
        // second half and gives "b". Counting three edges, it would fall on the second one and
        // give "a". Being without successors, "a" and "b" also show that an empty draw does no
        // harm.
        Load({{"r", "OutputAny"}, {"a", "OutputAny"}, {"b", "OutputAny"}}, "r>a r>a r>b");
        processor->Run();
        EXPECT_EQ(executed, draw < 0.5 ? "ra" : "rb");
    }
    Utils::RandomHelper::randomSeed = usual;
}

TEST_F(NodesTest, ADelayWaitsItsTimeWhateverTheNumber) {
    constexpr int kNever = 1000;
    const std::pair<float, int> cases[] = {
        {0.5f, 500}, {0.0109f, 10}, {0, 0}, {-3, 0}, {NAN, 0}, {3e38f, kNever}, {INFINITY, kNever}};
    for (const auto& [seconds, expected] : cases) {
        Load({{"d", "Delay"}});
        // Set directly, because JSON has no way to write NaN or infinity.
        At<Delay>("d").delayTime = seconds;
        processor->Run();
        int milliseconds = 0;
        // Counts frames of a millisecond until the node is finished. A count of 0 means that Run
        // itself finished it, and kNever that it was still waiting when the loop gave up. A part
        // of a millisecond is cut off: 0.0109 seconds take 10.
        for (; milliseconds < kNever && !At("d").CheckFinish(); ++milliseconds) Step(0.001);
        EXPECT_EQ(milliseconds, expected) << seconds;
    }
}

TEST_F(NodesTest, AWaitingDelayIsDroppedWithItsRun) {
    Load({{"d", "Delay"}, {"x", "Sound"}}, "d>x");
    processor->Run();
    processor->Stop();
    Step(1);
    EXPECT_EQ(At("d").Transition(), STOP);

    // A run of 0.4 seconds is too short for the default delay. Were the wait of the first run
    // still alive, it would have 0.8 seconds by the end of the second and finish the node.
    for (int run = 0; run < 2; ++run) {
        processor->Reset();
        processor->Run();
        Step(0.1, 4);
    }
    EXPECT_EQ(At("d").Transition(), EXECUTE);

    // The new processor is made on the same graph before the old one is destroyed. The wait of the
    // old one must end with it and leave the node READY.
    processor = std::make_unique<GraphProcessor>(processor->Graph());
    Step(1);
    EXPECT_EQ(At("d").Transition(), READY);
    processor->Run();
    Step(0.1, 6);
    EXPECT_EQ(executed, "ddddx");
}

TEST_F(NodesTest, EveryKindLoadsWithItsMenuPathAndEditorFlag) {
    const std::pair<bool, std::string_view> groups[] = {
        {true,
         "CloseUI Comparison CreateImage CreatePrefab CreateSkeleton Delay End FinishBranch "
         "FireEvent GodFighting IfConditional InputAll Jump MoveUI OpenFormationPanel "
         "OutputAny PlayAnimation PreloadImage RoamMainCity Sound Start StopFighting "
         "SwallowTouch WaitBattleEnd WaitEvent"},
        {false,
         "Active BlackMask GuideDirty GuideFormation GuideTrigger GuideUI OpenUI PlotUI Shake "
         "Checker::BattleResult Checker::CheckFormation Checker::GeneralCheck "
         "Checker::GhoulRoad Checker::HeroLevel Checker::UICheck"}};
    for (const auto& [inEditor, kinds] : groups) {
        for (const std::string_view kind : Engine::Split(kinds, ' ')) {
            // The start node may run in the editor, so the answer for the graph depends on "n":
            // one node that may not is enough to refuse it.
            Load({{"s", "Start"}, {"n", std::string(kind)}});
            std::string path(kind == "IfConditional" ? "If" : kind);
            if (const auto scope = path.find("::"); scope != path.npos) path.replace(scope, 2, "/");
            EXPECT_EQ(At("n").MenuPath(), "Flowchart/" + path);
            EXPECT_EQ(At("n").GetNodeFields().front(), "executed");
            EXPECT_EQ(processor->CanRunInEditorMode(), inEditor) << kind;
        }
    }
}

TEST_F(NodesTest, FieldsKeepTheirDefaultsAndLoadTheirAssets) {
    package.Write("Hall.prefab", R"({"name": "Hall"})");
    Load({{"g", "GuideUI", R"("eMaskStyle": "CIRCLE")"},
          {"p", "PlotUI", R"("prefabBg": "Hall.prefab")"},
          {"s", "Sound", R"("type": 2)"}});
    const GuideUI& guide = At<GuideUI>("g");
    EXPECT_EQ(guide.eMaskStyle, GuideUI::EMaskStyle::CIRCLE);
    EXPECT_EQ(guide.uiPosition, Engine::Vector2(-9999, -9999));
    EXPECT_EQ(guide.eAnimOutStyle, GuideUI::EAnimOutStyle::MIDLE);
    EXPECT_EQ(At<PlotUI>("p").prefabBg->Root().name, "Hall");
    // The common input comes first and the common output last, with the node's own fields between
    // them.
    EXPECT_THAT(At("s").GetNodeFields(),
                ElementsAre("executed", "file", "type", "param", "executes"));

    // An asset of the wrong type makes the whole load fail, and the message names the file, the
    // node and the field.
    EXPECT_THAT(
        [&] {
            Load({{"p", "PlotUI", R"("chapterIcon": "Hall.prefab")"}});
        },
        Testing::ThrowsWith(
            R"(Plot.flowchart: node "p": chapterIcon: Hall.prefab is not a Sprite)"));
}

}  // namespace
}  // namespace Flowcharts

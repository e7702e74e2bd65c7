// A short plot with a choice. The flowchart says what is told and in which order; the page only
// knows how to show one line.

#include "assets.h"
#include "engine/ui/graphics/raw_image.h"
#include "flowchart/graph_processor.h"
#include "flowchart/nodes/plot_ui.h"
#include "page.h"

namespace Sample {
namespace {

using namespace Engine;
using namespace Look;
using Flowcharts::PlotUI;

// Hands a line to whoever shows it, when its turn comes.
class LineAdapter : public Flowcharts::NodeAdapter {
public:
    // Nothing is shown yet; the delegate is kept until the flowchart executes the node this
    // adapter is bound to.
    explicit LineAdapter(Delegate<PlotUI&> show) : _show(std::move(show)) {}

    // The cast is unchecked: it holds because OnCreated binds these adapters to PlotUI nodes and
    // to no other kind.
    void Execute() override { _show(static_cast<PlotUI&>(*node)); }

private:
    Delegate<PlotUI&> _show;
};

class PlotPage : public Component {
    void OnCreated() override {
        const Image& frame = AddPanel(*this, "Scene", {0, 0, kWidth, 560});
        RawImage& scene =
            *AddArea(frame, "Picture", {16, 16, 608, 528}).Owner().AddComponent<RawImage>();
        scene.texture = LoadAsset<Texture>("UI/Look/dawn.jpg");
        scene.SetUvRect({0, 0.08f, 1, 0.4885f});
        AddImage(scene, "corners", {}, kPanel).GetRectTransform().Stretch();

        const Image& box = AddPanel(*this, "Line", {0, 584, kWidth, 260});
        _title = AddLabel(box, "", {32, 28, 576, 44}, kHeading.In(kGold));
        _content = AddLabel(box, "", {32, 92, 576, 150}, kBody.At(Alignment::UpperLeft));

        // The page owns the processor, and the graph's lines are reached through it both here and
        // on a replay.
        _plot = std::make_unique<Flowcharts::GraphProcessor>(
            LoadAsset<Flowcharts::Graph>("Plot/Pass.flowchart"));
        for (PlotUI* line : _plot->Graph()->NodesOf<PlotUI>()) {
            // One adapter for each line, since an adapter is bound to a single node and Execute
            // passes that node on.
            line->NodeAdapter =
                std::make_shared<LineAdapter>(Delegate<PlotUI&>(this, &PlotPage::ShowLine));
            line->NodeAdapter->Bind(line);
        }
        // Set before Run, as are the adapters above, because lines can come up as soon as the
        // graph starts.
        _plot->FinishHandler = {this, &PlotPage::ShowEnd};
        _plot->Run();
    }

    // The finish handler points at this page, so the processor is let go along with it.
    void OnDestroyed() override { _plot.reset(); }

    // A line without choices still needs one button to move on, so an empty list becomes
    // "Continue", whose answer is 1.
    void ShowLine(PlotUI& line) {
        const std::vector<std::string> goOn{"Continue"};
        Show(line.title, line.content, line.selectList.empty() ? goOn : line.selectList,
             [line = Ref<PlotUI>(line)](int answer) {
                 // Stored before SetFinish, so that whatever runs on from there already finds the
                 // choice.
                 line->select = answer;
                 line->SetFinish();
             });
    }

    void ShowEnd(const std::string& /*plot*/) {
        Show("The end", "The other road is still there.", {"Play again"}, [this](int) {
            // Reset comes first, so that the second run starts from the beginning and not from a
            // finished graph.
            _plot->Reset();
            _plot->Run();
        });
    }

    // Answers count from 1.
    void Show(const std::string& title, const std::string& content,
              const std::vector<std::string>& answers, const Delegate<int>& onAnswer) {
        constexpr float kPitch = kButtonHeight + 16;
        _title->SetText(title);
        _content->SetText(content);

        // Each button takes its height plus a gap of 16, so two answers sit at 0 and kPitch in an
        // area 2 * kPitch tall.
        _answers = AddArea(*this, "Answers", {0, 868, kWidth, kPitch * answers.size()}).Owner();
        for (int index = 0; index < std::ssize(answers); ++index) {
            // Copies onAnswer, because the click comes long after Show has returned. The old
            // buttons go before the call: onAnswer may lead straight to another Show, which stores
            // new ones in _answers, and destroying afterwards would remove those. The second
            // button has index 1 and reports 2.
            const auto answer = [this, onAnswer, index] {
                DestroyImmediate(_answers);  // a second click would finish the line twice
                onAnswer(index + 1);
            };
            AddButton(_answers->GetTransform(), answers[index],
                      {0, kPitch * index, kWidth, kButtonHeight}, answer,
                      answers.size() == 1 ? kGold : kRaised);
        }
    }

    std::unique_ptr<Flowcharts::GraphProcessor> _plot;
    Ref<Text> _title, _content;
    Ref<SceneObject> _answers;
};

const PageListing<PlotPage> kListing({.order = 40,
                                      .name = "Plot",
                                      .summary = "A flowchart with a choice",
                                      .icon = "plot",
                                      .accent = kViolet});

}  // namespace
}  // namespace Sample

/*
 * Checks effects that rewrite the mesh or the text of a graphic. Mesh effects are tested by
 * vertex: Shifts compares a graphic before and after a change, and Outlined hands the outline a
 * quad directly, without waiting for a frame. Typing effects are tested over time, with Watch
 * stepping frames and collecting the texts. The fixture's label sits in a window on the canvas, so
 * scalers and masks placed above it act on the outline.
 */
#include <cmath>

#include "controls_fixture.h"
#include "engine/base/clock.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "ui/text/text_out_line.h"
#include "ui/text/text_pro.h"
#include "ui/text/typewriter_effect.h"
#include "ui/text/typewriter_effect_for_rich.h"
#include "ui/text/ui_text_loop_writer.h"
#include "ui/text/vertex_effects.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using Testing::IsNear;
using Texts = std::vector<std::string>;

class TextEffects : public Testing::UiControlsTest {
protected:
    // The distinct texts that the label goes through.
    Texts Watch(int frames, double seconds) {
        Texts seen;
        for (int i = 0; i < frames; ++i) {
            Step(seconds);
            // Compares with the last text only, so one that comes back later is listed again.
            if (seen.empty() || seen.back() != label->GetText()) seen.push_back(label->GetText());
        }
        return seen;
    }

    // How far adding an effect moves each vertex of a graphic.
    static std::vector<Vector3> Shifts(const Graphic& graphic,
                                       const std::function<void()>& change) {
        Step();
        // A copy, because the graphic's mesh changes with the second Step. Effects added earlier
        // are already part of it and cancel out.
        const std::vector<Vertex> before = graphic.GetMesh().vertices;
        change();
        Step();
        std::vector<Vector3> shifts;
        for (std::size_t i = 0; i < before.size(); ++i) {
            shifts.push_back(graphic.GetMesh().vertices.at(i).position - before[i].position);
        }
        return shifts;
    }

    // A glyph of that side at the origin, after the outline.
    static std::vector<Vertex> Outlined(TextOutLine& outline, float side = 10) {
        const auto corner = [&](Vector2 at) {
            return Vertex{.position = {at * side, 0}, .uv0 = 0.25f + at * Vector2(0.125f, 0.25f)};
        };
        Mesh mesh;
        mesh.AddQuad({corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0})});
        outline.ModifyMesh(mesh);
        return mesh.vertices;
    }

    Ref<SceneObject> window = AddRect("Window", {10, 20, 300, 200});
    Ref<SceneObject> object = AddRect("Label", {0, 0, 200, 100}, window);
    Ref<Text> label = object->AddComponent<Text>();
};

TEST_F(TextEffects, TheOutlineGrowsEachQuadAndFillsItsChannels) {
    auto& outline = *object->AddComponent<TextOutLine>();
    DestroyImmediate(canvas->GetComponent<CanvasScaler>());
    EXPECT_EQ(Outlined(outline).size(), 4u) << "left alone without a scaler";

    canvas->Owner().AddComponent<CanvasScaler>();
    outline.SetEffectColor({1, 0.5f, 0.25f, 0.5f});
    label->color.a = 0.5f;
    const auto stream = Outlined(outline);
    // The quad comes back as two triangles with each edge moved out by 1. The uvs are extended at
    // the glyph's own rate, 0.125 / 10 = 0.0125 per unit across, so u at x = -1 is 0.25 - 0.0125 =
    // 0.2375.
    const Vector2 corners[] = {{-1, 11}, {11, 11}, {11, -1}, {11, -1}, {-1, -1}, {-1, 11}};
    for (int i = 0; const Vector2& corner : corners) {
        const Vertex& vertex = stream.at(i++);
        EXPECT_EQ(vertex.position, Vector3(corner, 0));
        EXPECT_THAT(vertex.uv0, IsNear(0.25f + corner * Vector2(0.0125f, 0.025f), 1e-6f));
        // Floats near 12500 lie about 0.001 apart, hence the wider tolerance.
        EXPECT_THAT(vertex.uv1, IsNear(Vector2(12500.025f, 0.25f), 2e-3f));
        EXPECT_EQ(vertex.normal, Vector3(1, 0.5f, 0.25f));
        EXPECT_EQ(vertex.tangent, Vector4(0.25f, 0.25f, 0.375f, 0.5f));
        // With no mask above, the clip corners in uv2 and uv3 lie far outside the screen.
        EXPECT_EQ(Vector4(vertex.uv2, vertex.uv3), Vector4(-32767, -32767, 32767, 32767));
    }
    Step();
    // Five low bits, as many as the extra channels read above: uv1, uv2, uv3, normal and tangent.
    EXPECT_EQ(canvas->additionalShaderChannels, 31);
    outline.SetEnabled(false);
    EXPECT_FALSE(label->material);
}

TEST_F(TextEffects, TheOutlineMakesUpForScaleAndSurvivesNone) {
    using enum CanvasScaler::ScaleMode;
    const auto scaler = canvas->Owner().AddComponent<CanvasScaler>();
    auto& outline = *object->AddComponent<TextOutLine>();
    scaler->referenceResolution = {1440, 1280};
    object->GetTransform().SetLocalScale(Vector3(2));
    // The factor undoes the label's scale of 2, giving 1/2. Scaling with the screen brings in 720
    // / 1440 as well, for 1/4, and physical size applies no correction.
    for (const auto& [mode, factor] : {std::pair{ConstantPixelSize, 0.5f},
                                       {ScaleWithScreenSize, 0.25f},
                                       {ConstantPhysicalSize, 1.0f}}) {
        scaler->uiScaleMode = mode;
        EXPECT_EQ(Outlined(outline)[0].tangent,
                  Vector4(Vector3(0.25f, 0.25f, 0.375f) * factor, 0.5f));
    }

    scaler->uiScaleMode = ConstantPixelSize;
    // A scale and a side of zero must not end in a division by zero. An infinity or NaN in any
    // term keeps the sum from being finite, so one check covers all the channels added up.
    object->GetTransform().SetLocalScale({});
    for (const Vertex& v : Outlined(outline, 0)) {
        const Vector4 sum = v.tangent + Vector4(v.normal + v.position, 0) + Vector4(v.uv0, v.uv1);
        EXPECT_TRUE(std::isfinite(sum.x + sum.y + sum.z + sum.w));
    }
}

TEST_F(TextEffects, TheOutlineTakesTheMaskAboveUnlessGivenOne) {
    canvas->Owner().AddComponent<CanvasScaler>();
    const auto above = window->AddComponent<RectMask>();
    auto& outline = *object->AddComponent<TextOutLine>();
    // uv3 holds the clip's upper corner measured from the canvas centre; adding (360, 640) counts
    // it from the screen's corner. The window gives 10 + 300 = 310 and 20 + 200 = 220, the label
    // 10 + 200 = 210 and 20 + 100 = 120.
    const auto clipCorner = [&] { return Outlined(outline)[0].uv3 + Vector2(360, 640); };
    EXPECT_THAT(clipCorner(), IsNear(Vector2(310, 220)));
    outline.SetMask(object->GetRectTransform());
    EXPECT_THAT(clipCorner(), IsNear(Vector2(210, 120)));
    outline.SetMask(nullptr);
    above->SetEnabled(false);
    EXPECT_THAT(clipCorner(), IsNear(Vector2(210, 120))) << "the last one stays";
}

TEST_F(TextEffects, TheTypewriterCountsCharactersAndOutlivesItsListener) {
    label->SetText("你好a");
    auto& writer = *object->AddComponent<TypewriterEffect>();
    // Must not fire while characters are still appearing, nor in the frame of the last one. When
    // it throws, the error ends up in the log and the writer can be started again.
    writer.FinishEvent = [] { throw Error("too soon"); };
    EXPECT_THAT(Watch(2, 1), ElementsAre("", "你"));
    writer.Pause = true;
    EXPECT_THAT(Watch(3, 1), ElementsAre("你"));
    writer.Pause = false;
    EXPECT_THAT(Watch(2, 1), ElementsAre("你好", "你好a"));
    EXPECT_FALSE(log.Contains("too soon"));
    Step(1, 3);
    log.ExpectError("too soon");

    label->SetText("再");
    writer.OnStart();
    EXPECT_THAT(Watch(2, 1), ElementsAre("", "再"));
}

TEST_F(TextEffects, TheRichTypewriterNeverShowsAnOpenPair) {
    const std::string red = "<color=#ff0000ff>";
    // Each step adds one visible character, a line break included, and closes the tags still open
    // around it. An empty pair comes along with the next character, and an opening tag that has no
    // partner is shown as it stands in a last step.
    const std::pair<std::string, Texts> cases[] = {
        {"甲" + red + "乙d</color>e",
         {"甲", "甲" + red + "乙</color>", "甲" + red + "乙d</color>",
          "甲" + red + "乙d</color>e"}},
        {"<b>x\ny</b>", {"<b>x</b>", "<b>x\n</b>", "<b>x\ny</b>"}},
        {red + "a<b><i>b</i></b><i>c</i>d</color>e",
         {red + "a</color>", red + "a<b><i>b</i></b></color>",
          red + "a<b><i>b</i></b><i>c</i></color>", red + "a<b><i>b</i></b><i>c</i>d</color>",
          red + "a<b><i>b</i></b><i>c</i>d</color>e"}},
        {"<u><b><i>xy</i></b></u>", {"<u><b><i>x</i></b></u>", "<u><b><i>xy</i></b></u>"}},
        {"a<i></i>b" + red, {"a", "a<i></i>b", "a<i></i>b" + red}},
        {"", {""}},
    };
    auto& writer = *object->AddComponent<TypewriterEffectForRich>();
    // The writer has to keep typing while scaled time stands still.
    Time::SetScale(0);
    for (const auto& [content, steps] : cases) {
        writer.WordByWord(content);
        EXPECT_EQ(Watch(20, 0.02), steps);
        EXPECT_FALSE(writer.isActive());
    }
    writer.WordByWord("a b");
    // A space holds back the character after it: ten frames of 0.1 get no further than the space,
    // and b follows within three more.
    EXPECT_THAT(Watch(10, 0.1), ElementsAre("a", "a "));
    EXPECT_EQ(Watch(3, 0.1).back(), "a b");
}

TEST_F(TextEffects, ARichTypewritersListenerCanStartTheNextText) {
    auto& writer = *object->AddComponent<TypewriterEffectForRich>();
    int finished = 0;
    writer.onFinished.Add([&] {
        if (++finished == 1) writer.WordByWord("cd");
    });
    writer.WordByWord("ab");
    // The full "ab" is not seen: in the frame that completes it the listener starts "cd", which
    // empties the label before Watch reads it.
    EXPECT_THAT(Watch(20, 0.02), ElementsAre("a", "", "c", "cd"));
    writer.WordByWord("long");
    writer.QuickShow();
    EXPECT_EQ(label->GetText(), "long");
    EXPECT_EQ(finished, 3);
}

TEST_F(TextEffects, TheLoopWriterStepsUpAndWraps) {
    auto& writer = *object->AddComponent<UITextLoopWriter>();
    writer.startText = "W";
    EXPECT_THAT(Watch(8, 0.6), ElementsAre("W", "W.", "W..", "W...", "W"));
    // The count goes on from where it stood, through one dot. The minimum shows at the wrap, where
    // three dots are followed by two.
    writer.min = 2;
    writer.ignoreTimeScale = true;
    Time::SetScale(0);
    EXPECT_THAT(Watch(5, 1.1), ElementsAre("W.", "W..", "W...", "W..", "W..."));
}

TEST_F(TextEffects, CornersMoveByTheirOffsets) {
    label->SetText("abcd");
    const float t = std::tan(15.0f);
    const auto sheared = Shifts(*label, [&] { object->AddComponent<ReconsText>(); });
    // Vertices come four to a glyph, so 12 to 15 are the corners of the d.
    for (const auto& [vertex, steps] : {std::pair{0, Vector3()},
                                        {2, {0, -1, 0}},
                                        {12, {-1, -1, 0}},
                                        {13, {-2, -1, 0}},
                                        {14, {-2, 2, 0}},
                                        {15, {-1, 3, 0}}}) {
        EXPECT_THAT(sheared.at(vertex), IsNear(steps * t)) << vertex;
    }

    const auto slanted = Shifts(*label, [&] {
        auto& italic = *object->AddComponent<ItalicEffect>();
        italic.upLeft.x = 1, italic.upRight.x = 2, italic.bottomRight.x = 3,
        italic.bottomLeft.x = 4;
        // The offsets are expected to count even with the component disabled.
        italic.SetEnabled(false);
    });
    for (int i = 0; i < 16; ++i) EXPECT_THAT(slanted.at(i), IsNear(Vector3(i % 4 + 1, 0, 0)));

    auto& image = *window->AddComponent<UISkewImage>();
    // An image's quad has its right top corner at index 2, while a glyph has it at index 1.
    EXPECT_THAT(Shifts(image,
                       [&] {
                           image.SetOffsetRightTop({10, 0, 0});
                       }),
                ElementsAre(Vector3(), Vector3(), Vector3(10, 0, 0), Vector3()));
}

TEST_F(TextEffects, VerticalTextRunsDownThenLeftAlsoWhereItWraps) {
    const auto& text = At<TextPro>(BuildUi(R"({"name": "Poem", "rect": {"sizeDelta": [50, 200]},
        "components": [{"type": "TextPro", "text": "床前明月", "fontSize": 20, "m_Virtical": true}]})"));
    Step();
    const auto& vertices = text.GetMesh().vertices;
    // Lines break after two characters, as 2 * 20 fits into 50 and a third does not, and become
    // columns from right to left. The first glyph is centred at 25 - 10 = 15 and 100 - 10 = 90,
    // the next one 20 lower, the next column 20 further left.
    for (int i = 0; const Vector2& centre : {Vector2(15, 90), {15, 70}, {-5, 90}, {-5, 70}}) {
        EXPECT_THAT(Vector2(vertices.at(i).position + vertices.at(i + 2).position) / 2.0f,
                    IsNear(centre));
        i += 4;
    }
}

}  // namespace

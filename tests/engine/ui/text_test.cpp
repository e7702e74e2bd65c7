/*
 * Checks the text component from outside: a test sets content and settings, lets a frame pass, and
 * then reads the rebuilt mesh, the lines or the atlas texture. A shown character is a quad of four
 * vertices, in text order, so the expected mesh sizes are four times a character count. The
 * rectangle of 100 by 200 and the font size of 20, shared through the fixture, give the numbers
 * for wrapping and alignment.
 */
#include "engine/ui/text/text.h"

#include "engine/base/text.h"
#include "engine/host/resources.h"
#include "support/pointer_input.h"

namespace Testing {
namespace {

using namespace Engine;

class TextTest : public UiTest {
protected:
    TextTest() { text->SetFontSize(20); }

    // The mesh follows the new content only after a frame, hence the step. The result refers to
    // the component's own mesh, so a caller that compares two texts has to copy the first.
    const std::vector<Vertex>& Show(const std::string& content) {
        text->SetText(content);
        Step();
        return text->GetMesh().vertices;
    }

    // Five Chinese characters wide.
    Ref<Text> text = AddRect("Text", {0, 0, 100, 200})->AddComponent<Text>();
};

TEST_F(TextTest, WrapsWordsAndChineseAndKeepsPunctuationInPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"one two three four", "one two |three four"},
        {"a\n\nb\n", "a\n|\n|b\n|"},
        {"WWWWWWWW", "WWWWW|WWW"},
        {"正在下载资源文件", "正在下载资|源文件"},
        {"正在下载中，请稍候", "正在下载|中，请稍候"},
        {"正在下载（一）", "正在下载|（一）"},
        {"下载资源Update", "下载资源|Update"},
    };
    for (const auto& [content, expected] : cases) {
        // Lines give their start and end in characters, not bytes, so the text is cut in its
        // decoded form.
        const std::u32string characters = DecodeUtf8(content);
        // Line feeds have quads too: "a\n\nb\n" is 5 characters and 20 vertices, on four lines of
        // which the last is empty.
        EXPECT_EQ(Show(content).size(), 4 * characters.size());
        std::vector<std::string> lines;
        for (const TextLine& line : text->Lines()) {
            lines.push_back(EncodeUtf8(characters.substr(line.start, line.end - line.start)));
        }
        EXPECT_EQ(fmt::to_string(fmt::join(lines, "|")), expected);
    }
}

TEST_F(TextTest, TruncatesWholeLinesButNeverTheFirst) {
    text->GetRectTransform().SetSize(1, 1);
    // The rectangle has no room for even one line, yet "ab" and its line feed stay: 3 characters,
    // 12 vertices.
    EXPECT_EQ(Show("ab\ncd").size(), 4u * 3);
    EXPECT_EQ(text->VisibleCharacterCount(), 3);
    text->SetVerticalOverflow(Text::VerticalWrap::Overflow);
    EXPECT_EQ(Show("ab\ncd").size(), 4u * 5);
}

TEST_F(TextTest, QuadsRunClockwiseFromTheTopLeftAndFollowTheAlignment) {
    // The origin is the middle of the rectangle and y grows upwards. From the left edge at -50,
    // half a glyph of 20 puts the centre at -40.
    for (const auto& [alignment, centre] : {std::pair(Alignment::UpperLeft, Vector2(-40, 88)),
                                            std::pair(Alignment::MiddleCenter, Vector2(0, 0)),
                                            std::pair(Alignment::LowerRight, Vector2(40, -88))}) {
        text->SetAlignment(alignment);
        const std::vector<Vertex>& quad = Show("国");
        EXPECT_LT(quad[0].position.x, quad[1].position.x);
        EXPECT_GT(quad[1].position.y, quad[2].position.y);
        EXPECT_EQ(quad[3].position.x, quad[0].position.x);
        EXPECT_THAT(Vector2(quad[0].position + quad[2].position) / 2.0f, IsNear(centre, 2));
    }
}

TEST_F(TextTest, ColourTagsNestAndWhatIsNoTagShows) {
    text->color = {0, 0, 0, 0.2f};
    const std::vector<Vertex>& mesh = Show("a<color=#ff0000ff>b<color=blue>c</color>d</color>e");
    // A tag replaces red, green and blue, while its alpha is scaled by that of the text: 0.2 of
    // 255 is 51.
    const Color32 plain{0, 0, 0, 51}, red{255, 0, 0, 51}, blue{0, 0, 255, 51};
    ASSERT_EQ(mesh.size(), 4u * 5);
    int quad = 0;
    for (const Color32 color : {plain, red, blue, red, plain}) {
        EXPECT_EQ(mesh[4 * quad++].color, color);
    }

    for (const std::string literal : {"1<2", "</color>", "<color=#zz>", "<color=#fff"}) {
        EXPECT_EQ(Show(literal).size(), 4 * literal.size()) << literal;
    }
    text->SetSupportRichText(false);
    EXPECT_EQ(Show("<color=red>").size(), 4u * 11);
}

TEST_F(TextTest, InvalidUtf8DrawsTheReplacementCharacter) {
    // A copy, because the next Show rewrites the mesh. The stray byte and the cut-off sequence
    // each become one U+FFFD.
    const std::vector<Vertex> broken = Show("a\xFF!\xE4\xB8");
    EXPECT_EQ(broken, Show("a\uFFFD!\uFFFD"));
    EXPECT_GT(broken[5].position.x - broken[4].position.x, 10);
    EXPECT_NE(text->GetFont().Advance(U'\uFFFD'), text->GetFont().Advance(U'?'));
}

TEST_F(TextTest, AFullAtlasLeavesOtherTextsTheirGlyphs) {
    Show("国");
    const auto atlas = text->MainTexture();

    std::u32string many;
    for (char32_t character = U'一'; many.size() < 150; ++character) many += character;
    const auto huge = AddRect("Huge", {})->AddComponent<Text>();
    huge->SetFontSize(100'000);
    huge->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    huge->SetText(EncodeUtf8(many));
    Step(kFrame, 2);

    // Running out of atlas room costs no quads: the mesh still has four vertices for each of the
    // 150 characters.
    EXPECT_EQ(huge->GetMesh().vertices.size(), 4 * many.size());
    EXPECT_NE(huge->MainTexture(), atlas);
    EXPECT_EQ(text->MainTexture(), atlas);
}

TEST_F(TextTest, ADamagedFontFailsItsLoad) {
    package.Write("Resources/Broken.ttf", std::string("\0\1\0\0\0\7 not a font", 17));
    package.Write("Resources/Empty.otf");
    for (const std::string name : {"Broken", "Empty"}) {
        EXPECT_FALSE(Resources::Load<Font>(name));
        log.ExpectError(name);
    }
}

}  // namespace
}  // namespace Testing

/*
 * Checks small helpers for delimiters, printing, rule-based sorting, string building, binary
 * vectors and component lookup. The tests share nothing but the engine fixture, and each feeds a
 * helper literal input and compares the exact result. Much of the input sits at an edge: empty
 * delimiters, rules that disagree, a stream that has run out.
 */
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <sstream>

#include "core/extensions/binary_reader_extension.h"
#include "core/extensions/scene_object_extension.h"
#include "core/extensions/sort_extension.h"
#include "core/extensions/string_plus.h"
#include "core/extensions/to_string2.h"
#include "engine/scene/camera.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using ObjectExtension::ToString2;
using testing::ElementsAre;

using ExtensionsTest = Testing::EngineTest;

TEST_F(ExtensionsTest, TheClosingDelimiterIsMatchedByDepth) {
    // The start is the index just past the opening mark, and the result is the index of the mark
    // that closes it, or -1. In "a(b(c)d)e" the inner pair raises and lowers the depth, so 7 is
    // found and not 5. Indices count characters, not bytes, as the Chinese row shows. Equal marks
    // cannot be nested, so they give -1, as do empty marks and a negative start.
    const struct {
        const char *text, *left, *right;
        int start, end;
    } cases[] = {
        {"a(b(c)d)e", "(", ")", 2, 7},      {"a(b", "(", ")", 2, -1},     {"a|b|", "|", "|", 2, -1},
        {"「甲「乙」」", "「", "」", 1, 5}, {"a<%b%>", "<%", "%>", 3, 4}, {"a(b)", "", ")", 2, -1},
        {"a(b)", "(", "", 2, -1},           {"a)", "(", ")", -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtension::QuoteEndIndex(c.text, c.left, c.right, c.start), c.end)
            << c.text;
    }
    // The first character takes two bytes in UTF-8, so changing a single byte would not do.
    EXPECT_EQ(StringExtension::UpperFirstChar("été"), "Été");
    EXPECT_THROW(StringExtension::LowerFirstChar(""), ArgumentError);
}

TEST_F(ExtensionsTest, CollectionsNestTheirMarks) {
    struct Custom : IToString2 {
        std::string ToString2(bool quote) const override { return quote ? "quoted" : "plain"; }
    };
    EXPECT_EQ(ToString2(std::vector{"a", "b"}, true), R"(["a","b"])");
    EXPECT_EQ(ToString2(std::map<std::string, std::array<int, 2>>{{"x", {1, 2}}}, true),
              R"({"x":(1,2)})");
    // Without the quote flag the outer brackets go as well as the quotes.
    EXPECT_EQ(ToString2(std::set{1.5, 2.0}), "1.5,2");
    EXPECT_EQ(ToString2(std::vector<std::optional<Custom>>{Custom(), {}}, true), "[quoted,null]");
}

TEST_F(ExtensionsTest, TheFirstRuleThatDecidesSorts) {
    using Text = const std::string&;
    std::array<std::string, 3> words{"b", "aa", "a"};
    // A null rule is skipped, and a rule that returns 0 passes the pair on: "b" and "a" tie on
    // length, so the text decides. The size difference wraps when negative, but the cast to int
    // brings 1 - 2 back to -1.
    ArrayExtension::SortArrayWithCompareRules(
        words, {nullptr, [](Text a, Text b) { return int(a.size() - b.size()); },
                [](Text a, Text b) { return a.compare(b); }});
    EXPECT_THAT(words, ElementsAre("a", "b", "aa"));
}

TEST_F(ExtensionsTest, RulesThatContradictThemselvesLoseNoItem) {
    std::vector<int> numbers(1000);
    std::iota(numbers.begin(), numbers.end(), 0);
    const std::vector<int> before = numbers;
    // A default-seeded generator repeats the same sequence on every run, so a failure can be
    // reproduced.
    std::mt19937 coin;
    ListExtension::SortListWithCompareRules(numbers,
                                            {[&](int, int) { return int(coin() % 3) - 1; }});
    // Sorting again by a sound rule gives back 0 to 999 only if the random rule neither dropped
    // nor doubled a number.
    ListExtension::SortListWithCompareRules(numbers, {[](int a, int b) { return a - b; }});
    EXPECT_EQ(numbers, before);
}

TEST_F(ExtensionsTest, TwoNamesShareOneBuilder) {
    const Quenmar::StringPlus first = "a";
    const Quenmar::StringPlus second = first + "b";
    // The result is thrown away on purpose: adding appends to the builder that first and second
    // share, so first shows the text too.
    second + 1.5f + true;
    EXPECT_EQ(std::string(first), "ab1.5True");
}

TEST_F(ExtensionsTest, AVectorIsTwoLittleEndianFloats) {
    std::stringstream stream;
    BinaryReaderExtension::Write(stream, {1, -2});
    // 1 is 0x3F800000 and -2 is 0xC0000000, each stored lowest byte first.
    EXPECT_EQ(ToHex(AsBytes(stream.str())), "0000803f000000c0");
    EXPECT_EQ(BinaryReaderExtension::ReadVector2(stream), Vector2(1, -2));
    // The eight bytes are used up, so another read must throw instead of making up a vector.
    EXPECT_THROW(BinaryReaderExtension::ReadVector2(stream), Error);
}

TEST_F(ExtensionsTest, AComponentIsAddedOnlyWhereThereIsNone) {
    using SceneObjectExtension::GetOrAddComponent;
    const auto object = SceneObject::Create("a");
    const auto camera = GetOrAddComponent<Camera>(*object);
    // The overload that takes a kind at run time must find the camera the template added, not add
    // a second.
    EXPECT_EQ(GetOrAddComponent(*object, ComponentKind::Of<Camera>()).Get(), camera.Get());
    DestroyImmediate(camera);
    EXPECT_TRUE(GetOrAddComponent<Camera>(*object));
}

}  // namespace

/*
 * Checks the low-level helpers for bytes, sizes, versions, child objects, weighted draws and
 * paths. The tests are independent of each other; those that touch files or the application work
 * in the fixture's data and package folders. Random draws are made repeatable by swapping the
 * random source for a constant.
 */
#include <climits>
#include <map>

#include "core/utils/byte_helper.h"
#include "core/utils/path_helper.h"
#include "core/utils/random_helper.h"
#include "core/utils/utility.h"
#include "engine/host/application.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Framework::Utility;
using namespace Utils::PathHelper;
using testing::ElementsAre;
using testing::IsEmpty;
using Utils::RandomHelper;

using UtilsTest = Testing::EngineTest;

TEST_F(UtilsTest, BytesAreWrittenBigEndianAndOnlyInsideTheArray) {
    Bytes bytes(6);
    ByteHelper::WriteTo(bytes, 0, 0x01020304);
    ByteHelper::WriteTo(bytes, 4, std::int16_t{-2});
    // Offset 3 leaves three bytes where four are needed. INT_MAX and INT_MIN catch a bounds check
    // that overflows when it adds the length.
    for (const int offset : {-1, 3, INT_MAX, INT_MIN}) {
        EXPECT_THROW(ByteHelper::WriteTo(bytes, offset, 0), IndexError);
    }
    EXPECT_EQ(ByteHelper::ToHex(bytes), "01020304FFFE");
    // The format "x" does not pad, so 01 becomes "1".
    EXPECT_EQ(ByteHelper::ToHex(bytes, "x"), "1234fffe");
    EXPECT_THROW(ByteHelper::ToHex(bytes, 1, INT_MAX), IndexError);
    // Five bytes from index 1 hold the whole first Chinese character and two of the three bytes of
    // the second, which become one replacement character.
    EXPECT_EQ(ByteHelper::Utf8ToStr(AsBytes("a中文"), 1, 5), "中\uFFFD");
}

TEST_F(UtilsTest, SizesChangeUnitAtEachPowerOf1024) {
    // The unit is chosen before rounding, so one byte short of a G still shows as 1024.00 M. 1152
    // / 1024 is 1.125 and rounds up to 1.13. G is the largest unit, so 2^41 shows as 2048 G.
    for (const auto& [size, label] :
         std::map<std::int64_t, std::string>{{1023, "1023.00 Byte"},
                                             {1024, "1.00 K"},
                                             {1152, "1.13 K"},
                                             {1 << 20, "1.00 M"},
                                             {(1 << 30) - 1, "1024.00 M"},
                                             {std::int64_t{1} << 41, "2048.00 G"}}) {
        EXPECT_EQ(CountSize(size), label);
    }
}

TEST_F(UtilsTest, TheVersionNumberIsTheSecondOrTheOnlyOne) {
    // Starting the application again replaces its version, which AppVersion then reads.
    const auto numberOf = [&](const char* version) {
        Application::Start({package.Path(), data.Path(), version});
        return AppVersion();
    };
    EXPECT_EQ(numberOf("1.23.4"), 23);
    EXPECT_EQ(numberOf("7"), 7);
    EXPECT_THROW(numberOf("1.beta"), FormatError);
}

TEST_F(UtilsTest, ChildrenGoAtOnceOrAtTheEndOfTheFrame) {
    const auto root = Build(R"({"name": "r", "children": [{"name": "a"}, {"name": "b"}]})");
    const auto copy = Instantiate(*root);
    DestroyAllChild(root->GetTransform(), true);
    DestroyAllChild(copy->GetTransform(), false);
    EXPECT_EQ(root->GetTransform().ChildCount(), 0);
    // A deferred destroy leaves the children in place until the frame ends, so code that counts
    // them in the same frame still sees both.
    EXPECT_EQ(copy->GetTransform().ChildCount(), 2);
    Step();
    EXPECT_EQ(copy->GetTransform().ChildCount(), 0);
}

TEST_F(UtilsTest, DrawsFollowTheWeights) {
    const std::vector items{'a', 'b', 'c', 'd'};
    const auto draw = [&](double r, int count, bool isUnique, std::vector<float> weights) {
        // The constant source is in place for this one call and the usual one is put back before
        // the result is returned.
        const auto usual = std::exchange(RandomHelper::randomSeed, [r] { return r; });
        const auto picked = RandomHelper::RandomList(items, count, isUnique, std::move(weights));
        RandomHelper::randomSeed = usual;
        return std::string(picked.begin(), picked.end());
    };
    EXPECT_EQ(draw(0, 1, true, {0, 0, 5, 0}), "c");
    // Empty weights count as equal: 0.25 of a total of 4 is 1, exactly where b begins.
    EXPECT_EQ(draw(0.25, 1, true, {}), "b");
    // 0.9 of 4 is 3.6, inside d. Though three are asked for, the result holds d once.
    EXPECT_EQ(draw(0.9, 3, false, {}), "d");
    // With b at weight 0 only three can be drawn, fewer than the nine asked for. The draws hit d,
    // c and a in turn, but the result follows the order of the list.
    EXPECT_EQ(draw(0.9, 9, true, {1, 0, 1, 1}), "acd");
    // As a float this value rounds to 1, the very end of the range. It must still fall on c, the
    // last item that has any weight.
    EXPECT_EQ(draw(1 - 1e-12, 1, true, {1, 1, 1, 0}), "c");
    EXPECT_EQ(RandomHelper::RandomOne(std::map<char, int>{{'x', 0}, {'y', 2}}), 'y');
    // With no weight at all there is nothing to draw, so it throws.
    EXPECT_THROW(RandomHelper::RandomOne(std::map<char, int>{{'x', 0}}), ArgumentError);
}

TEST_F(UtilsTest, FilesAreListedByPatternAndNamedByRule) {
    using enum SreachFilePathRule;
    for (const char* file : {"v1.2/a.b.txt", "v1.2/plain", "v1.2/.keep", "v1.2/sub/图.txt"}) {
        data.Write(file);
    }
    // The leftover entry shows that the list is cleared before it is filled.
    std::vector<std::string> paths{"stale"};

    // Only the last extension is cut, so a.b.txt gives a.b, and ".keep" is all extension and
    // leaves just the folder. The dot in "v1.2" is not taken for one. The pattern "*.*" also
    // matches "plain", which has no dot.
    GetFilePathByDir(data / "v1.2", paths, SFPR_FullPathButExtension, "*.*");
    EXPECT_THAT(paths, ElementsAre(data / "v1.2/", data / "v1.2/a.b", data / "v1.2/plain"));
    GetFilePathByDir(data / "v1.2", paths, SFPR_FileNameButExtension);
    EXPECT_THAT(paths, ElementsAre("", "a.b", "plain"));
    // The question mark stands for one character, here one of three bytes in UTF-8.
    GetFilePathByDir(data.Path(), paths, SFPR_FileName, "?.t*t", SearchOption::AllDirectories);
    EXPECT_THAT(paths, ElementsAre("图.txt"));
    GetFilePathByDir(data / "missing", paths);
    EXPECT_THAT(paths, IsEmpty());
}

TEST_F(UtilsTest, PathsLeadIntoTheRightFolder) {
    data.Write("downloaded");
    // A file in the data folder wins over the package, which is the fallback for names not found
    // there.
    EXPECT_EQ(GetAssetBundleAbsolutePath("downloaded"), data / "downloaded");
    EXPECT_EQ(GetAssetBundleAbsolutePath("other"), package / "other");

    const std::string folder = package.Path();
    EXPECT_EQ(AbsolutePathToAssetPath(folder + "\\UI\\a.png"), "Assets/UI/a.png");
    // This path begins with the same text but lies in a sibling folder, so it must come back
    // unchanged.
    EXPECT_EQ(AbsolutePathToAssetPath(folder + "2/a.png"), folder + "2/a.png");
}

}  // namespace

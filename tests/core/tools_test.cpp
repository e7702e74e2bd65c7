/*
 * Checks a set of loose helpers: reading JSON members, turning text into numbers and vectors,
 * cutting decimals, walking node trees, deleting and copying files, and hashing. Most take plain
 * input and return a value, so tables and literals cover them. The file helpers work in the
 * fixture's data folder, and the node helpers on small trees built from JSON. The conversions also
 * run under a foreign global locale, since their results must not depend on it.
 */
#include "core/tools/tools.h"

#include <locale>

#include <nlohmann/json.hpp>

#include "engine/base/scope_exit.h"
#include "engine/media/particles/particle_system_renderer.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Quenmar::Tools;
using namespace Testing;
using testing::ElementsAre;
namespace fs = std::filesystem;

using ToolsTest = EngineTest;

TEST_F(ToolsTest, AMemberOfTheWrongKindReadsAsZeroAndAMissingOneAsTheDefault) {
    // Kinds are not converted for numbers and flags: "7" in quotes reads as 0 and "true" as false.
    // A number that does not fit reads as 0 too, so 256 is 0 as a byte and 3000000000 is 0 as an
    // int but fine as a float. Null, a key in another case and a root that is no object count as
    // missing.
    const struct {
        const char* json;
        int integer;
        float real;
        int byte;
        bool flag;
        const char* text;
    } cases[] = {
        {R"({"k": 7})", 7, 7, 7, false, "7"},
        {R"({"k": 2.5})", 0, 2.5, 0, false, "2.5"},
        {R"({"k": 256})", 256, 256, 0, false, "256"},
        {R"({"k": 3000000000})", 0, 3e9f, 0, false, "3000000000"},
        {R"({"k": "7"})", 0, 0, 0, false, "7"},
        {R"({"k": "true"})", 0, 0, 0, false, "true"},
        {R"({"k": true})", 0, 0, 0, true, "True"},
        {R"({"k": [1]})", 0, 0, 0, false, "[array]"},
        {R"({"k": null})", 9, 9, 9, true, "default"},
        {R"({"K": 1})", 9, 9, 9, true, "default"},
        {R"(["k"])", 9, 9, 9, true, "default"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.json);
        const Json json = ParseJson(expected.json);
        // The defaults are 9 and true so that falling back to them cannot be mistaken for the 0
        // and false of a wrong kind.
        EXPECT_EQ(FixJsonDataToInt(json, "k", 9), expected.integer);
        EXPECT_EQ(FixJsonDataToFloat(json, "k", 9), expected.real);
        EXPECT_EQ(FixJsonDataToByte(json, "k", 9), expected.byte);
        EXPECT_EQ(FixJsonDataToBool(json, "k", true), expected.flag);
        EXPECT_EQ(FixJsonDataToString(json, "k", "default"), expected.text);
    }
}

TEST_F(ToolsTest, TextsBecomeValues) {
    EXPECT_EQ(StrToInt(" +12 ", 5), 12);
    EXPECT_EQ(StrToInt("1.5", 5), 5);
    // The comma is no decimal point here, so the text fails as a whole and the default comes back.
    EXPECT_EQ(StrToFloat("1,5", 5), 5);
    // Components that are not finite become 0.
    EXPECT_EQ(StrToVector2("nan,-inf"), Vector2());
    // An empty component counts as 0, but too few components give the zero vector.
    EXPECT_EQ(StrToVector3("1,,3"), Vector3(1, 0, 3));
    EXPECT_EQ(StrToVector3("1,2"), Vector3());
    // With a component too many, x is kept and y falls to 0.
    EXPECT_EQ(StrToVector2("1,2,3"), Vector2(1, 0));
    // The text has w last while the constructor takes it first. A text with a part missing gives
    // the identity.
    EXPECT_EQ(StrToQuaternion("1,2,3,4"), Quaternion(4, 1, 2, 3));
    EXPECT_EQ(StrToQuaternion("1,2,3"), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(ToStringVector3({0.1f, -2, 0}), "0.1,-2,0");
    // The leading pair 80 does not reach the colour, whose alpha is 1. FF, 00 and 33 become 1, 0
    // and 51 / 255 = 0.2.
    EXPECT_EQ(StringToColor("80FF0033", {}), (Color{1, 0, 0.2f, 1}));
    EXPECT_THROW(StringToColor("#FF0000", {}), FormatError);
}

// A device may write numbers with a decimal comma and grouped thousands; the game's texts never do.
TEST_F(ToolsTest, NumbersAreReadAndWrittenTheSameInAnyLocale) {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The character with value 3 asks for groups of three digits, so streams would write
        // 1234.5 as "1.234,5".
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes ownership of the facet, so nothing else deletes it.
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    // The global locale belongs to the whole process, so it is put back however the test ends.
    const ScopeExit restore([&] { std::locale::global(before); });

    EXPECT_EQ(StrToFloat("1.5", 0), 1.5f);
    EXPECT_EQ(StrToVector2("2.25,-1000.5"), Vector2(2.25f, -1000.5f));
    EXPECT_EQ(ToStringVector3({0.1f, -2, 12345.5f}), "0.1,-2,12345.5");
    EXPECT_EQ(GetTwoDoubleValue(1234.567), 1234.56);
    EXPECT_EQ(FixJsonDataToFloat(ParseJson(R"({"k": 1234.5})"), "k", 0), 1234.5f);
}

TEST_F(ToolsTest, TruncationCutsTheWrittenDigits) {
    // Working on the written digits matters for 0.29: as a double, 0.29 * 100 is just below 29,
    // and truncating that would give 0.28. Values too small to reach the second decimal become 0,
    // and 1.2345e300 has no decimals to cut.
    for (const auto& [value, cut] : {std::pair{1.23999, 1.23},
                                     {-1.239, -1.23},
                                     {1.2, 1.2},
                                     {0.29, 0.29},
                                     {1.2345e-05, 0},
                                     {1.2345e300, 1.2345e300},
                                     {5e-324, 0}}) {
        EXPECT_EQ(GetTwoDoubleValue(value), cut) << value;
    }
    EXPECT_EQ(GetThreeFloatValue(0.1299f), 0.129f);
}

TEST_F(ToolsTest, NodesAreFoundAndMirroredActiveOrNot) {
    const auto root =
        Build(R"({"name": "r", "layer": 3, "transform": {"position": [5, 0, 0]}, "children": [
        {"name": "a", "active": false, "children": [{"name": "x"}]}, {"name": "x"}]})");
    Transform& top = root->GetTransform();
    // The search goes depth first, so the x under the inactive "a" wins over the direct child x
    // that comes later. The starting node itself can match as well.
    EXPECT_EQ(GetNode(top, "x"), top.Find("a/x"));
    EXPECT_EQ(GetNode(top, "r"), Ref(top));
    EXPECT_FALSE(GetNode(top, "y"));

    ReversedLocalScale(top);
    // The node passed in keeps its scale; only what lies below it is mirrored.
    EXPECT_EQ(top.LocalScale().x, 1);
    EXPECT_EQ(top.Find("a/x")->LocalScale().x, -1);

    const auto added = SceneObject::Create("added");
    AddChild(*root, *added);
    // The added object takes over the parent's place and its layer.
    EXPECT_EQ(added->GetTransform().Position().x, 5);
    EXPECT_EQ(added->layer, 3);
}

TEST_F(ToolsTest, DeleteDirSparesWhatIsIgnoredAndWhatLinksPointAt) {
    for (const char* file : {"d/gone.txt", "d/README", "d/v1.2/sub/kept", "d/a/b/kept.txt",
                             "d/a/b/gone", "d/a/bb/gone", "d/c/kept", "outside/file"}) {
        data.Write(file);
    }
    fs::create_directory_symlink(data / "outside", data / "d/link");
    fs::create_directory_symlink(data / "outside", data / "link");

    // The ignored paths are relative to the folder. A trailing slash, a leading "./" and
    // backslashes are accepted, and a name that does not exist does no harm. Only whole names
    // match, so sparing a/b/kept.txt helps neither its neighbour "gone" nor anything in a/bb.
    DeleteDir(data / "d", {"README", "v1.2/", "./a/b/kept.txt", "c\\kept", "missing"});
    // Even with a trailing slash only the link is removed, and outside/file stays.
    DeleteDir(data / "link/");
    EXPECT_THAT(data.Files(), ElementsAre("d/README", "d/a/b/kept.txt", "d/c/kept",
                                          "d/v1.2/sub/kept", "outside/file"));

    // The third argument keeps the folder itself and only empties it.
    DeleteDir(data / "d", {}, true);
    EXPECT_TRUE(fs::is_empty(data / "d"));
    DeleteDir(data / "d");
    EXPECT_FALSE(fs::exists(data / "d"));
}

TEST_F(ToolsTest, CopyFileNeverLosesAFile) {
    data.Write("source", "new");
    data.Write("target", "old");
    // Both paths name the same file in different spellings. Opening the target for writing first
    // would empty the source, and the "new" read further down shows that it survived.
    CopyFile(data / "source", data / "." / "source");
    CopyFile(data / "missing", data / "target");
    // The source is a folder here, and the failure must leave the old target in place.
    EXPECT_THROW(CopyFile(package.Path(), data / "target"), Error);
    EXPECT_EQ(data.Read("target"), "old");

    CopyFile(data / "source", data / "target");
    // The missing parent folders are made on the way.
    CopyFile(data / "source", data / "deep/er/copy");
    EXPECT_EQ(data.Read("target"), "new");

    std::vector<std::string> files, folders;
    GetDir(data.Path(), files, folders);
    // Files of a folder come before those of its subfolders, and the folder list begins with the
    // starting folder.
    EXPECT_THAT(files, ElementsAre(data / "source", data / "target", data / "deep/er/copy"));
    EXPECT_THAT(folders, ElementsAre(data.Path(), data / "deep", data / "deep/er"));
}

TEST_F(ToolsTest, OnlyEnabledStreaksBelowATransformAreReversed) {
    const auto root = Build(R"({"name": "Own", "components": [
        {"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer", "renderMode": "Stretch"}]})");
    // Copied before anything is attached; instantiating root itself later would bring along the
    // children added so far.
    const auto copy = Instantiate(*root);
    const auto add = [&] {
        return Instantiate(*copy, root->GetTransform())->GetComponent<ParticleSystemRenderer>();
    };
    // An inactive object still has its enabled renderer reversed, which is the -2 below. The
    // disabled renderer, the billboard and the root's own renderer keep 2.
    add()->Owner().SetActive(false);
    add()->SetEnabled(false);
    add()->renderMode = ParticleRenderMode::Billboard;

    ReversedStretchBillParticle(root->GetTransform());
    ReversedStretchBillParticle(nullptr);
    std::vector<float> lengths;
    for (const auto& renderer :
         root->GetComponentsInChildren<ParticleSystemRenderer>(Inactive::Include)) {
        lengths.push_back(renderer->lengthScale);
    }
    EXPECT_THAT(lengths, ElementsAre(2, -2, 2, 2));
}

TEST_F(ToolsTest, DigestsAndNames) {
    EXPECT_EQ(md5file(data.Write("abc", "abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5({}), "d41d8cd98f00b204e9800998ecf8427e");
    // A file that cannot be opened throws instead of giving the digest of empty input.
    EXPECT_THAT([&] { md5file(data / "none"); }, ThrowsWith("md5file() fail, error:Cannot open"));
    // The slashes are unified, then the first folder and the extension are dropped. A file of
    // another type gives an empty name.
    EXPECT_EQ(GetPrefabName("a\\b/c.prefab"), "b/c");
    EXPECT_EQ(GetPrefabName("c.png"), "");
}

TEST_F(ToolsTest, OnlyAMissingAddressOrNetworkIsAWebRequestError) {
    const WebRequest missing{.responseCode = 404}, broken{.isNetworkError = true},
        refused{.responseCode = 500};
    EXPECT_TRUE(WebRequestError(&missing) && WebRequestError(&broken));
    // A 500 answer and a null request are not counted and log nothing, so the log holds just the
    // two messages of the cases above.
    EXPECT_FALSE(WebRequestError(&refused) || WebRequestError(nullptr));
    EXPECT_THAT(log.TakeTexts(), ElementsAre("地址不存在", "网络错误，请检查网络连接"));
}

}  // namespace

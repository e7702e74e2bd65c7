/*
 * Checks how a game library is loaded from bytes, registered and called by name, along with
 * proxies, parameters, metadata and atlas settings. Load passes an image through GameModule::Load
 * and Init, after which the CallHotFix functions find types and methods by their names. Unusable
 * images throw, while failed calls are logged and return an empty Value. Tests set the preference
 * "quirk" before loading, since it changes what the game library offers.
 */
#include <elf.h>

#include "engine/base/files.h"
#include "engine/host/preferences.h"
#include "engine/host/resources.h"
#include "startup/game_code/aot_metadata_loader.h"
#include "startup/game_code/global_script.h"
#include "startup/game_code/proxy.h"
#include "startup/game_code/sprite_atlas_settings.h"
#include "startup/startup_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;
using Engine::Ref;
using Engine::Value;
using namespace GlobalScript;
using namespace Framework::AotMetadataLoader;
using Framework::InspectorParameter;

class GameCodeTest : public StartupTest {
protected:
    static void Load(const std::string& image = GameImage()) {
        // An image that is refused here does not reach Init.
        const auto assembly = GameModule::Load(AsBytes(image));
        Init(assembly, assembly->Types());
    }

    // The game's image with other bytes at that place.
    static std::string Patched(std::size_t offset, std::string_view bytes) {
        // As many bytes are replaced as are put in, so the file offsets further on stay valid.
        return GameImage().replace(offset, bytes.size(), bytes);
    }
};

TEST_F(GameCodeTest, AnImageThatIsNotAWholeModuleForThisBuildIsRefused) {
    using namespace std::string_view_literals;
    const std::string image = GameImage();
    // Each patch changes one thing in an otherwise whole image. 0x28 in the low byte of e_machine
    // is EM_ARM, and an e_phoff of all ones puts the program headers far past the end. The marker
    // is eight bytes, Quenmar and a NUL, followed by the version with its low byte first, so + 8
    // hits that byte and 0x63 makes it 99. The absent library's name is as long as the real one.
    const std::pair<std::string, std::string> cases[] = {
        {"", "missing or empty"},
        {"MZ and so on", "not a shared object"},
        {Patched(offsetof(Elf64_Ehdr, e_machine), "\x28"), "another processor"},
        {Patched(offsetof(Elf64_Ehdr, e_phoff), std::string(8, '\xFF')), "truncated"},
        {Patched(image.find("Quenmar\0\1\0\0\0"sv) + 8, "\x63"), "interface version 99"},
        {std::string(AsText(ReadFile(LIBRARY_FOLDER "/libquenmar_core.so"))), "not a game module"},
        {Patched(image.find("libquenmar_engine"), "libquenmar_absent"), "libquenmar_absent"},
    };
    for (const auto& refused : cases) {
        EXPECT_THAT([&] { Load(refused.first); }, ThrowsWith(refused.second));
    }
    // Tries ever shorter cuts, each about an eighth smaller: 800 bytes would be followed by 800 -
    // 101 = 699. The + 1 keeps the step from becoming zero below 8 bytes. The loop ends before
    // only the four magic bytes are left.
    for (std::size_t size = image.size() - 1; size > SELFMAG; size -= size / 8 + 1) {
        EXPECT_THAT([&] { Load(image.substr(0, size)); }, ThrowsWith("truncated")) << size;
    }

    // The image itself is whole this time; what is refused is the set of types it declares.
    Preferences::Set("quirk", "repeats");
    EXPECT_THAT([] { Load(); }, ThrowsWith("declares Twice.A twice"));

    // None of that is in the way of a sound one.
    Preferences::DeleteAll();
    Load(GameImage(2));
    CallHotFixStaticMethod("GameAppContext", "Startup");
    EXPECT_EQ(AwaitEntry(), "entered edition 2, entry 1, from nowhere");
}

TEST_F(GameCodeTest, AModuleWithoutAPublicEntryIsKeptButNotEntered) {
    Preferences::Set("quirk", "shy");
    Spawn<GameEntry>()->LoadAssemblyAsDll(AsBytes(GameImage()));
    EXPECT_THAT(HotFixTypes, Contains(Pointee(testing::Field(&ModuleType::name, "Tools"))));
    EXPECT_FALSE(log.Contains("entered"));
}

TEST_F(GameCodeTest, CallsByNameCarryValuesBothWays) {
    // No module is loaded yet, and the call must pass quietly. The sounds logged below begin with
    // click, so this one was not kept for later either.
    playMusic("too early");
    Load();
    EXPECT_EQ(CallHotFixStaticMethod("Tools", "Echo", {"ab", 2}).As<std::string>(), "abab");

    const Ref<Component> component = *canvas;
    // The comparison is by address, so the object itself has to cross the call and not a copy.
    EXPECT_EQ(CallHotFixStaticMethod("Tools", "PlaceOf", {component}).As<Transform*>(),
              &canvas->GetTransform());
    EXPECT_FALSE(CallHotFixStaticMethod("Tools", "PlaceOf", {nullptr}));

    playMusic("click");
    const Value sounds = CallHotFixStaticMethod("SoundManager", "Get");
    CallHotFixMethod("SoundManager", "PlayEffect", sounds, {"rain", true});
    // One sound came from playMusic and one from PlayEffect, so a count of 2 shows that both
    // reached the instance that Get returned.
    EXPECT_EQ(CallHotFixMethod("SoundManager", "Played", sounds).As<int>(), 2);
    EXPECT_THAT(log.TakeTexts(), ElementsAre("sound 1 click false", "sound 2 rain true"));

    Preferences::Set("quirk", "empty");
    Load();
    EXPECT_THAT([] { playMusic("click"); }, ThrowsWith("GSoundManager"));
}

TEST_F(GameCodeTest, AFailedCallIsLoggedAndGivesNothing) {
    // The call has already run when its result is passed in here, so its error is in the log by
    // then.
    const auto expectFailure = [&](const Value& result, std::string_view error) {
        EXPECT_FALSE(result) << error;
        log.ExpectError(error);
    };
    expectFailure(CallHotFixStaticMethod("Tools", "Echo"), "[E-SYSTEM]: Can Not Find type Tools");

    Load();
    // A reference to a destroyed object must count as null when it is passed as an argument, which
    // is the error expected from Build below.
    const auto destroyed = SceneObject::Create("Gone");
    DestroyImmediate(destroyed);
    // Played is a method of an instance, as the test above calls it, so a static call must not
    // find it.
    expectFailure(CallHotFixStaticMethod("SoundManager", "Played"),
                  "Can Not Find Method Played in Type SoundManager");
    expectFailure(CallHotFixStaticMethod("Tools", "Echo", {"a"}), "takes 2 argument(s), not 1");
    // A double is not converted to int, even when its value is whole.
    expectFailure(CallHotFixStaticMethod("Tools", "Echo", {"a", 2.0}),
                  "Tools.Echo takes int as argument 2, not double");
    // These arguments fit the signature; the error comes from inside Echo and must be caught at
    // the call.
    expectFailure(CallHotFixStaticMethod("Tools", "Echo", {"a", -1}), "negative times");
    expectFailure(CallHotFixStaticMethod("Tools", "PlaceOf", {canvas->Owner()}),
                  "not Engine::SceneObject");
    expectFailure(CallHotFixStaticMethod("Core.UI.Component", "Build", {destroyed}), "not null");
    expectFailure(CallHotFixMethod("SoundManager", "Played", "text"), "as its instance, not text");
}

TEST_F(GameCodeTest, AProxyHandsOverItsObjectOnlyIfAsked) {
    Load();
    // The outer proxy asks for autoReflectBuild, so game code gets its object and renames it. The
    // inner one does not, and its object keeps the name Tab. The parameter refers to that child by
    // name.
    const auto shop = Build(R"({"name": "Shop", "components": [
        {"type": "Framework::Proxy", "autoReflectBuild": true, "parameterItems": [
            {"name": "tab", "parameter": {"useFlag": "O", "gameObject": "Tab"}}]}],
        "children": [{"name": "Tab", "components": [{"type": "Framework::Proxy"}]}]})");

    EXPECT_EQ(shop->name, "Shop built");
    const auto& tab = shop->GetComponent<Framework::Proxy>()->parameterItems.at(0).parameter;
    EXPECT_EQ(tab.GetObjectValue().As<SceneObject>().name, "Tab");
}

TEST_F(GameCodeTest, AParameterGivesBackWhatItWasMadeFrom) {
    const auto expectKept = []<class T>(T value, std::string_view flag) {
        const InspectorParameter parameter(value);
        EXPECT_EQ(parameter.useFlag, flag);
        EXPECT_EQ(parameter.GetObjectValue().template As<T>(), value);
    };
    // The flag follows the exact C++ type, so the form of each literal matters: 2u gives X,
    // whereas a plain 2 would give I.
    expectKept(true, "B");
    expectKept(-1, "I");
    expectKept(2u, "X");
    expectKept(std::int64_t{-3}, "L");
    expectKept(std::uint64_t{4}, "A");
    expectKept(0.5f, "F");
    expectKept(std::string("text"), "S");
    expectKept(Ref(canvas->GetTransform()), "T");

    // Made from a type alone, a parameter has a flag but no value yet. A type without a flag, such
    // as char, gets an empty one.
    EXPECT_EQ(InspectorParameter(typeid(double)).useFlag, "D");
    EXPECT_FALSE(InspectorParameter(typeid(double)).GetObjectValue());
    EXPECT_EQ(InspectorParameter(typeid(char)).useFlag, "");
}

TEST_F(GameCodeTest, MetadataIsRegisteredUpToTheFirstMissingEntry) {
    using enum LoadImageErrorCode;
    // The doubled braces are how fmt writes literal ones, so the result is a JSON object with two
    // fields.
    const auto imageOf = [](std::string_view assembly, int format = 1) {
        return fmt::format(R"({{"format": {}, "assembly": "{}"}})", format, assembly);
    };
    const auto load = [](const std::string& image) {
        return UnSafeLoadMetadataForAOTAssembly("name", AsBytes(image));
    };

    package.Write("aotassembly", BundleOf({{aotDllList[0], "damaged"},
                                           {aotDllList[1], imageOf(aotDllList[1])},
                                           {aotDllList[3], imageOf(aotDllList[3])}}));
    // Entry 0 is damaged and passed over, 1 is registered, and 2 is missing from the bundle and
    // ends the run, so 3 is not reached although it is there.
    Await(LoadMetadataForAOTAssembly());
    log.ExpectError(aotDllList[2]);

    // Asking again tells what the run did: entry 1 counts as loaded, while entry 3 is accepted
    // only now. The remaining cases each fail for a reason of their own, from an unknown format to
    // a name outside the list.
    EXPECT_EQ(load(imageOf(aotDllList[1])), HOMOLOGOUS_ASSEMBLY_HAS_LOADED);
    EXPECT_EQ(load(imageOf(aotDllList[3])), OK);
    EXPECT_EQ(load(imageOf(aotDllList[4], 2)), NOT_IMPLEMENT);
    EXPECT_EQ(load(imageOf("Other.dll")), AOT_ASSEMBLY_NOT_FIND);
    EXPECT_EQ(load("{}"), BAD_IMAGE);
    EXPECT_EQ(load(GameImage()), HOMOLOGOUS_ONLY_SUPPORT_AOT_ASSEMBLY);

    std::filesystem::remove(package / "aotassembly");
    Await(LoadMetadataForAOTAssembly());
    log.ExpectError("aotassembly, HTTP status 404");
}

TEST_F(GameCodeTest, AtlasSettingsKeepOneEntryAPath) {
    package.Write("Resources/Atlases.asset", R"({"type": "Framework::utils::SpriteAtlasSettings",
        "assets": [{"asset": "a.png", "atlas": "One", "subAsset": "a"}]})");
    const auto settings = Resources::Load<Framework::utils::SpriteAtlasSettings>("Atlases");
    ASSERT_TRUE(settings);
    settings->Init();

    // The path is the key: adding a.png replaces the entry read from the asset, in its place,
    // while b.png is new and goes to the end.
    settings->Add("a.png", {"a.png", "Two", "a"});
    settings->Add("b.png", {"b.png", "Three", "b"});
    EXPECT_THAT(settings->assets, ElementsAre(FieldsAre(_, "Two", _), FieldsAre(_, "Three", _)));
    EXPECT_EQ(settings->GetAtlasInfo("b.png")->atlas, "Three");

    settings->Clean();
    EXPECT_EQ(settings->GetAtlasInfo("b.png"), nullptr);

    // Assigning the list directly goes round Add, so it can hold a path twice, and Init has to
    // find that. After the failed Init a lookup must throw rather than answer from an incomplete
    // index.
    settings->assets = {{"c.png"}, {"c.png"}};
    EXPECT_THAT([&] { settings->Init(); }, ThrowsWith("c.png twice"));
    EXPECT_THAT([&] { settings->GetAtlasInfo("c.png"); }, ThrowsWith("before Init"));
}

}  // namespace
}  // namespace Testing

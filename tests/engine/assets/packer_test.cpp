/*
 * Packs small folders and reads the results back, to check repeatable output, repackaging, refused
 * selections, key files and bundles that are cut short. Each test has a new key pair and an empty
 * content folder, while package and data come from the base fixture. No test here starts a server,
 * so assets load from what was written locally.
 */
#include "pack/packer.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/assets_test.h"
#include "engine/assets/versions.h"
#include "engine/base/files.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;

class Packer : public AssetsTest {
protected:
    const Pack::SigningKey key = Pack::SigningKey::Generate();
    TemporaryFolder content;
};

TEST_F(Packer, TheSameContentGivesTheSameFiles) {
    const TemporaryFolder again;
    for (const char* name : {"a/1.txt", "a/2.txt", "b/1.txt"}) content.Write(name, name);
    // Neither the order of writing nor a file under .git may change the output.
    for (const char* name : {"b/1.txt", "a/2.txt", ".git/x", "a/1.txt"}) again.Write(name, name);

    const TemporaryFolder first;
    const TemporaryFolder second;
    Pack::Publish({content.Path()}, 7, key, first.Path());
    Pack::Publish({again.Path()}, 7, key, second.Path());
    EXPECT_EQ(first.Files(), second.Files());
    // Compared across the two names, so this also shows that a version's file is published under
    // its number as well.
    EXPECT_EQ(first.Read("Android/versions.json"), second.Read("Android/versions_v7.json"));
}

TEST_F(Packer, PackagedAssetsLoadWithNoServerAndReplaceEarlierOnes) {
    content.Write("ui/1.txt", "earlier");
    content.Write("ui-extra/1.txt", "not selected");
    // "ui" stands for that path and what lies below it, not for each name that begins with it,
    // such as ui-extra.
    const Pack::Content selection{.folder = content.Path(), .packaged = {"ui"}};
    Pack::WritePackage(selection, key.PublicKey(), package.Path());
    content.Write("ui/1.txt", "packaged");
    Pack::WritePackage(selection, key.PublicKey(), package.Path());

    // A single bundle is left, so the second packaging removed that of the first.
    EXPECT_THAT(package.Files(), Contains(EndsWith(".bundle")).Times(1));
    EXPECT_EQ(LoadText("ui/1.txt"), "packaged");
    EXPECT_FALSE(AssetBundles::Lists("ui-extra/1.txt"));
}

TEST_F(Packer, RefusesAPackageThatCouldNotWork) {
    content.Write("ui/Menu.prefab", R"({"icon": "art/icon.png"})");
    content.Write("art/icon.png");
    const auto packaging = [&](const std::string& selection) {
        // selection is copied, because this function runs after packaging has returned and its
        // parameter is gone.
        return [&, selection] {
            Pack::WritePackage({content.Path(), {selection}}, key.PublicKey(), package.Path());
        };
    };
    // The prefab's JSON names the icon, so packaging "ui" alone would leave that reference with
    // nothing to load.
    EXPECT_THAT(packaging("ui"), ThrowsWith("ui/Menu.prefab is packaged, but art/icon.png is not"));
    EXPECT_THAT(packaging("iu"), ThrowsWith("no asset at or below iu"));
}

TEST_F(Packer, APrivateKeyIsKeptPrivate) {
    using std::filesystem::perms;
    const auto file = data / "private.key";
    key.WritePrivate(file);
    EXPECT_EQ(status(file).permissions(), perms::owner_read | perms::owner_write);
    // Even a different key does not replace an existing file, and the next check reads the first
    // one back.
    EXPECT_THAT([&] { Pack::SigningKey::Generate().WritePrivate(file); }, ThrowsWith("exists"));
    EXPECT_EQ(Pack::SigningKey::Read(file).PublicKey(), key.PublicKey());
    EXPECT_THAT([&] { ReadKeyFile(file); }, ThrowsWith("not an ed25519-public key"));
}

TEST_F(Packer, AStandAloneBundleLoadsFromMemoryOnlyIfWhole) {
    content.Write("Core.dll", "metadata");
    // An empty file must load as an empty asset, unlike a missing one, which throws.
    content.Write("Empty.dll");
    Pack::WriteBundle(content.Path(), data / "alone");
    const Bytes bytes = ReadFile(data / "alone");

    const auto bundle = AssetBundle::FromMemory(bytes);
    EXPECT_EQ(bundle->Load<TextAsset>("Core.dll")->Text(), "metadata");
    EXPECT_EQ(bundle->Load<TextAsset>("Empty.dll")->Text(), "");
    EXPECT_THAT([&] { bundle->Load("Other.dll"); }, ThrowsWith("holds no Other.dll"));

    // Tries each shorter length, from no bytes up to all but the last; the whole bundle has loaded
    // above.
    for (auto end = bytes.begin(); end != bytes.end(); ++end) {
        EXPECT_THROW(AssetBundle::FromMemory({bytes.begin(), end}), FormatError);
    }
    // A name that climbs out of its folder is refused as a format error too.
    EXPECT_THROW(AssetBundle::FromMemory(ToBytes(BundleOf({{"../x", ""}}))), FormatError);
}

}  // namespace

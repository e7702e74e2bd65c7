#pragma once

#include <string>

#include "engine/assets/asset_bundles.h"
#include "engine/host/application.h"
#include "engine/scene/frame.h"
#include "support/engine_test.h"
#include "support/packed_assets.h"

namespace Testing {

// What the tests of the asset bundles share: a client that updates, restarts and loads.
class AssetsTest : public EngineTest {
protected:
    // As the next start of the application would find things.
    void Restart(const std::string& url) {
        Engine::Frame::Shutdown();
        Engine::Application::Start({package.Path(), data.Path()});
        Engine::AssetBundles::SetDownloadUrl(url);
        Await(Engine::AssetBundles::Initialize());
    }

    static Engine::UpdateCheck Check(const std::string& file = "versions.json") {
        return Await(Engine::AssetBundles::CheckForUpdate(Engine::AssetBundles::FileUrl(file)));
    }

    static std::shared_ptr<Engine::Download> StartDownload(
        const Engine::ManifestPtr& manifest,
        Engine::DownloadPriority priority = Engine::DownloadPriority::High) {
        return Await(Engine::AssetBundles::CheckSize(manifest)).StartDownload(priority);
    }

    // The error text; empty for success.
    static std::string Finish(const std::shared_ptr<Engine::Download>& download) {
        const bool succeeded = Await(download->Wait());
        EXPECT_EQ(succeeded, download->ErrorText().empty());
        return download->ErrorText();
    }

    // Every step of an update. The error text of the one that failed; empty for success.
    static std::string Update(const std::string& file = "versions.json") {
        const Engine::UpdateCheck check = Check(file);
        if (!check.Succeeded() || check.DownloadSize() < 0) return check.error;
        std::string error = Finish(check.DownloadManifests());
        if (error.empty()) error = Finish(StartDownload(check.ForegroundManifest()));
        return error.empty() ? Await(check.SaveVersion()).error : error;
    }

    // The asset's text, or else the error.
    static std::string TextOf(const Engine::AssetHandle& handle) {
        const auto asset = handle.As<Engine::TextAsset>();
        return asset ? std::string(asset->Text()) : handle.ErrorText();
    }

    static std::string LoadText(const std::string& path) {
        return TextOf(Await(Engine::AssetBundles::LoadAsync(path)));
    }

    // With no help from the server.
    static void ExpectWhole(const std::string& label, const AssetFiles& files) {
        EXPECT_EQ(Engine::AssetBundles::VersionLabel(), label);
        for (const auto& [path, text] : files) {
            EXPECT_TRUE(TextOf(Engine::AssetBundles::Load(path)) == text) << path;
        }
    }

    // The store holds the current version's files and no others.
    void ExpectTidy() const {
        constexpr int kVersionsFileAndManifests = 3;
        const auto bundles = Engine::AssetBundles::MainManifest()->Bundles();
        EXPECT_THAT(data.Files(), testing::SizeIs(kVersionsFileAndManifests + bundles.size()));
    }

    static std::string BundleName(const std::string& asset) {
        return Engine::AssetBundles::MainManifest()->assets.at(asset).bundle.name;
    }

    // Text in which a misplaced piece shows.
    static std::string Filler(std::size_t size, int seed) {
        std::string text;
        while (text.size() < size) text += fmt::format("{}:{} ", seed, text.size());
        return text;
    }
};

}  // namespace Testing

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>

#include "core/u_singleton.h"
#include "engine/assets/update_check.h"

namespace Framework {

// Brings the local assets up to the version that the channel names, and tells its listeners how
// that goes. What a listener throws is logged, and the update goes on. Main thread only.
class UpdateManager : public USingleton<UpdateManager> {
public:
    struct Progress {
        std::int64_t totalSize = 0;  // bytes, of the download under way
        std::int64_t downloadedSize = 0;
        std::int64_t speed = 0;  // bytes per second, over all downloads
    };

    using MessageListener = Engine::Delegate<const std::string&>;  // texts for the player
    using ProgressListener = Engine::Delegate<const Progress&>;
    using VersionListener = Engine::Delegate<>;  // the version label may have changed
    using Check = std::optional<Engine::UpdateCheck>;

    // A foreground update has started; it has succeeded.
    Engine::Event<> OnStart;
    Engine::Event<> OnFinish;

    // An empty listener is skipped.
    void Subscribe(const MessageListener& onMessage, const ProgressListener& onProgress,
                   const VersionListener& onVersion);
    void UnSubscribe(const MessageListener& onMessage, const ProgressListener& onProgress,
                     const VersionListener& onVersion);

    // The channel's own asset server, else the inner one if the entry component's UseInnerNet
    // allows it and it answers, else the configured one.
    static Engine::Task<std::string> GetDownloadUrl();

    // Fetches the channel's versions file. Nothing if that fails.
    Engine::Task<Check> CheckUpdate();

    // The same, and then the manifests that have changed: whether both succeeded, and the check.
    Engine::Task<std::pair<bool, Check>> LoadVersions(std::stop_token stop = {});

    // A foreground update, tried every second until it succeeds. Without a target, each try makes a
    // check of its own. A stop request ends it with Engine::Cancelled, and nothing more is
    // reported.
    Engine::Task<> TryUpdateByCheckUpdate(Check target, std::stop_token stop = {});
    Engine::Task<> TryUpdate() { return TryUpdateByCheckUpdate(std::nullopt); }

    // Downloads what a manifest lacks, unseen and at normal priority, until that succeeds. False if
    // it is cancelled, or if what is lacking cannot be found out.
    Engine::Task<bool> TryBackgroundUpdate(std::stop_token token, Engine::ManifestPtr manifest);

private:
    static Engine::Task<bool> TryUseInnerUrl();
    static Engine::Task<std::optional<Engine::SizeCheck>> GetDownloadSize(
        Engine::ManifestPtr manifest);

    Engine::Task<bool> Attempt(Check check, std::stop_token stop);
    Engine::Task<bool> Download(std::shared_ptr<Engine::Download> operation, bool updateProgress,
                                bool autoRetry, std::stop_token stop);

    void UpdateProgress(const Engine::Download& operation);
    void ShowMessage(const std::string& text, bool error = false);

    Progress progress;
    Engine::Event<const std::string&> messageListeners;
    Engine::Event<const Progress&> progressListeners;
    Engine::Event<> versionListeners;
};

}  // namespace Framework

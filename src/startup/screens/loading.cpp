/*
 * Plays an entry video and then a looping one on the loading screen, and shows the progress,
 * messages and version of the update. ReadyShowEntryAni comes first: it settles the channel and
 * loads its videos, and ShowEntryAni plays what was loaded. ShowAutoPatch and HideAutoPatch work
 * apart from that, by subscribing to the UpdateManager and leaving it again.
 */
#include "startup/screens/loading.h"

#include <algorithm>

#include "core/utils/utility.h"
#include "engine/assets/asset_bundles.h"
#include "engine/base/scheduler.h"
#include "engine/host/application.h"
#include "startup/context/runtime_info.h"
#include "startup/screens/video_loader.h"

namespace Framework {

using namespace Engine;

namespace {

constexpr int kDefaultKey = 0;

}  // namespace

const std::map<int, Loading::Videos> Loading::_urlsDict{
    {kDefaultKey, {"Video/EntryLoading/entry.mp4", "Video/EntryLoading/loop.mp4"}},
    {102, {"Video/EntryLoading/entry102.mp4", "Video/EntryLoading/loop102.mp4"}},
};

void Loading::Describe(Fields<Loading>& fields) {
    fields.Add("progress", &Loading::progress);
    fields.Add("message", &Loading::message);
    fields.Add("progressTip", &Loading::progressTip);
    fields.Add("version", &Loading::version);
    fields.Add("bottom", &Loading::bottom);
    fields.Add("rawImage", &Loading::rawImage);
}

void Loading::OnCreated() {
    _playVideo = Owner().AddComponent<Quenmar::PlayVideo>();
    _playVideo->isFreeAlphaZero = true;
    _playVideo->rawImage = rawImage;
    // Fully transparent at first, so that the image is not seen before there is a video to show.
    if (rawImage) rawImage->color = {1, 1, 1, 0};
}

Task<> Loading::ReadyShowEntryAni(int key) {
    _key = key;
    // Ends the wait of an earlier ShowEntryAni, whose clips are cleared below: if that one holds
    // 2, the count is now 3 and its loop stops at the next check.
    ++_shows;
    Owner().SetActive(false);
    _videoClips.clear();
    co_await WhenAll(LoadVideo(_urls().entry), LoadVideo(_urls().loop));
}

Task<> Loading::ShowEntryAni() {
    const auto show = ++_shows;
    Owner().SetActive(true);
    // Without an entry clip the screen is shown as it is, and the looping video is not started
    // either.
    if (!_playVideo || !_videoClips.contains(_urls().entry)) co_return;

    _isEntryPlaying = true;
    _playVideo->OnPlayOver = {this, &Loading::PlayLoop};
    Play(_urls().entry, false);

    while (_isEntryPlaying && show == _shows && _playVideo) {
        // A player that has stopped without calling OnPlayOver would keep the caller waiting for
        // good, so the change to the looping video is made from here.
        if (!_playVideo->IsRunning()) co_return PlayLoop();
        co_await NextFrame();
    }
}

// Channel 102 has its own pair, while 101 falls back on the default one. The entry for kDefaultKey
// must stay in the map, or at() throws.
const Loading::Videos& Loading::_urls() const {
    return _urlsDict.at(_urlsDict.contains(_key) ? _key : kDefaultKey);
}

// A video that gives no clip leaves no entry, which is how the playing methods know to skip it.
// The path is taken by value so that it lasts across the wait.
Task<> Loading::LoadVideo(std::string path) {
    if (auto clip = co_await Quenmar::LoadVideoClip(path)) _videoClips[path] = std::move(clip);
}

void Loading::Play(const std::string& path, bool isLoop) {
    const auto clip = _videoClips.find(path);
    if (clip == _videoClips.end()) return;
    _playVideo->isLoop = isLoop;
    _playVideo->Play(clip->second, 1);
}

// Reached from the player's callback or from the wait in ShowEntryAni. Clearing the flag ends that
// wait, and clearing the callback keeps the looping video from leading back here.
void Loading::PlayLoop() {
    _isEntryPlaying = false;
    if (!_playVideo) return;
    _playVideo->OnPlayOver = nullptr;
    if (Owner().ActiveInHierarchy()) Play(_urls().loop, true);
}

void Loading::ShowAutoPatch() {
    if (RuntimeInfo::ChannelVersion && RuntimeInfo::ChannelVersion->inReview) return;

    // Drops any earlier subscription, so that calling this twice does not have each report
    // delivered twice.
    StopListening();
    _updateManager = UpdateManager::Instance();
    _updateManager->Subscribe({this, &Loading::ShowTip}, {this, &Loading::ShowProgress},
                              {this, &Loading::UpdateVersionText});
    if (bottom) bottom->SetActive(true);
    UpdateVersionText();
}

void Loading::HideAutoPatch() {
    StopListening();
    if (bottom) bottom->SetActive(false);
}

void Loading::StopListening() {
    // The member is emptied first, so a second call does nothing. The manager is the one
    // subscribed to, even if Instance() would now give another.
    if (const Ref<UpdateManager> manager = std::exchange(_updateManager, nullptr)) {
        manager->UnSubscribe({this, &Loading::ShowTip}, {this, &Loading::ShowProgress},
                             {this, &Loading::UpdateVersionText});
    }
}

void Loading::ShowTip(const std::string& text) {
    if (message) message->SetText(text);
}

void Loading::ShowProgress(const UpdateManager::Progress& report) {
    if (progress) {
        // A total of 0 counts as 1, which keeps the division defined: 0 of 0 gives 0, and 5 of 20
        // gives 0.25.
        progress->SetValue(static_cast<float>(report.downloadedSize) /
                           static_cast<float>(std::max<std::int64_t>(report.totalSize, 1)));
    }
    if (progressTip) {
        // The opening parenthesis is part of the translated text.
        progressTip->SetText(RuntimeInfo::GetLanguageByLandId("common_code_112") +
                             Utility::CountSize(report.downloadedSize) + "/" +
                             Utility::CountSize(report.totalSize) + ")");
    }
}

void Loading::UpdateVersionText() {
    if (!version) return;
    const std::string& label = AssetBundles::VersionLabel();
    // Version 1.2 with the label 35 reads "v1.2(35)", and without a label "v1.2".
    version->SetText("v" + Application::Version() + (label.empty() ? "" : "(" + label + ")"));
}

}  // namespace Framework

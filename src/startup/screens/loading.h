#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"
#include "startup/screens/play_video.h"
#include "startup/update/update_manager.h"

namespace Framework {

// The loading screen: an entry video that gives way to an endless one, and the patch panel, which
// follows the resource update. Any of its elements may be missing.
class Loading : public Engine::Component {
public:
    Engine::Ref<Engine::Slider> progress;
    Engine::Ref<Engine::Text> message;
    Engine::Ref<Engine::Text> progressTip;
    Engine::Ref<Engine::Text> version;
    Engine::Ref<Engine::SceneObject> bottom;  // the patch panel
    Engine::Ref<Engine::RawImage> rawImage;

    static void Describe(Engine::Fields<Loading>& fields);

    // Hides the screen and loads the two videos of a channel.
    Engine::Task<> ReadyShowEntryAni(int key);

    // Shows the screen and plays the entry video. Completes, with the loop video playing, as soon
    // as the entry video is over: because it has ended, is missing, has failed or was hidden.
    Engine::Task<> ShowEntryAni();

    // In review mode the patch panel is never shown.
    void ShowAutoPatch();
    void HideAutoPatch();

    void ShowTip(const std::string& text);
    void ShowProgress(const UpdateManager::Progress& report);
    void UpdateVersionText();

private:
    struct Videos {
        std::string entry;
        std::string loop;
    };

    static const std::map<int, Videos> _urlsDict;

    void OnCreated() override;
    void OnEnabled() override { PlayLoop(); }

    const Videos& _urls() const;
    Engine::Task<> LoadVideo(std::string path);
    void Play(const std::string& path, bool isLoop);
    void PlayLoop();
    void StopListening();

    Engine::Ref<Quenmar::PlayVideo> _playVideo;
    std::map<std::string, std::shared_ptr<Engine::VideoClip>> _videoClips;
    int _key = 0;
    Engine::Ref<UpdateManager> _updateManager;  // while the panel listens to it
    bool _isEntryPlaying = false;
    std::uint64_t _shows = 0;  // by which a wait knows that a later one has taken over
};

}  // namespace Framework

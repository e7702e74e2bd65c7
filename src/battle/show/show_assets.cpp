/*
 * Gathers the asset paths that a skill's events name, loads them into three maps keyed by path,
 * and answers later requests by name from those maps. Loading and lookup build a path with the
 * same functions, and effect paths also depend on the actor id and attack type kept by the last
 * load. A request never loads anything, so a name that no event mentioned gives null.
 */
#include "battle/show/show_assets.h"

#include <vector>

#include "battle/add_once.h"
#include "battle/data/audio_event.h"
#include "battle/data/play_effect_event.h"
#include "battle/data/skill_data.h"
#include "battle/data/video_event.h"
#include "battle/playback/tools.h"
#include "engine/base/log.h"

namespace Quenmar::BattleSkill {

using namespace Engine;

// The actor id and attack type must be set before the loop, because EffectPath reads both.
void ShowAssets::Load(const SkillData& data, bool reversedPlay) {
    Clear();
    _actorId = data.actorId;
    _atkType = data.movementData ? data.movementData->atk_type : 0;

    std::vector<std::string> effects, sounds, videos;
    if (data.movementData) {
        for (const auto& event : data.movementData->events) {
            switch (static_cast<EventType>(event->type)) {
                case EventType::PlayEffect:
                    if (const auto* effect = dynamic_cast<const PlayEffectEvent*>(event.get());
                        effect && !effect->effectName.empty()) {
                        // The stored path uses the name as played, which depends on the direction
                        // of the show, so CreateEffect must be given that same played name to find
                        // it.
                        AddOnce(effects, EffectPath(effect->PlayedEffectName(reversedPlay)));
                    }
                    break;
                case EventType::Audio:
                    if (const auto* audio = dynamic_cast<const AudioEvent*>(event.get());
                        audio && !audio->audioName.empty()) {
                        AddOnce(sounds, Tools::GetAudioClipPath(audio->audioName));
                    }
                    break;
                case EventType::Video:
                    if (const auto* video = dynamic_cast<const VideoEvent*>(event.get());
                        video && !video->videoName.empty()) {
                        AddOnce(videos, Tools::GetVideoClipPath(video->videoName));
                    }
                    break;
                default: break;
            }
        }
    }
    for (const std::string& path : effects) _effectAssets[path] = Tools::LoadEditorAsset(path);
    for (const std::string& path : sounds) _audioAssets[path] = Tools::LoadEditorAsset(path);
    for (const std::string& path : videos) _videoAssets[path] = Tools::LoadEditorAsset(path);
}

// Drops only the maps' hold on the assets; a clip already handed out lives on while its receiver
// keeps the pointer.
void ShowAssets::Clear() {
    _effectAssets.clear();
    _audioAssets.clear();
    _videoAssets.clear();
}

std::string ShowAssets::EffectPath(const std::string& name) const {
    return Tools::GetHeroEffectPrefabPath(_actorId, name, _atkType);
}

template <class T>
std::shared_ptr<T> ShowAssets::Find(const AssetMap& assets, const std::string& path) {
    const auto found = assets.find(path);
    if (found == assets.end()) return nullptr;
    // A path that was never listed returns above; a failed load or another kind of asset ends here
    // as null, and neither is logged.
    auto asset = AssetCast<T>(found->second);
    if (asset) Log::Info("==={}===", path);
    return asset;
}

Ref<SceneObject> ShowAssets::CreateEffect(const std::string& name) const {
    const auto effect = Find<Template>(_effectAssets, EffectPath(name));
    return effect ? Instantiate(*effect) : nullptr;
}

// Hands out the loaded clip itself, so two events with the same sound share one object.
std::shared_ptr<AudioClip> ShowAssets::CreateAudioClip(const std::string& name) const {
    return Find<AudioClip>(_audioAssets, Tools::GetAudioClipPath(name));
}

std::shared_ptr<VideoClip> ShowAssets::CreateVideoClip(const std::string& name) const {
    return Find<VideoClip>(_videoAssets, Tools::GetVideoClipPath(name));
}

}  // namespace Quenmar::BattleSkill

// A game module that tells the log what is done to it. EDITION tells two builds apart, and the
// preference "quirk" makes it misbehave.

#include <string>

#include "engine/base/log.h"
#include "engine/host/modules/declaration.h"
#include "engine/host/preferences.h"
#include "engine/scene/transform.h"
#include "startup/entry/game_entry.h"

using namespace Engine;

// Not in an unnamed namespace: even statics that the linker can see must start afresh.
inline int entries = 0;

bool HasQuirk(const char* quirk) {
    return Preferences::Get("quirk") == quirk;
}

void Startup() {
    if (HasQuirk("throws")) throw Error("the game is broken");
    const Ref<GameEntry> entry = GameEntry::instance;
    Log::Info("entered edition {}, entry {}, from {}", EDITION, ++entries,
              entry ? entry->Owner().name : "nowhere");
    if (HasQuirk("restarts")) {
        Preferences::DeleteAll();
        entry->ReStart();
    }
}

class SoundManager {
public:
    void PlayEffect(const std::string& sound, bool loop) {
        Log::Info("sound {} {} {}", ++_played, sound, loop);
    }
    int Played() const { return _played; }

private:
    int _played = 0;
};

SoundManager& Sounds() {
    static SoundManager sounds;
    return sounds;
}

void Build(SceneObject& object) {
    object.name += " built";
}

std::string Echo(std::string_view text, int times) {
    if (times < 0) throw ArgumentError("negative times");
    return times == 0 ? "" : std::string(text) + Echo(text, times - 1);
}

Ref<Transform> PlaceOf(const Ref<Component>& component) {
    return component ? &component->GetTransform() : nullptr;
}

QUENMAR_GAME_MODULE(game) {
    if (HasQuirk("empty")) return;
    game.Type("GameAppContext")
        .StaticMethod("Startup", &Startup, HasQuirk("shy") ? Access::NonPublic : Access::Public);
    if (HasQuirk("repeats")) game.Type("Twice").StaticMethod("A", &Build).StaticMethod("A", &Echo);
    game.Type("Core.UI.Component").StaticMethod("Build", &Build, Access::NonPublic);
    game.Type("GameManager").StaticProperty("GSoundManager", &Sounds);
    game.Type<SoundManager>("SoundManager")
        .StaticMethod("Get", &Sounds)
        .Method("PlayEffect", &SoundManager::PlayEffect)
        .Method("Played", &SoundManager::Played, Access::NonPublic);
    game.Type("Tools").StaticMethod("Echo", &Echo).StaticMethod("PlaceOf", &PlaceOf);
}

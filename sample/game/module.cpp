// The sample game: all that the framework calls by name is in this file.

#include "assets.h"
#include "engine/base/log.h"
#include "engine/host/modules/declaration.h"
#include "engine/media/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game.h"
#include "startup/game_code/proxy.h"

namespace Sample {
namespace {

using namespace Engine;

// At the end of start-up, and again in a fresh copy of this module after each ReStart.
void Startup() {
    // A ReStart that the game did not ask for leaves the old code's objects running.
    DestroyImmediate(Scene::Find("SampleGame"));

    Instantiate(*LoadAsset<Template>("Prefabs/Game/Game.prefab"));
    Log::Info("sample game started");
}

// A template names its behaviour in a Proxy, and gets it here.
void Build(SceneObject& object) {
    const std::string& script = object.GetComponent<Framework::Proxy>()->script;
    if (script != "Game") throw ArgumentError("There is no script {}", script);
    object.AddComponent<Game>();
}

class SoundManager {
public:
    static SoundManager& Instance() {
        static SoundManager instance;
        return instance;
    }

    void PlayEffect(const std::string& name, bool /*loop*/) const {
        AudioSource::PlayClipAtPoint(LoadAsset<AudioClip>("Sounds/" + name + ".wav"), {});
    }
};

}  // namespace

QUENMAR_GAME_MODULE(game) {
    game.Type("GameAppContext").StaticMethod("Startup", &Startup);
    game.Type("Core.UI.Component").StaticMethod("Build", &Build);
    game.Type("GameManager").StaticProperty("GSoundManager", &SoundManager::Instance);
    game.Type<SoundManager>("SoundManager").Method("PlayEffect", &SoundManager::PlayEffect);
}

}  // namespace Sample

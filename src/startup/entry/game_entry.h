#pragma once

// Start-up: from the entry scene to the running game.
//
// The entry component runs one chain of awaited steps. Its first half runs once: the configuration,
// the language table, the channel version, the choice of an asset server. Its second half, Startup,
// runs again for each ReStart: the channel version, the versions file, the splash, the loading
// screen and its videos, the update, and the hand-over to the game module
// (docs/formats/modules.md).
//
// What may mend itself, a server or the network, is tried again without end. Any other failure is
// logged and ends the chain, and the screen stays as it is.
//
// There is never more than one chain. Each has a stop token, which the next one sets, and every
// wait in a chain goes through that token: a chain that has been replaced ends at its next step
// with Engine::Cancelled, which nobody reports, and touches nothing on the way.

#include <stop_token>
#include <string>

#include "core/u_singleton.h"
#include "engine/scene/rect_transform.h"
#include "startup/entry/game_hot_update_state.h"
#include "startup/screens/loading.h"
#include "startup/screens/message_box_dialog.h"
#include "startup/update/update_manager.h"

class GameEntry : public USingleton<GameEntry> {
public:
    bool UseInnerNet = false;  // whether the asset server on the inner network may be used
    bool UseGM = true;         // daily log files and the log console
    bool UseSdk = false;       // for the game code
    int FrameRate = 60;        // 1 to 120
    bool DeletePrefs = false;  // at every start

    // Where downloaded screens go. ReStart empties both, so the built-in ones belong elsewhere.
    Engine::Ref<Engine::RectTransform> loadingComponentSlot;
    Engine::Ref<Engine::RectTransform> SplashSlot;

    bool UseSafeArea = true;  // these two are for the game code
    bool UseDebug = false;

    // The current screens, for the game code to take over.
    Engine::Ref<Framework::Loading> LoadingComponent;
    Engine::Ref<Framework::utils::MessageBoxDialog> MessageBoxDialog;
    Engine::Ref<Engine::SceneObject> Splash;

    // The built-in screens. A splash or a loading screen among the assets takes their place.
    Engine::Ref<Engine::SceneObject> innerSplash;
    Engine::Ref<Framework::Loading> innerLoadingComponent;
    Engine::Ref<Framework::utils::MessageBoxDialog> innerMessageBoxDialog;
    Engine::Ref<Engine::SceneObject> reviewStaticBG;

    static void Describe(Engine::Fields<GameEntry>& fields);

    // Tears down the start-up screens and runs Startup again, which loads the game code anew. May
    // be called at any time, from anywhere on the main thread.
    void ReStart();

    // The second half of the chain, in place of any chain that is running. If the first half was
    // never seen through, that comes first.
    Engine::Task<> Startup();

    // The stages of the chain.
    void LoadDebugTool();
    Engine::Task<bool> LoadChannelVersion();  // asks until there is an answer, so always true
    Engine::Task<> ShowSplash();
    Engine::Task<> ShowLoading();
    Engine::Task<> LoadSymbolText();
    void LoadAssemblyAsDll(Engine::ByteView bytes);

    // An instance of a template among the assets; empty if there is no such template.
    Engine::Task<Engine::Ref<Engine::SceneObject>> LoadPrefab(
        std::string path, Engine::Ref<Engine::Transform> parent);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    std::stop_token BeginChain();
    Engine::Task<> StartupSoon(std::stop_token stop);
    Engine::Task<bool> Prepare(std::stop_token stop);
    Engine::Task<Engine::UpdateCheck> FindVersion(std::stop_token stop);
    Engine::Task<> ShowScreens(std::stop_token stop);
    void TearDownScreens();

    Engine::Ref<Framework::UpdateManager> updateManager;
    Engine::Ref<Engine::SceneObject> symbolTextInitor;

    std::stop_source _chain;
    bool _isPrepared = false;  // the first half is over
    bool _showsReview = false;
    Engine::Ref<Framework::utils::MessageBoxDialog> _awaitedBox;
};

// The game code of a later version, for an update to bring.

#include "engine/base/log.h"
#include "engine/host/modules/declaration.h"
#include "startup/entry/game_entry.h"

namespace {

void Startup() {
    GameEntry::Instance().LoadingComponent->Owner().SetActive(false);
    Engine::Log::Info("next game started");
}

}  // namespace

QUENMAR_GAME_MODULE(game) {
    game.Type("GameAppContext").StaticMethod("Startup", &Startup);
}

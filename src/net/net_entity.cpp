#include "net/net_entity.h"

#include "core/one_thread_synchronization_context.h"
#include "engine/scene/frame.h"

namespace NetMessage {

using Utils::OneThreadSynchronizationContext;

NetEntity& NetEntity::Instance() {
    // Never destroyed: its handlers belong to game code that may be gone when the process exits.
    static const auto& instance = *new auto([] {
        auto root = std::make_shared<NetEntity>();
        Engine::Frame::On(Engine::Frame::Stage::Shutdown).Add(root.get(), &NetEntity::Reset);
        return root;
    }());
    return *instance;
}

void NetEntity::OnBuild() {
    gameNetworkComponent = AddComponent<GameNetworkComponent>();
    AddComponent<OpcodeTypeComponent>();
    AddComponent<MessageDispatcherComponent>();
}

void NetEntity::Update() {
    OneThreadSynchronizationContext::Instance().Update();
    if (gameNetworkComponent) gameNetworkComponent->Update();
}

void NetEntity::Reset() {
    if (gameNetworkComponent) gameNetworkComponent->Dispose();
    OneThreadSynchronizationContext::Instance().Update();  // frees the channels that were waiting
    gameNetworkComponent.reset();
    componentDict.clear();
}

}  // namespace NetMessage

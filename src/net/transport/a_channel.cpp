/*
 * Ties a channel to its service and passes connection results and errors to the callbacks through
 * Guard.
 */
#include "net/transport/a_channel.h"

#include "net/utils/id_generater.h"

namespace NetMessage::Network {

AChannel::AChannel(AService& service, const IPEndPoint& remoteAddress)
    : Id(Utils::IdGenerater::GenerateId()),
      RemoteAddress(remoteAddress),
      service(std::static_pointer_cast<AService>(service.shared_from_this())) {}

void AChannel::Dispose() {
    if (IsDisposed()) return;
    // Remove drops the service's share of the channel, which might be the last one.
    const auto self = shared_from_this();
    Component::Dispose();
    readCallback.Clear();
    reader.reset();
    if (const auto owningService = Service()) owningService->Remove(Id);
}

void AChannel::OnConnect(bool succeeded) {
    Guard([&] { connectCallback(succeeded); });
}

void AChannel::OnError(std::int32_t error) {
    // Stored first, so that the callback already finds it in the channel.
    Error = error;
    Guard([&] { errorCallback(*this, error); });
}

}  // namespace NetMessage::Network

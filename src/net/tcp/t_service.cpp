/*
 * Keeps the channels by id and drives their traffic from Update, which lets each one receive
 * before it starts the sends that were marked. Marks and loops carry ids rather than pointers, and
 * look each id up again, so a channel removed in between is skipped.
 */
#include "net/tcp/t_service.h"

#include <algorithm>
#include <utility>

#include "net/network_helper.h"
#include "net/tcp/t_channel.h"
#include "net/utils/guard.h"

namespace NetMessage::Network::TCP {

TService::~TService() {
    Dispose();
}

std::shared_ptr<TChannel> TService::Find(std::int64_t id) const {
    const auto found = idChannels.find(id);
    return found == idChannels.end() ? nullptr : found->second;
}

std::shared_ptr<AChannel> TService::GetChannel(std::int64_t id) const {
    return Find(id);
}

std::shared_ptr<AChannel> TService::ConnectChannel(const IPEndPoint& endPoint) {
    if (IsDisposed()) throw Engine::Error("A disposed service cannot make a channel");
    const auto channel = std::make_shared<TChannel>(endPoint, *this);
    if (!idChannels.emplace(channel->Id, channel).second) {
        throw Engine::Error("The channel id {} is taken", channel->Id);
    }
    return channel;
}

std::shared_ptr<AChannel> TService::ConnectChannel(std::string_view address) {
    return ConnectChannel(NetworkHelper::ToIPEndPoint(address));
}

std::shared_ptr<AChannel> TService::ConnectChannel(std::string_view ip, int port) {
    return ConnectChannel(NetworkHelper::ToIPEndPoint(ip, port));
}

void TService::Remove(std::int64_t channelId) {
    // The entry leaves the map first, because the channel's Dispose calls Remove again, which then
    // finds nothing. The extracted node keeps the channel alive meanwhile.
    if (const auto entry = idChannels.extract(channelId)) entry.mapped()->Dispose();
}

void TService::MarkNeedStartSend(std::int64_t id) {
    if (std::ranges::count(needStartSendChannel, id) == 0) needStartSendChannel.push_back(id);
}

// Both loops call game code, which may add, mark and remove channels, so they run over copies.
void TService::Update() {
    const auto self = shared_from_this();
    Ids ids = std::move(spareIds);

    ids.clear();
    for (const auto& [id, channel] : idChannels) ids.push_back(id);
    for (const std::int64_t id : ids) {
        if (const auto channel = Find(id)) Guard([&] { channel->UpdateRecv(); });
    }

    // Copied only after the receive loop, so that replies sent by listeners go out in this same
    // update. What is marked during the send loop waits for the next.
    ids = needStartSendChannel;
    needStartSendChannel.clear();
    for (const std::int64_t id : ids) {
        const auto channel = Find(id);
        // A channel that is still sending needs no new start: when its socket is ready, StartSend
        // goes on until the buffer is empty.
        if (channel && !channel->IsSending()) Guard([&] { channel->StartSend(); });
    }

    spareIds = std::move(ids);
}

void TService::Dispose() {
    if (IsDisposed()) return;
    AService::Dispose();
    // The map is emptied before the loop, so the Remove that a channel's Dispose may make cannot
    // disturb the iteration.
    for (const auto& [id, channel] : std::exchange(idChannels, {})) channel->Dispose();
}

}  // namespace NetMessage::Network::TCP

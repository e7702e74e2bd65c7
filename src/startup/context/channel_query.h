#pragma once

// The channel-version query as it goes over the wire; see docs/formats/channel.md.

#include <cstdint>
#include <string>
#include <string_view>

#include "startup/context/channel_version.h"
#include "startup/context/server_config.h"

// The reply, and what its `cb` holds.
struct ChannelVersionEncryptResult {
    std::string cb;
};

struct ChannVersionResult {
    std::int32_t code = 0;  // neither this nor `msg` decides anything
    std::string msg;
    ChannelVersionStr data;
};

namespace ChannelQuery {

// A different one each time.
std::string Url(const ServerConfig& config, int appVersion);

// Throws an Engine::FormatError.
ChannelVersion DecodeReply(std::string_view reply);

}  // namespace ChannelQuery

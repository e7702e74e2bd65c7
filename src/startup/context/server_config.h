#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The packaged "cfg.txt"; see docs/formats/channel.md.
struct ServerConfig {
    // Throws an Engine::FormatError.
    static ServerConfig Parse(std::string_view text);

    std::string app_id;  // these two are for the game code
    std::string app_key;
    std::string platform_url;
    std::string asset_url;
    std::string inner_asset_url;
    std::int32_t sub_channel_id = 0;
};

#include "startup/context/server_config.h"

#include "core/global_config.h"
#include "startup/context/record_reader.h"

using Framework::ReadMember;

ServerConfig ServerConfig::Parse(std::string_view text) {
    const Engine::JsonDocument document(text, {Config::GlobalConfig::ServerCfgFile});
    const Engine::JsonReader json = document.Root();

    ServerConfig config;
    ReadMember(json, "app_id", config.app_id);
    ReadMember(json, "app_key", config.app_key);
    ReadMember(json, "platform_url", config.platform_url);
    ReadMember(json, "asset_url", config.asset_url);
    ReadMember(json, "inner_asset_url", config.inner_asset_url);
    ReadMember(json, "sub_channel_id", config.sub_channel_id);
    return config;
}

#include "startup/context/channel_query.h"

#include <random>

#include "engine/base/base64.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "startup/context/record_reader.h"

using namespace Engine;
using Framework::ReadMember;

namespace ChannelQuery {
namespace {

// Characters without meaning, which stand before the Base64 in both directions.
constexpr std::size_t kPrefixLength = 11;

// Not from the engine's random source, which the game may have seeded.
std::string RandomPrefix() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}", device(), device()).substr(0, kPrefixLength);
}

ChannelVersionEncryptResult ReadEnvelope(std::string_view text) {
    return {JsonDocument(text, {"The channel reply"}).Root().Member("cb").Text()};
}

std::string Unwrap(const ChannelVersionEncryptResult& envelope) {
    const std::u32string characters = DecodeUtf8(envelope.cb);
    if (characters.size() < kPrefixLength) throw FormatError("The channel reply is too short");
    return ValidUtf8(AsText(Base64::Decode(EncodeUtf8(characters.substr(kPrefixLength)))));
}

ChannelVersionStr ReadRecord(const JsonReader& json) {
    ChannelVersionStr record;
    ReadMember(json, "id", record.id);
    ReadMember(json, "c_id", record.c_id);
    ReadMember(json, "c_son_id", record.c_son_id);
    ReadMember(json, "package_version", record.package_version);
    ReadMember(json, "version", record.version);
    ReadMember(json, "is_past", record.is_past);
    ReadMember(json, "status", record.status);
    ReadMember(json, "updated_at", record.updated_at);
    ReadMember(json, "created_at", record.created_at);
    ReadMember(json, "asset_url", record.asset_url);
    ReadMember(json, "recharge_callback", record.recharge_callback);
    return record;
}

ChannVersionResult ReadResult(std::string_view text) {
    const JsonDocument document(text, {"The channel record"});
    ChannVersionResult result;
    ReadMember(document.Root(), "code", result.code);
    ReadMember(document.Root(), "msg", result.msg);
    result.data = ReadRecord(document.Root().Member("data"));
    return result;
}

}  // namespace

// The server expects the Base64 as it is, without escapes.
std::string Url(const ServerConfig& config, int appVersion) {
    const std::string parameters =
        fmt::format("c_son_id={0}&package_version={1}", config.sub_channel_id, appVersion);
    return JoinPath(config.platform_url, "Platform/getChannelVersion") + "?str=" + RandomPrefix() +
           Base64::Encode(AsBytes(parameters));
}

ChannelVersion DecodeReply(std::string_view reply) {
    return ChannelVersion(ReadResult(Unwrap(ReadEnvelope(reply))).data);
}

}  // namespace ChannelQuery

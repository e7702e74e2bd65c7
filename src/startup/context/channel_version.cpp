#include "startup/context/channel_version.h"

#include "engine/base/error.h"
#include "engine/base/text.h"

using namespace Engine;

namespace {

constexpr std::int64_t kLastTickOfYear9999 = 3'155'378'975'999'999'999;

template <class T>
T ToNumber(std::string_view member, const ChannelVersionStr::Text& text) {
    if (!text) return 0;
    if (const auto number = ParseNumber<T>(*text)) return *number;
    throw FormatError("The channel's {} is no whole number in range: \"{}\"", member, *text);
}

ChannelVersion::Ticks ToTicks(std::string_view member, const ChannelVersionStr::Text& text) {
    const auto ticks = ToNumber<std::int64_t>(member, text);
    if (ticks < 0 || ticks > kLastTickOfYear9999) {
        throw FormatError("The channel's {} is no date: {}", member, ticks);
    }
    return ChannelVersion::Ticks(ticks);
}

}  // namespace

ChannelVersion::ChannelVersion(const ChannelVersionStr& record)
    : CId(ToNumber<std::int32_t>("c_id", record.c_id)),
      CSonId(ToNumber<std::int32_t>("c_son_id", record.c_son_id)),
      version(ToNumber<std::int32_t>("version", record.version)),
      inReview(record.is_past != "1"),
      status(ToNumber<std::int32_t>("status", record.status)),
      updateTime(ToTicks("updated_at", record.updated_at)),
      createTime(ToTicks("created_at", record.created_at)),
      assetUrl(record.asset_url.value_or("")),
      rechargeCbUrl(record.recharge_callback.value_or("")) {}

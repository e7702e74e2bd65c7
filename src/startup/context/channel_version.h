#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// A channel's record as the platform server writes it: all texts, any of which may be missing.
struct ChannelVersionStr {
    using Text = std::optional<std::string>;

    Text id;
    Text c_id;
    Text c_son_id;
    Text package_version;
    Text version;
    Text is_past;
    Text status;
    Text updated_at;
    Text created_at;
    Text asset_url;
    Text recharge_callback;
};

// What the platform server says of this client's distribution channel.
struct ChannelVersion {
    // A date and time, in units of 100 ns since the start of the year 1.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    // A missing number is 0. Throws an Engine::FormatError for a text that is no number in range.
    explicit ChannelVersion(const ChannelVersionStr& record);

    std::int32_t CId;
    std::int32_t CSonId;
    std::int32_t version;  // of the assets; negative for the latest
    bool inReview;
    std::int32_t status;
    Ticks updateTime;
    Ticks createTime;
    std::string assetUrl;  // unless empty, replaces the configured asset server
    std::string rechargeCbUrl;
};

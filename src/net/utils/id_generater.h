#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Utils {

// A time-based id taken apart. From the top: 30 bits of seconds, 16 of counter, 18 of application.
struct IdStruct {
    std::uint32_t Time;
    std::uint16_t Value;
    std::int32_t AppId;

    IdStruct(std::int32_t appId, std::uint32_t time, std::uint16_t value);
    explicit IdStruct(std::int64_t id);

    std::int64_t ToLong() const;
    std::string ToString() const;
};

// An instance id taken apart. From the top: 46 bits of counter, 18 of application.
struct InstanceIdStruct {
    std::uint64_t Value;
    std::int32_t AppId;

    InstanceIdStruct(std::int32_t appId, std::uint64_t value);
    explicit InstanceIdStruct(std::int64_t id);

    std::int64_t ToLong() const;
    std::string ToString() const;
};

// Makes 64-bit ids. Main thread only.
class IdGenerater {
public:
    using Clock = std::chrono::system_clock;

    // Throws ArgumentError for one that does not fit in 18 bits.
    static void SetAppId(std::int32_t id);
    static std::int32_t GetAppId(std::int64_t id);

    // Unique for up to 65,536 a second, even if the clock steps back. May be negative.
    static std::int64_t GenerateId(Clock::time_point now = Clock::now());

    // Never 0.
    static std::int64_t GenerateInstanceId();

private:
    static constexpr Clock::time_point epoch{};

    static std::int32_t appId;
    static std::uint32_t value;
    static std::int64_t lastTime;
    static std::uint64_t instanceIdValue;
};

}  // namespace Utils

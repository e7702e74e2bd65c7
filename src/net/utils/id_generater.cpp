/*
 * Packs a counter and an application id, with or without a time, into one 64-bit number, and takes
 * such numbers apart. The application id fills the low 18 bits of both kinds, so one mask reads it
 * from either. The generators share static state without a lock, and an id carries the application
 * id that was set when it was made.
 */
#include "net/utils/id_generater.h"

#include <limits>

#include "core/logs/log.h"

namespace Utils {
namespace {

constexpr int kValueShift = 18;
constexpr int kTimeShift = 34;
constexpr std::int32_t kMaxAppId = (1 << kValueShift) - 1;
constexpr std::uint32_t kMaxValue = std::numeric_limits<std::uint16_t>::max();

// Shifts are done unsigned, since the seconds reach the sign bit.
std::uint64_t Bits(std::int64_t number) {
    return static_cast<std::uint64_t>(number);
}

}  // namespace

IdStruct::IdStruct(std::int32_t appId, std::uint32_t time, std::uint16_t value)
    : Time(time), Value(value), AppId(appId) {}

IdStruct::IdStruct(std::int64_t id)
    : IdStruct(IdGenerater::GetAppId(id), static_cast<std::uint32_t>(Bits(id) >> kTimeShift),
               static_cast<std::uint16_t>(Bits(id) >> kValueShift)) {}

// AppId 5, Value 3 and Time 2 give 5 + 3 * 2^18 + 2 * 2^34 = 34360524805. AppId is not masked
// here, so one outside 0 to 262143 would spill into the fields above it.
std::int64_t IdStruct::ToLong() const {
    return static_cast<std::int64_t>(Bits(AppId) | Bits(Value) << kValueShift |
                                     Bits(Time) << kTimeShift);
}

std::string IdStruct::ToString() const {
    return fmt::format("appID: {0}, time: {1}, value: {2}", AppId, Time, Value);
}

InstanceIdStruct::InstanceIdStruct(std::int32_t appId, std::uint64_t value)
    : Value(value), AppId(appId) {}

InstanceIdStruct::InstanceIdStruct(std::int64_t id)
    : InstanceIdStruct(IdGenerater::GetAppId(id), Bits(id) >> kValueShift) {}

std::int64_t InstanceIdStruct::ToLong() const {
    return static_cast<std::int64_t>(Bits(AppId) | Value << kValueShift);
}

std::string InstanceIdStruct::ToString() const {
    return fmt::format("appId: {0}, value: {1}", AppId, Value);
}

std::int32_t IdGenerater::appId = 0;
std::uint32_t IdGenerater::value = 0;
std::int64_t IdGenerater::lastTime = 0;
std::uint64_t IdGenerater::instanceIdValue = 0;

void IdGenerater::SetAppId(std::int32_t id) {
    if (id < 0 || id > kMaxAppId) {
        throw Engine::ArgumentError("The application id {} is not between 0 and {}", id, kMaxAppId);
    }
    appId = id;
}

std::int32_t IdGenerater::GetAppId(std::int64_t id) {
    return static_cast<std::int32_t>(id & kMaxAppId);
}

std::int64_t IdGenerater::GenerateId(Clock::time_point now) {
    const std::int64_t seconds =
        std::chrono::duration_cast<std::chrono::seconds>(now - epoch).count();
    // While the clock is behind lastTime, ids keep the later second and go on counting. With
    // lastTime 100, the clock at 40 and value 65534, the next id gets second 101 and counter 1.
    if (seconds > lastTime) {
        lastTime = seconds;
        value = 0;
    } else if (seconds < lastTime && value + 1 >= kMaxValue) {
        // A clock that stepped back may stay behind for hours, longer than one counter lasts.
        ++lastTime;
        value = 0;
    }

    // This only logs. Counting starts at 1, so the 65,536th id of a second wraps to counter 0,
    // which is still unused.
    if (++value >= kMaxValue) Framework::Log::System().E("id is not enough! value: {0}", value);
    if (seconds > std::numeric_limits<std::int32_t>::max()) {
        Framework::Log::System().E("time > int.MaxValue value: {0}", seconds);
    }
    return IdStruct(appId, static_cast<std::uint32_t>(lastTime), static_cast<std::uint16_t>(value))
        .ToLong();
}

std::int64_t IdGenerater::GenerateInstanceId() {
    // Counting up first makes the id differ from 0 even for application 0.
    return InstanceIdStruct(appId, ++instanceIdValue).ToLong();
}

}  // namespace Utils

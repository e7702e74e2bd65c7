#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <fmt/format.h>

namespace NetMessage {

// An IPv4 address and a port. NetworkHelper::ToIPEndPoint reads one from text.
struct IPEndPoint {
    std::array<std::uint8_t, 4> Address{};
    std::uint16_t Port = 0;

    std::string ToString() const { return fmt::format("{}:{}", fmt::join(Address, "."), Port); }

    bool operator==(const IPEndPoint&) const = default;
};

}  // namespace NetMessage

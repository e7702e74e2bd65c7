/*
 * Turns address text into an endpoint in two steps, splitting off the port and then checking host
 * and port, and owns the component pool, which is made on first use.
 */
#include "net/network_helper.h"

#include <utility>

#include <arpa/inet.h>

#include "engine/base/text.h"

namespace NetMessage {

using namespace Engine;

ObjectPool& NetworkHelper::ObjectPool() {
    // Never destroyed: it may hold components whose code is gone by the time the process exits.
    static const auto& objectPool = *new auto([] {
        auto pool = std::make_shared<NetMessage::ObjectPool>();
        pool->Name = "Network";
        return pool;
    }());
    return *objectPool;
}

IPEndPoint NetworkHelper::ToIPEndPoint(std::string_view host, int port) {
    IPEndPoint endPoint;
    // inet_pton stops at a null character, so without this test a host with text after one would
    // be accepted.
    if (host.find('\0') != host.npos ||
        inet_pton(AF_INET, std::string(host).c_str(), endPoint.Address.data()) != 1) {
        throw ArgumentError("\"{}\" is not a numeric IPv4 address", host);
    }
    // Compares before narrowing: -1 and 65536 are refused instead of becoming 65535 and 0.
    if (!std::in_range<std::uint16_t>(port)) {
        throw ArgumentError("The port {} is not between 0 and 65535", port);
    }
    endPoint.Port = static_cast<std::uint16_t>(port);
    return endPoint;
}

IPEndPoint NetworkHelper::ToIPEndPoint(std::string_view address) {
    const std::size_t colon = address.rfind(':');
    const auto port =
        colon == address.npos ? std::nullopt : ParseNumber<std::int32_t>(address.substr(colon + 1));
    if (!port) throw ArgumentError("\"{}\" does not end with a colon and a port", address);
    return ToIPEndPoint(address.substr(0, colon), *port);
}

}  // namespace NetMessage

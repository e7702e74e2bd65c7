#pragma once

#include <string_view>

#include "net/entity/object_pool.h"
#include "net/transport/ip_end_point.h"

namespace NetMessage::NetworkHelper {

// The layer's one component pool, named "Network".
NetMessage::ObjectPool& ObjectPool();

// The host is a numeric IPv4 address: names are not looked up. Anything else, or a port outside
// 0 to 65,535, throws ArgumentError.
IPEndPoint ToIPEndPoint(std::string_view host, int port);

// "127.0.0.1:7000"
IPEndPoint ToIPEndPoint(std::string_view address);

}  // namespace NetMessage::NetworkHelper

#include "support/http_server.h"

#include <stdexcept>

// The server's library is not instrumented, so the thread sanitizer cannot see how it guards its
// own statics.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}

namespace Testing {

void HttpServer::Start() {
    _port = routes.bind_to_any_port("127.0.0.1");
    if (_port < 0) throw std::runtime_error("Cannot listen on loopback");
    _thread = std::thread([this] { routes.listen_after_bind(); });
    while (!routes.is_running()) std::this_thread::yield();  // until then, stop() would be lost
}

void HttpServer::Stop() {
    if (!_thread.joinable()) return;
    routes.stop();
    _thread.join();
}

std::string HttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

}  // namespace Testing

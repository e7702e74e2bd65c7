#include "support/asset_host.h"

#include <utility>

namespace Testing {

AssetHost::AssetHost() {
    _server.routes.set_tcp_nodelay(true);
    _server.routes.Get("/(Android/([\\w.]+))",
                       [this](const auto& request, auto& response) { Answer(request, response); });
    _server.Start();
}

void AssetHost::Intercept(std::string suffix, Interceptor interceptor) {
    const std::lock_guard lock(_mutex);
    _interceptedSuffix = std::move(suffix);
    _interceptor = std::move(interceptor);
}

std::vector<AssetHost::Request> AssetHost::TakeRequests(std::string_view suffix) {
    const std::lock_guard lock(_mutex);
    std::erase_if(_requests, [&](const Request& asked) { return !asked.name.ends_with(suffix); });
    return std::exchange(_requests, {});
}

void AssetHost::Answer(const httplib::Request& request, httplib::Response& response) {
    Interceptor interceptor;
    {
        const std::lock_guard lock(_mutex);
        _requests.push_back({request.matches[2], request.get_header_value("Range")});
        if (request.path.ends_with(_interceptedSuffix)) interceptor = _interceptor;
    }
    const std::string path = request.matches[1];
    if (!std::filesystem::is_regular_file(root / path)) {
        response.status = 404;
    } else if (interceptor) {
        interceptor(request, response, root.Read(path));
    } else {
        response.set_content(root.Read(path), "application/octet-stream");
    }
}

}  // namespace Testing

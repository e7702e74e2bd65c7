#include "core/tools/web_tools.h"

#include <ctime>

#include <fmt/chrono.h>

#include "engine/base/log.h"

namespace Quenmar::Tools {

bool WebRequestError(const Engine::WebRequest* request) {
    constexpr int kNotFound = 404;
    if (!request) return false;
    if (request->responseCode == kNotFound) {
        Engine::Log::Warning("地址不存在");
        return true;
    }
    if (request->isNetworkError) Engine::Log::Warning("网络错误，请检查网络连接");
    return request->isNetworkError;
}

std::string GetHttpQuestUrl(std::string_view baseUrl) {
    // A "T" between date and time, since an address cannot hold a blank.
    return fmt::format("{0}?{1:%Y-%m-%dT%H:%M:%S}", baseUrl, fmt::localtime(std::time(nullptr)));
}

}  // namespace Quenmar::Tools

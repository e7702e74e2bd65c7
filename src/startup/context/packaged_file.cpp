#include "startup/context/packaged_file.h"

#include "core/logs/log.h"
#include "startup/context/runtime_info.h"

namespace Framework {

using Engine::WebRequest;

Engine::Task<bool> UsePackagedFile(std::string name, std::function<void(WebRequest)> use) {
    const std::string path = Engine::JoinPath(RuntimeInfo::AppResPath(), name);
    WebRequest request = co_await WebRequest::GetPackaged(path);
    if (request.Failed()) {
        Log::Startup().E("url: " + path + ", " + request.error);
        co_return false;
    }
    try {
        use(std::move(request));
        co_return true;
    } catch (...) {
        Log::Startup().Exception(std::current_exception());
        co_return false;
    }
}

}  // namespace Framework

#include "engine/host/curl_handle.h"

#include "engine/base/error.h"

namespace Engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;
constexpr long kDeadSeconds = 60;

template <class Handle>
Handle* Open(Handle* (*open)()) {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    Handle* handle = initialised == CURLE_OK ? open() : nullptr;
    if (!handle) throw Error("The HTTP library could not be started");
    return handle;
}

}  // namespace

CurlHandle MakeCurlHandle(const std::string& url) {
    CurlHandle handle(Open(curl_easy_init), &curl_easy_cleanup);
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kDeadSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kDeadSeconds);
    return handle;
}

CurlMultiHandle MakeCurlMultiHandle() {
    return {Open(curl_multi_init), &curl_multi_cleanup};
}

}  // namespace Engine

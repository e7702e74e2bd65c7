#pragma once

// The engine's one way of setting up libcurl. For .cpp files only.

#include <memory>
#include <string>

#include <curl/curl.h>

namespace Engine {

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using CurlMultiHandle = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

// A request that speaks only HTTP and HTTPS, also through redirects, checks certificates and gives
// up on a dead connection.
CurlHandle MakeCurlHandle(const std::string& url);

CurlMultiHandle MakeCurlMultiHandle();

}  // namespace Engine

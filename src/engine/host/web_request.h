#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/base/task.h"

namespace Engine {

// A finished request whose body is held in memory. It runs off the main thread, and its task
// reports failure through these fields, never by throwing.
struct WebRequest {
    // Over HTTP or HTTPS only, so an address that a server gave can name no local file. A timeout
    // of zero means none.
    static Task<WebRequest> Get(std::string url, std::chrono::milliseconds timeout = {});

    // A file below Application::StreamingAssetsPath, by its full path or as a "file://" address.
    static Task<WebRequest> GetPackaged(std::string url);

    std::string url;
    int responseCode = 0;
    bool isNetworkError = false;  // there was no whole answer
    bool isHttpError = false;     // the answer was 400 or above
    std::string error;
    Bytes data;

    bool Failed() const { return isNetworkError || isHttpError; }

    // The body, less a byte-order mark.
    std::string_view Text() const;
};

}  // namespace Engine

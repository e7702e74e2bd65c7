/*
 * Gets a body over HTTP or from a packaged file and reports both in the same way. Get and
 * GetPackaged start Fetch or ReadPackaged in the background, and these fill one WebRequest through
 * SetStatus and SetNetworkError, so a caller need not know which source answered.
 */
#include "engine/host/web_request.h"

#include "engine/base/files.h"
#include "engine/base/scheduler.h"
#include "engine/host/application.h"
#include "engine/host/http_transfer.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int kOk = 200;
constexpr int kFirstErrorStatus = 400;
constexpr int kNotFound = 404;

// An endless answer must not use up the device's memory.
constexpr std::size_t kMaxBodySize = std::size_t{64} << 20;

std::string_view WithoutPrefix(std::string_view text, std::string_view prefix) {
    return text.substr(text.starts_with(prefix) ? prefix.size() : 0);
}

void SetStatus(WebRequest& request, int status) {
    request.responseCode = status;
    request.isHttpError = status >= kFirstErrorStatus;
    if (request.isHttpError) request.error = fmt::format("HTTP status {}", status);
}

void SetNetworkError(WebRequest& request, std::string error) {
    request.isNetworkError = true;
    request.error = std::move(error);
}

WebRequest Fetch(const std::string& url, std::chrono::milliseconds timeout,
                 const std::stop_token& stop) {
    WebRequest request{.url = url};
    HttpTransfer transfer{.url = url, .timeout = timeout};
    transfer.onBody = [&](const HttpTransfer::Reply&, ByteView block) {
        // Tested before the block is added, so data never outgrows the limit: with 60 MiB held, a
        // block of 5 MiB is refused.
        if (request.data.size() + block.size() > kMaxBodySize)
            throw Error("The answer is too large");
        request.data.insert(request.data.end(), block.begin(), block.end());
        return true;
    };
    const HttpTransfer::Reply reply = transfer.Perform(stop);
    SetStatus(request, reply.status);
    // Comes second so that its text replaces that of SetStatus; an answer of 500 that breaks off
    // can set both flags.
    if (!reply.error.empty()) SetNetworkError(request, reply.error);
    return request;
}

WebRequest ReadPackaged(const std::string& url) {
    WebRequest request{.url = url};
    // Folds "a/../b" into "b" so that the check below compares plain paths.
    const fs::path path = fs::path(WithoutPrefix(url, "file://")).lexically_normal();
    try {
        if (!IsContainedPath(
                path.lexically_relative(Application::StreamingAssetsPath()).string())) {
            throw Error("The file lies outside the package");
        }
        const bool exists = fs::exists(path);
        // A missing file becomes a 404, while one whose read throws ends in the catch with
        // responseCode still 0.
        if (exists) request.data = ReadFile(path);
        SetStatus(request, exists ? kOk : kNotFound);
    } catch (const std::exception& failure) {
        SetNetworkError(request, failure.what());
    }
    return request;
}

}  // namespace

Task<WebRequest> WebRequest::Get(std::string url, std::chrono::milliseconds timeout) {
    // The task outlives this call, so it takes the url and the timeout by value.
    return RunInBackground([url = std::move(url), timeout](const std::stop_token& stop) {
        return Fetch(url, timeout, stop);
    });
}

Task<WebRequest> WebRequest::GetPackaged(std::string url) {
    return RunInBackground(
        [url = std::move(url)](const std::stop_token&) { return ReadPackaged(url); });
}

std::string_view WebRequest::Text() const {
    // The view points into data and is valid only while that is unchanged.
    return WithoutPrefix(AsText(data), "\xEF\xBB\xBF");
}

}  // namespace Engine

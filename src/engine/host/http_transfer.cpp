#include "engine/host/http_transfer.h"

#include "engine/base/error.h"
#include "engine/host/curl_handle.h"

namespace Engine {
namespace {

struct Progress {
    const HttpTransfer& transfer;
    CURL* curl;
    HttpTransfer::Reply reply;

    void ReadHeaders() {
        long status = 0;
        curl_off_t length = -1;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        reply.status = static_cast<int>(status);
        reply.contentLength = length;
    }
};

std::size_t TakeBody(char* data, std::size_t, std::size_t size, void* argument) {
    auto& progress = *static_cast<Progress*>(argument);
    progress.ReadHeaders();
    try {
        const auto& onBody = progress.transfer.onBody;
        if (!onBody || onBody(progress.reply, AsBytes({data, size}))) return size;
    } catch (...) {
        progress.reply.error = MessageOf(std::current_exception());
    }
    return CURL_WRITEFUNC_ERROR;
}

// The easy interface cannot be woken from another thread, so the one transfer runs in a multi.
CURLcode Drive(CURLM* multi, CURL* curl, const std::stop_token& stop) {
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi); });
    curl_multi_add_handle(multi, curl);

    constexpr int kPollMilliseconds = 1000;
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(multi, &running) == CURLM_OK && running) {
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }

    int queued = 0;
    const CURLMsg* done = curl_multi_info_read(multi, &queued);
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi, curl);
    return result;
}

}  // namespace

HttpTransfer::Reply HttpTransfer::Perform(const std::stop_token& stop) const {
    char detail[CURL_ERROR_SIZE] = "";
    const CurlHandle handle = MakeCurlHandle(url);
    CURL* curl = handle.get();
    Progress progress{*this, curl, {}};

    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(curl, CURLOPT_NOBODY, long{headOnly});
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, TakeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &progress);
    if (rangeStart > 0)
        curl_easy_setopt(curl, CURLOPT_RANGE, fmt::format("{}-", rangeStart).c_str());

    if (stallTimeout.count() > 0) {
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stallTimeout.count()));
    }

    HttpConnections own;
    std::shared_ptr<void>& multi = (connections ? *connections : own)._multi;
    if (!multi) multi = MakeCurlMultiHandle();

    const CURLcode result = Drive(multi.get(), curl, stop);
    progress.ReadHeaders();
    if (result != CURLE_OK && progress.reply.error.empty()) {
        progress.reply.error = *detail ? detail : curl_easy_strerror(result);
    }
    return progress.reply;
}

}  // namespace Engine

#include "startup/update/http_down_load.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stop_token>

#include <fcntl.h>
#include <unistd.h>

#include "core/logs/log.h"
#include "engine/base/file_descriptor.h"
#include "engine/host/http_transfer.h"

using namespace Engine;

namespace {

constexpr int kWholeFile = 200;
constexpr int kPartOfFile = 206;
constexpr int kFirstErrorStatus = 400;

// A float reaches 1 well before the last byte of a large file.
float FractionUnderway(std::int64_t bytes, std::int64_t total) {
    return std::min(static_cast<float>(bytes) / static_cast<float>(total),
                    std::nextafter(1.0f, 0.0f));
}

// A whole body too short to be the file is some other page, such as a network's sign-in form.
bool IsTheFile(const HttpTransfer::Reply& reply, std::int64_t totalLength) {
    if (reply.status == kPartOfFile) return true;
    return reply.status == kWholeFile &&
           (reply.contentLength < 0 || reply.contentLength >= totalLength);
}

// The downloader that this thread downloads for, if any, whose destructor must then not wait.
thread_local const void* tDownloader = nullptr;

}  // namespace

// What a download's thread shares with the object, which its callback may destroy.
struct HttpDownLoad::Shared {
    std::mutex mutex;               // guards the owner's `isStop` too
    HttpDownLoad* owner = nullptr;  // null once it is being destroyed
};

struct HttpDownLoad::Job {
    std::string url;
    std::filesystem::path savePath;
    std::int64_t totalLength;
    std::stop_token stop;
    std::shared_ptr<Shared> shared;
};

HttpDownLoad::HttpDownLoad() : _shared(std::make_shared<Shared>()) {
    _shared->owner = this;
}

HttpDownLoad::~HttpDownLoad() {
    std::jthread latest;
    {
        const std::lock_guard lock(_shared->mutex);
        _shared->owner = nullptr;
        isStop.request_stop();  // every other download was stopped when it was replaced
        latest = std::move(thread);
    }
    if (!latest.joinable()) return;
    // On one of its threads, every newer thread waits for this one, and so cannot be joined here.
    if (tDownloader == _shared.get()) {
        latest.detach();
    } else {
        latest.join();
    }
}

void HttpDownLoad::DownLoad(std::string url, std::filesystem::path savePath,
                            std::int64_t totalLength, Delegate<> onSuccess, Delegate<> onFailure) {
    Framework::Log::AutoPatch().I("DownLoad url:{0} savePath:{1}", url, savePath.string());

    const std::lock_guard lock(_shared->mutex);
    if (!_shared->owner) return;  // a failure callback that tries again while it is destroyed
    std::exchange(isStop, {}).request_stop();
    progress = 0;
    isDone = false;

    // The new thread waits for the one before, since the caller may be that very thread.
    Job job{std::move(url), std::move(savePath), totalLength, isStop.get_token(), _shared};
    thread = std::jthread([job = std::move(job), onSuccess = std::move(onSuccess),
                           onFailure = std::move(onFailure), before = std::move(thread)]() mutable {
        tDownloader = job.shared.get();
        if (before.joinable()) before.join();
        bool succeeded = false;
        try {
            succeeded = Transfer(job);
        } catch (...) {
            Framework::Log::AutoPatch().W(MessageOf(std::current_exception()));
        }
        if (succeeded) Report(job, 1, true);
        Log::Guard(succeeded ? onSuccess : onFailure);
    });
}

void HttpDownLoad::Close() {
    const std::lock_guard lock(_shared->mutex);
    isStop.request_stop();
}

std::int64_t HttpDownLoad::GetLength(const std::string& url) {
    const HttpTransfer::Reply reply = HttpTransfer{.url = url, .headOnly = true}.Perform();
    if (!reply.error.empty()) throw Error("{}: {}", url, reply.error);
    if (reply.status >= kFirstErrorStatus) throw Error("{}: HTTP status {}", url, reply.status);
    return reply.contentLength;
}

bool HttpDownLoad::Transfer(const Job& job) {
    if (job.savePath.has_parent_path()) create_directories(job.savePath.parent_path());
    const FileDescriptor file(job.savePath, O_WRONLY | O_CREAT | O_APPEND);
    auto offset = static_cast<std::int64_t>(file_size(job.savePath));
    if (offset >= job.totalLength) return true;

    const auto empty = [&] {
        if (ftruncate(file.Get(), 0) != 0) file.Fail("empty");
        offset = 0;
        Report(job, 0, false);
    };

    bool isRewritten = false;  // from its start
    HttpTransfer transfer{.url = job.url, .rangeStart = offset};
    transfer.onBody = [&](const HttpTransfer::Reply& reply, ByteView block) {
        if (job.stop.stop_requested() || !IsTheFile(reply, job.totalLength)) return false;
        if (reply.status == kWholeFile && !std::exchange(isRewritten, true)) empty();
        file.Write(block);
        offset += std::ssize(block);
        Report(job, FractionUnderway(offset, job.totalLength), false);
        return true;
    };
    const HttpTransfer::Reply reply = transfer.Perform(job.stop);

    // Without a stated length, another page shows itself only by ending early. A later download
    // must not go on from it.
    if (isRewritten && reply.error.empty() && offset < job.totalLength) empty();

    if (offset < job.totalLength) return false;
    file.Sync();
    return true;
}

// A download that another has replaced no longer speaks for the object, nor one that outlives it.
void HttpDownLoad::Report(const Job& job, float fraction, bool done) {
    Shared& shared = *job.shared;
    const std::lock_guard lock(shared.mutex);
    if (!shared.owner || job.stop != shared.owner->isStop.get_token()) return;
    shared.owner->progress = fraction;
    shared.owner->isDone = done;
}

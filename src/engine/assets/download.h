#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/assets/pin.h"
#include "engine/base/event.h"
#include "engine/base/task.h"

namespace Engine {

class DownloadQueue;
struct DownloadBatch;

enum class DownloadPriority { Normal, High };

// Files on their way into the store. It runs from the moment that an UpdateCheck or a SizeCheck
// gives it out, whether or not anyone holds it. Main thread only.
class Download : public std::enable_shared_from_this<Download> {
public:
    static constexpr std::string_view kCancelled = "User Cancel.";

    // `conclude` runs once the files are stored, and fails the download by throwing.
    static std::shared_ptr<Download> Start(std::shared_ptr<DownloadQueue> queue,
                                           const std::vector<PinnedFile>& files,
                                           DownloadPriority priority,
                                           std::function<Task<>()> conclude);

    // At most once a frame, from the frame after the start on, and always as it ends uncancelled.
    Event<const Download&> onProgress;

    std::int64_t TotalSize() const { return _totalSize; }
    std::int64_t DownloadedBytes() const { return _downloadedBytes; }

    // Whether the present try succeeds.
    Task<bool> Wait() const { return *_try; }

    // Why the last try failed; empty otherwise.
    const std::string& ErrorText() const { return _error; }

    // Starts another try at what a failed one left. Does nothing in any other state.
    void Retry();

    // Ends it with the error text kCancelled, unless it has succeeded. That is final, also between
    // tries. What has arrived is kept for a later download.
    void Cancel();
    bool IsCancelled() const { return _error == kCancelled; }

    // Cancels once a stop is requested, which any thread may do.
    void CancelOn(std::stop_token stop) { _stop = std::move(stop); }

private:
    Download() = default;

    Task<bool> Try();
    Task<> FollowTransfers();

    std::shared_ptr<DownloadQueue> _queue;
    std::shared_ptr<DownloadBatch> _batch;
    std::function<Task<>()> _conclude;
    std::stop_token _stop;
    std::optional<Task<bool>> _try;
    std::int64_t _totalSize = 0;
    std::int64_t _downloadedBytes = 0;
    std::string _error;
};

}  // namespace Engine

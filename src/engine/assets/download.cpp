/*
 * Drives one batch of files through the queue to a result that can be cancelled or retried. Try
 * follows the transfers frame by frame, then runs the caller's concluding step. _error links the
 * methods: it is empty during a try and after success, and a later failure does not overwrite a
 * cancellation.
 */
#include "engine/assets/download.h"

#include "engine/assets/download_queue.h"
#include "engine/base/log.h"
#include "engine/base/scheduler.h"

namespace Engine {

std::shared_ptr<Download> Download::Start(std::shared_ptr<DownloadQueue> queue,
                                          const std::vector<PinnedFile>& files,
                                          DownloadPriority priority,
                                          std::function<Task<>()> conclude) {
    std::shared_ptr<Download> download(new Download);
    download->_queue = std::move(queue);
    download->_conclude = std::move(conclude);
    download->_batch = std::make_shared<DownloadBatch>();
    download->_batch->priority = priority;
    download->_batch->waiting.assign(files.begin(), files.end());
    download->_totalSize = Engine::TotalSize(files);
    download->_try = download->Try();
    return download;
}

void Download::Retry() {
    // A stop request becomes a cancellation first, so that the next line refuses the retry.
    if (_stop.stop_requested()) Cancel();
    if (_error.empty() || IsCancelled()) return;
    _error.clear();
    _try = Try();
}

void Download::Cancel() {
    // Only success is final: a failed try can still be cancelled, which bars Retry.
    if (_try->IsDone() && _try->Result()) return;
    _error = kCancelled;
    _queue->Cancel(_batch);
}

Task<bool> Download::Try() {
    try {
        co_await FollowTransfers();
        if (!IsCancelled()) co_await _conclude();
    } catch (const std::exception& failure) {
        if (!IsCancelled()) {
            Log::Warning("A download failed: {}", failure.what());
            _error = failure.what();
        }
    }
    const bool succeeded = _error.empty();
    co_return succeeded;
}

Task<> Download::FollowTransfers() {
    _queue->Submit(_batch);
    for (bool isOver = false; !isOver;) {
        co_await NextFrame();
        if (_stop.stop_requested()) Cancel();
        if (IsCancelled()) co_return;

        // Read before the byte count, so that the pass that ends the loop sees the final count,
        // and reports it even if it has not changed.
        isOver = !_batch->isQueued;
        _queue->SampleBandwidth();
        const std::int64_t before = std::exchange(_downloadedBytes, _batch->storedBytes.load());
        if (isOver || _downloadedBytes != before) Log::Guard([&] { onProgress(*this); });
    }
    if (!_batch->error.empty()) throw Error(_batch->error);
}

}  // namespace Engine

#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "engine/assets/asset_server.h"
#include "engine/assets/bandwidth_meter.h"
#include "engine/assets/download.h"

namespace Engine {

// The files of one Download.
struct DownloadBatch {
    DownloadPriority priority = DownloadPriority::Normal;
    std::atomic<std::int64_t> storedBytes = 0;
    std::atomic<bool> isQueued = false;
    std::stop_source cancel;

    // The queue's own while `isQueued`.
    std::deque<PinnedFile> waiting;
    AssetServer server;
    std::string error;
    int running = 0;
};

// The connections that all downloads share. Each has a thread that receives, hashes and writes one
// file at a time, and no file ever has two. Called on the main thread.
class DownloadQueue {
public:
    explicit DownloadQueue(std::shared_ptr<BundleStore> store) : _store(std::move(store)) {}
    ~DownloadQueue() { Stop(); }

    AssetServer server;  // for batches submitted from now on

    // The batch leaves the queue when its files are stored, or when one has failed and those under
    // way have ended. It can then be submitted again, for the rest.
    void Submit(const std::shared_ptr<DownloadBatch>& batch);
    void Cancel(const std::shared_ptr<DownloadBatch>& batch);

    // Cancels everything and waits for the threads.
    void Stop();

    void SampleBandwidth() { _bandwidth.Sample(_receivedBytes); }
    std::int64_t BytesPerSecond() const { return _bandwidth.BytesPerSecond(); }

private:
    struct Job {
        std::shared_ptr<DownloadBatch> batch;
        PinnedFile file;
    };

    void Work(const std::stop_token& stop);
    std::string Perform(const Job& job, HttpConnections& connections);

    // With the mutex held.
    std::optional<Job> Take();
    void Finish(Job job, std::string error);
    void RemoveIfOver(const std::shared_ptr<DownloadBatch>& batch);

    const std::shared_ptr<BundleStore> _store;
    std::atomic<std::int64_t> _receivedBytes = 0;
    BandwidthMeter _bandwidth;

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::vector<std::shared_ptr<DownloadBatch>> _batches;  // in the order they are served
    std::set<std::string> _beingFetched;
    std::vector<std::jthread> _workers;
};

}  // namespace Engine

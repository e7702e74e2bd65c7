/*
 * Runs file transfers on eight worker threads that serve one shared list of batches. Submit places
 * a batch by priority and wakes the workers; each of them then repeats Take, Perform and Finish,
 * where Take and Finish hold the mutex and the transfer does not. Finish returns a failed file to
 * its batch, and the batch leaves the list once none of its files is running and none may start.
 */
#include "engine/assets/download_queue.h"

#include <algorithm>

#include "engine/host/http_transfer.h"

namespace Engine {
namespace {

constexpr std::size_t kConnections = 8;

// The others stay free, so that what the player waits for never queues behind large files.
constexpr std::size_t kConnectionsAtNormalPriority = 4;

bool HasWork(const DownloadBatch& batch) {
    return !batch.waiting.empty() && batch.error.empty() && !batch.cancel.stop_requested();
}

}  // namespace

// The batch must be out of the queue here, as its server and error are written without the mutex.
void DownloadQueue::Submit(const std::shared_ptr<DownloadBatch>& batch) {
    SampleBandwidth();
    batch->server = server;
    batch->error.clear();
    if (!HasWork(*batch)) return;

    while (_workers.size() < kConnections) {
        _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    const std::lock_guard lock(_mutex);
    batch->isQueued = true;
    // A High batch goes before the Normal ones but behind earlier High ones, so equals keep their
    // order.
    const auto place = std::find_if(_batches.begin(), _batches.end(), [&](const auto& other) {
        return other->priority < batch->priority;
    });
    _batches.insert(place, batch);
    _changed.notify_all();
}

void DownloadQueue::Cancel(const std::shared_ptr<DownloadBatch>& batch) {
    const std::lock_guard lock(_mutex);
    batch->cancel.request_stop();
    RemoveIfOver(batch);
}

void DownloadQueue::Stop() {
    {
        const std::lock_guard lock(_mutex);
        for (const auto& batch : std::exchange(_batches, {})) batch->cancel.request_stop();
    }
    // Destroying a jthread stops and joins it. That must happen without the mutex, which a worker
    // needs to finish its job.
    _workers.clear();
}

void DownloadQueue::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    std::optional<Job> job;
    // The condition itself claims a job under the lock, and the wait ends without one only on a
    // stop.
    while (_changed.wait(lock, stop, [&] { return (job = Take()).has_value(); })) {
        lock.unlock();
        // The connection stays open for as long as there is another file to fetch.
        for (HttpConnections connections; job;) {
            std::string error = Perform(*job, connections);
            const std::lock_guard between(_mutex);
            // Finish comes first, so that Take sees the freed slot: with four files under way, a
            // Normal one can follow.
            Finish(*std::move(job), std::move(error));
            job = Take();
        }
        lock.lock();
    }
}

std::string DownloadQueue::Perform(const Job& job, HttpConnections& connections) {
    DownloadBatch& batch = *job.batch;
    std::int64_t counted = 0;
    const AssetServer::Progress count = [&](std::int64_t stored, std::int64_t received) {
        counted += stored;
        batch.storedBytes += stored;
        _receivedBytes += received;
    };
    try {
        if (_store->Has(job.file)) {
            count(job.file.pin.size, 0);
        } else {
            batch.server.Fetch(job.file, *_store, connections, count, batch.cancel.get_token());
        }
        return {};
    } catch (const std::exception& failure) {
        batch.storedBytes -= counted;  // a retry counts what is left of it anew
        return failure.what();
    }
}

std::optional<DownloadQueue::Job> DownloadQueue::Take() {
    for (const auto& batch : _batches) {
        // Files of both priorities count: three High and one Normal under way already hold back
        // the next Normal one.
        const bool mustYield = batch->priority == DownloadPriority::Normal &&
                               _beingFetched.size() >= kConnectionsAtNormalPriority;
        if (mustYield || !HasWork(*batch)) continue;

        // A file that another batch is fetching is passed over and stays waiting; once it is
        // stored, Perform merely counts it.
        const auto file = std::find_if(
            batch->waiting.begin(), batch->waiting.end(),
            [&](const PinnedFile& waiting) { return !_beingFetched.contains(waiting.name); });
        if (file == batch->waiting.end()) continue;

        Job job{batch, std::move(*file)};
        batch->waiting.erase(file);
        ++batch->running;
        _beingFetched.insert(job.file.name);
        return job;
    }
    return {};
}

void DownloadQueue::Finish(Job job, std::string error) {
    DownloadBatch& batch = *job.batch;
    --batch.running;
    _beingFetched.erase(job.file.name);
    if (!error.empty()) {
        // Last in line, so that a file that always fails does not keep retries from the others.
        batch.waiting.push_back(std::move(job.file));
        if (batch.error.empty()) batch.error = std::move(error);
    }
    RemoveIfOver(job.batch);
    _changed.notify_all();
}

void DownloadQueue::RemoveIfOver(const std::shared_ptr<DownloadBatch>& batch) {
    if (batch->running > 0 || HasWork(*batch)) return;
    std::erase(_batches, batch);
    // Cleared last, since from here on the batch may be submitted again.
    batch->isQueued = false;
}

}  // namespace Engine

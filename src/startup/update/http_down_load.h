#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/base/delegate.h"

// Downloads one file on a thread of its own, going on from whatever part of it is there already.
// Any thread may call it, its own callbacks included.
class HttpDownLoad {
public:
    HttpDownLoad() = default;
    HttpDownLoad(const HttpDownLoad&) = delete;
    HttpDownLoad& operator=(const HttpDownLoad&) = delete;

    // Stops the download and waits for its thread, callback and all.
    ~HttpDownLoad();

    std::atomic<float> progress = 0;  // 1 only once the file is whole
    std::atomic<bool> isDone = false;

    // Exactly one of the callbacks is called, on the download's thread. A download still under way
    // is stopped, and has ended before this one touches a file.
    void DownLoad(std::string url, std::filesystem::path savePath, std::int64_t totalLength,
                  Engine::Delegate<> onSuccess, Engine::Delegate<> onFailure);

    // Ends the download with its failure callback, and keeps what has arrived. Does not wait.
    void Close();

    // Blocks for a HEAD request. -1 if the server gives no length; throws if it fails.
    static std::int64_t GetLength(const std::string& url);

private:
    struct Job;

    bool Transfer(const Job& job);
    void Report(const Job& job, float fraction, bool done);

    std::mutex _mutex;
    std::stop_source isStop;  // of the latest download
    std::jthread thread;
    bool _isEnding = false;
};

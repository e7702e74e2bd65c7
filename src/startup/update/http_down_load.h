#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/base/delegate.h"

// Downloads one file on a thread of its own, going on from whatever part of it is there already.
// Any thread may call it, its own callbacks included, and any of its callbacks may destroy it.
class HttpDownLoad {
public:
    HttpDownLoad();
    HttpDownLoad(const HttpDownLoad&) = delete;
    HttpDownLoad& operator=(const HttpDownLoad&) = delete;

    // Stops every download. From another thread it waits for their threads, callbacks and all. From
    // one of its own callbacks it waits for none: the downloads yet to end touch nothing of it, and
    // their callbacks come after it is gone.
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
    struct Shared;

    // Static, since a download's thread may outlive the object.
    static bool Transfer(const Job& job);
    static void Report(const Job& job, float fraction, bool done);

    std::shared_ptr<Shared> _shared;
    std::stop_source isStop;  // of the latest download
    std::jthread thread;      // of the latest download, which joins the one before
};

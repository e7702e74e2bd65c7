#include "engine/assets/asset_server.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/assets/layout.h"
#include "engine/base/digest.h"
#include "engine/base/error.h"
#include "engine/base/file_descriptor.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/host/http_transfer.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Reply = HttpTransfer::Reply;

constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kRangeNotSatisfiable = 416;

constexpr std::size_t kMaxVersionsFileSize = 64 * 1024;
constexpr const char* kTooLong = "the answer is too long";

bool CarriesFile(const Reply& reply) {
    return reply.status == kOk || reply.status == kPartialContent;
}

void ThrowIfFailed(const Reply& reply, const std::string& url) {
    const bool isRefusal = reply.status != 0 && !CarriesFile(reply);
    if (isRefusal) throw Error("Cannot fetch {}: HTTP status {}", url, reply.status);
    if (!reply.error.empty()) throw Error("Cannot fetch {}: {}", url, reply.error);
}

// The beginning of a file on the disk, and the hash of it so far.
class PartialFile {
public:
    PartialFile(const fs::path& path, const Pin& pin, const AssetServer::Progress& progress)
        : _file(path, O_WRONLY | O_CREAT | O_APPEND), _pin(pin), _progress(progress) {
        const auto size = static_cast<std::int64_t>(fs::file_size(path));
        if (size > pin.size) {
            Clear();
        } else if (size > 0) {
            ReadFileInBlocks(path, [&](ByteView block) { Count(block, 0); });
        }
    }

    std::int64_t Size() const { return _size; }

    void Append(ByteView block) {
        if (_size + std::ssize(block) > _pin.size) throw Error(kTooLong);
        _file.Write(block);
        Count(block, std::ssize(block));
    }

    void Clear() {
        if (ftruncate(_file.Get(), 0) != 0) _file.Fail("write");
        _digest = Digest(Digest::Kind::Sha256);
        _progress(-std::exchange(_size, 0), 0);
    }

    // Whether it is now the pinned file. If not, it is emptied.
    bool Finish() {
        if (Pin{_size, ToHex(_digest.Finish())} != _pin) {
            Clear();
            return false;
        }
        // A hint only: the disk works while the network does, and the final flush finds less to do.
        sync_file_range(_file.Get(), 0, 0, SYNC_FILE_RANGE_WRITE);
        return true;
    }

private:
    void Count(ByteView block, std::int64_t received) {
        _digest.Add(block);
        _size += std::ssize(block);
        _progress(std::ssize(block), received);
    }

    FileDescriptor _file;
    const Pin& _pin;
    const AssetServer::Progress& _progress;
    Digest _digest{Digest::Kind::Sha256};
    std::int64_t _size = 0;
};

void FetchRest(PartialFile& partial, HttpTransfer transfer, const std::stop_token& stop) {
    bool isFirstBlock = true;
    transfer.rangeStart = partial.Size();
    transfer.onBody = [&](const Reply& reply, ByteView block) {
        if (!CarriesFile(reply)) return false;
        const bool ignoresRange = reply.status == kOk && transfer.rangeStart > 0;
        if (std::exchange(isFirstBlock, false) && ignoresRange) partial.Clear();
        partial.Append(block);
        return true;
    };
    const Reply reply = transfer.Perform(stop);
    if (reply.status == kRangeNotSatisfiable && transfer.rangeStart > 0) return;
    ThrowIfFailed(reply, transfer.url);
}

}  // namespace

std::string AssetServer::FileUrl(std::string_view name) const {
    return JoinPath(JoinPath(baseUrl, BundleLayout::kServerFolder), name);
}

Bytes AssetServer::FetchVersionsFile(const std::string& url, const std::stop_token& stop) const {
    Bytes body;
    HttpTransfer transfer{.url = url, .stallTimeout = stallTimeout};
    transfer.onBody = [&](const Reply&, ByteView block) {
        if (body.size() + block.size() > kMaxVersionsFileSize) throw Error(kTooLong);
        body.insert(body.end(), block.begin(), block.end());
        return true;
    };
    ThrowIfFailed(transfer.Perform(stop), url);
    return body;
}

void AssetServer::Fetch(const PinnedFile& file, BundleStore& store, HttpConnections& connections,
                        const Progress& progress, const std::stop_token& stop) const {
    const HttpTransfer transfer{
        .url = FileUrl(file.name), .stallTimeout = stallTimeout, .connections = &connections};
    PartialFile partial(store.PreparePartial(file), file.pin, progress);
    while (true) {
        // If a resumed file comes out wrong, the fault may lie in the old part: it gets a clean
        // try.
        const bool isResumed = partial.Size() > 0;
        if (partial.Size() < file.pin.size) FetchRest(partial, transfer, stop);
        if (partial.Finish()) return store.AdoptPartial(file);
        if (!isResumed) throw Error("Cannot fetch {}: wrong size or hash", transfer.url);
    }
}

}  // namespace Engine

#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/bytes.h"

struct evp_md_ctx_st;

namespace Engine {

// A hash of bytes that arrive piece by piece. Any thread.
class Digest {
public:
    // MD5 identifies content but does not protect it.
    enum class Kind { Md5, Sha256 };

    static Bytes Of(Kind kind, ByteView bytes);
    static Bytes OfFile(Kind kind, const std::filesystem::path& path);

    explicit Digest(Kind kind);

    void Add(ByteView bytes);

    // Nothing can be added afterwards.
    Bytes Finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> _context;
};

}  // namespace Engine

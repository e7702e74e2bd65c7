/*
 * Computes MD5 or SHA-256 digests through an OpenSSL context that each Digest owns. The
 * constructor starts the algorithm, Add feeds it in order and Finish closes it; the static
 * functions run that whole sequence. Any step that the library reports as failed throws an Error.
 */
#include "engine/base/digest.h"

#include <openssl/evp.h>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace Engine {
namespace {

void Require(bool succeeded) {
    if (!succeeded) throw Error("The cryptography library could not compute a digest");
}

}  // namespace

Bytes Digest::Of(Kind kind, ByteView bytes) {
    Digest digest(kind);
    digest.Add(bytes);
    return digest.Finish();
}

Bytes Digest::OfFile(Kind kind, const std::filesystem::path& path) {
    Digest digest(kind);
    // How the file is divided does not affect the result, only the order of the bytes does.
    ReadFileInBlocks(path, [&](ByteView block) { digest.Add(block); });
    return digest.Finish();
}

Digest::Digest(Kind kind) : _context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    const EVP_MD* algorithm = kind == Kind::Md5 ? EVP_md5() : EVP_sha256();
    // The context is tested first, as its allocation may have failed. If this throws, the member
    // already frees the context.
    Require(_context && EVP_DigestInit_ex(_context.get(), algorithm, nullptr));
}

void Digest::Add(ByteView bytes) {
    Require(EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size()));
}

Bytes Digest::Finish() {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    Require(EVP_DigestFinal_ex(_context.get(), digest.data(), &size));
    // The buffer has room for the longest digest; 16 bytes remain for MD5 and 32 for SHA-256.
    digest.resize(size);
    return digest;
}

}  // namespace Engine

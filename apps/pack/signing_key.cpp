/*
 * Makes, stores and uses Ed25519 keys through OpenSSL. A SigningKey holds just the raw secret;
 * PublicKey and Sign each open it anew with OpenKey, and a failure in the library throws through
 * Require. In a key file, a tag is followed by the key in hexadecimal and a line end.
 */
#include "pack/signing_key.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/assets/versions.h"
#include "engine/base/error.h"
#include "engine/base/file_descriptor.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace Pack {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

void Require(bool succeeded) {
    if (!succeeded) throw Error("The cryptographic library failed");
}

// OpenSSL returns null for a secret of the wrong length, which throws here. The deleter frees the
// key even when a later step throws.
std::shared_ptr<EVP_PKEY> OpenKey(ByteView secret) {
    EVP_PKEY* key =
        EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, secret.data(), secret.size());
    Require(key);
    return {key, &EVP_PKEY_free};
}

Bytes KeyFileContent(std::string_view tag, ByteView key) {
    return ToBytes(fmt::format("{}{}\n", tag, ToHex(key)));
}

}  // namespace

SigningKey SigningKey::Generate() {
    Bytes secret(kEd25519KeySize);
    // Any 32 random bytes are a valid Ed25519 secret, so nothing needs to be checked or retried.
    Require(RAND_priv_bytes(secret.data(), kEd25519KeySize) == 1);
    return SigningKey(std::move(secret));
}

SigningKey SigningKey::Read(const fs::path& privateKeyFile) {
    return SigningKey(ReadKeyFile(privateKeyFile, kPrivateKeyTag));
}

void SigningKey::WritePrivate(const fs::path& path) const {
    constexpr mode_t kOwnerOnly = 0600;
    if (fs::exists(path)) throw Error("{} exists already", path.string());
    ReplaceFile(path, [&](const fs::path& temporary) {
        // The mode is given as the file is created, before the secret is written, and O_EXCL
        // refuses a file that is already there with other permissions.
        FileDescriptor(temporary, O_WRONLY | O_CREAT | O_EXCL, kOwnerOnly)
            .Write(KeyFileContent(kPrivateKeyTag, _secret));
    });
}

Bytes SigningKey::PublicKey() const {
    Bytes key(kEd25519KeySize);
    std::size_t size = key.size();
    // `size` goes in as the room in the buffer and comes out as the length written.
    Require(EVP_PKEY_get_raw_public_key(OpenKey(_secret).get(), key.data(), &size) == 1);
    return key;
}

Bytes SigningKey::Sign(ByteView message) const {
    const auto key = OpenKey(_secret);
    const std::shared_ptr<EVP_MD_CTX> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    Bytes signature(kEd25519SignatureSize);
    std::size_t size = signature.size();
    Require(context &&
            EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1);
    Require(EVP_DigestSign(context.get(), signature.data(), &size, message.data(),
                           message.size()) == 1);
    return signature;
}

// Unlike WritePrivate, this replaces a file that exists.
void WritePublicKey(const fs::path& path, ByteView publicKey) {
    ReplaceFile(path, KeyFileContent(kPublicKeyTag, publicKey));
}

}  // namespace Pack

/*
 * Opens and seals the signed versions file, and reads key files. Open cuts the text apart at fixed
 * positions, verifies the Ed25519 signature over the exact bytes of the body, and then parses that
 * body. Seal builds the same layout from the same constants, so a change to one of them makes
 * files sealed before it unreadable.
 */
#include "engine/assets/versions.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

// The file is JSON, but its envelope has a fixed layout, so that the signature and the bytes it
// covers are found without a parser.
constexpr std::string_view kHead = R"({"signature":")";
constexpr std::string_view kMiddle = R"(","signed":)";
constexpr std::string_view kTail = "}\n";
constexpr std::size_t kSignatureDigits = 2 * kEd25519SignatureSize;
// The head has 14 characters, the signature 128 and the middle 11, so the body starts at 153.
constexpr std::size_t kBodyStart = kHead.size() + kSignatureDigits + kMiddle.size();

bool HasEnvelope(std::string_view text) {
    // The length is tested first, so that the tail cannot overlap the middle and the body's length
    // in Open cannot fall below zero.
    return text.size() >= kBodyStart + kTail.size() && text.starts_with(kHead) &&
           text.substr(0, kBodyStart).ends_with(kMiddle) && text.ends_with(kTail);
}

bool IsSigned(ByteView message, ByteView signature, ByteView publicKey) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()),
        &EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          &EVP_MD_CTX_free);
    // Ed25519 hashes internally, so no digest is named, and the message is verified in one call.
    // Only 1 means a match; other results include errors.
    return key && context &&
           EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(),
                            message.size()) == 1;
}

}  // namespace

Bytes ReadKeyFile(const std::filesystem::path& path, std::string_view tag) {
    const Bytes content = ReadFile(path);
    if (const std::string_view text = AsText(content); text.starts_with(tag)) {
        // Trimming lets the file end in a line break.
        if (auto key = ParseHex(Trim(text.substr(tag.size())), kEd25519KeySize)) return *key;
    }
    // The tag ends in a space, so the message reads "is not an ed25519-public key".
    throw FormatError("{} is not an {}key", path.string(), tag);
}

Versions Versions::Open(ByteView bytes, ByteView publicKey, const std::string& file) {
    const std::string_view text = AsText(bytes);
    if (!HasEnvelope(text)) throw FormatError("{} is not a versions file", file);

    const auto signature =
        ParseHex(text.substr(kHead.size(), kSignatureDigits), kEd25519SignatureSize);
    const std::string_view body = text.substr(kBodyStart, text.size() - kBodyStart - kTail.size());
    // A signature that is not lowercase hexadecimal is empty here and must be caught before it is
    // dereferenced.
    if (!signature || !IsSigned(AsBytes(body), *signature, publicKey)) {
        throw FormatError("{} has a wrong signature", file);
    }

    const JsonDocument document(body, {file});
    const JsonReader json = document.Root();
    return {json.Member("label").Text(),
            PinnedFile::OfManifest(Pin::Read(json.Member("foreground"))),
            PinnedFile::OfManifest(Pin::Read(json.Member("background")))};
}

Bytes Versions::Seal(const std::function<Bytes(ByteView)>& sign) const {
    Json json;
    JsonWriter writer(json);
    writer.Member("label").Set(label);
    foreground.pin.Write(writer.Member("foreground"));
    background.pin.Write(writer.Member("background"));

    // The body is turned into text once, so that the bytes signed are the very bytes written.
    const std::string body = ToJsonText(json);
    const std::string signature = ToHex(sign(AsBytes(body)));
    return ToBytes(fmt::format("{}{}{}{}{}", kHead, signature, kMiddle, body, kTail));
}

}  // namespace Engine

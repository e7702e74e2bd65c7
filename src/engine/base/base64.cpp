/*
 * Converts bytes to Base64 text and back with OpenSSL's block functions, sizing the buffers
 * beforehand. Decoding first strips white space, then checks what the library accepted against the
 * digits it was given, since the library is laxer than this code wants.
 */
#include "engine/base/base64.h"

#include <openssl/evp.h>

#include "engine/base/error.h"

namespace Engine::Base64 {

std::string Encode(ByteView bytes) {
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);  // with room for a terminator
    // The returned length leaves out the terminator. Four bytes need (4 + 2) / 3 * 4 = 8 digits,
    // so the buffer holds 9 and shrinks to 8.
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

Bytes Decode(std::string_view text) {
    Bytes digits = ToBytes(text);
    std::erase_if(digits, [](auto c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.empty()) return {};

    // The library takes "=" anywhere, and reads it as zero bits.
    const std::string_view padding =
        AsText(digits).substr(std::min(AsText(digits).find('='), digits.size()));
    Bytes bytes(digits.size());
    const int size = EVP_DecodeBlock(bytes.data(), digits.data(), static_cast<int>(digits.size()));
    // Three bytes must come back for every four digits, so a shorter result means that some were
    // passed over. Padding may only be "", "=" or "==", at the very end.
    if (size < 0 || digits.size() != static_cast<std::size_t>(size) / 3 * 4 ||
        !std::string_view("==").starts_with(padding)) {
        throw FormatError("The text is not Base64");
    }
    // Padding was decoded as zero bytes: "TWE=" gives 3, of which 3 - 1 = 2 are real.
    bytes.resize(size - padding.size());
    return bytes;
}

}  // namespace Engine::Base64

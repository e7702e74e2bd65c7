/*
 * Makes pins from bytes and moves them to and from JSON, with a strict hexadecimal parser to check
 * the hashes.
 */
#include "engine/assets/pin.h"

#include "engine/base/digest.h"
#include "engine/base/text.h"

namespace Engine {

Pin Pin::Of(ByteView bytes) {
    return {std::ssize(bytes), ToHex(Digest::Of(Digest::Kind::Sha256, bytes))};
}

Pin Pin::Read(const JsonReader& json) {
    constexpr std::size_t kSha256Size = 32;
    const JsonReader hash = json.Member("sha256");
    // The parsed bytes are dropped, as only the check matters. Uppercase is refused because pins
    // are compared, and files named, by the text itself.
    if (!ParseHex(hash.Text(), kSha256Size)) hash.Fail("expected 64 hexadecimal digits");
    return {json.Member("size").Integer(0, kMaxSize), hash.Text()};
}

void Pin::Write(JsonWriter json) const {
    json.Member("size").Set(size);
    json.Member("sha256").Set(sha256);
}

std::int64_t TotalSize(std::span<const PinnedFile> files) {
    std::int64_t total = 0;
    for (const PinnedFile& file : files) total += file.pin.size;
    return total;
}

std::optional<Bytes> ParseHex(std::string_view text, std::size_t size) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    // The length test also rules out odd counts, so that both digits of each pair exist below.
    if (text.size() != 2 * size || text.find_first_not_of(kDigits) != text.npos) return {};
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        // "a3" gives 10 << 4 | 3, which is 163.
        bytes[i] = kDigits.find(text[2 * i]) << 4 | kDigits.find(text[2 * i + 1]);
    }
    return bytes;
}

}  // namespace Engine

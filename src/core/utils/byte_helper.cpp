/*
 * Reads and writes byte buffers: integers go in, and digits or text come out. Each group of
 * overloads ends in one function that does the work, which is WriteBigEndian for numbers, ToHex
 * with a format for digits and Utf8ToStr for text. Calls that take a position pass through Slice
 * first, so the bounds rule lives in one place.
 */
#include "core/utils/byte_helper.h"

#include <type_traits>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace ByteHelper {
namespace {

using Engine::ByteView;

template <class Byte>
std::span<Byte> Slice(std::span<Byte> bytes, int offset, int count) {
    // The signs are tested first, since a negative int would turn into a huge std::size_t. The sum
    // is taken in std::size_t because two large ints could overflow an int.
    if (offset < 0 || count < 0 || std::size_t(offset) + std::size_t(count) > bytes.size()) {
        throw Engine::IndexError("{} bytes at offset {} lie outside an array of {}", count, offset,
                                 bytes.size());
    }
    return bytes.subspan(offset, count);
}

template <class Number>
void WriteBigEndian(std::span<std::uint8_t> bytes, int offset, Number number) {
    const auto target = Slice(bytes, offset, sizeof number);
    std::uint32_t bits = static_cast<std::make_unsigned_t<Number>>(number);
    // Filled from the end, lowest byte first: 0x1234 puts 0x34 in the second byte, then 0x12 in
    // the first.
    for (auto byte = target.rbegin(); byte != target.rend(); ++byte, bits >>= 8)
        *byte = bits & 0xFF;
}

}  // namespace

void WriteTo(std::span<std::uint8_t> bytes, int offset, std::int32_t number) {
    WriteBigEndian(bytes, offset, number);
}

void WriteTo(std::span<std::uint8_t> bytes, int offset, std::uint32_t number) {
    WriteBigEndian(bytes, offset, number);
}

void WriteTo(std::span<std::uint8_t> bytes, int offset, std::int16_t number) {
    WriteBigEndian(bytes, offset, number);
}

void WriteTo(std::span<std::uint8_t> bytes, int offset, std::uint16_t number) {
    WriteBigEndian(bytes, offset, number);
}

void WriteTo(std::span<std::uint8_t> bytes, int offset, std::uint8_t number) {
    WriteBigEndian(bytes, offset, number);
}

std::string ToHex(std::uint8_t byte) {
    return ToHex(ByteView(&byte, 1));
}

std::string ToHex(ByteView bytes) {
    return ToHex(bytes, "X2");
}

std::string ToHex(ByteView bytes, int offset, int count) {
    return ToHex(Slice(bytes, offset, count));
}

std::string ToHex(ByteView bytes, std::string_view format) {
    // A letter alone means one digit. A width that can't be parsed leaves this empty and is
    // refused below, as is an empty format, before format[0] is read.
    const auto width = format.size() > 1 ? Engine::ParseNumber<std::uint8_t>(format.substr(1)) : 1;
    if (format.find_first_of("xXdD") != 0 || !width) {
        throw Engine::FormatError("\"{}\" is not a format for a byte", format);
    }
    // fmt knows "d" but no "D", while "x" and "X" differ in the case of the digits.
    const char notation = format[0] == 'D' ? 'd' : format[0];
    // "X2" becomes "{:02X}", which the join applies to each byte, so 0x0A 0xFF gives "0AFF".
    const std::string pattern = fmt::format("{{:0{}{}}}", std::max<int>(*width, 1), notation);
    return fmt::format(fmt::runtime(pattern), fmt::join(bytes, ""));
}

std::string Utf8ToStr(ByteView bytes) {
    return Engine::ValidUtf8(Engine::AsText(bytes));
}

std::string Utf8ToStr(ByteView bytes, int index, int count) {
    return Utf8ToStr(Slice(bytes, index, count));
}

std::string ToStr(ByteView bytes) {
    return Utf8ToStr(bytes);
}

std::string ToStr(ByteView bytes, int index, int count) {
    return Utf8ToStr(bytes, index, count);
}

}  // namespace ByteHelper

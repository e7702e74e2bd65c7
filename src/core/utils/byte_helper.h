#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

// Positions outside the bytes throw Engine::IndexError before anything is changed. Any thread.
namespace ByteHelper {

// Most significant byte first.
void WriteTo(std::span<std::uint8_t> bytes, int offset, std::int32_t number);
void WriteTo(std::span<std::uint8_t> bytes, int offset, std::uint32_t number);
void WriteTo(std::span<std::uint8_t> bytes, int offset, std::int16_t number);
void WriteTo(std::span<std::uint8_t> bytes, int offset, std::uint16_t number);
void WriteTo(std::span<std::uint8_t> bytes, int offset, std::uint8_t number);

// Two uppercase digits a byte.
std::string ToHex(std::uint8_t byte);
std::string ToHex(Engine::ByteView bytes);
std::string ToHex(Engine::ByteView bytes, int offset, int count);

// `format` is "x", "X", "d" or "D" and the least number of digits, as in "x2".
std::string ToHex(Engine::ByteView bytes, std::string_view format);

// What is not UTF-8 becomes the replacement character. UTF-8 is also the default encoding.
std::string Utf8ToStr(Engine::ByteView bytes);
std::string Utf8ToStr(Engine::ByteView bytes, int index, int count);
std::string ToStr(Engine::ByteView bytes);
std::string ToStr(Engine::ByteView bytes, int index, int count);

}  // namespace ByteHelper

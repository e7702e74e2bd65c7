#pragma once

#include <string>
#include <string_view>

namespace StringExtension {

std::string Quote(std::string_view text, std::string_view left, std::string_view right);
std::string QuoteBoth(std::string_view text, std::string_view quote);
std::string QuoteWithDouble(std::string_view text);

// Given the position just after an opening delimiter, the position of its closing one, or -1.
// Positions count characters, not bytes.
int QuoteEndIndex(std::string_view text, std::string_view left, std::string_view right, int start);

// Both throw Engine::ArgumentError for the empty text.
std::string UpperFirstChar(std::string_view text);
std::string LowerFirstChar(std::string_view text);

}  // namespace StringExtension

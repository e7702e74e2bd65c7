#include "engine/base/json.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

// Copying, printing and reading a document all recurse, so its depth is bounded at the door.
constexpr int kMaxDepth = 256;

void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inText = !inText;
        } else if (inText) {
            if (c == '\\') ++i;
        } else if (c == ']' || c == '}') {
            if (--depth < 0) return;  // the parser will say what is wrong
        } else if ((c == '[' || c == '{') && ++depth > kMaxDepth) {
            throw FormatError("JSON is nested more than {} deep", kMaxDepth);
        }
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    CheckDepth(text);
    try {
        return Json::parse(text);
    } catch (const Json::exception& failure) {
        const std::string_view message = failure.what();
        throw FormatError(ValidUtf8(message.substr(message.find(' ') + 1)));  // less its code
    }
}

std::string ToJsonText(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool JsonReader::IsNull() const {
    return _json->is_null();
}

bool JsonReader::IsText() const {
    return _json->is_string();
}

bool JsonReader::IsArray() const {
    return _json->is_array();
}

bool JsonReader::IsObject() const {
    return _json->is_object();
}

bool JsonReader::Bool() const {
    if (!_json->is_boolean()) Fail("expected true or false");
    return _json->get<bool>();
}

double JsonReader::Number() const {
    if (!_json->is_number()) Fail("expected a number");
    return _json->get<double>();
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
    const bool isSigned = _json->is_number_unsigned() ? _json->get<std::uint64_t>() <= INT64_MAX
                                                      : _json->is_number_integer();
    if (isSigned) {
        if (const auto value = _json->get<std::int64_t>(); value >= min && value <= max)
            return value;
    }
    Fail(fmt::format("expected a whole number from {} to {}", min, max));
}

std::uint64_t JsonReader::Unsigned(std::uint64_t max) const {
    if (_json->is_number_unsigned() || (_json->is_number_integer() && *_json >= 0)) {
        if (const auto value = _json->get<std::uint64_t>(); value <= max) return value;
    }
    Fail(fmt::format("expected a whole number from 0 to {}", max));
}

const std::string& JsonReader::Text() const {
    if (!IsText()) Fail("expected a text");
    return _json->get_ref<const std::string&>();
}

JsonReader JsonReader::Member(std::string_view name) const {
    if (auto member = Find(name)) return *std::move(member);
    Fail(fmt::format("\"{}\" is missing", name));
}

std::optional<JsonReader> JsonReader::Find(std::string_view name) const {
    if (!IsObject()) Fail("expected an object");
    const auto member = _json->find(name);
    if (member == _json->end()) return std::nullopt;
    return Child(*member, name);
}

void JsonReader::AllowOnly(std::initializer_list<std::string_view> names) const {
    ForEachMember([&](const std::string& name, const JsonReader& member) {
        if (std::find(names.begin(), names.end(), name) != names.end()) return;
        member.Fail(fmt::format("unknown field; there are: {}", fmt::join(names, ", ")));
    });
}

void JsonReader::ForEachMember(
    const std::function<void(const std::string&, const JsonReader&)>& visit) const {
    if (!IsObject()) Fail("expected an object");
    for (auto member = _json->begin(); member != _json->end(); ++member) {
        visit(member.key(), Child(*member, member.key()));
    }
}

void JsonReader::ForEachElement(const std::function<void(const JsonReader&)>& visit) const {
    if (!IsArray()) Fail("expected a list");
    for (std::size_t index = 0; index < _json->size(); ++index) {
        visit(Child((*_json)[index], fmt::format("[{}]", index)));
    }
}

void JsonReader::Fail(std::string_view problem) const {
    throw FormatError("{}: {}{}{}", _context->file, _place, _place.empty() ? "" : ": ", problem);
}

JsonReader JsonReader::Child(const Json& json, std::string_view step) const {
    JsonReader child(json, *_context);
    child._place = _place;
    if (!_place.empty() && !step.starts_with('[')) child._place += '.';
    child._place += step;
    return child;
}

JsonDocument::JsonDocument(std::string_view text, JsonContext context)
    : context(std::move(context)) {
    try {
        _json = std::make_unique<Json>(ParseJson(text));
    } catch (const FormatError& failure) {
        throw FormatError("{}: {}", this->context.file, failure.what());
    }
}

JsonDocument::~JsonDocument() = default;

void JsonWriter::SetNull() {
    *_json = nullptr;
}

void JsonWriter::Set(bool value) {
    *_json = value;
}

void JsonWriter::Set(std::int64_t value) {
    *_json = value;
}

void JsonWriter::Set(std::uint64_t value) {
    *_json = value;
}

void JsonWriter::Set(float value) {
    *_json = ParseNumber<double>(fmt::to_string(value)).value_or(value);
}

void JsonWriter::Set(double value) {
    *_json = value;
}

void JsonWriter::Set(const std::string& value) {
    *_json = value;
}

void JsonWriter::BeginObject() {
    *_json = Json::object();
}

JsonWriter JsonWriter::Member(const std::string& name) {
    return JsonWriter((*_json)[name]);
}

void JsonWriter::BeginArray() {
    *_json = Json::array();
}

JsonWriter JsonWriter::Append() {
    return JsonWriter(_json->emplace_back());
}

}  // namespace Engine

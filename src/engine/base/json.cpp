/*
 * Parses text into documents and implements the cursors that read and write them. ParseJson drives
 * Builder, which keeps a stack of open lists and objects and adds each finished one to its parent.
 * A JsonReader carries the path that led to it, which Child extends at each step so that Fail can
 * tell where a value is wrong. A JsonWriter points straight into the document being made.
 */
#include "engine/base/json.h"

#include <algorithm>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

// Copying, printing and reading a document all recurse, so its depth is bounded at the door.
constexpr int kMaxDepth = 256;

// Builds a document as it is parsed. The library's own builder searches an ordered object from the
// start for each new member, which holds up a frame for seconds on a large language table.
class Builder final : public nlohmann::json_sax<Json> {
public:
    // Call once, after a complete parse: the document is then the sole element of the outermost
    // level.
    Json TakeDocument() { return std::move(_open.front().elements.front()); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }  // no text holds one

    bool start_array(std::size_t) override { return Open(); }
    // Close pops the list's own level first, so that Add puts the list into its parent.
    bool end_array() override { return Add(Close().elements); }

    bool start_object(std::size_t) override { return Open(); }

    // A repeated name keeps its first place and takes its last value.
    bool key(std::string& name) override {
        // A new name gets the next free place, a known one its old place. In {"a":1,"b":2,"a":3}
        // the places are 0, 1 and 0, so 3 overwrites 1 and the result is {"a":3,"b":2}.
        Level& level = _open.back();
        level.next = level.places.try_emplace(std::move(name), level.places.size()).first->second;
        return true;
    }

    bool end_object() override {
        Level level = Close();
        // The map is sorted by name, so this turns it round to list the names by place. The
        // pointers stay good because `level` keeps the map until the method returns.
        std::vector<const std::string*> names(level.places.size());
        for (const auto& [name, place] : level.places) names[place] = &name;

        Json object = Json::object();
        // Appending to the underlying container skips the search for an equal name that the
        // library's operator[] would make. Names are already unique here.
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(names.size());
        for (std::size_t place = 0; place < names.size(); ++place) {
            members.emplace_back(*names[place], std::move(level.elements[place]));
        }
        return Add(std::move(object));
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& failure) override {
        const std::string_view message = failure.what();
        // The library's message starts with a bracketed code and a blank. Without a blank, npos +
        // 1 is 0 and the whole message stays.
        throw FormatError(ValidUtf8(message.substr(message.find(' ') + 1)));  // less its code
    }

private:
    // A list or an object whose end is still to come.
    struct Level {
        Json::array_t elements;
        std::map<std::string, std::size_t> places;  // of an object's members in `elements`
        std::size_t next = 0;                       // the place of the value to come
    };

    bool Open() {
        // The outermost level counts too, so the size is one more than the depth: the 256th nested
        // list or object still opens, the 257th throws.
        if (std::ssize(_open) > kMaxDepth) {
            throw FormatError("JSON is nested more than {} deep", kMaxDepth);
        }
        _open.emplace_back();
        return true;
    }

    Level Close() {
        Level level = std::move(_open.back());
        _open.pop_back();
        return level;
    }

    bool Add(Json value) {
        Level& level = _open.back();
        // In a list `next` equals the size, so the value is appended. In an object it may point at
        // an earlier value, which is then replaced.
        if (level.next == level.elements.size()) level.elements.emplace_back();
        level.elements[level.next++] = std::move(value);
        return true;
    }

    std::vector<Level> _open = std::vector<Level>(1);  // the outermost holds the document
};

}  // namespace

Json ParseJson(std::string_view text) {
    Builder builder;
    // The result needs no check, since parse_error throws instead of returning false.
    Json::sax_parse(text, &builder);
    return builder.TakeDocument();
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
    // The library keeps unsigned numbers apart from signed ones. One above INT64_MAX would wrap
    // when read as signed: 18446744073709551615 would become -1 and could pass the range check. A
    // number stored as floating point, such as 3.0, is refused.
    const bool isSigned = _json->is_number_unsigned() ? _json->get<std::uint64_t>() <= INT64_MAX
                                                      : _json->is_number_integer();
    if (isSigned) {
        if (const auto value = _json->get<std::int64_t>(); value >= min && value <= max)
            return value;
    }
    Fail(fmt::format("expected a whole number from {} to {}", min, max));
}

std::uint64_t JsonReader::Unsigned(std::uint64_t max) const {
    // The sign is checked before the conversion, which would turn -1 into a huge number.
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
        // Failing through the member, not through this reader, puts the unknown name into the
        // message's place.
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
    // A dot goes between names, but not at the root or before an index: "children", "[2]" and
    // "name" make "children[2].name".
    if (!_place.empty() && !step.starts_with('[')) child._place += '.';
    child._place += step;
    return child;
}

JsonDocument::JsonDocument(std::string_view text, JsonContext context)
    : context(std::move(context)) {
    try {
        _json = std::make_unique<Json>(ParseJson(text));
    } catch (const FormatError& failure) {
        // The parameter of the same name has been moved from, so the file's name must come from
        // the member.
        throw FormatError("{}: {}", this->context.file, failure.what());
    }
}

// Defined here because deleting the Json needs its full type, which the header only declares.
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

// Widening 0.1f directly would store 0.10000000149. Printing the float and parsing its digits as a
// double stores 0.1; if they do not parse, the widened value is stored.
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
    // Creates the member if it is missing. The writer points into the object's storage, which
    // another new member may move.
    return JsonWriter((*_json)[name]);
}

void JsonWriter::BeginArray() {
    *_json = Json::array();
}

JsonWriter JsonWriter::Append() {
    return JsonWriter(_json->emplace_back());
}

}  // namespace Engine

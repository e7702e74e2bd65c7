#pragma once

// JSON documents, and the two cursors through which stored fields are read and written. Only code
// that looks into a document by itself needs the library's heavy header, <nlohmann/json.hpp>.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class AssetSource;
class Object;

// Members keep the order in which they were written.
using Json = nlohmann::ordered_json;

// Throws a FormatError for a text that is not JSON, or that is nested absurdly deep.
Json ParseJson(std::string_view text);

// On one line, or with `indent` blanks a level. Bytes that are not UTF-8 are replaced.
std::string ToJsonText(const Json& json, int indent = -1);

// How a value of type T is read, written, copied and compared. See fields.h.
template <class T>
struct Codec;

// What the texts of a file may refer to.
struct JsonContext {
    using Accepts = bool (*)(const Object&);

    std::string file;               // for messages
    AssetSource* assets = nullptr;  // resolves asset paths

    // Resolves the path of a scene object or component to one that is accepted, or to null.
    std::function<Object*(std::string_view path, Accepts)> findObject;
};

// A place in a document. Asking for what is not there throws a FormatError that names the file and
// the place: "Menu.prefab: children[2].name: expected a text". The document and the context must
// outlive the reader.
class JsonReader {
public:
    JsonReader(const Json& json, const JsonContext& context) : _json(&json), _context(&context) {}

    const Json& Raw() const { return *_json; }
    const JsonContext& Context() const { return *_context; }

    bool IsNull() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    double Number() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    std::uint64_t Unsigned(std::uint64_t max) const;
    const std::string& Text() const;

    // Any type with a Codec.
    template <class T>
    T As() const {
        T value{};
        Codec<T>::Read(value, *this);
        return value;
    }

    JsonReader Member(std::string_view name) const;
    std::optional<JsonReader> Find(std::string_view name) const;

    // Fails for a member with any other name.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    void ForEachMember(
        const std::function<void(const std::string&, const JsonReader&)>& visit) const;
    void ForEachElement(const std::function<void(const JsonReader&)>& visit) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    JsonReader Child(const Json& json, std::string_view step) const;

    const Json* _json;
    const JsonContext* _context;
    std::string _place;
};

// A parsed file.
class JsonDocument {
public:
    // Throws a FormatError that names the file.
    JsonDocument(std::string_view text, JsonContext context);
    ~JsonDocument();

    JsonReader Root() const { return {*_json, context}; }

    JsonContext context;

private:
    std::unique_ptr<Json> _json;
};

// A place in a document that is being written. Finish with a member or an element before asking for
// the next.
class JsonWriter {
public:
    explicit JsonWriter(Json& json) : _json(&json) {}

    void SetNull();
    void Set(bool value);
    void Set(std::int64_t value);
    void Set(std::uint64_t value);
    void Set(float value);  // in its shortest digits: 0.1, not 0.10000000149
    void Set(double value);
    void Set(const std::string& value);

    void BeginObject();
    JsonWriter Member(const std::string& name);

    void BeginArray();
    JsonWriter Append();

private:
    Json* _json;
};

}  // namespace Engine

/*
 * Turns messages and objects with a field list into readable text. Everything is appended to the
 * one static buffer `text`, so the order of the calls is the order of the output, and dumps must
 * not overlap. Protobuf messages are walked through reflection, a lite message by way of a
 * reflective copy, and nested messages recurse. Objects with a field list have each field written
 * to JSON first, which DumpJson then walks.
 */
#include "net/messages/dumper.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <nlohmann/json.hpp>

#include "core/logs/log.h"
#include "core/utils/byte_helper.h"
#include "net/messages/lite_descriptors.h"

namespace Utils {

using namespace Engine;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace {

constexpr std::size_t kInitialCapacity = 1024;

// The simple name of the records in a field: "Item" for std::vector<Game::Item>.
std::string RecordNameIn(const std::type_info& fieldType) {
    std::string name = FullTypeName(fieldType);
    if (name.starts_with("std::map<")) return "Map";
    // Peels off nested wrappers, so a shared_ptr to a vector of Game::Item also ends at
    // "Game::Item".
    while (name.starts_with("std::") && name.find('<') != name.npos) {
        name.erase(0, name.find('<') + 1);
    }
    name = name.substr(0, name.find_first_of("<,>"));
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

// Dumps one field of a message. It holds references to both, so it must not outlive the message.
class Dumper::ProtobufField {
public:
    ProtobufField(const Message& message, const FieldDescriptor& field)
        : _message(message), _reflection(*message.GetReflection()), _field(&field) {}

    void Dump() const {
        if (!_field->is_repeated()) {
            // For an unset message field GetMessage returns a default instance; without this test
            // a type that contains itself would recurse without end. Unset scalars print their
            // default value.
            const bool isNull = _field->message_type() && !_reflection.HasField(_message, _field);
            return isNull ? Dumper::Dump(nullptr) : DumpElement(0);
        }
        text += '[';
        const int count = _reflection.FieldSize(_message, _field);
        for (int index = 0; index < count; ++index) DumpElement(index);
        text += ']';
    }

private:
    void DumpElement(int index) const {
        using enum FieldDescriptor::CppType;
        using R = Reflection;
        // Takes the single and the repeated getter of one value type and calls the one that fits
        // the field; `index` counts only for repeated fields.
        const auto dump = [&](auto single, auto repeated) {
            Dumper::Dump(_field->is_repeated() ? (_reflection.*repeated)(_message, _field, index)
                                               : (_reflection.*single)(_message, _field));
        };
        switch (_field->cpp_type()) {
            case CPPTYPE_INT32: return dump(&R::GetInt32, &R::GetRepeatedInt32);
            case CPPTYPE_INT64: return dump(&R::GetInt64, &R::GetRepeatedInt64);
            case CPPTYPE_UINT32: return dump(&R::GetUInt32, &R::GetRepeatedUInt32);
            case CPPTYPE_UINT64: return dump(&R::GetUInt64, &R::GetRepeatedUInt64);
            case CPPTYPE_DOUBLE: return dump(&R::GetDouble, &R::GetRepeatedDouble);
            case CPPTYPE_FLOAT: return dump(&R::GetFloat, &R::GetRepeatedFloat);
            case CPPTYPE_BOOL: return dump(&R::GetBool, &R::GetRepeatedBool);
            case CPPTYPE_STRING: return dump(&R::GetString, &R::GetRepeatedString);
            case CPPTYPE_ENUM: return DumpEnum(index);
            case CPPTYPE_MESSAGE:
                return DumpProtobuf(_field->is_repeated()
                                        ? _reflection.GetRepeatedMessage(_message, _field, index)
                                        : _reflection.GetMessage(_message, _field));
        }
    }

    void DumpEnum(int index) const {
        const int number = _field->is_repeated()
                               ? _reflection.GetRepeatedEnumValue(_message, _field, index)
                               : _reflection.GetEnumValue(_message, _field);
        // An open enum can hold a number that has no name; a 7 without one prints as "7, ".
        const auto* known = _field->enum_type()->FindValueByNumber(number);
        DumpValue(known ? known->name() : ToText(number));
    }

    const Message& _message;
    const Reflection& _reflection;
    const FieldDescriptor* _field;
};

// The room is reserved once, so short dumps need no reallocation.
std::string Dumper::text = [] {
    std::string builder;
    builder.reserve(kInitialCapacity);
    return builder;
}();

// The separator follows every value, the last one too, while closing brackets add none: a JSON
// array of 1 and 2 gives "[1, 2, ]".
void Dumper::DumpValue(std::string_view value) {
    text.append(value).append(", ");
}

void Dumper::DumpString(std::string_view string) {
    DumpValue('"' + ByteHelper::Utf8ToStr(AsBytes(string)) + '"');
}

void Dumper::DumpUnsupported(const std::type_info& type) {
    // Besides the log entry the type's name goes into the text, so the place of the value is not
    // left blank.
    Framework::Log::Debug().W("unsupport type: " + FullTypeName(type));
    DumpValue(FullTypeName(type));
}

void Dumper::DumpMessage(const NetMessage::IMessage& message) {
    // A protobuf body takes precedence; the type of the wrapper is looked at only when there is
    // none.
    if (const auto* body = message.Protobuf()) return DumpProtobuf(*body);
    if (const auto* error = dynamic_cast<const NetMessage::ErrorResponse*>(&message)) {
        return Dump(*error);
    }
    DumpUnsupported(typeid(message));
}

void Dumper::DumpProtobuf(const NetMessage::MessageLite& message) {
    const auto* full = dynamic_cast<const Message*>(&message);
    // `full` may point into this copy, so it has to live until the last field is dumped.
    const std::shared_ptr<const Message> copy =
        full ? nullptr : NetMessage::LiteDescriptors::Reflect(message);
    if (copy) full = copy.get();
    if (!full) return DumpUnsupported(typeid(message));

    const google::protobuf::Descriptor& type = *full->GetDescriptor();
    text += "<" + type.name() + ">{";
    // Walks the declared fields rather than the set ones, so unset fields show up as well.
    for (int index = 0; index < type.field_count(); ++index) {
        text += type.field(index)->name() + ":";
        ProtobufField(*full, *type.field(index)).Dump();
    }
    text += '}';
}

// A field list hides the types of its fields, so their values are read in their stored form.
void Dumper::DumpFields(std::string_view name, const TypeInfo& type, const void* object) {
    text += fmt::format("<{}>{{", name);
    for (const Field& field : type.fields) {
        Json json;
        field.ops->write(field.address(const_cast<void*>(object)), JsonWriter(json));
        text += field.name + ":";
        // JSON carries no type names, so the name for a record has to come from the C++ type of
        // the field.
        DumpJson(json, RecordNameIn(field.ops->type));
    }
    text += '}';
}

void Dumper::DumpJson(const Json& json, std::string_view recordName) {
    if (json.is_null()) {
        Dump(nullptr);
    } else if (json.is_string()) {
        DumpString(json.get_ref<const std::string&>());
    } else if (json.is_boolean()) {
        // is_number() is true for floating-point values too, so they are tested before it. What is
        // left there is integers, and dump() prints signed and unsigned ones alike without a
        // choice of C++ type.
        Dump(json.get<bool>());
    } else if (json.is_number_float()) {
        Dump(json.get<double>());
    } else if (json.is_number()) {
        DumpValue(json.dump());
    } else if (json.is_array()) {
        text += '[';
        // Elements inherit the name, so a record {"id": 3} in a vector of Game::Item prints as
        // "<Item>{id:3, }".
        for (const Json& element : json) DumpJson(element, recordName);
        text += ']';
    } else {
        text += fmt::format("<{}>{{", recordName);
        for (auto member = json.begin(); member != json.end(); ++member) {
            text += member.key() + ":";
            // The field's type names only the outer record; the types further in are unknown here,
            // hence the fixed name.
            DumpJson(member.value(), "Object");
        }
        text += '}';
    }
}

}  // namespace Utils

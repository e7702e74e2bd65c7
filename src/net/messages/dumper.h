/*
 * One template chooses at compile time how a value is printed and calls itself for pointees and
 * range elements. The order of its branches is their precedence, since a type may fit several and
 * the first wins. The text gathers in one static string that DumpAsString resets, so a dump
 * started inside another would wipe the outer one's text.
 */
#pragma once

#include <concepts>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/base/fields.h"
#include "engine/base/text.h"
#include "engine/base/type_name.h"
#include "net/messages/message.h"

namespace Utils {

// Writes any value on one line, for a log: `<Login>{name:"Ann", items:[1, 2, ]}`. Protobuf messages
// are read through their reflection, lite ones through the descriptors that were embedded for them
// (lite_descriptors.h), and other classes through their field list. Main thread only.
class Dumper {
public:
    static std::string DumpAsString(const auto& object, std::string_view hint = {}) {
        // Assigning drops what the last dump left, and the hint stays as the prefix of the result.
        text = hint;
        Dump(object);
        return text;
    }

private:
    template <class T>
    static void Dump(const T& object) {
        if constexpr (std::is_null_pointer_v<T>) {
            text += "null,";
        } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
            // Null is tested first because a string_view must not be built from a null pointer. A
            // string literal arrives as an array and takes the next branch.
            object ? DumpString(object) : Dump(nullptr);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            // Must come before the range test, or a std::string would be listed character by
            // character.
            DumpString(object);
        } else if constexpr (std::ranges::random_access_range<const T>) {
            text += '[';
            // Naming the value type turns a proxy element, as std::vector<bool> may yield, into
            // the plain value before Dump deduces its type.
            for (const std::ranges::range_value_t<const T>& element : object) Dump(element);
            text += ']';
        } else if constexpr (requires { !object, *object; }) {
            // Takes raw and smart pointers and std::optional alike. A void* cannot be
            // dereferenced, so it falls through to a later branch.
            object ? Dump(*object) : Dump(nullptr);
        } else if constexpr (std::is_convertible_v<const T*, const NetMessage::MessageLite*>) {
            DumpProtobuf(object);
        } else if constexpr (Engine::Described<T>) {
            DumpFields(Engine::TypeName(typeid(T)), Engine::TypeOf<T>(), &object);
        } else if constexpr (std::derived_from<T, NetMessage::IMessage>) {
            DumpMessage(object);
        } else if constexpr (std::is_enum_v<T> || fmt::is_formattable<T>::value ||
                             requires { object.ToString(); }) {
            DumpValue(Engine::ToText(object));
        } else {
            // For a polymorphic object typeid gives the dynamic type, so the most derived class is
            // reported.
            DumpUnsupported(typeid(object));
        }
    }

    static void DumpValue(std::string_view value);
    static void DumpString(std::string_view string);
    static void DumpUnsupported(const std::type_info& type);
    static void DumpMessage(const NetMessage::IMessage& message);
    static void DumpProtobuf(const NetMessage::MessageLite& message);
    static void DumpFields(std::string_view name, const Engine::TypeInfo& type, const void* object);
    static void DumpJson(const Engine::Json& json, std::string_view recordName);

    class ProtobufField;

    static std::string text;
};

}  // namespace Utils

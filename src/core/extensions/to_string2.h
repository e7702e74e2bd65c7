#pragma once

// A text form for any value, collections included: (1,2) for an array, [1,2] for a list, {x:1} for
// a map, and bare items for any other collection. With `quote`, texts stand in double quotes.

#include <array>
#include <concepts>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/extensions/string_extension.h"
#include "engine/base/text.h"

// For a type that wants a say in its text form.
class IToString2 {
public:
    virtual ~IToString2() = default;
    virtual std::string ToString2(bool quote) const = 0;
};

namespace IsToString2 {
template <class T>
std::string ToString2(const T& value, bool quote = false);
}

namespace ObjectExtension {
using IsToString2::ToString2;
}

namespace CollectionExtension {

template <class Collection>
std::string ToString2(const Collection& collection, bool quote = false) {
    constexpr bool isMap = requires { typename Collection::mapped_type; };
    constexpr bool isArray =
        std::is_array_v<Collection> || requires { std::tuple_size<Collection>::value; };
    constexpr bool isList = requires { collection.front(), collection.back(); };
    constexpr std::string_view marks = isMap ? "{}" : isArray ? "()" : isList ? "[]" : "";

    std::string text(marks.substr(0, 1));
    for (std::string_view separator; const auto& item : collection) {
        text += std::exchange(separator, ",");
        if constexpr (isMap) {
            text += IsToString2::ToString2(item.first, quote) + ":" +
                    IsToString2::ToString2(item.second, quote);
        } else {
            text += IsToString2::ToString2(item, quote);
        }
    }
    return text.append(marks.substr(marks.size() / 2));
}

}  // namespace CollectionExtension

template <class T>
std::string IsToString2::ToString2(const T& value, bool quote) {
    if constexpr (std::is_null_pointer_v<T>) {
        return "null";
    } else if constexpr (Engine::Nullable<T>) {
        return value ? ToString2(Engine::Pointee(value), quote) : "null";
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return quote ? StringExtension::QuoteWithDouble(value) : std::string(value);
    } else if constexpr (requires { std::begin(value), std::end(value); }) {
        return CollectionExtension::ToString2(value, quote);
    } else if constexpr (std::derived_from<T, IToString2>) {
        return value.ToString2(quote);
    } else {
        return Engine::ToText(value);
    }
}

/*
 * Each codec turns one kind of value into JSON and back, copies it and compares it. Containers do
 * none of this themselves but pass each element to the codec of its type, so nested types work to
 * any depth. The CopyMap travels down with every Copy, because a Ref at the bottom may have to be
 * pointed at a copied object. Reading reports bad input through the reader, and a value whose
 * reading failed may be left partly filled.
 */
#pragma once

// How plain values are stored. A Codec<T> has four static functions: Read, Write, Copy and Same.
//
//     bool, numbers, std::string     as themselves; floats are the same within 1e-6
//     enumerations                   as their number, or by name where EnumNames(E) is declared
//     vectors, Rect                  [x, y, ...]
//     Quaternion                     Euler angles, [x, y, z]
//     Color                          "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
//     std::vector, std::map by text  a list, an object
//     std::optional                  null or the value
//     Ref                            null or a path; see scene/template.h

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/object.h"
#include "engine/base/type_info.h"

namespace Engine {

// Half of a Codec, for a type that holds no references.
template <class T>
struct CopiedByValue {
    // The map goes unused, as there is no reference to redirect.
    static void Copy(const T& from, T& to, const CopyMap&) { to = from; }
    // Uses the type's own ==. A codec that needs another comparison declares its own Same, which
    // hides this one.
    static bool Same(const T& a, const T& b) { return a == b; }
};

// Declared beside an enumeration, this lets files name its values, which run from 0 or are given:
//
//     inline const char* EnumNames(Align) { return "Left Center Right"; }
//     inline const char* EnumNames(ShakeMode) { return "XYDirection=1 AreaRandom2D Rotate"; }
template <class E>
concept NamedEnum = requires(E value) { EnumNames(value); };

namespace Detail {
float ReadFloat(const JsonReader& json);
void ReadFloats(const JsonReader& json, std::initializer_list<float*> values);
std::int64_t ReadEnumName(const JsonReader& json, std::string_view names);
Object* ReadReference(const JsonReader& json, const std::type_info& type, JsonContext::Accepts);
[[noreturn]] void FailToWrite(std::string_view what);
}  // namespace Detail

// bool is also a std::integral type; this full specialization wins over the one for integers, so
// that it is stored as true or false and not as a number.
template <>
struct Codec<bool> : CopiedByValue<bool> {
    static void Read(bool& value, const JsonReader& json) { value = json.Bool(); }
    static void Write(bool value, JsonWriter json) { json.Set(value); }
};

template <std::integral T>
struct Codec<T> : CopiedByValue<T> {
    using Limits = std::numeric_limits<T>;
    using Widest = std::conditional_t<Limits::is_signed, std::int64_t, std::uint64_t>;

    // The reader is given T's own limits, 0 to 255 for a std::uint8_t for example, so that the
    // cast back to T has a value that fits.
    static void Read(T& value, const JsonReader& json) {
        if constexpr (Limits::is_signed) {
            value = static_cast<T>(json.Integer(Limits::min(), Limits::max()));
        } else {
            value = static_cast<T>(json.Unsigned(Limits::max()));
        }
    }
    // Widening to one signed and one unsigned type spares the writer an overload for each integer
    // type. The braces would refuse a conversion that could lose digits.
    static void Write(T value, JsonWriter json) { json.Set(Widest{value}); }
};

template <>
struct Codec<float> : CopiedByValue<float> {
    static void Read(float& value, const JsonReader& json) { value = Detail::ReadFloat(json); }
    static void Write(float value, JsonWriter json) { json.Set(value); }
    // The == comes first for infinities: their difference is not-a-number, which would fail the
    // tolerance test. 0.5 and 0.5000004 are the same; not-a-number differs even from itself.
    static bool Same(float a, float b) { return a == b || glm::abs(a - b) < 1e-6f; }
};

template <>
struct Codec<double> : CopiedByValue<double> {
    static void Read(double& value, const JsonReader& json) { value = json.Number(); }
    static void Write(double value, JsonWriter json) { json.Set(value); }
};

template <>
struct Codec<std::string> : CopiedByValue<std::string> {
    static void Read(std::string& value, const JsonReader& json) { value = json.Text(); }
    static void Write(const std::string& value, JsonWriter json) { json.Set(value); }
};

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> : CopiedByValue<E> {
    using Number = std::underlying_type_t<E>;

    // Where names are declared, text is looked up among them; other input, and any enumeration
    // without names, is read as the underlying number. That number is not checked against the
    // values that the enumeration declares.
    static void Read(E& value, const JsonReader& json) {
        if constexpr (NamedEnum<E>) {
            if (json.IsText()) {
                // E{} only selects the right EnumNames overload; its value is not used.
                value = static_cast<E>(Detail::ReadEnumName(json, EnumNames(E{})));
                return;
            }
        }
        value = static_cast<E>(json.As<Number>());
    }
    // Writes the number even if names exist, so a file read by name comes back with numbers.
    static void Write(E value, JsonWriter json) {
        Codec<Number>::Write(static_cast<Number>(value), json);
    }
};

template <glm::length_t N>
struct Codec<glm::vec<N, float>> : CopiedByValue<glm::vec<N, float>> {
    static void Read(glm::vec<N, float>& value, const JsonReader& json) {
        // Unfolds the axes into a list of addresses, &value[0], &value[1] and so on, so that
        // ReadFloats can insist on exactly N numbers.
        [&]<int... Axis>(std::integer_sequence<int, Axis...>) {
            Detail::ReadFloats(json, {&value[Axis]...});
        }(std::make_integer_sequence<int, N>());
    }
    static void Write(const glm::vec<N, float>& value, JsonWriter json) {
        json.BeginArray();
        for (int axis = 0; axis < N; ++axis) json.Append().Set(value[axis]);
    }
};

template <>
struct Codec<Quaternion> : CopiedByValue<Quaternion> {
    static void Read(Quaternion& value, const JsonReader& json) {
        // The rotation is rebuilt from its angles, so after a round trip the four components may
        // differ slightly from those written.
        value = FromEuler(json.As<Vector3>());
    }
    static void Write(const Quaternion& value, JsonWriter json) {
        Codec<Vector3>::Write(ToEuler(value), json);
    }
};

template <>
struct Codec<Rect> : CopiedByValue<Rect> {
    static void Read(Rect& value, const JsonReader& json);
    static void Write(const Rect& value, JsonWriter json);
};

template <>
struct Codec<Color> : CopiedByValue<Color> {
    static void Read(Color& value, const JsonReader& json);
    static void Write(const Color& value, JsonWriter json);
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const JsonReader& json) {
        // Emptied first, so that the file replaces the old items and does not add to them. If an
        // element fails, those before it stay in the list.
        list.clear();
        json.ForEachElement([&](const JsonReader& element) { list.push_back(element.As<T>()); });
    }
    static void Write(const std::vector<T>& list, JsonWriter json) {
        json.BeginArray();
        for (const T& item : list) Codec<T>::Write(item, json.Append());
    }
    // The two lists must be different objects, since clearing the target would empty the source as
    // well.
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& copies) {
        to.clear();
        for (const T& item : from) {
            // Each item goes through its own codec, as a plain assignment would leave any Ref
            // inside it pointing at the original's objects. This needs a T that can be
            // default-constructed.
            T copy{};
            Codec<T>::Copy(item, copy, copies);
            to.push_back(std::move(copy));
        }
    }
    static bool Same(const std::vector<T>& a, const std::vector<T>& b) {
        // With both ends given, lists of different lengths are unequal and neither is read past
        // its end.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), &Codec<T>::Same);
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(Map& map, const JsonReader& json) {
        map.clear();
        json.ForEachMember([&](const std::string& name, const JsonReader& member) {
            // map[name] creates a default value that is then filled in place, so fields that a
            // codec leaves alone keep their defaults.
            Codec<T>::Read(map[name], member);
        });
    }
    static void Write(const Map& map, JsonWriter json) {
        json.BeginObject();
        for (const auto& [name, value] : map) Codec<T>::Write(value, json.Member(name));
    }
    // As for lists, source and target must be different maps, and each value is copied by its
    // codec so that references inside it are redirected.
    static void Copy(const Map& from, Map& to, const CopyMap& copies) {
        to.clear();
        for (const auto& [name, value] : from) Codec<T>::Copy(value, to[name], copies);
    }
    static bool Same(const Map& a, const Map& b) {
        // Both maps are sorted by the same rule, so equal ones pair up entry by entry. Names must
        // match exactly, while values may use the tolerance of their codec.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](auto& x, auto& y) {
            return x.first == y.first && Codec<T>::Same(x.second, y.second);
        });
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const JsonReader& json) {
        value.reset();
        // Null leaves it empty. Otherwise emplace makes a default T for the codec to fill.
        if (!json.IsNull()) Codec<T>::Read(value.emplace(), json);
    }
    static void Write(const std::optional<T>& value, JsonWriter json) {
        value ? Codec<T>::Write(*value, json) : json.SetNull();
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CopyMap& copies) {
        to.reset();
        if (from) Codec<T>::Copy(*from, to.emplace(), copies);
    }
    static bool Same(const std::optional<T>& a, const std::optional<T>& b) {
        // Two present values are compared; if at least one is missing, they are the same only when
        // both are.
        return a && b ? Codec<T>::Same(*a, *b) : !a && !b;
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const JsonReader& json) {
        // Tells the finder which objects count as a T. The static_cast below relies on it, having
        // no check of its own.
        const auto accepts = [](const Object& object) {
            return dynamic_cast<const T*>(&object) != nullptr;
        };
        ref = static_cast<T*>(Detail::ReadReference(json, typeid(T), accepts));
    }
    // Only an empty reference can be written, as null. One with a target throws, since no path is
    // worked out here.
    static void Write(const Ref<T>& ref, JsonWriter json) {
        ref ? Detail::FailToWrite("a reference into the scene") : json.SetNull();
    }
    // If the target was copied along, the new reference points to its copy; otherwise it keeps the
    // original target. When a door is copied with its hinge, the new door refers to the new hinge,
    // but both doors still refer to the same player outside the copy.
    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& copies) {
        const auto copy = copies.find(from.Get());
        to = copy == copies.end() ? from : Ref<T>(static_cast<T*>(copy->second));
    }
    static bool Same(const Ref<T>& a, const Ref<T>& b) { return a == b; }
};

}  // namespace Engine

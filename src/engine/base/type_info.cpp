#include "engine/base/type_info.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine {
namespace {

const void* ValueOf(const Field& field, const void* object) {
    return field.address(const_cast<void*>(object));
}

template <class Named>
const Named* FindNamed(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const Named& item) { return item.name == name; });
    return found == list.end() ? nullptr : &*found;
}

std::string UnknownField(const std::vector<Field>& fields) {
    if (fields.empty()) return "unknown field; this type has none";
    std::vector<std::string_view> names(fields.size());
    std::transform(fields.begin(), fields.end(), names.begin(),
                   [](const Field& field) { return std::string_view(field.name); });
    return fmt::format("unknown field; there are: {}", fmt::join(names, ", "));
}

}  // namespace

void TypeInfo::Read(void* object, const JsonReader& json,
                    std::initializer_list<std::string_view> reserved) const {
    for (const Field& field : fields) {
        if (field.whenMissing) field.whenMissing(field.address(object));
    }
    json.ForEachMember([&](const std::string& name, const JsonReader& member) {
        if (std::find(reserved.begin(), reserved.end(), name) != reserved.end()) return;
        const Field* field = FindNamed(fields, name);
        if (!field) member.Fail(UnknownField(fields));
        field->ops->read(field->address(object), member);
    });
}

void TypeInfo::Write(const void* object, JsonWriter json) const {
    for (const Field& field : fields)
        field.ops->write(ValueOf(field, object), json.Member(field.name));
}

void TypeInfo::Copy(const void* from, void* to, const CopyMap& copies) const {
    for (const Field& field : fields)
        field.ops->copy(ValueOf(field, from), field.address(to), copies);
}

bool TypeInfo::Same(const void* a, const void* b) const {
    return std::all_of(fields.begin(), fields.end(), [&](const Field& field) {
        return field.ops->same(ValueOf(field, a), ValueOf(field, b));
    });
}

const TypeInfo::Method* TypeInfo::FindMethod(std::string_view name) const {
    return FindNamed(methods, name);
}

}  // namespace Engine

/*
 * Turns property names into shared pointers and keeps a block's values in a small vector, where
 * setting a known name overwrites its value in place.
 */
#include "engine/media/graphics/property_block.h"

#include <algorithm>
#include <set>

namespace Engine {

PropertyId::PropertyId(std::string_view name) {
    // Nodes of a set never move, so the pointers stay valid as names are added, and equal names
    // share one address.
    static auto& names = *new std::set<std::string, std::less<>>;
    const auto known = names.find(name);
    _name = &*(known != names.end() ? known : names.emplace(name).first);
}

int PropertyBlock::GetInt(PropertyId id) const {
    constexpr float kIntRange = 0x1p31f;
    const float value = GetFloat(id);
    // NaN fails both comparisons and reads as 0, as does 2147483648, the first whole number too
    // large for an int.
    return value >= -kIntRange && value < kIntRange ? static_cast<int>(value) : 0;
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

void PropertyBlock::Set(PropertyId id, Value value) {
    const auto found = std::ranges::find(_properties, id, &Property::id);
    if (found != _properties.end()) {
        found->value = std::move(value);
    } else {
        _properties.push_back({id, std::move(value)});
    }
}

const PropertyBlock::Value* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::find(_properties, id, &Property::id);
    return found != _properties.end() ? &found->value : nullptr;
}

}  // namespace Engine

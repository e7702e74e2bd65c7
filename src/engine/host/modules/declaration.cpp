#include "engine/host/modules/declaration.h"

#include <algorithm>

#include "engine/base/error.h"

namespace Engine {

void Detail::AddMember(ModuleType& type, ModuleMember member, ModuleMember::Kind kind,
                       std::string name, Access access) {
    if (std::ranges::count(type.members, name, &ModuleMember::name) > 0) {
        throw ArgumentError("The game module declares {}.{} twice", type.name, name);
    }
    member.typeName = type.name;
    member.name = std::move(name);
    member.kind = kind;
    member.access = access;
    type.members.push_back(std::move(member));
}

ModuleType& ModuleDeclaration::Add(std::string name, const std::type_info* instanceType) {
    if (std::ranges::count(_types, name, &ModuleType::name) > 0) {
        throw ArgumentError("The game module declares the type {} twice", name);
    }
    return _types.emplace_back(ModuleType{std::move(name), instanceType});
}

}  // namespace Engine

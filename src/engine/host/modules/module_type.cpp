/*
 * Finds a game module's members by name and calls them with checked arguments. Find returns a
 * pointer into the type's own member list, and Invoke tests the instance, the argument count and
 * each argument, in that order, before it runs the stored function.
 */
#include "engine/host/modules/module_type.h"

#include "engine/base/error.h"

namespace Engine {

Value ModuleMember::Invoke(const Value& target, std::span<const Value> arguments) const {
    const auto check = [&](std::string_view what, const Parameter& wanted, const Value& given) {
        if ((given.*wanted.accepts)()) return;
        throw ArgumentError("{}.{} takes {} as {}, not {}", typeName, name,
                            ValueTypeName(*wanted.type), what, ValueTypeName(given.Type()));
    };

    if (kind == Kind::Method) check("its instance", self, target);
    if (arguments.size() != parameters.size()) {
        throw ArgumentError("{}.{} takes {} argument(s), not {}", typeName, name, parameters.size(),
                            arguments.size());
    }
    // Must follow the count check, since parameters is indexed by argument; the messages count
    // from 1.
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        check(fmt::format("argument {}", index + 1), parameters[index], arguments[index]);
    }
    return call(target, arguments);
}

const ModuleMember* ModuleType::Find(ModuleMember::Kind kind, std::string_view memberName,
                                     Access access) const {
    for (const ModuleMember& member : members) {
        // The first that passes wins, so overloads are not told apart.
        if (member.kind == kind && member.name == memberName && member.access <= access)
            return &member;
    }
    return nullptr;
}

}  // namespace Engine

#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/host/modules/value.h"

namespace Engine {

enum class Access { Public, NonPublic };

// Something of a game module that can be called by name. Reading a property is a call too.
struct ModuleMember {
    enum class Kind { StaticMethod, Method, StaticProperty };

    struct Parameter {
        const std::type_info* type;
        bool (Value::*accepts)() const;
    };

    // Throws an ArgumentError, having called nothing, unless the target and the arguments are what
    // the member takes. A static member ignores the target. What the member throws passes through.
    Value Invoke(const Value& target = {}, std::span<const Value> arguments = {}) const;

    std::string typeName;
    std::string name;
    Kind kind = Kind::StaticMethod;
    Access access = Access::Public;
    Parameter self{};  // of a Method
    std::vector<Parameter> parameters;
    std::function<Value(const Value& target, std::span<const Value> arguments)> call;
};

// A type that a game module declares.
struct ModuleType {
    // Null if there is none. Access::NonPublic finds the public ones as well.
    const ModuleMember* Find(ModuleMember::Kind kind, std::string_view memberName,
                             Access access = Access::Public) const;

    std::string name;                              // in full: "Core.UI.Component"
    const std::type_info* instanceType = nullptr;  // null for one without instances
    std::vector<ModuleMember> members;
};

}  // namespace Engine

#pragma once

// What game code includes to become a module. One of its files says what can be reached by name:
//
//     QUENMAR_GAME_MODULE(game) {
//         game.Type("GameAppContext").StaticMethod("Startup", &GameAppContext::Startup);
//         game.Type("GameManager").StaticProperty("GSoundManager", &GameManager::Sounds);
//         game.Type<SoundManager>("SoundManager").Method("PlayEffect", &SoundManager::PlayEffect);
//     }
//
// The block runs once at each load, so it is also the place to register the game's own components.
// Parameters and results travel as Values; a result that is a mutable reference is not copied. A
// name cannot be overloaded. Build with quenmar_game_module (cmake/GameModule.cmake), and see
// docs/formats/modules.md for what a reload keeps.

#include <deque>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/host/modules/module_type.h"

// Raised by any change to the headers after which a module built before it would misbehave.
#define QUENMAR_MODULE_INTERFACE 1

#define QUENMAR_DETAIL_QUOTE(text) #text

// The version lies in an ELF note, where the loader reads it before any of the module's code runs.
#define QUENMAR_DETAIL_MODULE_NOTE(version)              \
    asm(".pushsection .note.quenmar, \"a\", %note\n"     \
        ".balign 4\n.long 8, 4, 1\n.asciz \"Quenmar\"\n" \
        ".long " QUENMAR_DETAIL_QUOTE(version) "\n.popsection")

#define QUENMAR_GAME_MODULE(declaration)                                 \
    QUENMAR_DETAIL_MODULE_NOTE(QUENMAR_MODULE_INTERFACE);                \
    extern "C" [[gnu::visibility("default")]] void QuenmarDeclareModule( \
        [[maybe_unused]] ::Engine::ModuleDeclaration& declaration)  // NOLINT(bugprone-macro-*)

namespace Engine {
namespace Detail {

template <class T>
ModuleMember::Parameter ParameterOf() {
    return {&typeid(T), &Value::Is<std::remove_cvref_t<T>>};
}

template <class Call>
Value ResultOf(Call call) {
    using Result = decltype(call());
    if constexpr (std::is_void_v<Result>) {
        call();
        return {};
    } else if constexpr (std::is_lvalue_reference_v<Result> &&
                         !std::is_const_v<std::remove_reference_t<Result>> &&
                         !IsIndirect<std::remove_cvref_t<Result>>) {
        return &call();
    } else {
        return call();
    }
}

// `function` takes the target, then the arguments.
template <class... Args, class Function>
ModuleMember BindMember(Function function) {
    const auto call = [function](const Value& target, std::span<const Value> arguments) {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            return ResultOf([&]() -> decltype(auto) {
                return function(target,
                                arguments[Index].template As<std::remove_cvref_t<Args>>()...);
            });
        }(std::index_sequence_for<Args...>());
    };
    return {.parameters = {ParameterOf<Args>()...}, .call = call};
}

// Throws an ArgumentError if the type has a member of that name already.
void AddMember(ModuleType& type, ModuleMember member, ModuleMember::Kind kind, std::string name,
               Access access);

}  // namespace Detail

// Adds members to one type, whose instances are of the class T.
template <class T>
class TypeDeclaration {
public:
    explicit TypeDeclaration(ModuleType& type) : _type(type) {}

    template <class Result, class... Args>
    TypeDeclaration& StaticMethod(std::string name, Result (*function)(Args...),
                                  Access access = Access::Public) {
        return Add(BindStatic(function), Kind::StaticMethod, std::move(name), access);
    }

    template <class Result>
    TypeDeclaration& StaticProperty(std::string name, Result (*getter)(),
                                    Access access = Access::Public) {
        return Add(BindStatic(getter), Kind::StaticProperty, std::move(name), access);
    }

    template <class Result, class Owner, class... Args>
    TypeDeclaration& Method(std::string name, Result (Owner::*method)(Args...),
                            Access access = Access::Public) {
        return Add(BindMethod<Args...>(method), Kind::Method, std::move(name), access);
    }

    template <class Result, class Owner, class... Args>
    TypeDeclaration& Method(std::string name, Result (Owner::*method)(Args...) const,
                            Access access = Access::Public) {
        return Add(BindMethod<Args...>(method), Kind::Method, std::move(name), access);
    }

private:
    using Kind = ModuleMember::Kind;

    template <class Result, class... Args>
    static ModuleMember BindStatic(Result (*function)(Args...)) {
        return Detail::BindMember<Args...>([function](const Value&, Args... args) -> Result {
            return function(std::forward<Args>(args)...);
        });
    }

    template <class... Args, class Pointer>
    static ModuleMember BindMethod(Pointer method) {
        static_assert(std::is_class_v<T>, "Methods need the class of the instances: Type<T>(name)");
        ModuleMember member = Detail::BindMember<Args...>(
            [method](const Value& target, Args... args) -> decltype(auto) {
                return (target.As<T>().*method)(std::forward<Args>(args)...);
            });
        member.self = Detail::ParameterOf<T>();
        return member;
    }

    TypeDeclaration& Add(ModuleMember member, Kind kind, std::string name, Access access) {
        Detail::AddMember(_type, std::move(member), kind, std::move(name), access);
        return *this;
    }

    ModuleType& _type;
};

// What QUENMAR_GAME_MODULE fills in.
class ModuleDeclaration {
public:
    explicit ModuleDeclaration(std::deque<ModuleType>& types) : _types(types) {}

    // T is needed only for a type with instance methods. Throws for a name that is taken.
    template <class T = void>
    TypeDeclaration<T> Type(std::string name) {
        return TypeDeclaration<T>(Add(std::move(name), std::is_void_v<T> ? nullptr : &typeid(T)));
    }

private:
    ModuleType& Add(std::string name, const std::type_info* instanceType);

    std::deque<ModuleType>& _types;
};

}  // namespace Engine

/*
 * Holds the current game module and calls into it by type and member name. Init swaps in a module
 * together with its types. The two CallHotFix functions share CallByName, which turns a failure
 * into a log entry and an empty value, whereas playMusic lets errors reach its caller. LoadBytes
 * does not need the module: it reads from the asset bundles.
 */
#include "startup/game_code/global_script.h"

#include "core/logs/log.h"
#include "engine/assets/asset_bundles.h"

using namespace Engine;

namespace GlobalScript {
namespace {

using Framework::Log::Startup;
using Framework::Log::System;
using MemberKind = ModuleMember::Kind;

// Looks the names up afresh on each call, so a call made after a hand-over reaches the new module.
// The local shared_ptr keeps the old one alive until the method has returned.
Value CallByName(MemberKind kind, std::string_view typeName, std::string_view methodName,
                 const Value& instance, const std::vector<Value>& arguments) {
    const auto assembly = HotFixAssembly;  // the call may replace it
    const ModuleType* type = assembly ? assembly->FindType(typeName) : nullptr;
    if (!type) {
        System().E("Can Not Find type {0}", typeName);
        return {};
    }
    const ModuleMember* method = type->Find(kind, methodName, Access::NonPublic);
    if (!method) {
        System().E("Can Not Find Method {0} in Type {1}", methodName, typeName);
        return {};
    }
    try {
        return method->Invoke(instance, arguments);
    } catch (...) {
        System().Exception(std::current_exception());
        return {};
    }
}

// A null type counts as a missing member, so callers can pass the result of a type lookup straight
// in.
const ModuleMember& Require(const ModuleType* type, MemberKind kind, std::string_view name) {
    if (const ModuleMember* member = type ? type->Find(kind, name) : nullptr) return *member;
    throw Error("The game code cannot play a sound: it has no {}", name);
}

}  // namespace

std::shared_ptr<const GameModule> HotFixAssembly;
std::vector<const ModuleType*> HotFixTypes;

// Given nullptr, as at shutdown, it takes the module away again: calls by name then log a missing
// type, and playMusic does nothing.
void Init(std::shared_ptr<const GameModule> assembly, std::vector<const ModuleType*> types) {
    HotFixAssembly = std::move(assembly);
    HotFixTypes = std::move(types);
}

Task<std::optional<Bytes>> LoadBytes(std::string path) {
    const AssetHandle handle = co_await AssetBundles::LoadAsync("Assets/DynamicRes/" + path);
    if (!handle.IsListed()) {
        Startup().E("Load " + path + " error: asset is null");
    } else if (!handle.ErrorText().empty()) {
        Startup().E("Load " + path + " error: " + handle.ErrorText());
    } else if (const auto asset = handle.As<TextAsset>()) {
        co_return asset->bytes;
    }
    co_return std::nullopt;
}

Value CallHotFixStaticMethod(std::string_view typeName, std::string_view methodName,
                             const std::vector<Value>& arguments) {
    return CallByName(MemberKind::StaticMethod, typeName, methodName, {}, arguments);
}

Value CallHotFixMethod(std::string_view typeName, std::string_view methodName,
                       const Value& instance, const std::vector<Value>& arguments) {
    return CallByName(MemberKind::Method, typeName, methodName, instance, arguments);
}

void playMusic(const std::string& name) {
    const auto assembly = HotFixAssembly;
    if (!assembly) return;

    // The manager is fetched through its static property on every call, and PlayEffect is then
    // looked up on the type of the object that came back, not on a type named here.
    const Value sounds =
        Require(assembly->FindType("GameManager"), MemberKind::StaticProperty, "GSoundManager")
            .Invoke();
    const Value arguments[] = {name, false};
    Require(assembly->FindTypeOf(sounds), MemberKind::Method, "PlayEffect")
        .Invoke(sounds, arguments);
}

}  // namespace GlobalScript

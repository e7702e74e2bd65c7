#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/task.h"
#include "engine/host/modules/game_module.h"

// The loaded game assembly, and calls into it by name. Main thread only.
//
//     const auto price = GlobalScript::CallHotFixStaticMethod("Shop", "Price", {"gem", 3});
//     if (price) Show(price.As<int>());
namespace GlobalScript {

// Empty until the first hand-over, and replaced by each later one.
extern std::shared_ptr<const Engine::GameModule> HotFixAssembly;
extern std::vector<const Engine::ModuleType*> HotFixTypes;

void Init(std::shared_ptr<const Engine::GameModule> assembly,
          std::vector<const Engine::ModuleType*> types);

// The bytes of an asset below "Assets/DynamicRes/". Nothing, with an error logged, if it cannot be
// loaded.
Engine::Task<std::optional<Engine::Bytes>> LoadBytes(std::string path);

// Both find methods that are not public too. Every failure, the method's own included, is logged on
// the System logger and gives nothing.
Engine::Value CallHotFixStaticMethod(std::string_view typeName, std::string_view methodName,
                                     const std::vector<Engine::Value>& arguments = {});
Engine::Value CallHotFixMethod(std::string_view typeName, std::string_view methodName,
                               const Engine::Value& instance,
                               const std::vector<Engine::Value>& arguments = {});

// Plays a sound effect through the game code's sound manager; throws if it has none. Does nothing
// before the hand-over.
void playMusic(const std::string& name);

}  // namespace GlobalScript

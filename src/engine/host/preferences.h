#pragma once

#include <optional>
#include <string>

// The player's settings, kept in the data folder. Each change is saved at once and in one step; a
// damaged file counts as empty. Main thread only.
namespace Engine::Preferences {

std::optional<std::string> Get(const std::string& key);
void Set(const std::string& key, const std::string& value);
void DeleteAll();

}  // namespace Engine::Preferences

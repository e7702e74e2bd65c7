/*
 * Stores text settings as one JSON object in a file, with no copy kept in memory: Get parses the
 * whole file, and Set reads it, changes one key and writes everything back.
 */
#include "engine/host/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/host/application.h"

namespace Engine::Preferences {
namespace {

std::filesystem::path File() {
    return Application::PersistentDataPath() / "preferences.json";
}

Json ReadAll() {
    if (!std::filesystem::exists(File())) return Json::object();
    try {
        if (Json stored = ParseJson(AsText(ReadFile(File()))); stored.is_object()) return stored;
    } catch (const FormatError&) {
        // Reported below, like a file of the wrong shape.
    }
    Log::Warning("{} is damaged and counts as empty", File().string());
    return Json::object();
}

}  // namespace

std::optional<std::string> Get(const std::string& key) {
    // A missing key gives null and a stored number stays a number, so both read as none.
    const Json value = ReadAll().value(key, Json());
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

void Set(const std::string& key, const std::string& value) {
    // After damage this starts from nothing, so the write below drops whatever the old file held.
    Json all = ReadAll();
    all[key] = value;
    ReplaceFile(File(), AsBytes(ToJsonText(all, 2)));
}

void DeleteAll() {
    std::filesystem::remove(File());
}

}  // namespace Engine::Preferences

#pragma once

#include <cstdint>
#include <string>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/transform.h"

namespace Framework::Utility {

// At the end of the frame, unless `immediate` is set or the engine is not playing. An empty object
// is ignored.
void DestroyObject(const Engine::Ref<Engine::Object>& object, bool immediate = false);

// From the last child to the first.
void DestroyAllChild(const Engine::Transform& transform, bool immediate = false);

// The second number of the application's version, or its only one: 23 for "1.23.4". Throws
// Engine::FormatError if that is no number.
int AppVersion();

// "512.00 Byte", "1.50 K", "1.50 M" or "1.50 G".
std::string CountSize(std::int64_t size);

// Fixed hooks, by which the game code's tests see that they reach the framework.
void BattleTest1(const auto& a, const auto& b, const auto& c) {
    Engine::Log::Info("BattleTest1 222 {0} {1} {2}", Engine::ToText(a), Engine::ToText(b),
                      Engine::ToText(c));
}

void BattleTest2();

int BattleTest3(const auto& a, const auto& b, const auto& c) {
    Engine::Log::Info("BattleTest3 222 {0} {1} {2}", Engine::ToText(a), Engine::ToText(b),
                      Engine::ToText(c));
    return 300;
}

bool OpenBattleXYAreaShake();

}  // namespace Framework::Utility

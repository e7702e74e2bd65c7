/*
 * Helpers that destroy scene objects, read the application's version and write sizes as text.
 * DestroyAllChild hands each child's owner to DestroyObject, where the choice between immediate
 * and deferred destruction is made.
 */
#include "core/utils/utility.h"

#include <array>
#include <cmath>

#include "engine/host/application.h"

namespace Framework::Utility {

using namespace Engine;

void DestroyObject(const Ref<Object>& object, bool immediate) {
    if (immediate || !Application::IsPlaying()) return DestroyImmediate(object);
    Destroy(object);
}

void DestroyAllChild(const Transform& transform, bool immediate) {
    const auto children = transform.ChildRefs();
    // The references are gathered before anything is destroyed, and each is tested only when its
    // turn comes.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child) DestroyObject((*child)->Owner(), immediate);
    }
}

int AppVersion() {
    const auto numbers = Split(Application::Version(), '.');
    if (const auto number = ParseNumber<int>(numbers[numbers.size() > 1 ? 1 : 0])) return *number;
    throw FormatError("The application version \"{}\" has no version number",
                      Application::Version());
}

std::string CountSize(std::int64_t size) {
    constexpr std::array kUnits{" Byte", " K", " M", " G"};
    constexpr double kStep = 1024;

    auto amount = static_cast<double>(size);
    std::size_t unit = 0;
    // Stops at the last unit, so 2048 G stays "2048.00 G". 1536 is divided once and gives "1.50
    // K"; a negative size is never divided.
    for (; amount >= kStep && unit + 1 < kUnits.size(); ++unit) amount /= kStep;
    // Halves round up, as people expect: 1.125 K is 1.13 K.
    return fmt::format("{:.2f}{}", std::round(amount * 100) / 100, kUnits[unit]);
}

void BattleTest2() {
    Log::Info("BattleTest2 222");
}

bool OpenBattleXYAreaShake() {
    return true;
}

}  // namespace Framework::Utility

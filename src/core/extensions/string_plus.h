#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/text.h"

namespace Quenmar {

// A text builder. Adding changes the left side, and copies are names for the same builder:
//
//     StringPlus line = "hp ";
//     line + 30 + "/" + 50;      // line is now "hp 30/50"
class StringPlus {
public:
    StringPlus() = default;

    template <std::convertible_to<std::string_view> Text>
    StringPlus(const Text& text) {
        Builder->append(text);
    }

    template <class T>
    StringPlus operator+(const T& value) const {
        Builder->append(Engine::ToText(value));
        return *this;
    }

    std::string ToString() const { return *Builder; }
    operator std::string() const { return ToString(); }

protected:
    std::shared_ptr<std::string> Builder = std::make_shared<std::string>();
};

}  // namespace Quenmar

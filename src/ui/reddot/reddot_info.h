#pragma once

#include <string>

#include "engine/scene/component.h"

// Says which node of the red-dot tree a dot shows, and how. Only game code reads it.
class ReddotInfo : public Engine::Component {
public:
    enum class ShowType { E_NORMAL, E_NUMBER, E_EXCLAMATION };
    friend const char* EnumNames(ShowType) { return "E_NORMAL E_NUMBER E_EXCLAMATION"; }

    ShowType showType = ShowType::E_NORMAL;
    int id = -1;
    std::string key;
    std::string tag;

    static void Describe(Engine::Fields<ReddotInfo>& fields) {
        fields.Add("showType", &ReddotInfo::showType);
        fields.Add("id", &ReddotInfo::id);
        fields.Add("key", &ReddotInfo::key);
        fields.Add("tag", &ReddotInfo::tag);
    }
};

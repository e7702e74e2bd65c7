#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

// A UI template's table of the components that code binds to, by their relative paths.
class CompRefScriptable : public Engine::Component {
public:
    using ComponentMap = std::map<std::string, Engine::Ref<Engine::Component>, std::less<>>;

    int UIGroup = 0;
    std::string UIGroupName;
    std::string PrefabPath;
    bool Preload = false;
    std::vector<std::string> Paths;
    std::vector<Engine::Ref<Engine::Component>> ComponentList;  // one for each path

    static void Describe(Engine::Fields<CompRefScriptable>& fields);

    int ChildCount() const { return static_cast<int>(Paths.size()); }

    // A repeated path keeps its last component. Throws IndexError if a path has none.
    ComponentMap Components() const;
};

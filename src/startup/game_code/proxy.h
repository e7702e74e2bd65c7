#pragma once

#include <string>
#include <vector>

#include "startup/game_code/inspector_parameter.h"

namespace Framework {

struct ProxyParameterItem {
    std::string name;
    InspectorParameter parameter;

    static void Describe(Engine::Fields<ProxyParameterItem>& fields);
};

// Marks an object of a template for the game code, with a script name and parameters for it to
// read.
class Proxy : public Engine::Component {
public:
    std::string script;
    std::vector<ProxyParameterItem> parameterItems;

    // Whether the object is handed to the game code's "Core.UI.Component"."Build" as it is created.
    bool autoReflectBuild = false;

    static void Describe(Engine::Fields<Proxy>& fields);

private:
    void OnCreated() override;
};

}  // namespace Framework

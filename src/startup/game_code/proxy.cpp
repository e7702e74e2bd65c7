/*
 * Describes a template's script name and parameters to the engine and, if asked to, passes the new
 * object to the game code.
 */
#include "startup/game_code/proxy.h"

#include "startup/game_code/global_script.h"

namespace Framework {

void ProxyParameterItem::Describe(Engine::Fields<ProxyParameterItem>& fields) {
    fields.Add("name", &ProxyParameterItem::name);
    fields.Add("parameter", &ProxyParameterItem::parameter);
}

void Proxy::Describe(Engine::Fields<Proxy>& fields) {
    fields.Add("script", &Proxy::script);
    fields.Add("parameterItems", &Proxy::parameterItems);
    fields.Add("autoReflectBuild", &Proxy::autoReflectBuild);
}

void Proxy::OnCreated() {
    if (autoReflectBuild) {
        // A failure in this call is only logged, so the object is still created without a game
        // module.
        GlobalScript::CallHotFixStaticMethod("Core.UI.Component", "Build", {Owner()});
    }
}

}  // namespace Framework

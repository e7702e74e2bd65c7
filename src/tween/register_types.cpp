#include "tween/register_types.h"

#include "tween/shake.h"
#include "tween/tween_manager.h"

namespace Quenmar {

using Engine::RegisterComponent;

void RegisterTweenTypes() {
    RegisterComponent<TransformTweener>();
    RegisterComponent<ValueTweener>();
    RegisterComponent<Shake>();
}

}  // namespace Quenmar

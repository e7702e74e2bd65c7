#pragma once

namespace Quenmar {

// Called by RegisterUiTypes.
void RegisterEffectTypes();

}  // namespace Quenmar

#pragma once

namespace Quenmar {

// Called by RegisterUiTypes.
void RegisterReddotTypes();

}  // namespace Quenmar

#pragma once

namespace Quenmar {

// Called by RegisterUiTypes.
void RegisterInputTypes();

}  // namespace Quenmar

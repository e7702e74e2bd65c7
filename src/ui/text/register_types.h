#pragma once

namespace Quenmar {

// Called by RegisterUiTypes.
void RegisterTextTypes();

}  // namespace Quenmar

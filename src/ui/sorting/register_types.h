#pragma once

namespace Quenmar {

// Called by RegisterUiTypes.
void RegisterSortingTypes();

}  // namespace Quenmar

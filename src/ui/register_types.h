#pragma once

namespace Quenmar {

// Lets templates use the framework's UI components.
void RegisterUiTypes();

}  // namespace Quenmar

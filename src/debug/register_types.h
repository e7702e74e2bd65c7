#pragma once

namespace Quenmar {

// Makes the log console, the benches and the test components loadable, with their two shaders.
void RegisterDebugTypes();

}  // namespace Quenmar

#pragma once

namespace Quenmar {

// Makes the entry component, the start-up screens and the game code's anchors loadable.
void RegisterStartupTypes();

}  // namespace Quenmar

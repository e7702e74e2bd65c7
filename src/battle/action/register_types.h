#pragma once

namespace Quenmar {

// Makes the skill controller, its track kinds and the followers loadable.
void RegisterActionTypes();

}  // namespace Quenmar

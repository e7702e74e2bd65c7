#pragma once

namespace Quenmar {

// Lets templates use the tweeners, the camera shake and the timed behaviours.
void RegisterTweenTypes();

}  // namespace Quenmar

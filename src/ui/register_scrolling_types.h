#pragma once

namespace Quenmar {

// The part of RegisterUiTypes for lists, page views, carousels and loop scroll views.
void RegisterScrollingTypes();

}  // namespace Quenmar

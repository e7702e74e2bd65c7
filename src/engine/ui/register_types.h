#pragma once

namespace Engine {

// Makes the UI toolkit's types loadable, and joins the toolkit to the frame loop.
void RegisterUiTypes();

}  // namespace Engine

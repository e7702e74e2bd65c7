#pragma once

#include "page.h"

namespace Sample {

// Fills `screen` with the logo, a card for each page, and Restart.
void BuildMenu(const Engine::RectTransform& screen, const Engine::Delegate<const PageInfo&>& onOpen,
               Engine::Delegate<> onRestart);

}  // namespace Sample

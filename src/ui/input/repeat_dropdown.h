#pragma once

#include "engine/ui/controls/dropdown.h"

// A dropdown that can report the choice of the item that was chosen already. That holds for a list
// opened by a click, whose items lie under "Viewport/Content".
class RepeatDropdown : public Engine::Dropdown {
public:
    bool AlwaysCallback = false;

    static void Describe(Engine::Fields<RepeatDropdown>& fields);

    void OnPointerClick(Engine::PointerEventData& event) override;

    // Chooses the item of that toggle, and closes the list.
    void OnSelectItemEx(Engine::Toggle& toggle);
};

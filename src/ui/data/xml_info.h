#pragma once

#include <string>

#include "ui/data/comp_ref_scriptable.h"

// Marks an object of a UI template for a CompRefScriptable's table.
class XmlInfo : public Engine::Component {
public:
    bool IsBtn = false;
    bool AddToRoot = true;
    Engine::Ref<CompRefScriptable> CurCompRefScriptable;
    std::string CurName;

    static void Describe(Engine::Fields<XmlInfo>& fields);

    // Takes over all but IsBtn.
    void UpdateCompRefScriptable(const XmlInfo& other);
};

/*
 * Stores an object's binding marks and copies them from another mark, where IsBtn stays the
 * object's own.
 */
#include "ui/data/xml_info.h"

using namespace Engine;

void XmlInfo::Describe(Fields<XmlInfo>& fields) {
    fields.Add("IsBtn", &XmlInfo::IsBtn);
    fields.Add("AddToRoot", &XmlInfo::AddToRoot);
    fields.Add("CurCompRefScriptable", &XmlInfo::CurCompRefScriptable);
    fields.Add("CurName", &XmlInfo::CurName);
}

void XmlInfo::UpdateCompRefScriptable(const XmlInfo& other) {
    AddToRoot = other.AddToRoot;
    CurCompRefScriptable = other.CurCompRefScriptable;
    CurName = other.CurName;
}

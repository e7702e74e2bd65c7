/*
 * Checks how a table of paths and components resolves into a map, and how one marker takes over
 * another's table.
 */
#include "support/engine_test.h"
#include "ui/data/xml_info.h"
#include "ui/register_types.h"

namespace {

using namespace Engine;
using DataHolders = Testing::EngineTest;

TEST_F(DataHolders, TheTableBindsEachPathToItsLastComponent) {
    Quenmar::RegisterUiTypes();
    const auto root = Build(R"({"name": "Tip", "components": [
        {"type": "CompRefScriptable", "Paths": ["a", "b", "a"],
         "ComponentList": [".#ColorDefault", "Child#XmlInfo", "Child#ColorDefault"]},
        {"type": "ColorDefault", "Color": "#FF0000"}],
      "children": [{"name": "Child", "components": [
        {"type": "ColorDefault"},
        {"type": "XmlInfo", "IsBtn": true, "CurName": "b", "CurCompRefScriptable": ".."}]}]})");
    const auto table = root->GetComponent<CompRefScriptable>();

    auto components = table->Components();
    // Three entries but two keys: "a" occurs twice, and the later entry replaces the first.
    EXPECT_EQ(table->ChildCount(), 3);
    EXPECT_EQ(components.size(), 2u);
    EXPECT_EQ(components["a"]->ToString(), "Child (ColorDefault)");

    const auto marker = Spawn<XmlInfo>();
    marker->UpdateCompRefScriptable(*components["b"].As<XmlInfo>());
    EXPECT_EQ(marker->CurCompRefScriptable, table);
    // Only the table is taken over, not the other marker's IsBtn.
    EXPECT_FALSE(marker->IsBtn);

    // Leaves three paths for two components. The lists are read again on the call, so the mismatch
    // shows at once.
    table->ComponentList.pop_back();
    EXPECT_THROW(table->Components(), IndexError);
}

}  // namespace

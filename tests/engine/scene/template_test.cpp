/*
 * Loads templates and scenes from JSON written into the test package and checks how references
 * inside them are resolved, copied and rejected. Links is a component made only of references,
 * which are filled in from its described fields before OnCreated runs. Each test writes its files
 * first, loads them through Resources, then looks at where the links of the new objects lead.
 */
#include "engine/scene/template.h"

#include "engine/host/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Testing;

struct Links : Component {
    Ref<SceneObject> object;
    std::vector<Ref<Component>> components;
    std::shared_ptr<Asset> asset;
    bool wasLinkedWhenCreated = false;

    static void Describe(Fields<Links>& fields) {
        fields.Add("object", &Links::object);
        fields.Add("components", &Links::components);
        fields.Add("asset", &Links::asset);
    }

    // True only if the link was already resolved and its target already active at the time of
    // creation, so it checks the order of loading. It is left out of Describe and thus cannot be
    // set from a file.
    void OnCreated() override { wasLinkedWhenCreated = object && object->ActiveInHierarchy(); }
};

class TemplateTest : public EngineTest {
protected:
    TemplateTest() { RegisterComponent<Links>("Links"); }
};

TEST_F(TemplateTest, ACopyRefersToItselfAndSharesWhatLiesOutside) {
    package.Write("note.txt", "hello");
    package.Write("Resources/Rig.prefab", R"({"name": "Rig",
        "components": [{"type": "Links", "object": "Eye", "components": ["/Rig/Eye#Camera"], "asset": "note.txt"}],
        "children": [{"name": "Eye", "components": [{"type": "Camera", "depth": 3, "enabled": false}]}]})");
    const auto first = Instantiate(*Resources::Load<Template>("Rig"))->GetComponent<Links>();
    EXPECT_TRUE(first->wasLinkedWhenCreated);
    const Ref<Component> outside = Spawn<Camera>();
    // Gives the list one link into the rig and one out of it, to tell the two apart in the copy.
    first->components.push_back(outside);

    const auto second = Instantiate(first->Owner())->GetComponent<Links>();
    EXPECT_EQ(second->object->Parent(), &second->Owner());
    const auto camera = second->object->GetComponent<Camera>();
    // The inner link now leads to the copy's own camera, while the outer one still leads to the
    // same object as before.
    EXPECT_THAT(second->components, testing::ElementsAre(Ref<Component>(camera), outside));
    EXPECT_EQ(camera->depth, 3);
    EXPECT_FALSE(camera->Enabled());
    EXPECT_EQ(second->asset, first->asset);
    EXPECT_EQ(AssetCast<TextAsset>(second->asset)->Text(), "hello");
}

TEST_F(TemplateTest, ADamagedResourceIsLoggedAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("object": "Nowhere")",
         "Resources/Bad.prefab: components[0].object: there is no SceneObject at"},
        {R"("asset": "missing.png")", "components[0].asset: Cannot open"},
        {R"("asset": "../secret")", "is not a path in the package"},
        {R"("asset": "Resources/Bad.prefab")", "refers to itself"},
    };
    // The same name is loaded with new contents each time, so a failed load must not be
    // remembered: each turn has to report its own message. Doubled braces are fmt's way of writing
    // a single one.
    for (const auto& [field, message] : cases) {
        package.Write(
            "Resources/Bad.prefab",
            fmt::format(R"({{"name": "a", "components": [{{"type": "Links", {}}}]}})", field));
        EXPECT_FALSE(Resources::Load("Bad"));
        log.ExpectError(message);
    }
    EXPECT_FALSE(Resources::Load("Absent"));
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(TemplateTest, ASceneReplacesAllButWhatIsKeptUnlessItCannotBeRead) {
    package.Write("Scenes/Next.scene", R"({"objects": [
        {"name": "a", "components": [{"type": "Links", "object": "/b"}]}, {"name": "b"}]})");
    const auto old = SceneObject::Create("old");
    SceneObject::Create("kept")->KeepAcrossScenes();

    // A scene that cannot be read must fail before the current one is cleared, so "old" is still
    // there.
    EXPECT_THROW(Resources::LoadScene("Missing"), Error);
    EXPECT_TRUE(old);
    Resources::LoadScene("Next");
    EXPECT_FALSE(old);
    EXPECT_TRUE(Scene::Find("kept"));
    // "a" links to "b", which comes later in the file, so all objects have to exist before links
    // are resolved and callbacks run.
    EXPECT_TRUE(Scene::Find("a")->GetComponent<Links>()->wasLinkedWhenCreated);
}

}  // namespace

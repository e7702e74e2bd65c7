/*
 * Builds a template from JSON in two passes. AddTree makes the objects and components and sets
 * their JSON aside in a list; Finish then reads the fields, when whatever a path may name already
 * exists. Paths are resolved by a callback that Open installs, so the order is Open, AddTree for
 * each tree, then Finish.
 */
#include "engine/scene/rect_transform.h"
#include "engine/scene/template.h"

namespace Engine {

// Builds all objects first and reads their fields afterwards, so that references may point
// forwards.
class Template::Reader {
public:
    explicit Reader(const JsonReader& file) : _context(file.Context()) {}

    // The file as seen through this reader, which resolves its references.
    JsonReader Open(const JsonReader& file) {
        // The callback holds this reader's address, so the reader must stay where it is until
        // Finish is done.
        _context.findObject = [this](std::string_view path, JsonContext::Accepts accepts) {
            return FindObject(path, accepts);
        };
        return {file.Raw(), _context};
    }

    void AddTree(const JsonReader& json, Transform* parent = nullptr) {
        json.AllowOnly(
            {"name", "tag", "layer", "active", "transform", "rect", "components", "children"});
        const auto rect = json.Find("rect");
        const auto plain = json.Find("transform");
        if (rect && plain) json.Fail("an object has a \"rect\" or a \"transform\", not both");

        SceneObject& object =
            SceneObject::Make(json.Member("name").Text(), rect ? ComponentKind::Of<RectTransform>()
                                                               : ComponentKind::Of<Transform>());
        if (parent) {
            object._transform->Link(parent);
        } else {
            // A root is left unlinked: it has no parent and is not marked as a root of the scene,
            // so it never enters the world's list. The order here counts, as Root and path
            // searches take the first match.
            _template->_roots.push_back(&object);
        }

        constexpr int kLastLayer = 31;
        if (const auto tag = json.Find("tag")) object.tag = tag->Text();
        if (const auto layer = json.Find("layer"))
            object.layer = static_cast<int>(layer->Integer(0, kLastLayer));
        if (const auto active = json.Find("active")) object._activeSelf = active->Bool();
        // With neither key the object has a plain transform with its default fields, and there is
        // nothing to read later.
        if (rect || plain) _unread.push_back({object._transform, rect ? *rect : *plain});

        if (const auto components = json.Find("components")) {
            components->ForEachElement([&](const JsonReader& item) { AddComponent(object, item); });
        }
        if (const auto children = json.Find("children")) {
            children->ForEachElement(
                [&](const JsonReader& item) { AddTree(item, object._transform); });
        }
    }

    std::shared_ptr<Template> Finish() {
        for (const auto& [component, json] : _unread) {
            // Relative paths start at the object whose component is being read.
            _current = &component->GetTransform();
            component->GetKind().info.Read(dynamic_cast<void*>(component), json,
                                           {"type", "enabled"});
        }
        // Reading fills the stored fields without the setters, so each transform is told
        // afterwards, parents before their children.
        for (const SceneObject* root : _template->_roots) {
            for (const SceneObject* object : root->Subtree(Inactive::Include)) {
                object->_transform->OnPlacementChanged();
            }
        }
        return _template;
    }

private:
    struct Unread {
        // Stays valid while the list grows, since the object owns the component through a shared
        // pointer.
        Component* component;
        JsonReader json;
    };

    void AddComponent(SceneObject& object, const JsonReader& json) {
        Component& component = object.Attach(TypeRegistry<Component>::KindIn(json));
        if (const auto enabled = json.Find("enabled")) component.SetEnabled(enabled->Bool());
        _unread.push_back({&component, json});
    }

    // A path with a leading slash starts at a root of the template, others at the current
    // transform. For "/Menu/Title" the first step is "Menu", and that root is asked for "/Title",
    // where Find skips the empty step. For "/Menu" the rest is empty and the root itself is the
    // answer. Relative paths need _current, which is null before Finish.
    Ref<Transform> FindTransform(std::string_view path) const {
        if (!path.starts_with('/')) return _current->Find(path);
        path.remove_prefix(1);
        const std::string_view first = path.substr(0, path.find('/'));
        for (const SceneObject* root : _template->_roots) {
            if (root->name == first) return root->_transform->Find(path.substr(first.size()));
        }
        return {};
    }

    // Takes "Panel/Title" or, to name a kind of component, "Panel/Title#Kind". With nothing before
    // the mark, the search stays on the current object.
    Object* FindObject(std::string_view path, JsonContext::Accepts accepts) const {
        const std::size_t mark = path.find('#');
        const Ref<Transform> transform = FindTransform(path.substr(0, mark));
        if (!transform) return nullptr;

        const bool anyKind = mark == std::string_view::npos;
        const auto* kind = anyKind ? nullptr : TypeRegistry<Component>::Find(path.substr(mark + 1));
        // Without a kind the object itself is offered first, then its components in order, so the
        // first that is accepted wins.
        if (anyKind && accepts(transform->Owner())) return &transform->Owner();
        for (const auto& component : transform->Owner().Components()) {
            if ((anyKind || &component->GetKind() == kind) && accepts(*component))
                return component.get();
        }
        return nullptr;
    }

    JsonContext _context;
    std::shared_ptr<Template> _template = std::make_shared<Template>();
    std::vector<Unread> _unread;
    const Transform* _current = nullptr;  // whose fields are being read
};

std::shared_ptr<Template> Template::ReadPrefab(const JsonReader& json) {
    Reader reader(json);
    // In a prefab the top of the file is itself the one tree.
    reader.AddTree(reader.Open(json));
    return reader.Finish();
}

std::shared_ptr<Template> Template::ReadScene(const JsonReader& json) {
    Reader reader(json);
    const JsonReader file = reader.Open(json);
    file.AllowOnly({"objects"});
    file.Member("objects").ForEachElement([&](const JsonReader& item) { reader.AddTree(item); });
    return reader.Finish();
}

}  // namespace Engine

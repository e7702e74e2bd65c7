/*
 * Keeps process-wide tables of fonts and sprites by name, one for each asset type. Each component
 * copies its entries into them when it is created, and the static lookups read them until Reset
 * empties them.
 */
#include "engine/ui/text/rich_text_initializer.h"

namespace Engine {
namespace {

template <class T>
using ByName = std::map<std::string, std::shared_ptr<T>>;

// Never destroyed: a font must not outlive the font library as the process exits.
template <class T>
ByName<T>& Registered() {
    static auto& assets = *new ByName<T>;
    return assets;
}

template <class T>
void Register(const ByName<T>& assets) {
    for (const auto& [name, asset] : assets) Registered<T>()[name] = asset;
}

template <class T>
std::shared_ptr<T> Find(const std::string& name) {
    // Uses find because the index operator would add a null entry for each unknown name.
    const auto found = Registered<T>().find(name);
    return found == Registered<T>().end() ? nullptr : found->second;
}

}  // namespace

void RichTextInitializer::Describe(Fields<RichTextInitializer>& fields) {
    fields.Add("fonts", &RichTextInitializer::fonts);
    fields.Add("sprites", &RichTextInitializer::sprites);
}

std::shared_ptr<Font> RichTextInitializer::FindFont(const std::string& name) {
    return Find<Font>(name);
}

std::shared_ptr<Sprite> RichTextInitializer::FindSprite(const std::string& name) {
    return Find<Sprite>(name);
}

void RichTextInitializer::Reset() {
    Registered<Font>().clear();
    Registered<Sprite>().clear();
}

// The tables share ownership, so the assets stay registered after this component is gone.
void RichTextInitializer::OnCreated() {
    Register(fonts);
    Register(sprites);
}

}  // namespace Engine

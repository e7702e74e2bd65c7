#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/media/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/text/font.h"

namespace Engine {

// As it is created, registers the fonts and sprites that rich text may name. They stay until the
// engine shuts down, or until a later initialiser registers others under their names.
class RichTextInitializer : public Component {
public:
    std::map<std::string, std::shared_ptr<Font>> fonts;
    std::map<std::string, std::shared_ptr<Sprite>> sprites;

    static void Describe(Fields<RichTextInitializer>& fields);

    // Null for an unknown name.
    static std::shared_ptr<Font> FindFont(const std::string& name);
    static std::shared_ptr<Sprite> FindSprite(const std::string& name);

    // For the frame loop.
    static void Reset();

private:
    void OnCreated() override;
};

}  // namespace Engine

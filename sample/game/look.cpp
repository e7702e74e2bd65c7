/*
 * Builds the sample's interface from code. The helpers stack: AddArea makes and places an object,
 * images and labels add a component to one, a panel is an image with an outline, and a button is a
 * panel with a label and click handlers. They return references to what they made, so callers can
 * adjust it further. A sprite that cannot be loaded ends the call with LoadAsset's exception.
 */
#include "look.h"

#include "assets.h"
#include "startup/game_code/global_script.h"

namespace Sample::Look {

using namespace Engine;

std::shared_ptr<Sprite> GetSprite(const std::string& name) {
    return LoadAsset<Sprite>("UI/Look/" + name + ".sprite");
}

// `place` counts y downwards from the parent's top left corner, while offsets count it upwards,
// hence the signs. A place at 10, 20 of size 100 by 40 gives the offsets (10, -60) and (110, -20).
RectTransform& AddArea(const Component& parent, const std::string& name, const Rect& place) {
    constexpr Vector2 kTopLeft{0, 1};
    RectTransform& rect = SceneObject::CreateRect(name, parent.GetTransform())->GetRectTransform();
    rect.SetAnchors(kTopLeft, kTopLeft);
    rect.SetOffsets({place.x, -place.y - place.height}, {place.x + place.width, -place.y});
    return rect;
}

Image& AddImage(const Component& parent, const std::string& sprite, const Rect& place,
                Color color) {
    Image& image = *AddArea(parent, sprite, place).Owner().AddComponent<Image>();
    image.SetSprite(GetSprite(sprite));
    // A sprite with a border is drawn sliced, so that its edges keep their size when the area is
    // larger.
    if (image.GetSprite()->border != Vector4()) image.SetType(Image::Type::Sliced);
    image.color = color;
    // Decoration must not catch clicks meant for what lies beneath. AddPanel turns this back on
    // for its own image.
    image.raycastTarget = false;
    return image;
}

// Unlike AddImage, takes the file name with its extension and leaves the image's type, colour and
// raycastTarget at their defaults.
Image& AddPicture(const Component& parent, const std::string& file, const Rect& place) {
    Image& image = *AddArea(parent, file, place).Owner().AddComponent<Image>();
    image.SetSprite(LoadAsset<Sprite>("UI/Look/" + file));
    return image;
}

Image& AddPanel(const Component& parent, const std::string& name, const Rect& place, Color color) {
    constexpr Color kEdge = Color::White().WithAlpha(0.07f);
    Image& panel = AddImage(parent, "panel", place, color);
    // AddImage has named the object after its sprite, "panel".
    panel.Owner().name = name;
    panel.raycastTarget = true;
    // The empty place does not matter, since Stretch then fits the outline to the panel.
    AddImage(panel, "outline", {}, kEdge).GetRectTransform().Stretch();
    return panel;
}

Text& AddLabel(const Component& parent, const std::string& text, const Rect& place,
               const TextStyle& style) {
    constexpr float kLineSpacing = 1.3f;
    Text& label = *AddArea(parent, "Label", place).Owner().AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(style.size);
    label.SetAlignment(style.alignment);
    label.SetLineSpacing(kLineSpacing);
    label.color = style.color;
    label.raycastTarget = false;
    return label;
}

Button& MakeClickable(Image& panel, Delegate<> onClick) {
    Button& button = *panel.Owner().AddComponent<Button>();
    button.onClick.Add([] { GlobalScript::playMusic("click"); });
    button.onClick.Add(std::move(onClick));
    return button;
}

Button& AddButton(const Component& parent, const std::string& label, const Rect& place,
                  Delegate<> onClick, Color color) {
    // Green stands in for brightness: 0.8 gets dark text, while exactly 0.5 still gets light text.
    const bool isLight = color.g > 0.5f;
    Image& panel = AddPanel(parent, label, place, color);
    AddLabel(panel, label, {}, kBody.Centered().In(isLight ? kInk : kIvory))
        .GetRectTransform()
        .Stretch();
    return MakeClickable(panel, std::move(onClick));
}

}  // namespace Sample::Look

/*
 * Opens a list by copying a template, fills it with a toggle for each option, and lays a clear
 * button over the rest of the canvas that closes it. Show builds the list and the blocker, and
 * Hide destroys both. Each new value goes through Choose, which clamps it and updates the caption;
 * only SetValue raises the event.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/scene/template.h"
#include "engine/ui/canvas/rect_utility.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"

namespace Engine {
namespace {

// Above every panel of its sorting layer, with the blocker just beneath.
constexpr int kListOrder = 30000;

void Raise(SceneObject& object, SortingLayer layer, int order) {
    Ref<Canvas> canvas = object.GetComponent<Canvas>();
    if (!canvas) canvas = object.AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayer = layer;
    canvas->sortingOrder = order;
}

// Puts it in a row counted from the top of its parent.
void PlaceInRow(RectTransform& item, int row, float height) {
    item.SetAnchors({item.AnchorMin().x, 1}, {item.AnchorMax().x, 1});
    item.SetSize(1, height);
    // For a pivot of 0.5, a height of 40 and row 2 this is (0.5 - 1 - 2) * 40 = -100, the middle
    // of a row that spans 80 to 120 below the top.
    item.SetAnchoredPosition({item.AnchoredPosition().x, (item.Pivot().y - 1 - row) * height});
}

void FlipVertically(RectTransform& rect) {
    // Mirrors the placement within the parent: a list hung by its top from the parent's lower edge
    // ends up standing on the upper edge.
    rect.SetAnchors({rect.AnchorMin().x, 1 - rect.AnchorMax().y},
                    {rect.AnchorMax().x, 1 - rect.AnchorMin().y});
    rect.SetPivot({rect.Pivot().x, 1 - rect.Pivot().y});
    rect.SetAnchoredPosition(rect.AnchoredPosition() * Vector2(1, -1));
}

}  // namespace

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("template", &Dropdown::listTemplate);
    fields.Add("captionText", &Dropdown::captionText);
    fields.Add("options", &Dropdown::_options);
    fields.Add("value", &Dropdown::_value);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // An open list has rows for the old options, whose indices may no longer fit.
    Hide();
    _options = std::move(options);
    Choose(_value);
}

void Dropdown::SetValue(int value) {
    const int before = _value;
    Choose(value);
    // Compares after clamping: with three options and a value of 2, asking for 9 gives 2 again and
    // raises nothing.
    if (_value != before) onValueChanged(_value);
}

void Dropdown::Show() {
    const Ref<Canvas> canvas = Canvas::Of(Owner());
    if (_list || !canvas || !IsInteractable()) return;
    const auto item =
        listTemplate ? listTemplate->Owner().GetComponentInChildren<Toggle>() : nullptr;
    // Rows are added beside the toggle, under its parent. A toggle on the template's own object
    // would put them outside the list.
    if (!item || &item->Owner() == &listTemplate->Owner()) {
        throw Error("{} needs a template that holds a toggle", ToString());
    }

    const SortingLayer layer = canvas->SortingCanvas().sortingLayer;
    _list = Instantiate(listTemplate->Owner(), listTemplate->Parent());
    _list->name = "Dropdown List";
    Raise(*_list, layer, kListOrder);
    AddItems(*_list->GetComponentInChildren<Toggle>());
    KeepListOnCanvas(canvas->RootCanvas());
    AddBlocker(canvas->RootCanvas());
    Raise(*_blocker, layer, kListOrder - 1);
    // Shown last, once its rows, size, side and sorting are settled.
    _list->SetActive(true);
}

void Dropdown::Hide() {
    // At once, so that the name never finds a list that is on its way out.
    DestroyImmediate(std::exchange(_list, {}));
    DestroyImmediate(std::exchange(_blocker, {}));
}

void Dropdown::OnPointerClick(PointerEventData& event) {
    if (Accepts(event)) Show();
}

void Dropdown::OnEnabled() {
    Selectable::OnEnabled();
    // Stored options and value are set without Choose, so the range and the caption are put right
    // here.
    Choose(_value);
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    Hide();
}

void Dropdown::Choose(int value) {
    // With no options the upper limit is -1, and the outer max turns it into 0. The cast matters,
    // as an unsigned size of 0 less 1 would wrap.
    _value = std::max(0, std::min(value, static_cast<int>(_options.size()) - 1));
    if (captionText) captionText->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::AddItems(const Toggle& pattern) {
    RectTransform& content = pattern.Owner().Parent()->GetRectTransform();
    const float height = pattern.GetRectTransform().GetRect().height;
    for (int index = 0; index < std::ssize(_options); ++index) {
        SceneObject& item = *Instantiate(pattern.Owner(), content);
        PlaceInRow(item.GetRectTransform(), index, height);
        if (const auto label = item.GetComponentInChildren<Text>()) label->SetText(_options[index]);

        Toggle& toggle = *item.GetComponent<Toggle>();
        toggle.SetIsOnWithoutNotify(index == _value);
        // Turning off counts as a pick too: a tap on the chosen row closes the list and, the index
        // being the same, raises nothing.
        toggle.onValueChanged.Add(this, [this, index](bool) {
            Hide();
            SetValue(index);
        });
    }
    // Hidden only after the copying, so that the rows are made from an active pattern.
    pattern.Owner().SetActive(false);

    // The template's height is the most that the list takes.
    const float total = height * _options.size();
    RectTransform& list = _list->GetRectTransform();
    // With rows of 40 and a template 150 high, two options give a list of 80, while ten give 150
    // around content of 400.
    list.SetSize(1, std::min(total, list.GetRect().height));
    // If the rows lie directly in the list, this would undo the limit just set.
    if (&content != &list) content.SetSize(1, total);
}

void Dropdown::KeepListOnCanvas(const Canvas& root) {
    RectTransform& list = _list->GetRectTransform();
    const RectTransform& space = root.GetRectTransform();
    if (RectUtility::BoundsIn(space, list).y < space.GetRect().y) FlipVertically(list);
}

void Dropdown::AddBlocker(const Canvas& root) {
    _blocker = SceneObject::CreateRect("Blocker", root.GetTransform());
    _blocker->GetRectTransform().Stretch();
    // Invisible, yet it gives pointers a graphic to hit.
    _blocker->AddComponent<Image>()->color = Color::Clear();
    _blocker->AddComponent<Button>()->onClick.Add(this, &Dropdown::Hide);
}

}  // namespace Engine

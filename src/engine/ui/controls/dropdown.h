#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"

namespace Engine {

// A control that opens a list of texts to choose from.
//
// The list is a copy of `listTemplate`, an inactive child that holds one toggle with a text. The
// copy is named "Dropdown List"; in it that toggle stays as the inactive first child of its parent,
// followed by one for each option. A click beside the list closes it.
class Dropdown : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    // Raised inside the call that changes the value, and only on a change.
    Event<int> onValueChanged;

    Ref<RectTransform> listTemplate;
    Ref<Text> captionText;  // shows the chosen option

    static void Describe(Fields<Dropdown>& fields);

    const std::vector<std::string>& Options() const { return _options; }

    // Closes the list, and brings the value into range without notice.
    void SetOptions(std::vector<std::string> options);

    // The index of the chosen option. It is clamped to those that there are.
    int Value() const { return _value; }
    void SetValue(int value);

    // Does nothing unless it is closed and interactable. Throws for a template without a toggle.
    void Show();
    void Hide();
    bool IsShown() const { return static_cast<bool>(_list); }

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(BaseEventData&) override { Show(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Choose(int value);
    void AddItems(const Toggle& pattern);
    void KeepListOnCanvas(const Canvas& root);
    void AddBlocker(const Canvas& root);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<SceneObject> _list;
    Ref<SceneObject> _blocker;
};

}  // namespace Engine

#include "ui/input/toggle_followers.h"

using namespace Engine;

namespace {

void Follow(const Ref<Toggle>& toggle, const Delegate<bool>& show, bool atOnce = true) {
    if (!toggle) return;
    toggle->onValueChanged.Add(show);
    if (atOnce) show(toggle->IsOn());
}

// Takes a copy, since what wakes up may change the list.
void SetAllActive(std::vector<Ref<SceneObject>> objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void TextStatusColorHelper::Describe(Fields<TextStatusColorHelper>& fields) {
    fields.Add("NormalColor", &TextStatusColorHelper::NormalColor);
    fields.Add("NormalSize", &TextStatusColorHelper::NormalSize);
    fields.Add("SelectColor", &TextStatusColorHelper::SelectColor);
    fields.Add("SelectSize", &TextStatusColorHelper::SelectSize);
    fields.Add("toggle", &TextStatusColorHelper::toggle);
    fields.Add("target", &TextStatusColorHelper::target);
}

void TextStatusColorHelper::OnToggleColor(bool selected) {
    if (!target) return;
    target->color = selected ? SelectColor : NormalColor;
    target->SetFontSize(selected ? SelectSize : NormalSize);
}

void TextStatusColorHelper::OnStarted() {
    if (!target) target = GetComponent<Text>();
    Follow(toggle, {this, &TextStatusColorHelper::OnToggleColor});
}

void ImgStatusHelper::Describe(Fields<ImgStatusHelper>& fields) {
    fields.Add("NormalImg", &ImgStatusHelper::NormalImg);
    fields.Add("SelectImg", &ImgStatusHelper::SelectImg);
    fields.Add("toggle", &ImgStatusHelper::toggle);
    fields.Add("target", &ImgStatusHelper::target);
}

void ImgStatusHelper::OnToggleChange(bool selected) {
    if (target) target->SetSprite(selected ? SelectImg : NormalImg);
}

void ImgStatusHelper::OnStarted() {
    if (!target) target = GetComponent<Image>();
    Follow(toggle, {this, &ImgStatusHelper::OnToggleChange});
}

void ToggleSpriteSetter::Describe(Fields<ToggleSpriteSetter>& fields) {
    fields.Add("image", &ToggleSpriteSetter::image);
    fields.Add("IsAwakeSetting", &ToggleSpriteSetter::IsAwakeSetting);
    fields.Add("SelectedSprite", &ToggleSpriteSetter::SelectedSprite);
    fields.Add("UnselectedSprite", &ToggleSpriteSetter::UnselectedSprite);
}

void ToggleSpriteSetter::OnToggleChange(bool isOn) {
    if (image) image->SetSprite(isOn ? SelectedSprite : UnselectedSprite);
}

void ToggleSpriteSetter::OnCreated() {
    Follow(GetComponent<Toggle>(), {this, &ToggleSpriteSetter::OnToggleChange}, IsAwakeSetting);
}

void GameObjectActiveHelper::Describe(Fields<GameObjectActiveHelper>& fields) {
    fields.Add("JointList", &GameObjectActiveHelper::JointList);
    fields.Add("MutexList", &GameObjectActiveHelper::MutexList);
}

void GameObjectActiveHelper::SetSyncShowOrHide(bool value) {
    SetAllActive(JointList, value);
}

void GameObjectActiveHelper::SetAsyncShowOrHide(bool value) {
    SetAllActive(MutexList, !value);
}

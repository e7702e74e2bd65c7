#include "startup/screens/message_box_dialog.h"

#include "engine/base/log.h"
#include "engine/base/scheduler.h"

namespace Framework::utils {

using namespace Engine;

namespace {

Task<> WithoutResult(Task<bool> closed) {
    co_await closed;
}

// A waiter resumes inside this call and may show the next tip, so it always comes last.
void Complete(std::optional<CompletionSource<bool>> pending, bool result) {
    if (pending) pending->SetResult(result);
}

}  // namespace

void MessageBoxDialog::Describe(Fields<MessageBoxDialog>& fields) {
    fields.Add("CancelButton", &MessageBoxDialog::CancelButton);
    fields.Add("ConfirmButton", &MessageBoxDialog::ConfirmButton);
    fields.Add("CloseButton", &MessageBoxDialog::CloseButton);
    fields.Add("MessageText", &MessageBoxDialog::MessageText);
    fields.Add("ConfirmText", &MessageBoxDialog::ConfirmText);
    fields.Add("CancelText", &MessageBoxDialog::CancelText);
}

// Not a coroutine, which would keep the box's memory alive while the box keeps the coroutine.
Task<> MessageBoxDialog::Tip(std::string text) {
    SetStyle(EMessageType::Confirm);
    Owner().SetActive(true);
    MessageText->SetText(text);

    Completion earlier = std::exchange(tcs, Completion(std::in_place));
    Task<> closed = WithoutResult(tcs->GetTask());
    Complete(std::move(earlier), false);
    return closed;
}

void MessageBoxDialog::SetStyle(EMessageType type) {
    if (type == EMessageType::Confirm && CancelButton) CancelButton->Owner().SetActive(false);
    if (type == EMessageType::Cancel && ConfirmButton) ConfirmButton->Owner().SetActive(false);
}

void MessageBoxDialog::OnDestroyed() {
    // In the next frame, when a waiter that tips again can tell that the box is gone.
    if (!tcs) return;
    const auto pending = std::make_shared<Completion>(std::exchange(tcs, std::nullopt));
    MainThread::Post([pending] { Complete(std::move(*pending), false); });
}

void MessageBoxDialog::AddListener() {
    if (CancelButton) CancelButton->onClick.Add(this, &MessageBoxDialog::OnCancelButtonClicked);
    if (ConfirmButton) ConfirmButton->onClick.Add(this, &MessageBoxDialog::OnConfirmButtonClicked);
    if (CloseButton) CloseButton->onClick.Add(this, &MessageBoxDialog::Close);
}

// A listener that fails must not leave a box that cannot be closed.
void MessageBoxDialog::OnConfirmButtonClicked() {
    OnConfirmEvent.CallGuarded();
    OnCloseButtonClicked(true);
}

void MessageBoxDialog::OnCancelButtonClicked() {
    OnCloseEvent.CallGuarded();
    OnCloseButtonClicked(false);
}

void MessageBoxDialog::OnCloseButtonClicked(bool result) {
    Completion pending = std::exchange(tcs, std::nullopt);
    Owner().SetActive(false);
    Complete(std::move(pending), result);
}

}  // namespace Framework::utils

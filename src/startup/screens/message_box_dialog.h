#pragma once

#include <optional>
#include <string>

#include "engine/base/task.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace Framework::utils {

// A panel with a text and up to three buttons, any of which hides it.
class MessageBoxDialog : public Engine::Component {
public:
    enum class EMessageType { Confirm, Cancel, ConfirmCancel };

    Engine::Ref<Engine::Button> CancelButton;
    Engine::Ref<Engine::Button> ConfirmButton;
    Engine::Ref<Engine::Button> CloseButton;
    Engine::Ref<Engine::Text> MessageText;
    Engine::Ref<Engine::Text> ConfirmText;
    Engine::Ref<Engine::Text> CancelText;

    Engine::Event<> OnCloseEvent;  // raised by the cancel button, and not by the close button
    Engine::Event<> OnConfirmEvent;

    static void Describe(Engine::Fields<MessageBoxDialog>& fields);

    // Shows the text in the confirm style. Completes when the box is closed or destroyed, or when
    // another tip takes its place.
    Engine::Task<> Tip(std::string text);

    // What the close button does.
    void Close() { OnCloseButtonClicked(false); }

    // Hides the button that the style does without. No style shows one again.
    void SetStyle(EMessageType type);

private:
    using Completion = std::optional<Engine::CompletionSource<bool>>;

    void OnCreated() override { AddListener(); }
    void OnDestroyed() override;

    void AddListener();
    void OnConfirmButtonClicked();
    void OnCancelButtonClicked();
    void OnCloseButtonClicked(bool result);

    Completion tcs;
};

}  // namespace Framework::utils

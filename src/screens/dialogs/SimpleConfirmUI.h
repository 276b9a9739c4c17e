#pragma once
// The shared two-button question and the one-button message built on it. The caller fills the
// texts, shows the dialog, waits for it to close and reads `isClickedOk`: every close but OK
// (cancel, the back key, any other hide) reads as "no". A label left unset shows the game's
// own OK or cancel text. Nobody can press in a run without a window or a script, so there the
// dialog answers OK by itself after a few frames, as it always has.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/screens/BarScreens.h"
#include "app/screens/RunEndScreens.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class MyButton;

class SimpleConfirmUI : public OverlayUI, public ISimpleConfirmUI {
public:
    ~SimpleConfirmUI() override;
    // --- scene data ---
    engine::Text* titleText = nullptr;
    engine::Text* descText = nullptr;
    engine::Text* okText = nullptr;
    engine::Text* cancelText = nullptr;
    MyButton* okButton = nullptr;
    MyButton* cancelButton = nullptr;

    // Set by OK only; read once the dialog has closed.
    bool isClickedOk = false;

    // A missing label is "btn-ok" / "cancel"; an empty one stays empty. Rebinds both buttons.
    void UpdateUI(const std::string& title, const std::string& desc,
                  const std::optional<std::string>& ok, const std::optional<std::string>& cancel,
                  std::function<void()> onClickOk, std::function<void()> onClickCancel);
    void OnClickOk();
    void OnClickCancel();

    // The calling pattern of every flow: fill, show, wait for the close, read the answer.
    engine::Task<bool> ConfirmAsync(std::string title, std::string text, std::string okLabel,
                                    std::string cancelLabel) override;

    std::string ScreenName() const override { return "SimpleConfirmUI"; }

protected:
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;
    // The name the log line and the script buttons go by.
    virtual const char* LogName() const { return "SimpleConfirmUI"; }

private:
    std::function<void()> onClickOk_;
    std::function<void()> onClickCancel_;
    UnwatchedAnswer timer_;
};

// The message with the OK button alone; texts are localization keys.
class MessageDialogUI : public SimpleConfirmUI, public MessageDialog {
public:
    ~MessageDialogUI() override;
    void Show(const std::string& titleKey, const std::string& bodyKey) override;
    std::string ScreenName() const override { return "MessageDialogUI"; }

protected:
    void OnDestroy() override;
    const char* LogName() const override { return "MessageUI"; }
};

// Build the dialogs hidden under `parent` (the root UI; none: unparented and undrawn, still
// answering) and register them (scene rows "SimpleConfirmUI" and "MessageDialog").
SimpleConfirmUI* BuildSimpleConfirmUI(engine::Transform* parent);
MessageDialogUI* BuildMessageDialog(engine::Transform* parent);

}  // namespace solvane

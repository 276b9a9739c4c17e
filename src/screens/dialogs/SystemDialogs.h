#pragma once
// The system's own dialogs: the error with the support-inquiry button, the quit question of the
// back key, and the required-update popup. They hold no rules; the flows fill and show them.
#include <functional>
#include <string>

#include "app/MainParts.h"
#include "app/screens/ActionScreens.h"
#include "app/screens/RunEndScreens.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class MyButton;

// The panel grows with its message: its height is the message's own height plus the padding,
// measured before the error code is appended.
class ErrorWithInquiryUI : public OverlayUI, public IErrorWithInquiryUI {
public:
    ~ErrorWithInquiryUI() override;
    static constexpr float kSizePadding = 204.8f;

    // --- scene data ---
    engine::Text* titleText = nullptr;
    engine::Text* msgText = nullptr;
    engine::RectTransform* panelRect = nullptr;
    float sizePadding = kSizePadding;
    MyButton* inquiryButton = nullptr;
    MyButton* closeButton = nullptr;

    // An empty error code appends nothing.
    void UpdateUI(const std::string& title, const std::string& msg, const std::string& errorCode);
    // The support form, with the session's last login and ad errors in the program message.
    void OnInquiry();
    // The keys are resolved in the language in use.
    void Show(const std::string& titleKey, const std::string& messageKey,
              const std::string& errorCode) override;
    using OverlayUI::Show;

    std::string ScreenName() const override { return "ErrorWithInquiryUI"; }

protected:
    void OnHidden() override;
    void OnDestroy() override;

private:
    UnwatchedAnswer timer_;
};

// Yes quits the application; no closes the question.
class ApplicationQuitUI : public OverlayUI, public ModalScreen {
public:
    MyButton* yesBtn = nullptr;
    MyButton* noBtn = nullptr;
    engine::Text* questionText = nullptr;

    void Setup();
    void OnClickYes();
    void Show() override { OverlayUI::Show(); }
    bool IsShown() const override { return OverlayUI::IsShown(); }

    std::string ScreenName() const override { return "ApplicationQuitUI"; }

protected:
    void OnAfterShown() override;
    void OnHidden() override;
};

// A required update: the message and the OK button that opens the store page. OK leaves the
// popup where it is.
class CheckAppVerPopupUI : public OverlayUI, public UpdatePopupUI {
public:
    ~CheckAppVerPopupUI() override;
    engine::Text* msgText = nullptr;
    MyButton* okBtn = nullptr;

    // The message "check-app-version-msg" with the version.
    void Setup(const std::string& ver, std::function<void()> onOk);
    // The message as given; shows the popup.
    void Open(const std::string& text, std::function<void()> onOk) override;

    std::string ScreenName() const override { return "CheckAppVerPopupUI"; }

protected:
    void OnDestroy() override;

private:
    void Bind(std::function<void()> onOk);
};

// Each built hidden under `parent` (the root UI; none: unparented and undrawn) and registered
// (scene rows "ErrorWithInquiryUI", "ApplicationQuitUI", "CheckAppVerPopupUI").
ErrorWithInquiryUI* BuildErrorWithInquiryUI(engine::Transform* parent);
ApplicationQuitUI* BuildApplicationQuitUI(engine::Transform* parent);
CheckAppVerPopupUI* BuildCheckAppVerPopupUI(engine::Transform* parent);

}  // namespace solvane

#pragma once
// The data transfer's three screens, reached from the options: the question before the manual
// backup that issues a transfer key, the issued player id and key the player writes down, and
// the restore screen where an id and a key from another device are typed in. The backup and
// restore themselves are the backup use case's; none of these screens answers by itself.
#include <functional>
#include <string>

#include "app/screens/TransferScreens.h"
#include "ui/OverlayUI.h"

namespace engine {
class InputField;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class MyButton;

class ConfirmDataTransferUI : public OverlayUI, public IConfirmDataTransferUI {
public:
    ~ConfirmDataTransferUI() override;

    // --- scene data ---
    MyButton* dataTransferBtn = nullptr;
    MyButton* closeBtn = nullptr;

    // The transfer button runs `onClicked` (listeners replaced).
    void Setup(std::function<void()> onClicked) override;
    void Show() override { OverlayUI::Show(); }
    void Hide() override { OverlayUI::Hide(); }
    bool IsShown() const override { return OverlayUI::IsShown(); }

    std::string ScreenName() const override { return "ConfirmDataTransferUI"; }

protected:
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;
};

class CompleteDataTransferUI : public OverlayUI, public ITransferCompleteUI {
public:
    ~CompleteDataTransferUI() override;

    // --- scene data ---
    engine::Text* idText = nullptr;
    engine::Text* keyText = nullptr;
    MyButton* closeBtn = nullptr;

    void UpdateUI(const std::string& userId, const std::string& key);
    // Fills the id and key and shows the screen. The log line masks the key, a credential.
    void Show(const std::string& backendPlayerId, const std::string& backupKey) override;

    std::string ScreenName() const override { return "CompleteDataTransferUI"; }

protected:
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;
};

class RestoreDataUI : public OverlayUI, public IRestoreDataUI {
public:
    ~RestoreDataUI() override;

    // --- scene data ---
    engine::InputField* inpId = nullptr;
    engine::InputField* inpPass = nullptr;  // shown masked, as a password
    MyButton* restoreBtn = nullptr;
    MyButton* closeBtn = nullptr;

    // Binds the restore button (listeners replaced) to `OnClickRestore`.
    void Setup() override;
    void Show() override;
    // Also clears the id at once, for a reopening before the hide has ended.
    void Hide() override;
    bool IsShown() const override { return OverlayUI::IsShown(); }
    void Type(const std::string& backendPlayerId, const std::string& backupKey) override;
    // Hands both inputs to `OnRestore` as typed (empty ones too).
    void OnClickRestore() override;

    std::string ScreenName() const override { return "RestoreDataUI"; }

protected:
    void OnAfterShown() override;
    // The id input is cleared; the key keeps its text for the next opening.
    void OnHidden() override;
    void OnDestroy() override;

private:
    engine::InputField* idForm_ = nullptr;
    bool bound_ = false;
};

// Builds the three hidden under `parent` (the root UI) and registers them; scene row
// "DataTransferScreens".
void BuildDataTransferScreens(engine::Transform* parent);

}  // namespace solvane

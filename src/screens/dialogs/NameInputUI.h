#pragma once
// The player-name dialog of the first launch and of the name change: a text field filled with
// the name shown today, OK, an optional cancel, and a warning line that shakes in when a name is
// refused. The name rules (trimming, refused characters, padding) stay in the name flow; this
// screen only collects the text. OK reads only committed text: what the input method is still
// composing is shown but not taken. Where nobody can type (no window, and no script that names
// its buttons) the dialog closes as soon as it is shown and nothing is stored, as before it
// existed; a script that names them answers within a few frames (`type`, then `press name_ok`),
// or the dialog closes by itself.
#include <functional>
#include <string>

#include "app/MainParts.h"
#include "engine/tween/Tween.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class InputField;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class MyButton;

class NameInputUI : public OverlayUI, public INameInputUI {
public:
    // --- scene data ---
    engine::InputField* inputField = nullptr;
    MyButton* ok = nullptr;
    MyButton* cancel = nullptr;
    engine::RectTransform* annotation = nullptr;
    engine::Text* annotationTextUI = nullptr;

    // The field's committed text.
    std::string inputName() const;

    void Show() override;
    bool IsShown() const override { return OverlayUI::IsShown(); }
    void Hide() override { OverlayUI::Hide(); }
    void SetCancelVisible(bool visible) override;
    void SetHandlers(std::function<void()> onOk, std::function<void()> onCancel) override;
    std::string inputText() const override { return inputName(); }
    void ShowAnnotation(const std::string& text) override;
    void OnDecided() override;

    std::string ScreenName() const override { return "NameInputUI"; }

protected:
    void OnBeforeShown() override;
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    std::function<void()> onOk_;
    std::function<void()> onCancel_;
    engine::Tween shake_;
    UnwatchedAnswer timer_;
};

// Builds the dialog hidden under `parent` (the root UI), scene row "NameInputUI".
NameInputUI* BuildNameInputUI(engine::Transform* parent);

}  // namespace solvane

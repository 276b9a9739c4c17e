#pragma once
// A one-line text entry: a tap focuses it, typed text (Input::inputString) is checked against
// the content type and cut at the character limit; Return or losing the focus ends the edit.
// Its text component shows the text (masked for passwords and pins), the placeholder shows
// while it is empty. While it has the focus, what the system's input method is composing
// (Input::compositionString) is shown after the text, underlined, but is not part of text()
// until the method commits it.
#include <string>

#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom
    };

    const std::string& text() const { return text_; }
    // Checked and cut like typed text; calls the value-changed listeners when it changes.
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    // Characters (not bytes); 0: no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int n);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t);
    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g);
    UIEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    UIEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

    bool isFocused() const { return focused_; }
    // The compose text shown after the text (empty without focus or composition).
    const std::string& compositionString() const { return composition_; }
    // The line drawn under the compose text (made under the text component when first needed).
    Graphic* compositionUnderline() const { return underline_.get(); }
    void ActivateInputField();
    // Ends the edit: the end-edit listeners get the text.
    void DeactivateInputField();

    // What the field keeps of a text: only allowed characters, at most the limit.
    std::string Validate(const std::string& text) const;

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Set(const std::string& text, bool notify);
    void Show();
    void PlaceUnderline();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    WeakRef<Text> textComponent_;
    WeakRef<Graphic> placeholder_;
    UIEvent<const std::string&> onValueChanged_;
    UIEvent<const std::string&> onEndEdit_;
    bool focused_ = false;
    std::string composition_;
    WeakRef<Graphic> underline_;
};

}  // namespace engine

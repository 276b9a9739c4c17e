/*
 * Edits one line of text, keeping the committed text apart from what an input method is still
 * composing. Set filters new text, stores it, refreshes the display and reports the change. While
 * focused, Update applies the typed characters and follows the composition; Show draws both and
 * has PlaceUnderline mark the composed part. Losing focus drops the composition and raises the
 * end-edit event.
 */
#include "engine/ui/InputField.h"

#include "engine/GameObject.h"
#include "engine/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

}  // namespace

// Unfit characters are dropped one at a time instead of refusing the whole text. The rules look at
// what has been kept so far, so "1-2a" becomes "12" as an integer.
std::string InputField::Validate(const std::string& text) const {
    std::u32string kept;
    const std::u32string in = DecodeUtf8(text);
    for (char32_t c : in) {
        // The limit counts code points, not bytes, and 0 means no limit.
        if (characterLimit_ > 0 && static_cast<int>(kept.size()) >= characterLimit_) break;
        if (c == U'\n' || c == U'\r' || c == U'\t' || c < 0x20)
            continue;  // one line, no control characters
        const std::size_t pos = kept.size();
        bool ok = true;
        switch (contentType_) {
            case ContentType::IntegerNumber:
            case ContentType::Pin:
                ok = IsDigit(c) ||
                     (c == U'-' && pos == 0 && contentType_ == ContentType::IntegerNumber);
                break;
            case ContentType::DecimalNumber:
                // Only the first point is kept: "1.2.3" becomes "1.23".
                ok = IsDigit(c) || (c == U'-' && pos == 0) ||
                     (c == U'.' && kept.find(U'.') == std::u32string::npos);
                break;
            case ContentType::Alphanumeric:
                ok = IsDigit(c) || IsAsciiLetter(c);
                break;
            case ContentType::Name:
                // Leading and repeated spaces go, so "  Ann  Lee" becomes "Ann Lee"; a single
                // trailing space stays, or a second word could not be typed.
                ok = !IsDigit(c) && (c == U' ' ? pos > 0 && kept.back() != U' ' : true);
                break;
            case ContentType::EmailAddress:
                ok = IsDigit(c) || IsAsciiLetter(c) ||
                     std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) !=
                         std::u32string_view::npos ||
                     (c == U'@' && kept.find(U'@') == std::u32string::npos);
                break;
            default:
                break;
        }
        if (ok) kept.push_back(c);
    }
    std::string out;
    for (char32_t c : kept) AppendUtf8(out, c);
    return out;
}

void InputField::Set(const std::string& text, bool notify) {
    std::string v = Validate(text);
    // Compared after filtering, so a refused character neither redraws nor notifies.
    if (v == text_) return;
    text_ = std::move(v);
    Show();
    if (notify) onValueChanged_.Invoke(text_);
}

void InputField::SetCharacterLimit(int n) {
    characterLimit_ = std::max(0, n);
    // Runs the present text through the new limit: "hello" with limit 3 becomes "hel", and
    // listeners are told.
    Set(text_, true);
}

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    Set(text_, true);
    // Set returns early when the text is unchanged, yet a switch to or from a masked type alters
    // what must be shown.
    Show();
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    Show();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    Show();
}

void InputField::Show() {
    if (Text* t = textComponent_.get()) {
        if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin)
            t->SetText(std::string(DecodeUtf8(text_).size(), '*'));
        else
            t->SetText(text_ + composition_);
    }
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty() && composition_.empty());
    // Must follow SetText, because the underline is placed from the text's layout.
    PlaceUnderline();
}

void InputField::PlaceUnderline() {
    Text* t = textComponent_.get();
    if (!t) return;
    Graphic* line = underline_.get();
    if (composition_.empty()) {
        if (line) line->gameObject()->SetActive(false);
        return;
    }
    if (!line) {
        // Created on the first composition and afterwards only hidden and shown again. As a child
        // of the text it shares its space, and it takes no taps, so they still reach the field.
        GameObject* go = GameObject::Create("Composition", t->transform());
        go->AddComponent<RectTransform>();
        auto* image = go->AddComponent<Image>();
        image->SetRaycastTarget(false);
        underline_ = image;
        line = image;
    }
    // The glyphs after the committed ones are the compose text's (one line, no breaks).
    const std::size_t committed = DecodeUtf8(text_).size();
    const TextLayoutResult& lay = t->layout();
    bool any = false;
    Rect span;
    // With 3 committed characters and 2 composed ones, glyphs 3 and 4 are joined into one box.
    for (std::size_t i = committed; i < lay.glyphs.size(); ++i) {
        const Rect& b = lay.glyphs[i].box;
        // The first box starts the union, so the empty initial span never stretches it.
        if (!any) {
            span = b;
            any = true;
            continue;
        }
        const float xMin = std::min(span.xMin(), b.xMin());
        const float yMin = std::min(span.yMin(), b.yMin());
        span = Rect(xMin, yMin, std::max(span.xMax(), b.xMax()) - xMin,
                    std::max(span.yMax(), b.yMax()) - yMin);
    }
    line->gameObject()->SetActive(any);
    if (!any) return;
    line->SetColor(t->color());
    auto* rt = line->GetComponent<RectTransform>();
    const Vector2 pivot = t->GetComponent<RectTransform>()->pivot();
    // Anchored at the text's pivot, the origin of its own space, so glyph coordinates serve
    // directly as the position. The line's top left pivot makes it hang from the bottom of the
    // glyphs.
    rt->SetAnchorMin(pivot);
    rt->SetAnchorMax(pivot);
    rt->SetPivot({0, 1});
    // Font size 48 gives thickness 3; sizes up to 32 give the minimum of 2.
    const float thickness = std::max(2.0f, t->resolvedFontSize() / 16.0f);
    rt->SetSizeDelta({span.width, thickness});
    rt->SetAnchoredPosition({span.xMin(), span.yMin()});
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    focused_ = true;
    Select();
}

void InputField::DeactivateInputField() {
    // Deselecting and disabling both lead here, and this check keeps the end-edit event to one per
    // focus. The flag is cleared before the event, so a handler that calls back in returns at
    // once.
    if (!focused_) return;
    focused_ = false;
    if (!composition_.empty()) {
        composition_.clear();
        Show();
    }
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!focused_) return;
    const std::string& typed = Input::inputString();
    const std::string& composing = Input::compositionString();
    // Only the composition changed, so the display is refreshed and the committed text left alone.
    if (composing != composition_ && typed.empty()) {
        composition_ = composing;
        Show();
    }
    if (typed.empty()) return;
    // Committed text ends the composition it came from.
    const bool composed = composing != composition_;
    composition_ = composing;
    std::u32string current = DecodeUtf8(text_);
    bool ended = false;
    std::string added;
    for (char32_t c : DecodeUtf8(typed)) {
        // Backspace takes characters typed in this update first, then stored ones. With "ab"
        // stored, typing c, backspace, backspace, d gives "ad".
        if (c == U'\b') {
            if (!added.empty()) {
                std::u32string a = DecodeUtf8(added);
                a.pop_back();
                added.clear();
                for (char32_t k : a) AppendUtf8(added, k);
            } else if (!current.empty()) {
                current.pop_back();
            }
        } else if (c == U'\n' || c == U'\r') {
            // Enter ends the edit, and whatever was typed after it in this update is dropped.
            ended = true;
            break;
        } else {
            AppendUtf8(added, c);
        }
    }
    std::string next;
    for (char32_t k : current) AppendUtf8(next, k);
    next += added;
    SetText(next);
    // Needed when filtering leaves the text unchanged, since Set then skips Show and the old
    // composition would stay visible.
    if (composed) Show();
    // Comes after the text is stored, so the end-edit event carries the final text.
    if (ended) DeactivateInputField();
}

}  // namespace engine

/*
 * Writes log messages into a UI text, newest first, and switches the panel between two layouts.
 * Enable subscribes OnLogMessage to the engine log, and Log feeds the same method directly. Setup
 * must run before Show, Hide or isShow have an effect, since it fetches the canvas they use. The
 * layout state is not stored in a field but read from the button's label.
 */
#include "foundation/scene/LogDebugger.h"

#include <string_view>

#include "engine/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace solvane {

namespace {

constexpr const char* kMaximizeLabel = "最大化";
constexpr const char* kMinimizeLabel = "最小化";
constexpr const char* kNewLine = "\n";

// The first `count` characters (code points) of UTF-8 text, never splitting one.
std::string_view FirstCharacters(std::string_view text, std::int32_t count) {
    // A zero or negative maxLength therefore keeps none of the old text.
    if (count <= 0) return {};
    std::size_t i = 0;
    for (std::int32_t seen = 0; seen < count && i < text.size(); ++seen)
        engine::DecodeUtf8At(text, i);
    // The index counts bytes while the loop counts characters: two characters of three bytes each
    // end at 6, which is a character boundary.
    return text.substr(0, i);
}

}  // namespace

bool LogDebugger::isShow() const {
    const engine::Canvas* c = canvas_.get();
    return c && c->enabled();
}

bool LogDebugger::isMinimum() const {
    const engine::Text* label = minButtonText.get();
    // Maximize and Minimize must set exactly these labels, or the button's next click picks the
    // wrong branch.
    return label && label->text() == kMaximizeLabel;
}

void LogDebugger::Setup() {
    if (engine::Text* t = m_textUI.get()) t->SetText("");
    canvas_ = GetComponent<engine::Canvas>();
}

void LogDebugger::Enable() {
    // A non-zero token means subscribed. A second Enable is ignored, as it would show each line
    // twice and lose the first token.
    if (token_) return;
    token_ = engine::Log::MessageReceived().Subscribe(
        [this](const std::string& text, const std::string& stack, engine::LogType type) {
            OnLogMessage(text, stack, type);
        });
}

void LogDebugger::Denable() {
    if (!token_) return;
    // The subscription captures `this`, so it has to end before the object does; OnDestroy calls
    // this method for that.
    engine::Log::MessageReceived().Unsubscribe(token_);
    token_ = 0;
}

void LogDebugger::Show() {
    if (engine::Canvas* c = canvas_.get()) c->SetEnabled(true);
}

void LogDebugger::Hide() {
    if (engine::Canvas* c = canvas_.get()) c->SetEnabled(false);
}

void LogDebugger::Clear() {
    if (engine::Text* t = m_textUI.get()) t->SetText("");
}

void LogDebugger::Log(const std::string& message) {
    // The message goes to the panel only and is not sent to the engine log.
    OnLogMessage(message, "", engine::LogType::Log);
}

void LogDebugger::OnLogMessage(const std::string& i_logText, const std::string& i_stackTrace,
                               engine::LogType i_type) {
    if (i_logText.empty()) return;
    engine::Text* t = m_textUI.get();
    // A line logged while this one is written would only repeat it.
    if (!t || writing_) return;
    writing_ = true;
    // The destructor resets the flag on every way out, including an exception; a flag left set
    // would silence the panel for good.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{writing_};
    std::string entry = i_stackTrace.empty() ? i_logText : i_logText + kNewLine + i_stackTrace;
    switch (i_type) {
        case engine::LogType::Error:
        case engine::LogType::Assert:
        case engine::LogType::Exception:
            // The tag encloses the stack trace as well, since the two were joined above.
            entry = "<color=red>" + entry + "</color>";
            break;
        case engine::LogType::Warning:
            entry = "<color=yellow>" + entry + "</color>";
            break;
        case engine::LogType::Log:
            break;
    }
    const std::string& old = t->text();
    std::string next = entry + kNewLine;
    // The cut applies to the old text alone, before the new entry is counted. With maxLength 5000,
    // a 20-character entry leaves at most 20 + 1 + 5000 = 5021 characters.
    next += FirstCharacters(old, maxLength);
    t->SetText(std::move(next));
}

void LogDebugger::OnMMButtonClick() {
    if (isMinimum())
        Maximize();
    else
        Minimize();
}

void LogDebugger::Maximize() {
    if (engine::Text* label = minButtonText.get()) label->SetText(kMinimizeLabel);
    if (engine::RectTransform* r = rect.get()) {
        // With the anchors on opposite corners, the size delta is added to the parent's size, so
        // zero means an exact fit.
        r->SetSizeDelta({0, 0});
        r->SetAnchorMin({0, 0});
        r->SetAnchorMax({1, 1});
        r->SetPivot({0.5f, 0.5f});
    }
}

void LogDebugger::Minimize() {
    if (engine::Text* label = minButtonText.get()) label->SetText(kMaximizeLabel);
    if (engine::RectTransform* r = rect.get()) {
        // Both anchors meet in one corner, so the size delta becomes the full size, and the pivot
        // of 1, 1 makes the box grow left and down from there.
        r->SetAnchorMin({1, 1});
        r->SetAnchorMax({1, 1});
        r->SetPivot({1, 1});
        r->SetSizeDelta({500, 500});
    }
}

}  // namespace solvane

/*
 * Runs typed lines against a map of named handlers and shows the tail of the log over the lower
 * half of the screen. Init subscribes to the log once; from then on a logged message goes through
 * Keep into the tail, and Refresh redraws the text. Execute reports only through the log, so its
 * echo and errors reach the screen by that same path. Closing hides the overlay but leaves the
 * subscription, so lines logged meanwhile are there on the next Init.
 */
#include "debug/DebugConsole.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/HudCommon.h"

namespace solvane {

namespace {

// Over the debug panel (140), so the panel's button that opened it does not cover it.
constexpr int kConsoleSortingOrder = 150;

}  // namespace

DebugConsole& DebugConsole::Instance() {
    static DebugConsole console;
    return console;
}

DebugConsole::~DebugConsole() {
    // Without an Init there is no subscription and logToken_ is still its default value.
    if (listening_) engine::Log::MessageReceived().Unsubscribe(logToken_);
}

void DebugConsole::Register(std::string name, std::string usage, Handler handler) {
    commands_.insert_or_assign(std::move(name), Command{std::move(usage), std::move(handler)});
}

bool DebugConsole::IsRegistered(std::string_view name) const {
    return commands_.find(name) != commands_.end();
}

std::vector<std::string> DebugConsole::Names() const {
    std::vector<std::string> names;
    names.reserve(commands_.size());
    for (const auto& [name, command] : commands_) names.push_back(name);
    return names;
}

std::vector<std::string> DebugConsole::Split(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    for (char c : line) {
        if (c == ' ' || c == '\t') {
            // The move leaves `word` unspecified, so the clear below is needed before it is used
            // again. In "give  7" the second blank meets an empty word and adds nothing, which
            // gives "give" and "7".
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

bool DebugConsole::Execute(std::string_view line) {
    std::vector<std::string> words = Split(line);
    if (words.empty()) return true;
    // Echoed before the lookup, so the tail shows the typed line above whatever it causes.
    engine::Log::Info("> " + std::string(line));
    const auto found = commands_.find(words.front());
    if (found == commands_.end()) {
        engine::Log::Error("No console command is named \"" + words.front() + "\"");
        return false;
    }
    // The handler gets the arguments alone: "give 7 2" leaves "7" and "2". From here on the
    // command's name must be taken from found->first.
    words.erase(words.begin());
    try {
        found->second.handler(words);
    } catch (const std::exception& failure) {
        // A handler rejects its arguments by throwing; the usage text is logged with the reason.
        // The result stays true, because the line did name a command.
        engine::Log::Error(found->first + " " + found->second.usage + ": " + failure.what());
    }
    return true;
}

void DebugConsole::Keep(const std::string& line) {
    tail_.push_back(line);
    while (tail_.size() > kTailLines) tail_.pop_front();
    Refresh();
}

void DebugConsole::Init() {
    // A second subscription would put each message into the tail twice.
    if (!listening_) {
        listening_ = true;
        logToken_ = engine::Log::MessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType) {
                Keep(message);
            });
    }
    // The weak reference reads null once the engine has dropped the overlay, and it is then built
    // anew; the tail is kept here and survives that.
    if (!root_) Build();
    if (engine::GameObject* root = root_.get()) root->SetActive(true);
    // Has to follow SetActive, since Refresh does nothing while the overlay is closed.
    Refresh();
}

void DebugConsole::Close() {
    if (engine::GameObject* root = root_.get()) root->SetActive(false);
}

bool DebugConsole::IsOpen() const {
    const engine::GameObject* root = root_.get();
    return root && root->activeSelf();
}

void DebugConsole::Build() {
    auto* root = engine::GameObject::Create("DebugConsole");
    engine::Object::DontDestroyOnLoad(root);
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(kConsoleSortingOrder);

    auto* back = engine::GameObject::Create("DebugConsoleBack", root->transform());
    hud::AnchoredRect(back, {0.5f, 0}, {0, 0}, {720, 640});
    back->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.85f});

    auto* tail = engine::GameObject::Create("DebugConsoleTail", back->transform());
    hud::AnchoredRect(tail, {0.5f, 1}, {0, -10}, {700, 560});
    auto* tailText = tail->AddComponent<engine::Text>();
    tailText->SetFontSize(16);
    tailText->SetColor({0.8f, 1, 0.8f, 1});
    tailText->SetAlignment(engine::TextAnchor::LowerLeft);
    tailText->SetRaycastTarget(false);

    auto* field = engine::GameObject::Create("DebugConsoleInput", back->transform());
    hud::AnchoredRect(field, {0.5f, 0}, {0, 10}, {700, 50});
    field->AddComponent<engine::Image>()->SetColor({0.95f, 0.95f, 0.95f, 1});
    auto* typed = engine::GameObject::Create("DebugConsoleInputText", field->transform());
    hud::AnchoredRect(typed, {0.5f, 0.5f}, {0, 0}, {680, 44});
    auto* typedText = typed->AddComponent<engine::Text>();
    typedText->SetFontSize(20);
    typedText->SetColor({0.1f, 0.1f, 0.1f, 1});
    typedText->SetAlignment(engine::TextAnchor::MiddleLeft);
    // This text lies over the field and must not take the clicks meant for it.
    typedText->SetRaycastTarget(false);
    auto* input = field->AddComponent<engine::InputField>();
    input->SetTextComponent(typedText);
    // Return runs the line and empties the field for the next one.
    input->onEndEdit().AddListener([this](const std::string& line) {
        if (line.empty()) return;
        Execute(line);
        // Looked up again after Execute, because the command may have dropped the overlay.
        if (engine::InputField* in = input_.get()) in->SetTextWithoutNotify("");
    });

    root_ = root;
    tailText_ = tailText;
    input_ = input;
}

void DebugConsole::Refresh() {
    engine::Text* text = tailText_.get();
    if (!text || !IsOpen()) return;
    std::string shown;
    for (const auto& line : tail_) {
        if (!shown.empty()) shown += '\n';
        shown += line;
    }
    text->SetText(std::move(shown));
}

}  // namespace solvane

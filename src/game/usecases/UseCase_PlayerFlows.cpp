// The back key, deep links and the player-name entry.
#include <cctype>
#include <charconv>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "engine/Utf8.h"
#include "engine/input/Input.h"
#include "foundation/Format.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/MasterManager.h"
#include "save/SaveManager.h"
#include "save/UserData.h"
#include "server/ServerManager.h"
#include "ui/OverlayUI.h"

namespace solvane {

namespace {

// Accepts both letter cases and gives 0 to 15. The -1 for other characters lets UnescapeUrl tell a
// broken escape from the valid digit 0.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent escapes decoded ("+" stays as it is); a broken escape is kept as text.
std::string UnescapeUrl(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Two characters must follow the percent sign, so a trailing "%4" is copied as text. For
        // "%41", hi is 4 and lo is 1, which gives 4 * 16 + 1 = 65, the letter A, and i then skips
        // both digits.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = HexDigit(text[i + 1]);
            const int lo = HexDigit(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// An absolute URI starts with a scheme: a letter, then letters, digits, "+", "-" or ".", then
// ":" followed by something.
bool IsAbsoluteUri(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return false;
    // The cast matters because the character functions are undefined for negative values, which
    // bytes above 0x7F become where char is signed.
    if (!std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    // The caller passes decoded text, so an escaped space ("%20") rejects a link just as a plain
    // one does.
    for (unsigned char c : text)
        if (c <= 0x20) return false;
    return true;
}

// The query part with its "?", or empty (the fragment is not part of it).
std::string QueryOf(const std::string& uri) {
    const std::size_t mark = uri.find('?');
    if (mark == std::string::npos) return {};
    // Searching from the mark onwards keeps hash above mark, so the length hash - mark cannot wrap
    // around.
    const std::size_t hash = uri.find('#', mark);
    return uri.substr(mark, hash == std::string::npos ? std::string::npos : hash - mark);
}

}  // namespace

// The key closes the top overlay, or offers to quit when no overlay is shown. An overlay with
// canBack unset absorbs the key: nothing closes and the quit dialog stays away.
void UseCase_PressBackKey::OnUpdate() {
    World* world = main ? main->world : nullptr;
    if (world && world->IsStopped()) return;
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    UIManager* ui = Mgr::UIOrNull();
    OverlayStackUI* stack = ui ? ui->overlayStackUI : nullptr;
    if (!stack || !stack->IsAnyShown()) {
        ModalScreen* quit = main && main->ui ? main->ui->applicationQuitUI() : nullptr;
        if (quit) quit->Show();
        return;
    }
    if (OverlayUI* top = stack->current(); top && top->canBack) top->Hide();
}

// Nullopt means the link was dropped. A valid link without a query still gives a map, with one
// empty key that has no value, because the loop runs at least once. In the result "a" has no
// value, while "a=" has an empty one.
std::optional<std::map<std::string, std::optional<std::string>>>
UseCase_HandleDynamicLink::ParseQuery(const std::string& link) {
    const std::string decoded = UnescapeUrl(link);
    engine::Log::Info("unEscapeURL\n" + decoded);
    if (!IsAbsoluteUri(decoded)) {
        engine::Log::Warning("dynamic link is not an absolute URI; dropped: " + decoded);
        return std::nullopt;
    }
    std::string query = QueryOf(decoded);
    engine::Log::Info("uri.Query\n" + query);
    const std::size_t start = query.find_first_not_of('?');
    query = start == std::string::npos ? std::string() : query.substr(start);

    std::map<std::string, std::optional<std::string>> pairs;
    std::size_t from = 0;
    for (;;) {
        const std::size_t amp = query.find('&', from);
        // For "eventId=12&x" the first pass takes 10 characters up to the ampersand, and the
        // second takes the rest, "x", and ends the loop.
        const std::string piece = query.substr(from, amp == std::string::npos ? amp : amp - from);
        engine::Log::Info("segment\n" + piece);
        const std::size_t eq = piece.find('=');
        std::string key = piece.substr(0, eq);
        std::optional<std::string> value;
        if (eq != std::string::npos) {
            // The value stops at a second equals sign, so "a=b=c" yields "b".
            const std::size_t next = piece.find('=', eq + 1);
            value = piece.substr(eq + 1, next == std::string::npos ? next : next - eq - 1);
        }
        if (pairs.contains(key)) {
            // The first value counts.
            engine::Log::Warning("dynamic link repeats the query key \"" + key + "\"; first kept");
        } else {
            pairs.emplace(std::move(key), std::move(value));
        }
        if (amp == std::string::npos) break;
        from = amp + 1;
    }
    return pairs;
}

void UseCase_HandleDynamicLink::OnDynamicLink(const std::string& link) {
    engine::Log::Info(Format("Received dynamic link {0}", link));
    const auto pairs = ParseQuery(link);
    if (!pairs) return;
    const auto it = pairs->find("eventId");
    if (it == pairs->end()) {
        engine::Log::Info("eventId");
        for (const auto& [key, value] : *pairs)
            engine::Log::Info("keyValuePair\n" + key + "\n" + value.value_or(""));
        return;
    }
    // A key without a value becomes empty text here and is refused by the number check below.
    const std::string text = it->second.value_or("");
    engine::Log::Info("evendIdStr\n" + text);
    int32_t eventId = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), eventId);
    // The whole text has to be one number that fits: "12" passes, "12a" stops before the end, and
    // a value beyond int32_t sets the error code.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return;
    engine::Log::Info("evendId\n" + std::to_string(eventId));
    for (const GameEventMaster& event : MasterManager::Current().gameEventTable.rows) {
        if (event.eventId != eventId) continue;
        if (main && main->useCase) main->useCase->gameEvent.OnEventClick(event);
        return;
    }
}

// Clearing first lets Setup run again without keeping characters from an earlier call.
void UseCase_InputYourName::Setup(Main* mainRoot) {
    main = mainRoot;
    prohibitCharacterSet.clear();
    for (char32_t c : engine::DecodeUtf8(prohibitedCharacters)) prohibitCharacterSet.insert(c);
}

// Compares whole code points rather than bytes, so part of a multi-byte character cannot match a
// prohibited one. An empty name passes.
bool UseCase_InputYourName::CheckIfValidName(const std::string& name) const {
    for (char32_t c : engine::DecodeUtf8(name))
        if (prohibitCharacterSet.contains(c)) return false;
    return true;
}

// Shows the dialog and waits until it is hidden. OnOk and OnCancel do not resume this task
// directly; they hide the dialog, which ends the wait.
engine::Task<> UseCase_InputYourName::TryInputYourNameAsync(bool isCancellable,
                                                            bool updateRestriction) {
    if (isInputting) co_return;
    INameInputUI* dialog = main && main->ui ? main->ui->nameInputUI() : nullptr;
    if (!dialog) co_return;
    // Set before the dialog opens, so a second call during the wait returns at once and leaves the
    // handlers and updateRestrictionDate of the first alone.
    isInputting = true;
    dialog->Show();
    dialog->SetCancelVisible(isCancellable);
    updateRestrictionDate = updateRestriction;
    dialog->SetHandlers([this] { OnOk(); }, [this] { OnCancel(); });
    // Closed as it showed (nobody to type): no frame is waited.
    if (!dialog->IsShown()) {
        dialog->SetHandlers({}, {});
        isInputting = false;
        co_return;
    }
    const engine::CancellationToken token = main->useCase
                                                ? main->useCase->GetCancellationTokenOnDestroy()
                                                : engine::CancellationToken();
    co_await engine::Tasks::WaitWhile([dialog] { return dialog->IsShown(); },
                                      engine::FramePhase::BeforeUpdate, token);
    // The handlers capture this, so they are taken off the dialog as soon as the entry is over.
    dialog->SetHandlers({}, {});
    isInputting = false;
}

// A refused name leaves the dialog open with an annotation, so the player can correct it and press
// again. Nothing is saved on that path.
void UseCase_InputYourName::OnOk() {
    INameInputUI* dialog = main && main->ui ? main->ui->nameInputUI() : nullptr;
    if (!dialog) return;
    std::string name(engine::TrimWhiteSpace(dialog->inputText()));
    if (!CheckIfValidName(name)) {
        LocalizationManager* local = Mgr::LocalOrNull();
        dialog->ShowAnnotation(local ? local->Get("name-input-annotation")
                                     : std::string("name-input-annotation"));
        return;
    }
    // Short names are padded to three characters (the display drops the padding again).
    std::size_t units = 0;
    // Length is counted in UTF-16 units: a code point above 0xFFFF counts as 2 and gets one
    // asterisk, while a single Latin letter gets two. An empty name has 0 units, gets no padding
    // and becomes "You" below.
    for (char32_t c : engine::DecodeUtf8(name)) units += c > 0xFFFF ? 2 : 1;
    if (units == 1 || units == 2) name.append(3 - units, '*');
    dialog->OnDecided();
    const std::string newName = name.empty() ? std::string("You") : name;

    UserData& user = Mgr::Save().user();
    ServerManager* server = Mgr::ServerOrNull();
    // Compared before userName is overwritten, otherwise the names would be equal every time.
    // Confirming the same name, or having no fetched server time, leaves the stored date as it
    // was.
    if (newName != user.userName && updateRestrictionDate && server &&
        server->hasServerTimeFetched())
        user.endNameChangeRestrictionDate = server->serverTimeNow() + TimeSpan::FromDays(3);
    user.userName = newName;
    user.Save(true);
    // Started after the local save and not waited for, so the dialog closes without the server's
    // answer.
    if (server) server->UpdateUserNameAsync(newName).Forget();
    dialog->Hide();
}

void UseCase_InputYourName::OnCancel() {
    if (INameInputUI* dialog = main && main->ui ? main->ui->nameInputUI() : nullptr) dialog->Hide();
}

}  // namespace solvane

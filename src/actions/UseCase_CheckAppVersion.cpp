// The app version check and the server date watch.
#include "app/usecases/UseCase_CheckAppVersion.h"

#include <charconv>
#include <limits>

#include "app/Main.h"
#include "app/screens/ActionScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_CheckChangeDate.h"
#include "battle/World.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "foundation/Format.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "foundation/scene/LocalizationManager.h"
#include "run/ActionSeams.h"
#include "server/ServerManager.h"

namespace solvane {

// Reads dot-separated numbers from left to right. "1.2" passes, while "1" has too few parts, "1."
// ends where a digit is due and "1.2b" has a stray letter; all three give none.
std::optional<AppVersion> AppVersion::Parse(const std::string& text) {
    AppVersion v;
    std::size_t count = 0;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (true) {
        // The size test comes first and protects the write into parts below. The digit test also
        // rejects a minus sign, which from_chars would accept.
        if (count == v.parts.size() || p == end || *p < '0' || *p > '9') return std::nullopt;
        int part = 0;
        auto [next, ec] = std::from_chars(p, end, part);
        // A number too large for an int ends here, as from_chars reports it as out of range.
        if (ec != std::errc()) return std::nullopt;
        v.parts[count++] = part;
        p = next;
        if (p == end) break;
        if (*p != '.') return std::nullopt;
        ++p;
    }
    if (count < 2) return std::nullopt;
    return v;
}

int AppVersion::CompareTo(const AppVersion& other) const {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] != other.parts[i]) return parts[i] < other.parts[i] ? -1 : 1;
    }
    return 0;
}

namespace {

// The installed version against a text, or none (logged) when either does not parse.
std::optional<int> CompareInstalled(const std::string& version) {
    const std::string installedText = engine::Application::version();
    const auto installed = AppVersion::Parse(installedText);
    const auto wanted = AppVersion::Parse(version);
    if (!installed || !wanted) {
        engine::Log::Error(Format("バージョンを解析できません: installed \"{0}\", asked \"{1}\"",
                                  installedText, version));
        return std::nullopt;
    }
    return installed->CompareTo(*wanted);
}

void OpenUpdatePopup(const std::string& text) {
    if (auto* popup = Screens::Find<UpdatePopupUI>())
        popup->Open(text, [] { Utils::OpenStoreUrl(); });
}

}  // namespace

engine::Task<> UseCase_CheckAppVersion::CheckAppVersionAsync() {
    // A second call during a running check returns at once. The early exits below clear the flag
    // again; the final wait for an update leaves it set.
    if (isChecking_) co_return;
    isChecking_ = true;
    ServerManager* server = Mgr::ServerOrNull();
    if (!server) {
        isChecking_ = false;
        co_return;
    }
    engine::WeakRef<Main> alive(main);
    const auto [code, title] = co_await server->GetTitleDataVersion();
    // A failed request lets the login go on, because the required version is not known.
    if (code != 0) {
        engine::Log::Error("バックエンドサーバーへの接続に失敗しました: " +
                           ServerManager::ErrorName(code));
        isChecking_ = false;
        co_return;
    }
    const std::optional<int> order = CompareInstalled(title.version);
    // Only a readable, older version together with the required mark goes past this line.
    // Installed 1.2.0 against a required 1.3.0 gives -1 and blocks; an equal version, an optional
    // update or an unreadable text does not.
    if (!order || *order >= 0 || !title.required) {
        isChecking_ = false;
        co_return;
    }
    // A required update: the world stays locked and the login waits here for good.
    blocked_ = true;
    engine::Log::Warning(Format("CheckAppVersion: update required ({0} < {1})",
                                engine::Application::version(), title.version));
    if (main && main->world) main->world->Lock();
    LocalizationManager* local = Mgr::LocalOrNull();
    // Without localization the popup shows the bare version number.
    OpenUpdatePopup(local ? local->Format("check-app-version-msg", {TemplateArg(title.version)})
                          : title.version);
    // The wait ends only with the scene.
    Main* root = alive.get();
    engine::CancellationToken token = root && root->gameObject()
                                          ? root->GetCancellationTokenOnDestroy()
                                          : engine::CancellationToken{};
    // Made before it is awaited: temporaries inside a co_await are destroyed twice by our compiler.
    engine::Task<> wait =
        engine::Tasks::WaitUntil([] { return false; }, engine::FramePhase::BeforeUpdate, token);
    co_await wait;
}

bool UseCase_CheckAppVersion::CheckAppVersion(const std::string& version) const {
    const std::optional<int> order = CompareInstalled(version);
    // An unreadable version counts as not new enough here, unlike in CheckAppVersionAsync, where
    // it lets the login pass. An equal version is accepted.
    return order && *order >= 0;
}

void UseCase_CheckAppVersion::DebugPopUp(const std::string& text) {
    if (!engine::Application::developmentBuild()) return;
    OpenUpdatePopup(text);
}

void UseCase_CheckChangeDate::OnUpdate() {
    ServerManager* server = Mgr::ServerOrNull();
    if (!server || !server->hasServerTimeFetched()) return;
    const float now = engine::Time::unscaledTime();
    // Limits the date check to about once a second of unscaled time. After a check at 10.0, a call
    // at 10.9 is skipped and one at 11.1 runs, and the next second counts from 11.1.
    if (now - prevUpdateTime <= 1.0f) return;
    prevUpdateTime = now;
    OnSecsUpdate();
}

void UseCase_CheckChangeDate::OnSecsUpdate() {
    ServerManager* server = Mgr::ServerOrNull();
    if (!server) return;
    const DateTime today = server->serverTimeNow().Date();
    // The first date is only a baseline, so starting the game does not count as a change of day.
    if (!prevUpdateDate) {
        prevUpdateDate = today;
        return;
    }
    if (today != *prevUpdateDate) {
        // Stored before the event, so a handler that comes back here does not fire it twice. Any
        // difference counts, and a jump over several days fires once.
        prevUpdateDate = today;
        onChangedDate.Invoke();
    }
}

}  // namespace solvane

/*
 * Imitates notification, ads, attribution and game services locally, recording calls in public
 * counters and fields that callers can inspect. Notifications are held in a vector that Schedule
 * and Cancel write out as a whole and Load reads back. Attribution events pass on to the analytics
 * manager when one is set. Game services keep no copy of their data in memory: each report or
 * screen reads the JSON file again, and results reach callbacks a frame later through Later.
 * Failed writes are logged rather than thrown, and a game services report also answers false.
 */
#include "platform/VendorManagers.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/JsonDepth.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "platform/AnalyticsManager.h"
#include "platform/SideFile.h"

namespace platform {
namespace {

// A whole number of the JSON that fits T; none for a fraction, a float or a number out of range
// (a cast would wrap it, or be undefined).
template <typename T>
std::optional<T> IntegerOf(const nlohmann::json& value) {
    // The parser stores non-negative whole numbers as unsigned, so this branch takes most values
    // and the next one the negative ones. For a 32-bit T, 3000000000 exceeds 2147483647 and gives
    // none, while 1.0 is a float and falls through to the end.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        // For a 64-bit signed T the value already has the right range, so the comparison is
        // compiled only for narrower types.
        if constexpr (sizeof(T) < sizeof(std::int64_t))
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
                return std::nullopt;
        return static_cast<T>(v);
    }
    return std::nullopt;
}

}  // namespace

std::optional<NotificationManager::Scheduled> NotificationManager::CreateNotification() {
    if (failCreate) return std::nullopt;
    return Scheduled{};
}

void NotificationManager::Schedule(Scheduled notification) {
    // A delivery time of 0 means unset: with fireInSeconds 90 the entry is due 90 * TicksPerSecond
    // after the local time now. A time given by the caller is kept and fireInSeconds is ignored.
    if (notification.deliveryTicks == 0)
        notification.deliveryTicks =
            engine::Clock::LocalNowTicks() +
            static_cast<std::int64_t>(notification.fireInSeconds *
                                      static_cast<double>(engine::Clock::TicksPerSecond));
    // Removing entries with the same id first keeps ids unique, which Find relies on when it
    // returns the first match. A replaced notification therefore moves to the end of the list.
    scheduled.erase(std::remove_if(scheduled.begin(), scheduled.end(),
                                   [&](const Scheduled& s) { return s.id == notification.id; }),
                    scheduled.end());
    scheduled.push_back(std::move(notification));
    Store();
}

void NotificationManager::Cancel(std::int32_t id) {
    const auto before = scheduled.size();
    scheduled.erase(std::remove_if(scheduled.begin(), scheduled.end(),
                                   [id](const Scheduled& s) { return s.id == id; }),
                    scheduled.end());
    // An unknown id leaves the size unchanged and the file is not rewritten.
    if (scheduled.size() != before) Store();
}

// The pointer leads into the vector, so it holds only until the next Schedule, Cancel or Load
// changes the list.
const NotificationManager::Scheduled* NotificationManager::Find(std::int32_t id) const {
    for (const Scheduled& s : scheduled)
        if (s.id == id) return &s;
    return nullptr;
}

void NotificationManager::Store() const {
    if (file.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const Scheduled& s : scheduled)
        list.push_back(
            {{"id", s.id}, {"title", s.title}, {"body", s.text}, {"due", s.deliveryTicks}});
    // An error here is not examined: if the folder is really missing, the write below fails and
    // logs the reason.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    try {
        // The whole list is written each time. fireInSeconds is not stored, since Schedule has
        // already turned it into a due time.
        SideFile::Replace(file, nlohmann::json{{"notifications", list}}.dump(2) + "\n");
    } catch (const SideFileError& e) {
        engine::Log::WarningF("notifications: cannot write {} ({})", file.string(), e.what());
    }
}

void NotificationManager::Load() {
    scheduled.clear();
    if (file.empty()) return;
    // What is not a schedule file (a directory, a link, a pipe, a huge file) is moved aside.
    const std::optional<std::string> text = SideFile::Read(file);
    // Nothing readable means an empty schedule, which the clear above has already made.
    if (!text) return;
    try {
        const std::optional<nlohmann::json> parsed = engine::ParseJsonWithinDepth(*text, 8);
        // Thrown only to reach the handler below, so text that does not parse is treated like a
        // missing field.
        if (!parsed) throw std::runtime_error("not a schedule");
        const nlohmann::json& doc = *parsed;
        for (const nlohmann::json& e : doc.at("notifications")) {
            Scheduled s;
            const std::optional<std::int32_t> id = IntegerOf<std::int32_t>(e.at("id"));
            const std::optional<std::int64_t> due = IntegerOf<std::int64_t>(e.at("due"));
            // Only this one entry is dropped for a number that does not fit. A missing field, or a
            // title or body that is not text, throws instead and gives up the whole schedule. When
            // both numbers are bad, the warning names the id.
            if (!id || !due) {
                engine::Log::WarningF(
                    "notifications: {} holds an entry whose {} is out of range "
                    "({}); left out",
                    file.string(), id ? "due time" : "id", (id ? e.at("due") : e.at("id")).dump());
                continue;
            }
            s.id = *id;
            s.title = e.at("title").get<std::string>();
            s.text = e.at("body").get<std::string>();
            s.deliveryTicks = *due;
            scheduled.push_back(std::move(s));
        }
    } catch (const std::exception& e) {
        // Entries read before the failure are dropped too, so a damaged file never yields half a
        // schedule. The file itself is not touched here; the next Store replaces it.
        scheduled.clear();
        engine::Log::WarningF("notifications: {} is damaged ({}); starting empty", file.string(),
                              e.what());
    }
}

void NotificationManager::Initialize(const std::string& id, const std::string& name,
                                     const std::string& description) {
    channelId = id;
    ++initializeCount;
    engine::Log::InfoF("notifications: channel {} ({}: {})", id, name, description);
}

void NotificationManager::DismissAllDisplayed() {
    ++dismissCount;
}

// The callback runs before this method returns, and may be empty. Its text stays empty when the
// service is initialized.
void AdsManager::OpenAdInspector(std::function<void(const std::string& error)> onClosed) {
    ++inspectorOpenCount;
    std::string error;
    if (!isInitialized) {
        error = "The ads service is not initialized.";
    } else {
        engine::Log::Info("Ad inspector: LocalTestAds, general reward ad unit " +
                          std::string(ToString(generalRewardAdUnit.currentStatus())));
    }
    if (onClosed) onClosed(error);
}

// The flag is set before the yield, so other code sees the service as ready while the first ad has
// not been requested yet. The coroutine uses the manager's members after resuming, so the manager
// must outlive it.
engine::Task<void> AdsManager::InitializeAsync() {
    ++initializeCount;
    isInitialized = true;
    // The service's completion arrives a frame later, on the main thread, and asks for the
    // first ad at once.
    co_await engine::Tasks::Yield();
    engine::Log::Info("Initialization complete.");
    engine::Log::Info("Adapter: LocalTestAds is initialized.");
    generalRewardAdUnit.RequestAd();
}

void AttributionManager::Connect(bool forceSandbox) {
    ++connectCount;
    isConnected = true;
    // Later events carry this flag, so those fired before Connect report the default, false. A
    // development build ends up in the sandbox even when forceSandbox is false.
    sandbox = forceSandbox || developmentBuild;
    engine::Log::InfoF("attribution: started (sandbox {})", sandbox);
}

void AttributionManager::RequestTrackingAuthorization() {
    ++trackingRequests;
    engine::Log::Info("attribution: tracking authorization requested");
}

// The token is recorded even with no analytics manager set, so firedEvents shows what was asked
// for, not what was delivered.
void AttributionManager::FireEvent(const std::string& eventToken) {
    firedEvents.push_back(eventToken);
    if (analytics) analytics->LogAttributionEvent(eventToken, {{"sandbox", sandbox}});
}

void AttributionManager::TrackPurchase(double amount, const std::string& currency,
                                       const std::string& transactionId) {
    engine::Log::InfoF("TrackPurchase: {}, {}, {}", amount, currency, transactionId);
    firedEvents.push_back(EventToken_iap_purchase);
    if (analytics)
        analytics->LogAttributionEvent(EventToken_iap_purchase, {{"revenue", amount},
                                                                 {"currency", currency},
                                                                 {"transactionId", transactionId},
                                                                 {"sandbox", sandbox}});
}

void AttributionManager::TrackAdsRevenue(std::int64_t valueMicros, const std::string& currency) {
    // Micro-units become whole units: 1250000 gives 1.25. Unlike the two methods above, this one
    // adds nothing to firedEvents.
    const float revenue = static_cast<float>(valueMicros) / 1000000.0f;
    if (analytics)
        analytics->LogAttributionEvent("ad_revenue", {{"source", "local_test_ads"},
                                                      {"revenue", revenue},
                                                      {"currency", currency},
                                                      {"sandbox", sandbox}});
}

engine::Task<std::int32_t> GameServicesManager::LoginGameServicesAsync() {
    co_return 0;
}

void GameServicesManager::SignIn(Answer onResult) {
    ++signInCount;
    // A refused sign-in also ends an earlier successful one. The state changes at once, while the
    // callback hears of it a frame later.
    isSignedIn = signInAnswer;
    engine::Log::Info(isSignedIn ? "game services: signed in" : "game services: sign-in refused");
    Later(std::move(onResult), isSignedIn);
}

void GameServicesManager::ReportProgress(const std::string& achievementId, double percent,
                                         Answer onResult) {
    // The order matters: && stops at the first false, so nothing is written while signed out or
    // refusing reports.
    const bool ok = isSignedIn && !refuseReports && Store("achievements", achievementId, percent);
    Later(std::move(onResult), ok);
}

// Scores share the number type of percentages, so 1200 is stored and shown as 1200.0.
void GameServicesManager::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                      Answer onResult) {
    const bool ok = isSignedIn && !refuseReports &&
                    Store("leaderboards", leaderboardId, static_cast<double>(score));
    Later(std::move(onResult), ok);
}

void GameServicesManager::ShowAchievementsUI() {
    Show("achievements", "Achievements");
}

void GameServicesManager::ShowLeaderboardUI() {
    Show("leaderboards", "Leaderboards");
}

nlohmann::json GameServicesManager::Read() const {
    nlohmann::json empty = {{"achievements", nlohmann::json::object()},
                            {"leaderboards", nlohmann::json::object()}};
    if (file.empty()) return empty;
    std::ifstream in(file, std::ios::binary);
    if (!in) return empty;
    // With exceptions turned off, bad text gives a discarded value, which is not an object and so
    // takes the branch below.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Error("game services: " + file.string() + " does not read; starting over");
        return empty;
    }
    // Each section is repaired separately, so a bad one does not cost the other its entries. Store
    // and Show index both sections without checking, so they depend on this.
    for (const char* section : {"achievements", "leaderboards"})
        if (!doc.contains(section) || !doc[section].is_object())
            doc[section] = nlohmann::json::object();
    return doc;
}

void GameServicesManager::Later(Answer onResult, bool ok) {
    if (!onResult) return;
    // The lambda captures nothing and takes the callback and result as parameters, because
    // parameters are kept in the coroutine's own frame. Captures would live in the lambda object,
    // which is gone by the time the frame has passed. The manager is not used after the delay
    // either.
    auto answer = [](Answer callback, bool result) -> engine::Task<> {
        co_await engine::Tasks::DelayFrame(1);
        callback(result);
    };
    auto task = answer(std::move(onResult), ok);
    // Nobody awaits the task, so it is let go to finish by itself.
    task.Forget();
}

// Keeps the higher value of the id; a file that cannot be written refuses the report.
bool GameServicesManager::Store(const char* section, const std::string& id, double value) {
    if (file.empty()) return true;
    nlohmann::json doc = Read();
    nlohmann::json& entries = doc[section];
    const auto found = entries.find(id);
    // A value that is not higher counts as success without a write: with 60 stored, a report of 40
    // answers true and 60 stays. An entry that is not a number is overwritten.
    if (found != entries.end() && found->is_number() && found->get<double>() >= value) return true;
    entries[id] = value;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, and the old file keeps its name
        // until then.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << doc.dump(2);
        if (!out) {
            engine::Log::Error("game services: cannot write " + temp.string());
            return false;
        }
    }
    // rename sets ec afresh, so an error left by create_directories does not count as a failure
    // here.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        engine::Log::Error("game services: cannot write " + file.string());
        return false;
    }
    return true;
}

// The lines start with the title, followed by one "id: value" line per entry in order of id.
// shownLines is cleared first and holds just the last screen shown.
void GameServicesManager::Show(const char* section, const char* title) {
    shownLines.clear();
    shownLines.push_back(title);
    // The document is const, so indexing cannot add a missing section; Read has made sure that it
    // exists.
    const nlohmann::json doc = Read();
    for (const auto& [id, value] : doc[section].items())
        shownLines.push_back(id + ": " + value.dump());
    for (const std::string& line : shownLines) engine::Log::Info("game services: " + line);
}

}  // namespace platform

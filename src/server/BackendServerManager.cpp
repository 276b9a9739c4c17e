/*
 * Carries the game's backend traffic: login, server time, title data, gifts and news go through
 * one coroutine, Call, which sends a request and waits for its reply. OnFrame must run once per
 * frame, since it updates the client and moves the clock on. A login stores the session token that
 * later requests carry, while a successful time fetch raises the flag that the news and the
 * logged-in check need. Coroutines that use members after a wait first test a shared alive flag,
 * because the manager may be destroyed meanwhile. Results carry a code, with 0 for success.
 */
#include "server/BackendServerManager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "masterdata/GameConfig.h"
#include "masterdata/MasterManager.h"
#include "platform/Crypto.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "save/UserData.h"

namespace solvane {

using platform::BackendOp;
using platform::BackendReply;
namespace Errors = platform::BackendErrors;

namespace {

// These codes are produced here rather than taken from a reply, but callers receive them in the
// same place as the backend's own.
constexpr int32_t kJsonParseError = 3;
constexpr int32_t kLoginUnknownError = 500;
constexpr int32_t kContentNotFound = 1134;
// The longest piece of a broken title-data value a log line shows.
constexpr std::size_t kMaxLoggedValue = 200;

// Without a config the title id is empty, and the logins answer that with kTitleNotFound before
// sending anything.
std::string ConfiguredTitleId() {
    const GameConfig* config = Mgr::ConfigOrNull();
    return config ? config->PlayTitleId() : std::string();
}

// Points into `body`, so the result is valid only while that JSON lives unchanged. A non-object, a
// missing key, a non-string and a text longer than maxSize bytes all give null: with a limit of
// 16, a text of 17 bytes counts as absent and is not cut.
const std::string* TextAt(const nlohmann::json& body, const char* key, std::size_t maxSize) {
    if (!body.is_object()) return nullptr;
    auto it = body.find(key);
    if (it == body.end() || !it->is_string()) return nullptr;
    const auto& text = it->get_ref<const std::string&>();
    return text.size() <= maxSize ? &text : nullptr;
}

// Only upper-case digits pass: "00AB12CD34EF5678" is an id, the same text in lower case is not.
bool IsHexId(const std::string& id) {
    return id.size() == 16 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
           });
}

// A value of 200 bytes is shown whole; one of 201 becomes its first 200 bytes and "...".
std::string Shown(const std::string& value) {
    if (value.size() <= kMaxLoggedValue) return value;
    return value.substr(0, kMaxLoggedValue) + "...";
}

// Keeps two failures apart: an absent value gives kContentNotFound, an unreadable one
// kJsonParseError. In both the entry has no data, so a caller may test either the code or the
// data.
template <class T>
TitleDataEntry<T> ParseTitleData(const nlohmann::json& data, const std::string& key) {
    TitleDataEntry<T> entry;
    const std::string* value = TextAt(data, key.c_str(), std::string::npos);
    if (!value) {
        engine::Log::Error(key + " キーが見つかりません");
        entry.code = TarvoServerCode::From(kContentNotFound);
        return entry;
    }
    // The record is attached to the entry only after it was read in full, so a half-filled one
    // never reaches a caller.
    auto record = std::make_shared<T>();
    std::string error;
    if (!ReadTitleRecord(*value, key, *record, error)) {
        engine::Log::Error("json パースに失敗しました: " + Shown(*value));
        entry.code = TarvoServerCode::From(kJsonParseError);
        return entry;
    }
    entry.code = TarvoServerCode::Success();
    entry.data = std::move(record);
    return entry;
}

}  // namespace

// Owned jointly by the waiting coroutine and the client's callback, so a reply that comes late
// still has a valid place to be written.
struct BackendServerManager::Closure {
    bool waiting = true;
    BackendReply reply;
};

BackendServerManager::BackendServerManager(std::unique_ptr<platform::IBackendClient> client,
                                           std::string deviceId)
    : client_(std::move(client)), deviceId_(std::move(deviceId)) {}

// Coroutines still waiting hold their own copy of this pointer; they see false when they resume
// and leave the members alone.
BackendServerManager::~BackendServerManager() {
    *alive_ = false;
}

// The start time comes from the device clock, not from the server. Without a config the ranking
// ids keep the values they had.
void BackendServerManager::Setup() {
    appStartTime_ = DateTime(engine::Clock::UtcNowTicks(), DateTimeKind::Utc);
    if (const GameConfig* config = Mgr::ConfigOrNull()) {
        rankingBottomId = config->rankingBottomId;
        rankingBottomIdForTestServer = config->rankingBottomIdForTestServer;
    }
    // "version" is not among these keys, because GetTitleDataVersion asks for it on its own.
    TitleDataKeys = {"eventData", "shop",         "specialLoginBonus", "limitedSecretBoss",
                     "campaign",  "seasonalShop", "seasonalMission"};
}

void BackendServerManager::OnFrame() {
    // One frame counts for at most a second, so a stall of 30 seconds moves the clock on by 1. The
    // unscaled step keeps the clock independent of the game's time scale.
    elapsed_ += std::min(static_cast<double>(engine::Time::unscaledDeltaTime()), 1.0);
    client_->Update();
}

// The single way to the backend for the methods below. It completes when the client calls back,
// and a failure is reported in the reply's error rather than thrown here.
engine::Task<BackendReply> BackendServerManager::Call(BackendOp op, nlohmann::json fields) {
    auto closure = std::make_shared<Closure>();
    // The token is copied when the request is built; a login that finishes later does not change a
    // request already made.
    platform::BackendRequest request{op, std::move(fields), sessionToken_};
    // The callback captures the closure and not `this`, so it may run after the manager is gone.
    // The reply is stored before the flag drops, so a waiter that sees the flag down finds the
    // reply in place.
    client_->Send(std::move(request), [closure](BackendReply reply) {
        closure->reply = std::move(reply);
        closure->waiting = false;
    });
    const std::function<bool()> waiting = [closure] { return closure->waiting; };
    co_await engine::Tasks::WaitWhile(waiting);
    co_return closure->reply;
}

// --- server time ---

DateTime BackendServerManager::serverTime() const {
    // Only logs: the value held is returned even without a fetch. It stands still at the moment of
    // the last fetch; serverTimeNow is the one that moves.
    if (!hasServerTimeFetched_) engine::Log::Error("ServerTime が取得できていない");
    return serverTime_;
}

DateTime BackendServerManager::serverTimeNow() const {
    if (!hasServerTimeFetched_) engine::Log::Error("ServerTime が取得できていない");
    // With 12:00:00 fetched and 90.5 seconds elapsed this gives 12:01:30.5.
    return serverTime_.AddTicks(static_cast<int64_t>(elapsed_ * TimeSpan::TicksPerSecond));
}

// Counts from the server's UTC reading (or the debug time), not from the device time Setup took.
// Unlike serverTimeNow it logs nothing when no time was fetched.
DateTime BackendServerManager::UtcNow() const {
    return appStartUtcTime_.AddTicks(static_cast<int64_t>(elapsed_ * TimeSpan::TicksPerSecond));
}

DateTime BackendServerManager::appStartTime() const {
    if (!hasServerTimeFetched_) engine::Log::Error("ServerTime が取得できていない");
    return appStartTime_;
}

engine::Task<int32_t> BackendServerManager::FetchServerTimeAsync() {
    // A debug time stays in force: a fetch then reports success and leaves the clock as it was
    // set.
    if (useDebugServerTime_) co_return 0;
    const std::shared_ptr<bool> alive = alive_;
    engine::Task<BackendReply> call = Call(BackendOp::GetServerTime, nlohmann::json::object());
    const BackendReply reply = co_await call;
    if (!*alive) co_return reply.error;
    int32_t error = reply.error;
    if (error == 0) {
        // The end iterator stands for both a body that is no object and one without "time".
        const auto it = reply.body.is_object() ? reply.body.find("time") : reply.body.end();
        // The upper bound leaves 400 days below the largest DateTime, room for the local offset
        // and the elapsed time added later. A negative count, such as -1, is refused as a bad
        // reply.
        if (it == reply.body.end() || !it->is_number_integer() || it->get<int64_t>() < 0 ||
            it->get<int64_t>() > DateTime::MaxTicks - 400 * TimeSpan::TicksPerDay) {
            engine::Log::Error("the backend's time reply is unreadable");
            error = Errors::kBadReply;
        } else {
            const int64_t utc = it->get<int64_t>();
            hasServerTimeFetched_ = true;
            appStartUtcTime_ = DateTime(utc, DateTimeKind::Utc);
            // The same instant in local terms: with an offset of nine hours, 03:00 UTC is kept as
            // 12:00.
            serverTime_ = DateTime(utc + engine::Clock::LocalOffsetTicks(utc), DateTimeKind::Local);
            // Both clocks count from this reply, so seconds gathered before it must not be added
            // again.
            elapsed_ = 0;
            co_return 0;
        }
    }
    // A failed fetch also withdraws an earlier success: the logged-in check turns false and news
    // are refused until a fetch succeeds. The old time values remain.
    hasServerTimeFetched_ = false;
    co_return error;
}

void BackendServerManager::SetDebugServerTime(DateTime local) {
    serverTime_ = DateTime::SpecifyKind(local, DateTimeKind::Local);
    const int64_t offset = engine::Clock::LocalOffsetTicks(local.Ticks());
    // The UTC base is the local time less the offset, so serverTimeNow and UtcNow describe the
    // same moment.
    appStartUtcTime_ = DateTime(local.Ticks() - offset, DateTimeKind::Utc);
    useDebugServerTime_ = true;
}

// Judged by a reachable client and a fetched server time; the session token is not looked at.
bool BackendServerManager::IsNetworkReachedAndLoggedIn() const {
    return client_->reachable() && hasServerTimeFetched_;
}

// Both bases move by the same amount, so local and UTC time stay in step; negative ticks move them
// back. Before the first fetch there is nothing to shift.
void BackendServerManager::OnClockMoved(int64_t ticks) {
    if (!hasServerTimeFetched_) return;
    serverTime_ = serverTime_.AddTicks(ticks);
    appStartUtcTime_ = appStartUtcTime_.AddTicks(ticks);
}

// --- login ---

std::string BackendServerManager::NewCustomId() {
    // Bytes of 240 and above are drawn again, so each of the 30 characters is equally likely.
    const std::string_view chars = Utils::IdentifierChars;
    // 256 % 30 is 16, which leaves 240, eight full rounds of the characters. Without the cut the
    // first 16 characters would come up more often than the rest.
    const std::size_t limit = 256 - 256 % chars.size();
    std::string id;
    // Refused bytes can leave one batch short, so batches are drawn until the id is complete.
    // Twice the needed bytes makes a second batch unlikely.
    while (id.size() < static_cast<std::size_t>(kCustomIdLength))
        for (unsigned char c : platform::Crypto::RandomBytes(kCustomIdLength * 2)) {
            if (c >= limit) continue;
            id += chars[c % chars.size()];
            // Leaves the batch loop only; the outer condition then ends the drawing.
            if (id.size() == static_cast<std::size_t>(kCustomIdLength)) break;
        }
    return id;
}

// "abcdef" becomes "ab****". An id of one or two characters is masked whole, since its visible
// part would be all of it.
std::string BackendServerManager::MaskId(const std::string& id) {
    if (id.size() <= 2) return std::string(id.size(), '*');
    return id.substr(0, 2) + std::string(id.size() - 2, '*');
}

// A missing save manager counts as a first login too; FirstLoginAsync then ends with an error once
// it would have to store the id.
void BackendServerManager::CheckFirstLogin() {
    SaveManager* save = Mgr::SaveOrNull();
    firstLogin = !save || !save->user().HasUserId();
}

// Checks all required fields before it writes anything, so an unreadable reply leaves the current
// session as it was. `payload` may be null, as it is for device logins.
bool BackendServerManager::TakeLogin(const BackendReply& reply, LoginPayload* payload) {
    const std::string* player = TextAt(reply.body, "playerId", 16);
    const std::string* entity = TextAt(reply.body, "entityId", 64);
    const std::string* type = TextAt(reply.body, "entityType", 64);
    const std::string* token = TextAt(reply.body, "sessionToken", 256);
    if (!player || !IsHexId(*player) || !entity || !type || !token || token->empty()) {
        engine::Log::Error("the backend's login reply is unreadable");
        return false;
    }
    sessionToken_ = *token;
    entityId_ = *entity;
    entityType_ = *type;
    // The player id goes to the shared session data, while the token and the entity stay in this
    // manager.
    SessionData::Current().backendPlayerId = *player;
    if (payload) {
        payload->playerId = *player;
        // A missing or non-boolean flag reads as false, and the login still succeeds.
        auto created = reply.body.find("newlyCreated");
        payload->newlyCreated =
            created != reply.body.end() && created->is_boolean() && created->get<bool>();
        auto profile = reply.body.find("profile");
        if (profile != reply.body.end() && profile->is_object()) {
            // Set as soon as a profile object is there, even if it has no readable display name.
            payload->hasProfile = true;
            if (const std::string* name = TextAt(*profile, "displayName", 256))
                payload->displayName = *name;
        }
    }
    return true;
}

engine::Task<std::pair<int32_t, LoginPayload>> BackendServerManager::LoginAsync(
    bool hasCustomLoginValidation) {
    // Refreshes firstLogin, which decides the path below and is also the createAccount argument of
    // the login with a stored id.
    CheckFirstLogin();
    std::string userId;
    if (firstLogin) {
        engine::Task<std::pair<int32_t, LoginPayload>> first =
            FirstLoginAsync(hasCustomLoginValidation, 0);
        auto result = co_await first;
        co_return result;
    }
    userId = Mgr::Save().user().userId;
    if (userId.empty()) co_return std::pair<int32_t, LoginPayload>{kLoginUnknownError, {}};
    // firstLogin is false on this path, so a stored id the backend does not know is reported as an
    // error and creates no account.
    engine::Task<std::pair<int32_t, LoginPayload>> login =
        LoginAsync(ConfiguredTitleId(), userId, firstLogin, hasCustomLoginValidation);
    auto result = co_await login;
    co_return result;
}

// Finds a free id by trying to log in with a random one: "account not found" means it is free. It
// is then saved and the login repeated, this time creating the account. `draws` is the number of
// tries already used.
engine::Task<std::pair<int32_t, LoginPayload>> BackendServerManager::FirstLoginAsync(
    bool validation, int draws) {
    const std::shared_ptr<bool> alive = alive_;
    for (; draws < kMaxIdDraws; ++draws) {
        const std::string id = NewCustomId();
        // The probe must not create an account, or a free id could not be told from a taken one.
        engine::Task<std::pair<int32_t, LoginPayload>> probe =
            LoginAsync(ConfiguredTitleId(), id, false, validation);
        const auto [code, payload] = co_await probe;
        if (!*alive) co_return std::pair<int32_t, LoginPayload>{code, {}};
        if (code == Errors::kAccountNotFound) {
            SaveManager* save = Mgr::SaveOrNull();
            if (!save) co_return std::pair<int32_t, LoginPayload>{kLoginUnknownError, {}};
            UserData& user = save->user();
            user.userId = id;
            user.Save(true);
            engine::Log::Info("初回ログイン: Created UserId: " + MaskId(id));
            // firstLogin was set by CheckFirstLogin before this search began, so this login asks
            // for the account to be created.
            engine::Task<std::pair<int32_t, LoginPayload>> login =
                LoginAsync(ConfiguredTitleId(), id, firstLogin, validation);
            auto result = co_await login;
            co_return result;
        }
        // Any other failure, such as a lost connection, ends the search: it says nothing about
        // whether the id is free. The real code is only logged; the caller gets the general one.
        if (code != 0) {
            engine::Log::Error("予期しないエラー：" + ServerManager::ErrorName(code));
            co_return std::pair<int32_t, LoginPayload>{kLoginUnknownError, {}};
        }
        // Another account has the id: its login is not kept.
        engine::Log::Error("重複する ID です: " + MaskId(id));
        // The successful probe went through TakeLogin and left the other account's session and ids
        // behind. They are cleared before the next draw, and also when this was the last one.
        Logout();
        SessionData::Current().backendPlayerId.clear();
        entityId_.clear();
        entityType_.clear();
    }
    engine::Log::Error("no free user id after " + std::to_string(kMaxIdDraws) + " draws");
    co_return std::pair<int32_t, LoginPayload>{kLoginUnknownError, {}};
}

engine::Task<std::pair<int32_t, LoginPayload>> BackendServerManager::LoginAsync(
    std::string titleId, std::string customId, bool createAccount, bool hasCustomLoginValidation) {
    // Set before the request, so it does not depend on the reply. When custom validation is asked
    // for, the login counts as not yet valid.
    isValidLogin = !hasCustomLoginValidation;
    if (titleId.empty()) {
        engine::Log::Error("the backend title id is not set (GameConfig backend title ids)");
        co_return std::pair<int32_t, LoginPayload>{Errors::kTitleNotFound, {}};
    }
    const std::shared_ptr<bool> alive = alive_;
    titleId_ = titleId;
    // infoRequest asks for the profile and display name that TakeLogin copies into the payload.
    nlohmann::json fields = {{"titleId", titleId},
                             {"customId", customId},
                             {"createAccount", createAccount},
                             {"infoRequest", {{"profile", true}, {"displayName", true}}}};
    engine::Task<BackendReply> call = Call(BackendOp::LoginWithCustomId, std::move(fields));
    const BackendReply reply = co_await call;
    // The alive test comes before TakeLogin, which writes members.
    if (!*alive || !reply.ok()) co_return std::pair<int32_t, LoginPayload>{reply.error, {}};
    LoginPayload payload;
    // A reply can report success and still lack a usable field; that becomes kBadReply.
    if (!TakeLogin(reply, &payload))
        co_return std::pair<int32_t, LoginPayload>{Errors::kBadReply, {}};
    co_return std::pair<int32_t, LoginPayload>{0, std::move(payload)};
}

// The common path of the Android and iOS logins, which differ only in the operation. It follows
// LoginAsync but sends the device id and returns just a code, so profile data in the reply is not
// read.
engine::Task<int32_t> BackendServerManager::DeviceLogin(BackendOp op, std::string titleId,
                                                        bool createAccount) {
    if (titleId.empty()) {
        engine::Log::Error("the backend title id is not set (GameConfig backend title ids)");
        co_return Errors::kTitleNotFound;
    }
    const std::shared_ptr<bool> alive = alive_;
    titleId_ = titleId;
    nlohmann::json fields = {
        {"titleId", titleId}, {"deviceId", deviceId_}, {"createAccount", createAccount}};
    engine::Task<BackendReply> call = Call(op, std::move(fields));
    const BackendReply reply = co_await call;
    if (!*alive || !reply.ok()) co_return reply.error;
    co_return TakeLogin(reply, nullptr) ? 0 : Errors::kBadReply;
}

// Links and unlinks alike: the request names only the device, and Call adds the session token. No
// member is used after the wait, so no alive test is needed.
engine::Task<int32_t> BackendServerManager::DeviceLink(BackendOp op) {
    nlohmann::json fields = {{"deviceId", deviceId_}};
    engine::Task<BackendReply> call = Call(op, std::move(fields));
    const BackendReply reply = co_await call;
    co_return reply.error;
}

// The names without a platform use the Android requests. createAccount is false, so an unknown
// device gets an error and no new account.
engine::Task<int32_t> BackendServerManager::LoginDeviceIdAsync() {
    return LoginWithAndroidDeviceIdAsync(ConfiguredTitleId(), false);
}
engine::Task<int32_t> BackendServerManager::LinkDeviceIdAsync() {
    return LinkAndroidDeviceIdAsync();
}
engine::Task<int32_t> BackendServerManager::UnlinkDeviceIdAsync() {
    return UnlinkAndroidDeviceIdAsync();
}
engine::Task<int32_t> BackendServerManager::LoginWithAndroidDeviceIdAsync(std::string titleId,
                                                                          bool createAccount) {
    return DeviceLogin(BackendOp::LoginWithAndroidDeviceId, std::move(titleId), createAccount);
}
engine::Task<int32_t> BackendServerManager::LoginWithIOSDeviceIdAsync(std::string titleId,
                                                                      bool createAccount) {
    return DeviceLogin(BackendOp::LoginWithIOSDeviceId, std::move(titleId), createAccount);
}
engine::Task<int32_t> BackendServerManager::LinkAndroidDeviceIdAsync() {
    return DeviceLink(BackendOp::LinkAndroidDeviceId);
}
engine::Task<int32_t> BackendServerManager::LinkIOSDeviceIdAsync() {
    return DeviceLink(BackendOp::LinkIOSDeviceId);
}
engine::Task<int32_t> BackendServerManager::UnlinkAndroidDeviceIdAsync() {
    return DeviceLink(BackendOp::UnlinkAndroidDeviceId);
}
engine::Task<int32_t> BackendServerManager::UnlinkIOSDeviceIdAsync() {
    return DeviceLink(BackendOp::UnlinkIOSDeviceId);
}

void BackendServerManager::ForgetCredentials() {
    ServerManager::ForgetCredentials();
    Logout();
}

// --- title data ---

engine::Task<std::pair<int32_t, VersionTitleData>> BackendServerManager::GetTitleDataVersion() {
    nlohmann::json fields = {{"keys", {"version"}}};
    engine::Task<BackendReply> call = Call(BackendOp::GetTitleData, std::move(fields));
    const BackendReply reply = co_await call;
    if (!reply.ok()) co_return std::pair<int32_t, VersionTitleData>{reply.error, {}};
    // Stays null when the reply has no "data"; the parse then gets an empty JSON value and reports
    // the key as not found.
    const nlohmann::json* data = nullptr;
    if (reply.body.is_object())
        if (auto it = reply.body.find("data"); it != reply.body.end()) data = &*it;
    TitleDataEntry<VersionTitleData> entry =
        ParseTitleData<VersionTitleData>(data ? *data : nlohmann::json(), "version");
    // The entry's own code tells a missing version from an unreadable one.
    if (!entry.data) co_return std::pair<int32_t, VersionTitleData>{entry.code.value(), {}};
    co_return std::pair<int32_t, VersionTitleData>{0, *entry.data};
}

engine::Task<TitleDataResult> BackendServerManager::GetTitleDataAsync() {
    nlohmann::json fields = {{"keys", TitleDataKeys}};
    engine::Task<BackendReply> call = Call(BackendOp::GetTitleData, std::move(fields));
    const BackendReply reply = co_await call;
    TitleDataResult result;
    if (!reply.ok()) {
        const TarvoServerCode failed = TarvoServerCode::From(reply.error);
        result.code = failed;
        // Each part gets the request's error, so a caller that looks at a single part also sees
        // the failure.
        result.event.code = result.shop.code = result.specialLoginBonus.code =
            result.limitedBoss.code = result.campaign.code = result.seasonalShop.code =
                result.seasonalMission.code = failed;
        co_return result;
    }
    nlohmann::json data;
    if (reply.body.is_object())
        if (auto it = reply.body.find("data"); it != reply.body.end()) data = *it;
    // This code speaks for the request alone. Each part is parsed on its own, so a reply without
    // "shop" gives Success here, kContentNotFound in shop.code, and leaves the other parts usable.
    result.code = TarvoServerCode::Success();
    result.event = ParseTitleData<EventTitleData>(data, "eventData");
    result.shop = ParseTitleData<ServerShopData>(data, "shop");
    result.specialLoginBonus =
        ParseTitleData<SpecialLoginBonusTitleData>(data, "specialLoginBonus");
    result.limitedBoss = ParseTitleData<LimitedSecretBossTitleData>(data, "limitedSecretBoss");
    result.campaign = ParseTitleData<CampaignTitleData>(data, "campaign");
    result.seasonalShop = ParseTitleData<ServerSeasonalShopData>(data, "seasonalShop");
    result.seasonalMission =
        ParseTitleData<ServerSeasonalMissionTitleData>(data, "seasonalMission");
    // The codes are logged in the order the parts are parsed above.
    engine::Log::Info("title data codes: " + std::to_string(result.event.code.value()) + " " +
                      std::to_string(result.shop.code.value()) + " " +
                      std::to_string(result.specialLoginBonus.code.value()) + " " +
                      std::to_string(result.limitedBoss.code.value()) + " " +
                      std::to_string(result.campaign.code.value()) + " " +
                      std::to_string(result.seasonalShop.code.value()) + " " +
                      std::to_string(result.seasonalMission.code.value()));
    co_return result;
}

// --- gifts ---

namespace {

// A time of a reply in ticks (UTC); none when it is not a time.
std::optional<DateTime> UtcTimeAt(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    const int64_t ticks = it->get<int64_t>();
    // The range is tested before the DateTime is built, so a wild number in a reply counts as no
    // time.
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) return std::nullopt;
    return DateTime(ticks, DateTimeKind::Utc);
}

// Returns a copy, which may outlive the reply. A text of more than 256 bytes counts as missing.
std::optional<std::string> ShortText(const nlohmann::json& object, const char* key) {
    if (const std::string* text = TextAt(object, key, 256)) return *text;
    return std::nullopt;
}

}  // namespace

engine::Task<std::pair<int32_t, std::optional<std::vector<ServerInventoryItem>>>>
BackendServerManager::FetchInventoriesAsync() {
    using Result = std::pair<int32_t, std::optional<std::vector<ServerInventoryItem>>>;
    engine::Task<BackendReply> call = Call(BackendOp::GetUserInventory, nlohmann::json::object());
    const BackendReply reply = co_await call;
    if (!reply.ok()) co_return Result{reply.error, std::nullopt};
    // The reply is const, and indexing a const JSON object needs an existing key, so `contains`
    // has to come first.
    if (!reply.body.is_object() || !reply.body.contains("inventory") ||
        !reply.body["inventory"].is_array())
        co_return Result{1, std::nullopt};
    std::vector<ServerInventoryItem> items;
    for (const auto& entry : reply.body["inventory"]) {
        auto itemId = ShortText(entry, "itemId");
        auto instance = ShortText(entry, "itemInstanceId");
        auto itemClass = ShortText(entry, "itemClass");
        // One incomplete item does not fail the fetch; the rest of the inventory is still
        // returned.
        if (!itemId || !instance || !itemClass) {
            engine::Log::Error("inventory: an item without its ids or class is left out");
            continue;
        }
        // An absent or unreadable expiration leaves the item without a limit date instead of
        // dropping it.
        items.push_back({*itemId, *instance, *itemClass, UtcTimeAt(entry, "expiration")});
    }
    co_return Result{0, std::move(items)};
}

engine::Task<int32_t> BackendServerManager::FetchCatalogItemsAsync() {
    // Emptied before the request: a failed fetch leaves no stale entries.
    if (itemId2giftItems_)
        itemId2giftItems_->clear();
    else
        itemId2giftItems_.emplace();
    // Taken before the wait because the loop below fills a member map.
    const std::shared_ptr<bool> alive = alive_;
    engine::Task<BackendReply> call = Call(BackendOp::GetCatalogItems, nlohmann::json::object());
    const BackendReply reply = co_await call;
    if (!*alive) co_return reply.error;
    if (!reply.ok()) {
        engine::Log::Error("カタログデータの取得に失敗");
        co_return reply.error;
    }
    if (reply.body.is_object() && reply.body.contains("catalog") &&
        reply.body["catalog"].is_array())
        for (const auto& entry : reply.body["catalog"]) {
            auto itemId = ShortText(entry, "itemId");
            auto itemClass = ShortText(entry, "itemClass");
            // Only gift classes are kept, and other catalogue items are passed over without a log
            // line. If an item id occurs twice, the later entry replaces the earlier.
            if (!itemId || !itemClass || !IsGift(*itemClass)) continue;
            ServerCatalogItem item{*itemId, *itemClass, "", std::nullopt};
            if (const std::string* d = TextAt(entry, "description", std::string::npos))
                item.description = *d;
            // Absent custom data stays unset rather than empty, which lets GiftOf report it as
            // missing.
            if (const std::string* c = TextAt(entry, "customData", std::string::npos))
                item.customData = *c;
            (*itemId2giftItems_)[*itemId] = std::move(item);
        }
    co_return 0;
}

// Joins an owned item with its catalogue entry: the instance id and limit date come from the item,
// the name key, type and content from the entry. Without a result the reason has been logged, and
// the caller leaves the gift out.
std::optional<SolvaneGift> BackendServerManager::GiftOf(const ServerInventoryItem& item) {
    const ServerCatalogItem* found = nullptr;
    if (itemId2giftItems_)
        if (auto it = itemId2giftItems_->find(item.itemId); it != itemId2giftItems_->end())
            found = &it->second;
    if (!found) {
        engine::Log::Error("未定義の Gift です: " + item.itemId);
        return std::nullopt;
    }
    const ServerCatalogItem& catalog = *found;
    if (!catalog.customData) {
        engine::Log::Error("gift.CustomData が null です" + item.itemId);
        return std::nullopt;
    }
    SolvaneGift gift;
    gift.itemId = catalog.itemId;
    gift.itemInstanceId = item.itemInstanceId;
    gift.giftNameKey = catalog.description;
    gift.limitDate = item.expiration;
    // Custom data that cannot be read costs only its own gift: the others of the box stay.
    try {
        // Exceptions are switched off for the parse, so broken text comes back as a discarded
        // value. Throwing GiftDataFault for it sends it to the same handler as faults raised by
        // the parsing helpers.
        const nlohmann::json data = nlohmann::json::parse(*catalog.customData, nullptr, false);
        if (data.is_discarded()) throw GiftDataFault("not JSON");
        // At most one of the two pointers is set, by the shape of the data; a plain number or
        // string leaves both null.
        const nlohmann::json* object = data.is_object() ? &data : nullptr;
        const nlohmann::json* list = data.is_array() ? &data : nullptr;
        gift.giftType = GetGiftType(object, list);
        switch (gift.giftType) {
            case GiftType::None:
                engine::Log::Error("GiftType が設定されていません" + item.itemId);
                return std::nullopt;
            case GiftType::Reward:
                gift.reward = ParseReward(object, list);
                // A reward gift without any reward is refused like unreadable data.
                if (!gift.reward || gift.reward->empty()) {
                    engine::Log::Error("custom data の Parse に失敗: " + *catalog.customData);
                    return std::nullopt;
                }
                // Shop and Event gifts take an id from their data; the other types carry -1.
                gift.id = -1;
                break;
            case GiftType::Shop:
            case GiftType::Event:
                // Only the object form is passed on, so for a list ParseId receives null.
                gift.id = ParseId(object);
                break;
            default:
                gift.id = -1;
                break;
        }
    } catch (const GiftDataFault&) {
        engine::Log::Error("custom data の Parse に失敗: " + *catalog.customData);
        return std::nullopt;
    }
    return gift;
}

engine::Task<std::pair<int32_t, std::optional<std::vector<SolvaneGift>>>>
BackendServerManager::FetchUserGiftsAsync() {
    using Result = std::pair<int32_t, std::optional<std::vector<SolvaneGift>>>;
    // Tested after each wait below, since the catalogue map is a member.
    const std::shared_ptr<bool> alive = alive_;
    bool catalogFetched = false;
    if (!itemId2giftItems_) {
        catalogFetched = true;
        engine::Task<int32_t> fetch = FetchCatalogItemsAsync();
        // The result is not used: a failed catalogue fetch does not stop the call, and purchased
        // items below need no catalogue.
        co_await fetch;
        if (!*alive) co_return Result{1, std::nullopt};
    }
    engine::Task<std::pair<int32_t, std::optional<std::vector<ServerInventoryItem>>>> inventory =
        FetchInventoriesAsync();
    auto [code, items] = co_await inventory;
    if (!*alive) co_return Result{1, std::nullopt};
    if (code != 0) co_return Result{code, std::nullopt};
    std::vector<SolvaneGift> gifts;
    // Safe to dereference because FetchInventoriesAsync pairs code 0 with a list, possibly an
    // empty one.
    for (const ServerInventoryItem& item : *items) {
        if (IsIAPItem(item.itemClass)) {
            MasterManager* master = Mgr::MasterOrNull();
            // Purchased items are looked up in the shop master by item id, not in the gift
            // catalogue. Without a master manager or a matching row the item is logged and left
            // out.
            const ShopMaster* shop = master ? master->shopTable.GetIapMaster(item.itemId) : nullptr;
            if (!shop) {
                engine::Log::Error("未定義の IAP アイテムです: " + item.itemId);
                continue;
            }
            SolvaneGift gift;
            gift.itemId = item.itemId;
            gift.itemInstanceId = item.itemInstanceId;
            gift.limitDate = item.expiration;
            gift.giftType = GiftType::IAPItem;
            gift.id = shop->shopId;
            gifts.push_back(std::move(gift));
            continue;
        }
        // Items that are neither purchases nor gifts stay in the inventory and are passed over
        // silently.
        if (!IsGift(item.itemClass)) continue;
        // The catalogue is fetched again at most once per call, for the first gift it lacks.
        if (!catalogFetched && !itemId2giftItems_->count(item.itemId)) {
            catalogFetched = true;
            // The fetch empties and refills the catalogue map. `item` refers to the inventory
            // list, so it stays valid across the wait.
            engine::Task<int32_t> fetch = FetchCatalogItemsAsync();
            co_await fetch;
            if (!*alive) co_return Result{1, std::nullopt};
        }
        if (auto gift = GiftOf(item)) gifts.push_back(std::move(*gift));
    }
    co_return Result{0, std::move(gifts)};
}

// Opens the container by its item id and hands the reply body back unread; making sense of its
// content is left to the caller.
engine::Task<std::pair<int32_t, std::optional<nlohmann::json>>>
BackendServerManager::ReceiveGiftAsync(std::string itemId) {
    using Result = std::pair<int32_t, std::optional<nlohmann::json>>;
    engine::Task<BackendReply> call =
        Call(BackendOp::UnlockContainerItem, {{"containerItemId", std::move(itemId)}});
    const BackendReply reply = co_await call;
    if (!reply.ok()) co_return Result{reply.error, std::nullopt};
    co_return Result{0, reply.body};
}

// --- title news ---

engine::Task<std::pair<int32_t, std::optional<std::vector<TarvoTitleNews>>>>
BackendServerManager::FetchTitleNewsAsync() {
    using Result = std::pair<int32_t, std::optional<std::vector<TarvoTitleNews>>>;
    // Without a fetched server time this returns code 1 and sends no request.
    if (!hasServerTimeFetched()) co_return Result{1, std::nullopt};
    // No count: the backend's own number of items.
    engine::Task<BackendReply> call = Call(BackendOp::GetTitleNews, nlohmann::json::object());
    const BackendReply reply = co_await call;
    if (!reply.ok()) co_return Result{reply.error, std::nullopt};
    if (!reply.body.is_object() || !reply.body.contains("news") || !reply.body["news"].is_array())
        co_return Result{1, std::nullopt};
    std::vector<TarvoTitleNews> news;
    for (const auto& entry : reply.body["news"]) {
        // An entry that is empty or no object is dropped without a log line, while one that merely
        // lacks a title, body or id is kept.
        if (!entry.is_object() || entry.empty()) continue;
        ServerNewsItem item;
        if (const std::string* t = TextAt(entry, "title", std::string::npos)) item.title = *t;
        if (const std::string* b = TextAt(entry, "body", std::string::npos)) item.body = *b;
        if (const std::string* id = TextAt(entry, "newsId", 256)) item.newsId = *id;
        // A time that is not one reads as the latest time, so the item is never valid.
        item.timestamp = UtcTimeAt(entry, "timestamp").value_or(DateTime::MaxValue);
        news.emplace_back(item);
    }
    co_return Result{0, std::move(news)};
}

}  // namespace solvane

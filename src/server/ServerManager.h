#pragma once
// The backend client: one awaitable call per backend operation, each answering a result code
// (0 success, else the backend's error number or one of the game's own codes); calls never
// throw. This class is the interface with offline answers (nothing logged in, no server time);
// the working client and the scripted stand-in derive from it and register with Mgr::SetServer.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Task.h"
#include "foundation/DateTime.h"
#include "masterdata/types/GameModeType.h"
#include "save/AdsType.h"
#include "server/Gifts.h"
#include "server/ServerTime.h"
#include "server/TarvoServerCode.h"
#include "server/TitleData.h"
#include "server/TitleNews.h"

namespace solvane {

class BackupData;

// One backend file to upload: its name and its bytes (the document itself is not kept).
struct CloudSaveFile {
    CloudSaveFile() = default;
    CloudSaveFile(std::string name, std::shared_ptr<const std::string> bytes)
        : fileName(std::move(name)), payload(std::move(bytes)) {}
    std::string fileName;
    std::shared_ptr<BackupData> saveFile;
    // Shared: a manual backup sends the one payload under both names.
    std::shared_ptr<const std::string> payload;
};

// One entry of a board: the player, its zero-based position and its value.
struct LeaderboardEntry {
    std::string displayName;
    std::string playerId;
    int32_t position = 0;
    int64_t statValue = 0;
};

// The top of a board with the time of its next reset (none for a board that never resets).
struct TopRankingResult {
    std::vector<LeaderboardEntry> entries;
    std::optional<DateTime> nextReset;
    int64_t version = 0;
};

// A read of user data: the values under the keys that exist.
using UserDataAnswer = std::map<std::string, std::string>;

// What a login answers besides its code.
struct LoginPayload {
    // The backend's player id of the account.
    std::string playerId;
    bool newlyCreated = false;
    bool hasProfile = false;
    std::string displayName;
};

class ServerManager : public IServerTime {
public:
    ~ServerManager() override = default;
    // One-time set-up of the client, once per process (the registry's set-up).
    virtual void Setup() {}
    // Once per frame on the main thread (the registry's object): delivers the backend's replies
    // and counts the time since the last time fetch.
    virtual void OnFrame() {}
    // The device clock was moved by `ticks` (the headless `clock` verb): a fetched time moves
    // with it.
    virtual void OnClockMoved(int64_t ticks) { (void)ticks; }

    // --- server time ---
    // True once the backend's time has been fetched in this launch.
    virtual bool hasServerTimeFetched() const { return false; }
    // The time the last fetch gave.
    virtual DateTime serverTime() const { return DateTime::MinValue; }
    // The fetched server time in the device's local zone plus the time elapsed since the fetch.
    virtual DateTime serverTimeNow() const { return DateTime::MinValue; }
    // The same moment in UTC.
    virtual DateTime UtcNow() const { return DateTime::MinValue; }
    virtual engine::Task<int32_t> FetchServerTimeAsync() { co_return NotLoggedIn(); }
    // The developer tools' clock: the fetched base time becomes `local` (the time since the fetch
    // keeps counting on it), and no later fetch replaces it in this process.
    virtual void SetDebugServerTime(DateTime local) { (void)local; }
    // False (and Sunday) until the time has been fetched.
    bool TryGetServerTimeDayOfWeek(DayOfWeek& dayOfWeek) const override;

    // --- login ---
    // The backend's own logged-in state and the caller's confirmation (isValidLogin) together.
    virtual bool isLoggedIn() const { return false; }
    // Set by the login flow once it has accepted a login.
    bool isValidLogin = false;
    virtual std::string deviceId() const { return {}; }
    // Logs in with the saved custom id, or creates an account under a new id when none is saved.
    // With `hasCustomLoginValidation` the client stays not logged in until isValidLogin is set.
    virtual engine::Task<std::pair<int32_t, LoginPayload>> LoginAsync(
        bool hasCustomLoginValidation) {
        (void)hasCustomLoginValidation;
        co_return std::pair<int32_t, LoginPayload>{NotLoggedIn(), {}};
    }
    virtual engine::Task<int32_t> LoginDeviceIdAsync() { co_return NotLoggedIn(); }
    virtual engine::Task<int32_t> LinkDeviceIdAsync() { co_return NotLoggedIn(); }
    // Drops the credentials (a restored backup logs in afresh).
    virtual void ForgetCredentials() { isValidLogin = false; }
    // Logs in to the account of a custom id (the restore's login to the saved account).
    virtual engine::Task<std::pair<int32_t, LoginPayload>> LoginWithCustomIdAsync(
        std::string titleId, std::string customId, bool createAccount,
        bool hasCustomLoginValidation) {
        (void)titleId;
        (void)customId;
        (void)createAccount;
        (void)hasCustomLoginValidation;
        co_return std::pair<int32_t, LoginPayload>{NotLoggedIn(), {}};
    }
    virtual engine::Task<int32_t> UnlinkDeviceIdAsync() { co_return NotLoggedIn(); }

    // --- backup files ---
    static inline const std::string FileNameManual = "Manual";
    static inline const std::string FileNameAuto = "Auto";
    // Stores the payload as "Manual" and "Auto" (manual) or "Auto" alone.
    virtual engine::Task<TarvoServerCode> FileBackupAsync(
        std::shared_ptr<const std::string> payload, bool isManual) {
        (void)payload;
        (void)isManual;
        co_return TarvoServerCode::NotLogin();
    }
    // The document of the named backup file; none whenever the code is not Success, and also
    // with Success when the file's text is no document.
    virtual engine::Task<std::pair<TarvoServerCode, std::shared_ptr<BackupData>>>
    GetFileSaveDataAsync(std::string fileName) {
        (void)fileName;
        co_return std::pair<TarvoServerCode, std::shared_ptr<BackupData>>{
            TarvoServerCode::From(platformNotLoggedIn()), nullptr};
    }

    // --- player data ---
    virtual engine::Task<std::pair<int32_t, std::optional<UserDataAnswer>>> GetUserDataAsync(
        std::vector<std::string> keys) {
        (void)keys;
        co_return std::pair<int32_t, std::optional<UserDataAnswer>>{platformNotLoggedIn(), {}};
    }
    // The legacy records "one", "play", "cached", "user", "config", "version".
    engine::Task<std::pair<int32_t, std::optional<UserDataAnswer>>> GetSaveDataAsync();
    // The "debug" switches; 1221 when the key does not exist.
    engine::Task<std::pair<int32_t, std::optional<std::string>>> GetDebugDataAsync();
    // The last restore date: the minimum date when none is kept, none (1284) when unreadable.
    engine::Task<std::pair<int32_t, std::optional<DateTime>>> FetchLastRestoreDate();
    engine::Task<int32_t> TransferLastRestoreDate(DateTime now);

    // --- store receipts ---
    // The backend's check of a store receipt: the function's code (0: genuine and this
    // player's), or -1 when no answer came (no login, no connection, a backend fault).
    virtual engine::Task<int32_t> ValidateReceiptAsync(std::string /*productId*/,
                                                       std::string /*transactionId*/,
                                                       std::string /*receipt*/) {
        co_return -1;
    }

    // --- backup key ---
    virtual engine::Task<std::pair<TarvoServerCode, std::optional<std::string>>>
    IssueBackupKeyAsync() {
        co_return std::pair<TarvoServerCode, std::optional<std::string>>{
            TarvoServerCode::NotLogin(), std::nullopt};
    }
    // On Success the message is the login id of the account that owns the key.
    virtual engine::Task<std::pair<TarvoServerCode, std::optional<std::string>>>
    VerifyBackupKeyAsync(std::string backupKey, std::string backendPlayerId) {
        (void)backupKey;
        (void)backendPlayerId;
        co_return std::pair<TarvoServerCode, std::optional<std::string>>{
            TarvoServerCode::NotLogin(), std::nullopt};
    }

    // --- profile and title data ---
    virtual engine::Task<int32_t> SetLanguageAsync(std::string lang) {
        (void)lang;
        co_return NotLoggedIn();
    }
    virtual engine::Task<int32_t> UpdateUserNameAsync(std::string name) {
        (void)name;
        co_return NotLoggedIn();
    }
    // The title data "version" alone (the version check reads it right after the device link).
    virtual engine::Task<std::pair<int32_t, VersionTitleData>> GetTitleDataVersion() {
        co_return std::pair<int32_t, VersionTitleData>{NotLoggedIn(), {}};
    }
    virtual engine::Task<TitleDataResult> GetTitleDataAsync() {
        TitleDataResult result;
        result.code = TarvoServerCode::NotLogin();
        co_return result;
    }

    // --- gifts (the item system) ---
    // The player's gifts: store items and gift containers read through the catalogue.
    virtual engine::Task<std::pair<int32_t, std::optional<std::vector<SolvaneGift>>>>
    FetchUserGiftsAsync() {
        co_return std::pair<int32_t, std::optional<std::vector<SolvaneGift>>>{NotLoggedIn(), {}};
    }
    virtual engine::Task<std::pair<int32_t, std::optional<std::vector<ServerInventoryItem>>>>
    FetchInventoriesAsync() {
        co_return std::pair<int32_t, std::optional<std::vector<ServerInventoryItem>>>{NotLoggedIn(),
                                                                                      {}};
    }
    // Opens the gift container of the catalogue item id; 0 means received. The answer is the
    // backend's unlock reply.
    virtual engine::Task<std::pair<int32_t, std::optional<nlohmann::json>>> ReceiveGiftAsync(
        std::string itemId) {
        (void)itemId;
        co_return std::pair<int32_t, std::optional<nlohmann::json>>{NotLoggedIn(), {}};
    }
    // A gift's kind from its custom data (an object, or a list whose first element carries it);
    // throws GiftDataFault for an unknown kind, an empty list or a first element that is no
    // object.
    static GiftType GetGiftType(const nlohmann::json* object, const nlohmann::json* list);
    // The (reward, amount) pairs of custom data; rewards missing from the master are left out
    // (the object form then gives none). Throws GiftDataFault for a list element that is no
    // object.
    static std::optional<GiftRewards> ParseReward(const nlohmann::json* object,
                                                  const nlohmann::json* list);
    static bool IsGift(const std::string& itemClass) { return itemClass == "Gift"; }
    static bool IsIAPItem(const std::string& itemClass) { return itemClass == "IAPItem"; }

    // --- title news ---
    // (0, news) in the backend's order; (1, none) before the server time is known.
    virtual engine::Task<std::pair<int32_t, std::optional<std::vector<TarvoTitleNews>>>>
    FetchTitleNewsAsync() {
        co_return std::pair<int32_t, std::optional<std::vector<TarvoTitleNews>>>{1, {}};
    }

    // --- statistics ---
    // Sends the values through the backend's "UpdateStatistics" function.
    virtual engine::Task<std::pair<TarvoServerCode, std::string>> SendStatisticsAsync(
        std::map<std::string, int32_t> statistics) {
        (void)statistics;
        co_return std::pair<TarvoServerCode, std::string>{TarvoServerCode::NotLogin(), {}};
    }

    // --- scores and rankings ---
    // The time-attack board's statistic: Hard has a board of its own.
    static std::string GetTimeAttackName(GameModeType type) {
        return type == GameModeType::Hard ? "Time_Attack_Depth_Hard" : "Time_Attack_Depth";
    }
    virtual engine::Task<std::pair<TarvoServerCode, std::string>> SendScoreTAAsync(
        GameModeType gameModeType, int32_t value) {
        (void)gameModeType;
        (void)value;
        co_return std::pair<TarvoServerCode, std::string>{TarvoServerCode::NotLogin(), {}};
    }
    virtual engine::Task<std::pair<TarvoServerCode, std::string>> SendScoreEvAsync(int32_t eventId,
                                                                                   int32_t value) {
        (void)eventId;
        (void)value;
        co_return std::pair<TarvoServerCode, std::string>{TarvoServerCode::NotLogin(), {}};
    }
    // The first 100 of the board.
    virtual engine::Task<std::pair<int32_t, std::optional<TopRankingResult>>> GetTopRanking(
        std::string rankingName) {
        (void)rankingName;
        co_return std::pair<int32_t, std::optional<TopRankingResult>>{platformNotLoggedIn(), {}};
    }
    // The logged-in player's own entry (an unranked player stands after the ranked, with 0).
    virtual engine::Task<std::pair<int32_t, std::optional<std::vector<LeaderboardEntry>>>>
    GetSelfRanking(std::string rankingName) {
        return AroundPlayer(std::move(rankingName), std::string());
    }
    engine::Task<std::pair<int32_t, std::optional<std::vector<LeaderboardEntry>>>> GetMyRanking(
        GameModeType type) {
        return GetSelfRanking(GetTimeAttackName(type));
    }
    // The marker account's entry, which stands last: its position plus one is the number of
    // ranked players.
    engine::Task<std::pair<int32_t, std::optional<std::vector<LeaderboardEntry>>>>
    GetRankingTotalNum(GameModeType type);
    // The marker accounts of the release and development backends (settings).
    std::string rankingBottomId;
    std::string rankingBottomIdForTestServer;

    // --- player events (sent without waiting; the client logs a failure) ---
    // A rewarded ad of the kind was watched ("show_ads", "AdsType").
    virtual void WriteAdsEvent(AdsType adsType);
    // A run ended in a rebirth ("rebirth", nothing else).
    virtual void WriteRebirthEvent();
    // A paid shop purchase ("purchase_item", "ShopId").
    void WriteBuyShopEvent(int32_t shopId);
    // An error worth seeing on the backend ("error", "msg").
    void WriteErrorEvent(const std::string& message);
    void WriteErrorEvent(const TarvoServerCode& code) { WriteErrorEvent(code.ToString()); }

    // The name of a code for logs: the game's own name, else the backend's number.
    static std::string ErrorName(int32_t code) { return TarvoServerCode::From(code).name(); }

protected:
    static int32_t NotLoggedIn() { return TarvoServerCode::NotLogin().value(); }
    // The backend's "not authorized" number: what a player-data call gets with no login.
    static int32_t platformNotLoggedIn() { return 1089; }
    virtual engine::Task<int32_t> UpdateUserDataAsync(std::map<std::string, std::string> data) {
        (void)data;
        co_return platformNotLoggedIn();
    }
    // The entry of a player on a board (empty `playerId`: the logged-in player).
    virtual engine::Task<std::pair<int32_t, std::optional<std::vector<LeaderboardEntry>>>>
    AroundPlayer(std::string rankingName, std::string playerId) {
        (void)rankingName;
        (void)playerId;
        co_return std::pair<int32_t, std::optional<std::vector<LeaderboardEntry>>>{
            platformNotLoggedIn(), {}};
    }
    // Sends one event (the backend stamps it); the backend's error number, 0 on success.
    virtual engine::Task<int32_t> WritePlayerEvent(std::string eventName, nlohmann::json body) {
        (void)eventName;
        (void)body;
        co_return platformNotLoggedIn();
    }
    // A gift's id ("id" as a 32-bit integer), -1 when absent or not one.
    static int32_t ParseId(const nlohmann::json* object);
    static std::pair<const RewardBase*, int32_t> CreateRewardFromIDict(
        const nlohmann::json& object);
};

inline bool ServerManager::TryGetServerTimeDayOfWeek(DayOfWeek& dayOfWeek) const {
    if (!hasServerTimeFetched()) {
        dayOfWeek = DayOfWeek::Sunday;
        return false;
    }
    dayOfWeek = serverTimeNow().GetDayOfWeek();
    return true;
}

}  // namespace solvane

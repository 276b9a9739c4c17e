#pragma once
// The working backend client: every operation sends one request through a platform backend
// client (the embedded one by default) and waits, testing once per frame, for its one reply.
// It keeps the login (the session token, in memory only), the fetched server time and the
// player's entity key. `OnFrame` runs once per frame on the main thread: it delivers the
// backend's replies and counts the unscaled time since the last time fetch.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/BackendClient.h"
#include "server/ServerManager.h"

namespace solvane {

class BackendServerManager : public ServerManager {
public:
    // `client` answers the requests; `deviceId` is the device's own identifier.
    BackendServerManager(std::unique_ptr<platform::IBackendClient> client, std::string deviceId);
    ~BackendServerManager() override;

    void Setup() override;
    void OnFrame() override;

    // --- server time ---
    bool hasServerTimeFetched() const override { return hasServerTimeFetched_; }
    DateTime serverTime() const override;
    DateTime serverTimeNow() const override;
    DateTime UtcNow() const override;
    DateTime appStartTime() const;
    engine::Task<int32_t> FetchServerTimeAsync() override;
    // The hand-set time (device-local); from then on fetches are skipped.
    void SetDebugServerTime(DateTime local) override;
    bool IsNetworkReachedAndLoggedIn() const;
    void OnClockMoved(int64_t ticks) override;
    double elapsedTimeFromServerTimeFetched() const { return elapsed_; }

    // --- login ---
    bool isLoggedIn() const override { return isValidLogin && !sessionToken_.empty(); }
    bool firstLogin = false;
    void CheckFirstLogin();
    std::string deviceId() const override { return deviceId_; }
    engine::Task<std::pair<int32_t, LoginPayload>> LoginAsync(
        bool hasCustomLoginValidation) override;
    engine::Task<std::pair<int32_t, LoginPayload>> LoginAsync(std::string titleId,
                                                              std::string customId,
                                                              bool createAccount,
                                                              bool hasCustomLoginValidation);
    engine::Task<std::pair<int32_t, LoginPayload>> LoginWithCustomIdAsync(
        std::string titleId, std::string customId, bool createAccount,
        bool hasCustomLoginValidation) override;
    engine::Task<int32_t> LoginDeviceIdAsync() override;
    engine::Task<int32_t> LinkDeviceIdAsync() override;
    engine::Task<int32_t> UnlinkDeviceIdAsync() override;
    engine::Task<int32_t> LoginWithAndroidDeviceIdAsync(std::string titleId, bool createAccount);
    engine::Task<int32_t> LoginWithIOSDeviceIdAsync(std::string titleId, bool createAccount);
    engine::Task<int32_t> LinkAndroidDeviceIdAsync();
    engine::Task<int32_t> LinkIOSDeviceIdAsync();
    engine::Task<int32_t> UnlinkAndroidDeviceIdAsync();
    engine::Task<int32_t> UnlinkIOSDeviceIdAsync();
    // The backend client forgets its credentials; isValidLogin keeps its value.
    void Logout() { sessionToken_.clear(); }
    void ForgetCredentials() override;
    const std::string& entityId() const { return entityId_; }
    const std::string& entityType() const { return entityType_; }

    // --- title data ---
    std::vector<std::string> TitleDataKeys;
    engine::Task<std::pair<int32_t, VersionTitleData>> GetTitleDataVersion() override;
    engine::Task<TitleDataResult> GetTitleDataAsync() override;

    // --- gifts and news ---
    engine::Task<std::pair<int32_t, std::optional<std::vector<SolvaneGift>>>> FetchUserGiftsAsync()
        override;
    engine::Task<std::pair<int32_t, std::optional<std::vector<ServerInventoryItem>>>>
    FetchInventoriesAsync() override;
    engine::Task<std::pair<int32_t, std::optional<nlohmann::json>>> ReceiveGiftAsync(
        std::string itemId) override;
    engine::Task<std::pair<int32_t, std::optional<std::vector<TarvoTitleNews>>>>
    FetchTitleNewsAsync() override;
    // The gift catalogue cache: none until the first catalogue fetch.
    const std::optional<std::map<std::string, ServerCatalogItem>>& itemId2giftItems() const {
        return itemId2giftItems_;
    }

    platform::IBackendClient& client() { return *client_; }

    // --- backup files ---
    // The largest backup file a download reads; a larger one is refused unread.
    static constexpr std::size_t kMaxBackupBytes = 4u << 20;
    engine::Task<TarvoServerCode> FileBackupAsync(std::shared_ptr<const std::string> payload,
                                                  bool isManual) override;
    engine::Task<TarvoServerCode> OneFileUpload(std::vector<CloudSaveFile> files);
    engine::Task<std::pair<TarvoServerCode, std::shared_ptr<BackupData>>> GetFileSaveDataAsync(
        std::string fileName) override;

    // --- player data and functions ---
    engine::Task<std::pair<int32_t, std::optional<UserDataAnswer>>> GetUserDataAsync(
        std::vector<std::string> keys) override;
    engine::Task<std::pair<TarvoServerCode, std::string>> SendStatisticsAsync(
        std::map<std::string, int32_t> statistics) override;
    engine::Task<std::pair<TarvoServerCode, std::optional<std::string>>> IssueBackupKeyAsync()
        override;
    engine::Task<std::pair<TarvoServerCode, std::optional<std::string>>> VerifyBackupKeyAsync(
        std::string backupKey, std::string backendPlayerId) override;

    engine::Task<std::pair<TarvoServerCode, std::string>> SendScoreTAAsync(
        GameModeType gameModeType, int32_t value) override;
    engine::Task<std::pair<TarvoServerCode, std::string>> SendScoreEvAsync(int32_t eventId,
                                                                           int32_t value) override;
    engine::Task<std::pair<int32_t, std::optional<TopRankingResult>>> GetTopRanking(
        std::string rankingName) override;

protected:
    engine::Task<std::pair<int32_t, std::optional<std::vector<LeaderboardEntry>>>> AroundPlayer(
        std::string rankingName, std::string playerId) override;
    engine::Task<int32_t> UpdateUserDataAsync(std::map<std::string, std::string> data) override;
    engine::Task<int32_t> WritePlayerEvent(std::string eventName, nlohmann::json body) override;
    engine::Task<int32_t> ValidateReceiptAsync(std::string productId, std::string transactionId,
                                               std::string receipt) override;

public:
    // Fresh custom ids drawn for a first login before one is free (a backend that finds an
    // account for every id would make the login draw for ever).
    static constexpr int kMaxIdDraws = 5;
    static constexpr int kCustomIdLength = 12;
    // A custom id drawn from the system's strong random source.
    static std::string NewCustomId();
    // The id for log lines: its first two characters, the rest masked.
    static std::string MaskId(const std::string& id);

private:
    struct Closure;
    // The logged-in player's entity, as file and function requests name it.
    nlohmann::json EntityKey() const;
    engine::Task<std::pair<TarvoServerCode, nlohmann::json>> InitiateFileUploads(
        std::vector<CloudSaveFile> files);
    engine::Task<TarvoServerCode> AbortFileUploads(std::vector<CloudSaveFile> files);
    // The backend's error number, 0 on success.
    engine::Task<int32_t> FinalizeUploads(std::vector<CloudSaveFile> files);
    // One function call: (Success, its result or null) or (the error's code, null).
    // A score function's call: the arguments, their check value and the answer's code.
    engine::Task<std::pair<TarvoServerCode, std::string>> SendScore(std::string name,
                                                                    nlohmann::json arguments);
    engine::Task<std::pair<TarvoServerCode, nlohmann::json>> RunFunction(std::string name,
                                                                         nlohmann::json arguments,
                                                                         bool withEntity);
    // Sends one request and waits for its reply.
    engine::Task<platform::BackendReply> Call(platform::BackendOp op, nlohmann::json fields);
    // Reads a login reply; false when it lacks what a login needs.
    bool TakeLogin(const platform::BackendReply& reply, LoginPayload* payload);
    engine::Task<int32_t> DeviceLogin(platform::BackendOp op, std::string titleId,
                                      bool createAccount);
    engine::Task<int32_t> DeviceLink(platform::BackendOp op);
    engine::Task<std::pair<int32_t, LoginPayload>> FirstLoginAsync(bool validation, int draws);
    engine::Task<int32_t> FetchCatalogItemsAsync();
    // The gift of one "Gift" inventory item; none (with its error line) when it is none.
    std::optional<SolvaneGift> GiftOf(const ServerInventoryItem& item);

    std::unique_ptr<platform::IBackendClient> client_;
    std::string deviceId_;
    std::string sessionToken_;
    std::string entityId_;
    std::string entityType_;
    std::string titleId_;
    bool hasServerTimeFetched_ = false;
    bool useDebugServerTime_ = false;
    DateTime appStartTime_ = DateTime::MinValue;
    DateTime serverTime_ = DateTime::MinValue;
    DateTime appStartUtcTime_ = DateTime::MinValue;
    // Seconds of unscaled time since the last fetch; a double, so that a day of frames adds up
    // to a day.
    double elapsed_ = 0;
    std::optional<std::map<std::string, ServerCatalogItem>> itemId2giftItems_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace solvane

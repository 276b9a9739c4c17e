#pragma once
// The backend's request handler: reads one request, checks every field's type and size before
// it uses it, runs it in one transaction of its storage and gives the reply. It knows nothing
// of how the storage keeps its data, so the same handler serves any store.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendStorage.h"

namespace platform {

class BackendHandler {
public:
    // `randomBytes` gives strong random bytes (ids and session tokens).
    using RandomSource = std::function<std::string(std::size_t)>;
    BackendHandler(IBackendStorage& storage, RandomSource randomBytes);

    // The constant the client appends to the names of its key and score functions (a setting
    // of the build, the same on both sides).
    std::string functionKey;
    // The key the store signs its receipts with (the game build's "storeReceiptKey"); empty:
    // every receipt is refused.
    std::string receiptKey;

    // The reply to one request at the backend's time `utcTicks` (100-ns ticks from year 1).
    BackendReply Handle(const BackendRequest& request, int64_t utcTicks);

    // The operators' requests (the hosted backend serves them only with its server key; the
    // embedded one takes its seed data through them). Each runs in one transaction.
    enum class OperatorOp { SetTitleData, SetCatalogItems, GrantItem, PutNews, SetUserData };
    static std::optional<OperatorOp> OperatorOpNamed(std::string_view name);
    BackendReply HandleOperator(OperatorOp op, const nlohmann::json& fields, int64_t utcTicks);

    // A session older than this is refused (0: sessions never expire).
    int64_t sessionLifetimeTicks = 0;

    // Field limits.
    static constexpr std::size_t kMaxTitleId = 64;
    static constexpr std::size_t kMaxCustomId = 100;
    static constexpr std::size_t kMaxDeviceId = 128;
    static constexpr std::size_t kMaxKeys = 64;
    static constexpr std::size_t kMaxKey = 64;
    static constexpr std::size_t kMaxFileNames = 8;
    static constexpr std::size_t kMaxFileName = 64;
    static constexpr std::size_t kMaxFileBytes = 4u << 20;
    static constexpr std::size_t kMaxAddress = 256;
    static constexpr std::size_t kMaxUserValue = 256u << 10;
    static constexpr std::size_t kMaxFunctionName = 128;
    static constexpr std::size_t kMaxBackupKey = 64;
    // Wrong backup keys a player may try before the key stops working (a new key is needed).
    static constexpr int kMaxBackupKeyTries = 10;
    static constexpr std::size_t kBackupKeyLength = 16;
    static constexpr std::size_t kMaxEventName = 64;
    static constexpr std::size_t kMaxEventBody = 4u << 10;
    static constexpr std::size_t kMaxItemId = 64;
    static constexpr std::size_t kMaxText = 16u << 10;
    static constexpr std::size_t kMaxCatalogItems = 1000;
    static constexpr int kDefaultNewsCount = 20;
    static constexpr int kMaxNewsCount = 100;

    // Transfer addresses of this backend; a PUT or GET elsewhere is refused.
    static constexpr std::string_view kUploadPrefix = "embedded:upload/";
    static constexpr std::string_view kDownloadPrefix = "embedded:download/";

    // The digest a session token, a custom id or a device id is stored under (hexadecimal
    // SHA-256).
    static std::string TokenDigest(const std::string& token);

private:
    template <class F>
    BackendReply InTransaction(F&& run);
    BackendReply Run(const BackendRequest& request, int64_t utcTicks);
    BackendReply RunOperator(OperatorOp op, const nlohmann::json& fields, int64_t utcTicks);
    // The request's session, if it names one that is known and not expired.
    std::optional<BackendSession> SessionOf(const BackendRequest& request, int64_t utcTicks);
    BackendReply Catalog(const BackendRequest& request, int64_t utcTicks);
    BackendReply Inventory(const BackendRequest& request, int64_t utcTicks);
    BackendReply Unlock(const BackendRequest& request, int64_t utcTicks);
    BackendReply News(const BackendRequest& request, int64_t utcTicks);
    BackendReply LoginCustom(const nlohmann::json& fields, int64_t utcTicks);
    BackendReply LoginDevice(const nlohmann::json& fields, int64_t utcTicks);
    BackendReply Link(const BackendRequest& request, bool link, int64_t utcTicks);
    BackendReply GetTitleData(const BackendRequest& request, int64_t utcTicks);
    BackendReply FileRequest(const BackendRequest& request, int64_t utcTicks);
    BackendReply HttpPut(const BackendRequest& request);
    BackendReply HttpGet(const BackendRequest& request);
    // The caller's session and account, with the owner name of its files and data; none, with
    // the refusal in `refusal`, when the request has no session or its account is gone.
    struct Caller {
        BackendSession session;
        BackendAccount account;
        std::string owner;
    };
    std::optional<Caller> CallerOf(const BackendRequest& request, int64_t utcTicks,
                                   BackendReply& refusal);
    // Refuses a request whose "entity" is missing, malformed or not the caller's own.
    static std::optional<BackendReply> RefuseOtherEntity(const nlohmann::json& fields,
                                                         const Caller& caller, bool required);
    BackendReply GetUserData(const BackendRequest& request, int64_t utcTicks);
    BackendReply UpdateUserData(const BackendRequest& request, int64_t utcTicks);
    BackendReply CloudFunction(const BackendRequest& request, int64_t utcTicks);
    BackendReply WriteEvent(const BackendRequest& request, int64_t utcTicks);
    BackendReply Leaderboard(const BackendRequest& request, int64_t utcTicks);
    nlohmann::json UpdateScore(const Caller& caller, const std::string& name,
                               const nlohmann::json& arguments, const std::string& sessionToken,
                               int64_t utcTicks, bool timeAttack);
    nlohmann::json IssueBackupKey(const Caller& caller);
    nlohmann::json ValidateReceipt(const Caller& caller, const nlohmann::json& arguments);
    nlohmann::json VerifyBackupKey(const Caller& caller, const nlohmann::json& arguments);
    nlohmann::json UpdateStatistics(const Caller& caller, const std::string& name,
                                    const nlohmann::json& arguments,
                                    const std::string& sessionToken);
    BackendReply LoggedIn(const BackendAccount& account, const std::string& titleId, bool created,
                          int64_t utcTicks);
    std::string NewHexId();

    IBackendStorage& storage_;
    RandomSource random_;
};

}  // namespace platform

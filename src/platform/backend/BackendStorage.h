#pragma once
// What the backend's request handler keeps: accounts, device links, sessions, title data, each
// player's named files with their pending uploads and one-time transfer addresses, the item
// catalogue with each player's inventory, the title news, and each player's user data, backup
// key and statistics.
// The handler runs every request inside one transaction of this interface and never sees how
// it is stored (SqliteBackendStorage.h keeps it in a database file). Every call throws
// BackendStorageError when the store fails; the handler answers that as a service fault.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class BackendStorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BackendAccount {
    std::string playerId;  // 16 upper-case hexadecimal digits
    std::string entityId;  // 16 upper-case hexadecimal digits
    std::string displayName;
};

// One ranked player of a board.
struct BackendBoardEntry {
    std::string playerId;
    std::string displayName;
    long long value = 0;
};

struct BackendSession {
    std::string playerId;
    std::string titleId;
    // When the login made it (100-ns ticks from year 1, UTC).
    long long createdUtcTicks = 0;
};

// One entry of a title's item catalogue (the operators' data).
struct BackendCatalogItem {
    std::string itemId;
    std::string itemClass;
    std::string displayName;
    std::string description;
    std::optional<std::string> customData;  // JSON text, read by the game
};

// One item a player holds: an instance of a catalogue item.
struct BackendInventoryItem {
    std::string instanceId;
    std::string itemId;
    std::string itemClass;
    long long grantedUtcTicks = 0;
    std::optional<long long> expiresUtcTicks;
};

struct BackendNewsItem {
    std::string newsId;
    std::string title;
    std::string body;
    long long postedUtcTicks = 0;
};

class IBackendStorage {
public:
    virtual ~IBackendStorage() = default;
    virtual void Begin() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;

    virtual std::optional<BackendAccount> FindAccountByCustomId(const std::string& titleId,
                                                                const std::string& customId) = 0;
    virtual std::optional<BackendAccount> FindAccountByDevice(const std::string& titleId,
                                                              const std::string& deviceId) = 0;
    virtual std::optional<BackendAccount> FindAccount(const std::string& titleId,
                                                      const std::string& playerId) = 0;
    // False when the player id is taken already.
    virtual bool CreateAccount(const std::string& titleId, const BackendAccount& account,
                               const std::string& customId) = 0;
    // The player the device is linked to in the title, if any.
    virtual std::optional<std::string> DeviceOwner(const std::string& titleId,
                                                   const std::string& deviceId) = 0;
    virtual void LinkDevice(const std::string& titleId, const std::string& deviceId,
                            const std::string& playerId) = 0;
    virtual void UnlinkDevice(const std::string& titleId, const std::string& deviceId) = 0;

    // Sessions are kept by the digest of their token only.
    virtual void StoreSession(const std::string& tokenDigest, const BackendSession& session,
                              long long createdUtcTicks) = 0;
    virtual std::optional<BackendSession> FindSession(const std::string& tokenDigest) = 0;
    // Forgets the sessions a login made before the cut-off.
    virtual void DeleteSessionsBefore(long long cutoffUtcTicks) = 0;

    virtual std::map<std::string, std::string> TitleData(const std::string& titleId,
                                                         const std::vector<std::string>& keys) = 0;
    virtual void PutTitleData(const std::string& titleId, const std::string& key,
                              const std::string& value) = 0;

    // Files of one player (`owner` is "<title>/<player id>"). An upload slot is opened per file
    // name under the digest of its one-time address, replacing an earlier open slot of the name;
    // a PUT fills a slot once; a finalize moves filled slots into the stored files.
    virtual void OpenUpload(const std::string& owner, const std::string& fileName,
                            const std::string& addressDigest) = 0;
    // False when no open, unfilled slot has this address.
    virtual bool FillUpload(const std::string& addressDigest, const std::string& bytes) = 0;
    // The bytes of the filled slot of the name; none when it is not open or not filled.
    virtual std::optional<std::string> FilledUpload(const std::string& owner,
                                                    const std::string& fileName) = 0;
    virtual void CloseUpload(const std::string& owner, const std::string& fileName) = 0;
    virtual void StoreFile(const std::string& owner, const std::string& fileName,
                           const std::string& bytes) = 0;
    virtual std::vector<std::string> FileNames(const std::string& owner) = 0;
    virtual std::optional<std::string> File(const std::string& owner,
                                            const std::string& fileName) = 0;
    // A download address works once: taking it gives the file it names and forgets it.
    virtual void OpenDownload(const std::string& addressDigest, const std::string& owner,
                              const std::string& fileName) = 0;
    virtual std::optional<std::pair<std::string, std::string>> TakeDownload(
        const std::string& addressDigest) = 0;

    // The catalogue of a title, one entry per item id (a later put replaces the entry).
    virtual void PutCatalogItem(const std::string& titleId, const BackendCatalogItem& item) = 0;
    virtual std::vector<BackendCatalogItem> CatalogItems(const std::string& titleId) = 0;
    // A player's items: granted one instance at a time; listed without those expired at
    // `nowUtcTicks`, oldest grant first; removed by instance id (false when not held).
    virtual void GrantItem(const std::string& titleId, const std::string& playerId,
                           const BackendInventoryItem& item) = 0;
    virtual std::vector<BackendInventoryItem> Inventory(const std::string& titleId,
                                                        const std::string& playerId,
                                                        long long nowUtcTicks) = 0;
    virtual bool RemoveItem(const std::string& titleId, const std::string& playerId,
                            const std::string& instanceId) = 0;
    // The title's news, one item per news id; listed newest first, at most `count`.
    virtual void PutNews(const std::string& titleId, const BackendNewsItem& news) = 0;
    virtual std::vector<BackendNewsItem> News(const std::string& titleId, int count) = 0;

    // A player's user data (text values under text keys); only the keys that exist are given.
    virtual std::map<std::string, std::string> UserData(const std::string& owner,
                                                        const std::vector<std::string>& keys) = 0;
    virtual void PutUserData(const std::string& owner, const std::string& key,
                             const std::string& value) = 0;

    // A player's backup key, kept as its digest with the count of wrong tries since it was
    // issued; a new key starts the count again.
    virtual void StoreBackupKey(const std::string& owner, const std::string& keyDigest) = 0;
    virtual std::optional<std::pair<std::string, int>> BackupKey(const std::string& owner) = 0;
    virtual void SetBackupKeyTries(const std::string& owner, int tries) = 0;
    // One-time login ids handed out by a confirmed backup key, kept by digest: taking one gives
    // its player and forgets it.
    // A store transaction belongs to the first player who shows its receipt: stores (player,
    // product) for a new transaction id and answers what is stored for it.
    virtual std::pair<std::string, std::string> ClaimReceipt(const std::string& titleId,
                                                             const std::string& transactionId,
                                                             const std::string& playerId,
                                                             const std::string& productId) = 0;
    virtual void AddLoginId(const std::string& titleId, const std::string& idDigest,
                            const std::string& playerId) = 0;
    virtual std::optional<std::string> TakeLoginId(const std::string& titleId,
                                                   const std::string& idDigest) = 0;
    // A player's statistic (the last value sent).
    virtual void PutStatistic(const std::string& owner, const std::string& name,
                              long long value) = 0;
    virtual std::optional<long long> Statistic(const std::string& owner,
                                               const std::string& name) = 0;
    // A player's event log, stamped by the backend; listed oldest first (operators and tests).
    virtual void AppendEvent(const std::string& owner, const std::string& name,
                             const std::string& body, long long utcTicks) = 0;
    virtual std::vector<std::pair<std::string, std::string>> Events(const std::string& owner) = 0;
    // Boards: per title, statistic and version (the board's reset count), each player's best
    // value. The top is ordered by value, highest first, then by player id.
    virtual void PutBestValue(const std::string& titleId, const std::string& statistic,
                              long long version, const std::string& playerId, long long value) = 0;
    virtual std::vector<BackendBoardEntry> BoardTop(const std::string& titleId,
                                                    const std::string& statistic, long long version,
                                                    int count) = 0;
    // The player's value and zero-based position; none when the player is not ranked.
    virtual std::optional<std::pair<long long, long long>> BoardPosition(
        const std::string& titleId, const std::string& statistic, long long version,
        const std::string& playerId) = 0;
    virtual long long BoardCount(const std::string& titleId, const std::string& statistic,
                                 long long version) = 0;
};

}  // namespace platform

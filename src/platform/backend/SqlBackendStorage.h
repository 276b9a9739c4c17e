/*
 * Puts the IBackendStorage operations on top of one ISqlDriver, which the object owns until it is
 * destroyed. Callers name rows by title, player, owner or digest strings and get plain values
 * back, so they need no SQL of their own. Lookups of a single thing return an optional, which
 * keeps "not there" apart from "there but empty". Operations that must take effect together go
 * between Begin and Commit, with Rollback on the failure path; all of them share the one driver,
 * so they share its transaction too.
 */
#pragma once
// The backend's storage as SQL tables, on any database a driver serves (SqlDriver.h): the same
// statements run on a SQLite file in the game's process and on PostgreSQL behind the hosted
// backend. Every value is bound as a parameter, never spliced into a statement. Opening a
// database whose tables cannot be made throws BackendStorageError and leaves it as it was.
//
// Adding storage: a new table goes into the schema (SqlBackendStorage.cpp, `Schema`), written
// once for both databases (BIGINT for integers, the driver's BlobType for bytes); a new
// operation is one IBackendStorage member and its statements run through `db_->Run`.
#include <memory>

#include "platform/backend/BackendStorage.h"
#include "platform/backend/SqlDriver.h"

namespace platform {

// An instance cannot be copied, and it cannot be moved either, because declaring the copy
// operations stops the compiler from making move operations. Hold it by pointer or reference.
class SqlBackendStorage : public IBackendStorage {
public:
    // Takes the driver over: the caller's unique_ptr is empty after the move, and later access
    // goes through driver().
    explicit SqlBackendStorage(std::unique_ptr<ISqlDriver> driver);
    ~SqlBackendStorage() override;
    SqlBackendStorage(const SqlBackendStorage&) = delete;
    SqlBackendStorage& operator=(const SqlBackendStorage&) = delete;

    // Lends the driver without giving it up, so the reference must not outlive the store.
    // Statements run through it fall inside whatever transaction is open on that driver.
    ISqlDriver& driver() { return *db_; }

    // The driver holds one transaction at a time, so a Begin inside another Begin is not a nested
    // transaction. Finish the first with Commit or Rollback.
    void Begin() override;
    void Commit() override;
    void Rollback() override;

    std::optional<BackendAccount> FindAccountByCustomId(const std::string& titleId,
                                                        const std::string& customId) override;
    std::optional<BackendAccount> FindAccountByDevice(const std::string& titleId,
                                                      const std::string& deviceId) override;
    std::optional<BackendAccount> FindAccount(const std::string& titleId,
                                              const std::string& playerId) override;
    // The result has to come from the count of changed rows and not from a caught constraint
    // error: on PostgreSQL a failed statement aborts the transaction around it, and later
    // statements in it would fail as well.
    bool CreateAccount(const std::string& titleId, const BackendAccount& account,
                       const std::string& customId) override;
    std::optional<std::string> DeviceOwner(const std::string& titleId,
                                           const std::string& deviceId) override;
    void LinkDevice(const std::string& titleId, const std::string& deviceId,
                    const std::string& playerId) override;
    void UnlinkDevice(const std::string& titleId, const std::string& deviceId) override;
    void StoreSession(const std::string& tokenDigest, const BackendSession& session,
                      long long createdUtcTicks) override;
    std::optional<BackendSession> FindSession(const std::string& tokenDigest) override;
    void DeleteSessionsBefore(long long cutoffUtcTicks) override;
    std::map<std::string, std::string> TitleData(const std::string& titleId,
                                                 const std::vector<std::string>& keys) override;
    void PutTitleData(const std::string& titleId, const std::string& key,
                      const std::string& value) override;
    void OpenUpload(const std::string& owner, const std::string& fileName,
                    const std::string& addressDigest) override;
    // The bytes may hold anything, zero bytes included. A std::string converts to a Text parameter
    // by itself, so bytes for a blob column must be wrapped in SqlParam::Blob.
    bool FillUpload(const std::string& addressDigest, const std::string& bytes) override;
    std::optional<std::string> FilledUpload(const std::string& owner,
                                            const std::string& fileName) override;
    void CloseUpload(const std::string& owner, const std::string& fileName) override;
    void StoreFile(const std::string& owner, const std::string& fileName,
                   const std::string& bytes) override;
    std::vector<std::string> FileNames(const std::string& owner) override;
    // An empty string is a stored file of length zero; none is the answer for no file.
    std::optional<std::string> File(const std::string& owner, const std::string& fileName) override;
    void OpenDownload(const std::string& addressDigest, const std::string& owner,
                      const std::string& fileName) override;
    std::optional<std::pair<std::string, std::string>> TakeDownload(
        const std::string& addressDigest) override;
    void PutCatalogItem(const std::string& titleId, const BackendCatalogItem& item) override;
    std::vector<BackendCatalogItem> CatalogItems(const std::string& titleId) override;
    void GrantItem(const std::string& titleId, const std::string& playerId,
                   const BackendInventoryItem& item) override;
    // The current time comes in as an argument, so the caller decides which moment the answer is
    // for.
    std::vector<BackendInventoryItem> Inventory(const std::string& titleId,
                                                const std::string& playerId,
                                                long long nowUtcTicks) override;
    bool RemoveItem(const std::string& titleId, const std::string& playerId,
                    const std::string& instanceId) override;
    void PutNews(const std::string& titleId, const BackendNewsItem& news) override;
    std::vector<BackendNewsItem> News(const std::string& titleId, int count) override;
    std::map<std::string, std::string> UserData(const std::string& owner,
                                                const std::vector<std::string>& keys) override;
    void PutUserData(const std::string& owner, const std::string& key,
                     const std::string& value) override;
    void StoreBackupKey(const std::string& owner, const std::string& keyDigest) override;
    // The driver hands integers over as int64_t, while the count here is an int, so the value is
    // narrowed on the way out.
    std::optional<std::pair<std::string, int>> BackupKey(const std::string& owner) override;
    void SetBackupKeyTries(const std::string& owner, int tries) override;
    // All four arguments are strings, so swapping two of them still compiles; check the order at
    // each call.
    std::pair<std::string, std::string> ClaimReceipt(const std::string& titleId,
                                                     const std::string& transactionId,
                                                     const std::string& playerId,
                                                     const std::string& productId) override;
    void AddLoginId(const std::string& titleId, const std::string& idDigest,
                    const std::string& playerId) override;
    std::optional<std::string> TakeLoginId(const std::string& titleId,
                                           const std::string& idDigest) override;
    void PutStatistic(const std::string& owner, const std::string& name, long long value) override;
    std::optional<long long> Statistic(const std::string& owner, const std::string& name) override;
    void AppendEvent(const std::string& owner, const std::string& name, const std::string& body,
                     long long utcTicks) override;
    std::vector<std::pair<std::string, std::string>> Events(const std::string& owner) override;
    // Title, statistic and version together name a board. BoardTop, BoardPosition and BoardCount
    // must be given the same three values to see what was put here.
    void PutBestValue(const std::string& titleId, const std::string& statistic, long long version,
                      const std::string& playerId, long long value) override;
    std::vector<BackendBoardEntry> BoardTop(const std::string& titleId,
                                            const std::string& statistic, long long version,
                                            int count) override;
    std::optional<std::pair<long long, long long>> BoardPosition(
        const std::string& titleId, const std::string& statistic, long long version,
        const std::string& playerId) override;
    long long BoardCount(const std::string& titleId, const std::string& statistic,
                         long long version) override;

protected:
    // Protected, so a derived store can run its own statements on the same driver and within the
    // same transaction.
    std::unique_ptr<ISqlDriver> db_;
};

}  // namespace platform

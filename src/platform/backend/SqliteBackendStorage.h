#pragma once
// The backend's storage in one SQLite database file (write-ahead log, every value bound as a
// parameter, never spliced into a statement). Opening a file that is not a database, or one
// whose tables cannot be made, throws BackendStorageError and leaves the file as it was.
#include <filesystem>
#include <memory>

#include "platform/backend/BackendStorage.h"

struct sqlite3;

namespace platform {

class SqliteBackendStorage : public IBackendStorage {
public:
    explicit SqliteBackendStorage(const std::filesystem::path& file);
    ~SqliteBackendStorage() override;
    SqliteBackendStorage(const SqliteBackendStorage&) = delete;
    SqliteBackendStorage& operator=(const SqliteBackendStorage&) = delete;

    void Begin() override;
    void Commit() override;
    void Rollback() override;

    std::optional<BackendAccount> FindAccountByCustomId(const std::string& titleId,
                                                        const std::string& customId) override;
    std::optional<BackendAccount> FindAccountByDevice(const std::string& titleId,
                                                      const std::string& deviceId) override;
    std::optional<BackendAccount> FindAccount(const std::string& titleId,
                                              const std::string& playerId) override;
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
    std::map<std::string, std::string> TitleData(const std::string& titleId,
                                                 const std::vector<std::string>& keys) override;
    void PutTitleData(const std::string& titleId, const std::string& key,
                      const std::string& value) override;
    void OpenUpload(const std::string& owner, const std::string& fileName,
                    const std::string& addressDigest) override;
    bool FillUpload(const std::string& addressDigest, const std::string& bytes) override;
    std::optional<std::string> FilledUpload(const std::string& owner,
                                            const std::string& fileName) override;
    void CloseUpload(const std::string& owner, const std::string& fileName) override;
    void StoreFile(const std::string& owner, const std::string& fileName,
                   const std::string& bytes) override;
    std::vector<std::string> FileNames(const std::string& owner) override;
    std::optional<std::string> File(const std::string& owner, const std::string& fileName) override;
    void OpenDownload(const std::string& addressDigest, const std::string& owner,
                      const std::string& fileName) override;
    std::optional<std::pair<std::string, std::string>> TakeDownload(
        const std::string& addressDigest) override;
    std::map<std::string, std::string> UserData(const std::string& owner,
                                                const std::vector<std::string>& keys) override;
    void PutUserData(const std::string& owner, const std::string& key,
                     const std::string& value) override;
    void StoreBackupKey(const std::string& owner, const std::string& keyDigest) override;
    std::optional<std::pair<std::string, int>> BackupKey(const std::string& owner) override;
    void SetBackupKeyTries(const std::string& owner, int tries) override;
    void AddLoginId(const std::string& titleId, const std::string& idDigest,
                    const std::string& playerId) override;
    std::optional<std::string> TakeLoginId(const std::string& titleId,
                                           const std::string& idDigest) override;
    void PutStatistic(const std::string& owner, const std::string& name, long long value) override;
    std::optional<long long> Statistic(const std::string& owner, const std::string& name) override;

private:
    class Statement;
    void Exec(const char* sql);
    std::optional<BackendAccount> OneAccount(Statement& statement);

    sqlite3* db_ = nullptr;
};

}  // namespace platform

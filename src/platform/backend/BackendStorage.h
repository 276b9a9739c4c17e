#pragma once
// What the backend's request handler keeps: accounts, device links, sessions and title data.
// The handler runs every request inside one transaction of this interface and never sees how
// it is stored (SqliteBackendStorage.h keeps it in a database file). Every call throws
// BackendStorageError when the store fails; the handler answers that as a service fault.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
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

struct BackendSession {
    std::string playerId;
    std::string titleId;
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

    virtual std::map<std::string, std::string> TitleData(const std::string& titleId,
                                                         const std::vector<std::string>& keys) = 0;
    virtual void PutTitleData(const std::string& titleId, const std::string& key,
                              const std::string& value) = 0;
};

}  // namespace platform

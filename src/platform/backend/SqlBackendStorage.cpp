#include "platform/backend/SqlBackendStorage.h"

#include <algorithm>

namespace platform {

namespace {

// Written once for both databases; "@BLOB@" becomes the driver's type for bytes.
constexpr std::string_view kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    title TEXT NOT NULL, player_id TEXT NOT NULL, entity_id TEXT NOT NULL,
    custom_id TEXT NOT NULL, display_name TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (title, player_id), UNIQUE (title, custom_id));
CREATE TABLE IF NOT EXISTS devices (
    title TEXT NOT NULL, device_id TEXT NOT NULL, player_id TEXT NOT NULL,
    PRIMARY KEY (title, device_id));
CREATE TABLE IF NOT EXISTS sessions (
    digest TEXT PRIMARY KEY, player_id TEXT NOT NULL, title TEXT NOT NULL,
    created BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS title_data (
    title TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (title, key));
CREATE TABLE IF NOT EXISTS uploads (
    owner TEXT NOT NULL, name TEXT NOT NULL, address TEXT NOT NULL UNIQUE, bytes @BLOB@,
    PRIMARY KEY (owner, name));
CREATE TABLE IF NOT EXISTS files (
    owner TEXT NOT NULL, name TEXT NOT NULL, bytes @BLOB@ NOT NULL, PRIMARY KEY (owner, name));
CREATE TABLE IF NOT EXISTS downloads (
    address TEXT PRIMARY KEY, owner TEXT NOT NULL, name TEXT NOT NULL);
)sql";

std::string Schema(const ISqlDriver& db) {
    std::string out(kSchema);
    for (std::size_t at; (at = out.find("@BLOB@")) != std::string::npos;)
        out.replace(at, 6, db.BlobType());
    return out;
}

std::optional<BackendAccount> OneAccount(const SqlResult& r) {
    if (r.rows.empty()) return std::nullopt;
    const SqlRow& row = r.rows.front();
    auto player = row.at(0).text();
    auto entity = row.at(1).text();
    auto name = row.at(2).text();
    if (!player || !entity) throw BackendStorageError("backend database: a damaged account row");
    return BackendAccount{*player, *entity, name.value_or("")};
}

std::optional<std::string> FirstText(const SqlResult& r) {
    if (r.rows.empty()) return std::nullopt;
    return r.rows.front().at(0).text();
}

std::optional<std::string> FirstBlob(const SqlResult& r) {
    if (r.rows.empty()) return std::nullopt;
    return r.rows.front().at(0).blob();
}

}  // namespace

SqlBackendStorage::SqlBackendStorage(std::unique_ptr<ISqlDriver> driver) : db_(std::move(driver)) {
    db_->ExecScript(Schema(*db_));
}

SqlBackendStorage::~SqlBackendStorage() = default;

void SqlBackendStorage::Begin() {
    db_->Begin();
}
void SqlBackendStorage::Commit() {
    db_->Commit();
}
void SqlBackendStorage::Rollback() {
    db_->Rollback();
}

std::optional<BackendAccount> SqlBackendStorage::FindAccountByCustomId(
    const std::string& titleId, const std::string& customId) {
    return OneAccount(
        db_->Run("SELECT player_id, entity_id, display_name FROM accounts WHERE title = $1 AND "
                 "custom_id = $2",
                 {titleId, customId}));
}

std::optional<BackendAccount> SqlBackendStorage::FindAccountByDevice(const std::string& titleId,
                                                                     const std::string& deviceId) {
    return OneAccount(
        db_->Run("SELECT a.player_id, a.entity_id, a.display_name FROM devices d JOIN accounts a "
                 "ON a.title = d.title AND a.player_id = d.player_id WHERE d.title = $1 AND "
                 "d.device_id = $2",
                 {titleId, deviceId}));
}

std::optional<BackendAccount> SqlBackendStorage::FindAccount(const std::string& titleId,
                                                             const std::string& playerId) {
    return OneAccount(
        db_->Run("SELECT player_id, entity_id, display_name FROM accounts WHERE title = $1 AND "
                 "player_id = $2",
                 {titleId, playerId}));
}

bool SqlBackendStorage::CreateAccount(const std::string& titleId, const BackendAccount& account,
                                      const std::string& customId) {
    // A taken player id or custom id inserts nothing (no error, which would end a PostgreSQL
    // transaction).
    return db_->Run(
                  "INSERT INTO accounts (title, player_id, entity_id, custom_id, display_name) "
                  "VALUES ($1, $2, $3, $4, $5) ON CONFLICT DO NOTHING",
                  {titleId, account.playerId, account.entityId, customId, account.displayName})
               .changes == 1;
}

std::optional<std::string> SqlBackendStorage::DeviceOwner(const std::string& titleId,
                                                          const std::string& deviceId) {
    return FirstText(db_->Run("SELECT player_id FROM devices WHERE title = $1 AND device_id = $2",
                              {titleId, deviceId}));
}

void SqlBackendStorage::LinkDevice(const std::string& titleId, const std::string& deviceId,
                                   const std::string& playerId) {
    db_->Run(
        "INSERT INTO devices (title, device_id, player_id) VALUES ($1, $2, $3) "
        "ON CONFLICT (title, device_id) DO UPDATE SET player_id = excluded.player_id",
        {titleId, deviceId, playerId});
}

void SqlBackendStorage::UnlinkDevice(const std::string& titleId, const std::string& deviceId) {
    db_->Run("DELETE FROM devices WHERE title = $1 AND device_id = $2", {titleId, deviceId});
}

void SqlBackendStorage::StoreSession(const std::string& tokenDigest, const BackendSession& session,
                                     long long createdUtcTicks) {
    db_->Run(
        "INSERT INTO sessions (digest, player_id, title, created) VALUES ($1, $2, $3, $4) "
        "ON CONFLICT (digest) DO UPDATE SET player_id = excluded.player_id, "
        "title = excluded.title, created = excluded.created",
        {tokenDigest, session.playerId, session.titleId, int64_t{createdUtcTicks}});
}

std::optional<BackendSession> SqlBackendStorage::FindSession(const std::string& tokenDigest) {
    const SqlResult r =
        db_->Run("SELECT player_id, title FROM sessions WHERE digest = $1", {tokenDigest});
    if (r.rows.empty()) return std::nullopt;
    auto player = r.rows.front().at(0).text();
    auto title = r.rows.front().at(1).text();
    if (!player || !title) return std::nullopt;
    return BackendSession{*player, *title};
}

std::map<std::string, std::string> SqlBackendStorage::TitleData(
    const std::string& titleId, const std::vector<std::string>& keys) {
    std::map<std::string, std::string> out;
    for (const std::string& key : keys)
        if (auto value = FirstText(db_->Run(
                "SELECT value FROM title_data WHERE title = $1 AND key = $2", {titleId, key})))
            out[key] = *value;
    return out;
}

void SqlBackendStorage::PutTitleData(const std::string& titleId, const std::string& key,
                                     const std::string& value) {
    db_->Run(
        "INSERT INTO title_data (title, key, value) VALUES ($1, $2, $3) "
        "ON CONFLICT (title, key) DO UPDATE SET value = excluded.value",
        {titleId, key, value});
}

void SqlBackendStorage::OpenUpload(const std::string& owner, const std::string& fileName,
                                   const std::string& addressDigest) {
    // A new slot of the name replaces the earlier one, filled or not.
    db_->Run("DELETE FROM uploads WHERE (owner = $1 AND name = $2) OR address = $3",
             {owner, fileName, addressDigest});
    db_->Run("INSERT INTO uploads (owner, name, address, bytes) VALUES ($1, $2, $3, NULL)",
             {owner, fileName, addressDigest});
}

bool SqlBackendStorage::FillUpload(const std::string& addressDigest, const std::string& bytes) {
    return db_->Run("UPDATE uploads SET bytes = $2 WHERE address = $1 AND bytes IS NULL",
                    {addressDigest, SqlParam::Blob(bytes)})
               .changes == 1;
}

std::optional<std::string> SqlBackendStorage::FilledUpload(const std::string& owner,
                                                           const std::string& fileName) {
    return FirstBlob(
        db_->Run("SELECT bytes FROM uploads WHERE owner = $1 AND name = $2", {owner, fileName}));
}

void SqlBackendStorage::CloseUpload(const std::string& owner, const std::string& fileName) {
    db_->Run("DELETE FROM uploads WHERE owner = $1 AND name = $2", {owner, fileName});
}

void SqlBackendStorage::StoreFile(const std::string& owner, const std::string& fileName,
                                  const std::string& bytes) {
    db_->Run(
        "INSERT INTO files (owner, name, bytes) VALUES ($1, $2, $3) "
        "ON CONFLICT (owner, name) DO UPDATE SET bytes = excluded.bytes",
        {owner, fileName, SqlParam::Blob(bytes)});
}

std::vector<std::string> SqlBackendStorage::FileNames(const std::string& owner) {
    std::vector<std::string> out;
    for (const SqlRow& row : db_->Run("SELECT name FROM files WHERE owner = $1", {owner}).rows)
        if (auto name = row.at(0).text()) out.push_back(*name);
    // Byte order, the same on every database whatever its collation.
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<std::string> SqlBackendStorage::File(const std::string& owner,
                                                   const std::string& fileName) {
    return FirstBlob(
        db_->Run("SELECT bytes FROM files WHERE owner = $1 AND name = $2", {owner, fileName}));
}

void SqlBackendStorage::OpenDownload(const std::string& addressDigest, const std::string& owner,
                                     const std::string& fileName) {
    db_->Run(
        "INSERT INTO downloads (address, owner, name) VALUES ($1, $2, $3) "
        "ON CONFLICT (address) DO UPDATE SET owner = excluded.owner, name = excluded.name",
        {addressDigest, owner, fileName});
}

std::optional<std::pair<std::string, std::string>> SqlBackendStorage::TakeDownload(
    const std::string& addressDigest) {
    std::optional<std::pair<std::string, std::string>> out;
    const SqlResult r =
        db_->Run("SELECT owner, name FROM downloads WHERE address = $1", {addressDigest});
    if (!r.rows.empty()) {
        auto owner = r.rows.front().at(0).text();
        auto name = r.rows.front().at(1).text();
        if (owner && name) out.emplace(*owner, *name);
    }
    db_->Run("DELETE FROM downloads WHERE address = $1", {addressDigest});
    return out;
}

}  // namespace platform

/*
 * Stores the backend's data in one SQLite file through a single connection, opened by the
 * constructor and closed by the destructor. Each operation builds a short-lived Statement, which
 * prepares the SQL and binds its texts in order; integers and blobs are bound afterwards by index,
 * then Step reads rows or Run makes a change. Database failures surface as BackendStorageError.
 * The operations open no transaction themselves, so a caller that needs several to succeed or fail
 * together calls Begin first and Commit or Rollback after.
 */
#include "platform/backend/SqliteBackendStorage.h"

#include <sqlite3.h>

#include <initializer_list>

namespace platform {

namespace {

// Runs at each opening, and IF NOT EXISTS leaves existing tables as they are, so a column edited
// here does not reach a file that already has the table. The keys carry rules the methods rely on:
// the two unique keys of accounts make CreateAccount answer false, and uploads.bytes may be NULL
// because NULL marks an upload that is open but not yet filled.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    title TEXT NOT NULL, player_id TEXT NOT NULL, entity_id TEXT NOT NULL,
    custom_id TEXT NOT NULL, display_name TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (title, player_id), UNIQUE (title, custom_id));
CREATE TABLE IF NOT EXISTS devices (
    title TEXT NOT NULL, device_id TEXT NOT NULL, player_id TEXT NOT NULL,
    PRIMARY KEY (title, device_id));
CREATE TABLE IF NOT EXISTS sessions (
    digest TEXT PRIMARY KEY, player_id TEXT NOT NULL, title TEXT NOT NULL,
    created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS title_data (
    title TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (title, key));
CREATE TABLE IF NOT EXISTS uploads (
    owner TEXT NOT NULL, name TEXT NOT NULL, address TEXT NOT NULL UNIQUE, bytes BLOB,
    PRIMARY KEY (owner, name));
CREATE TABLE IF NOT EXISTS files (
    owner TEXT NOT NULL, name TEXT NOT NULL, bytes BLOB NOT NULL, PRIMARY KEY (owner, name));
CREATE TABLE IF NOT EXISTS downloads (
    address TEXT PRIMARY KEY, owner TEXT NOT NULL, name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS user_data (
    owner TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (owner, key));
CREATE TABLE IF NOT EXISTS backup_keys (
    owner TEXT PRIMARY KEY, digest TEXT NOT NULL, tries INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS login_ids (
    title TEXT NOT NULL, digest TEXT NOT NULL, player_id TEXT NOT NULL,
    PRIMARY KEY (title, digest));
CREATE TABLE IF NOT EXISTS statistics (
    owner TEXT NOT NULL, name TEXT NOT NULL, value BIGINT NOT NULL, PRIMARY KEY (owner, name));
)sql";

// Reads the connection's latest error, so call it before any other SQLite call replaces that text.
// Being noreturn, it lets Step and Run end without a return value after it.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw BackendStorageError(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

// One prepared statement with its parameters bound in order; the columns read as texts.
class SqliteBackendStorage::Statement {
public:
    // SQLite numbers parameters from 1, so the first text becomes ?1. The list may be shorter than
    // the statement's parameters: StoreSession passes three texts and then binds ?4 as an integer.
    // A parameter left unbound counts as NULL.
    Statement(sqlite3* db, const char* sql, std::initializer_list<std::string_view> params)
        : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail(db, "prepare");
        int i = 1;
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the views need not outlive this
        // constructor.
        for (std::string_view p : params)
            if (sqlite3_bind_text(stmt_, i++, p.data(), static_cast<int>(p.size()),
                                  SQLITE_TRANSIENT) != SQLITE_OK)
                Fail(db, "bind");
    }
    // Finalizing also ends an unfinished read. The connection can only be closed once its
    // statements are finalized, so a Statement must not outlive the store.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void BindInt(int index, long long value) {
        if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail(db_, "bind");
    }
    void BindBlob(int index, std::string_view bytes) {
        // A zero-length blob still binds as a blob, not as NULL.
        if (sqlite3_bind_blob64(stmt_, index, bytes.empty() ? "" : bytes.data(), bytes.size(),
                                SQLITE_TRANSIENT) != SQLITE_OK)
            Fail(db_, "bind");
    }
    // True while there is a row; false at the end.
    bool Step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        Fail(db_, "step");
    }
    // Changes only: a constraint violation gives false, other failures throw.
    bool Run() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_DONE) return true;
        // The low byte holds the primary result code and the higher bits the detail. A unique
        // violation may arrive as 2067, which is 8 * 256 + 19, and the mask brings it back to 19,
        // SQLITE_CONSTRAINT.
        if ((rc & 0xFF) == SQLITE_CONSTRAINT) return false;
        Fail(db_, "step");
    }
    // A column that is not a text (a damaged row) reads as none.
    std::optional<std::string> Text(int column) {
        // The type is checked before the read because sqlite3_column_text converts: an integer 5
        // would otherwise come back as the text "5".
        if (sqlite3_column_type(stmt_, column) != SQLITE_TEXT) return std::nullopt;
        const auto* p = sqlite3_column_text(stmt_, column);
        // Asked for after the text, so it is the length of the UTF-8 form. Using it instead of
        // looking for a terminator keeps zero bytes inside the value.
        const int n = sqlite3_column_bytes(stmt_, column);
        return std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n));
    }

    // A column that is not a blob reads as none.
    std::optional<std::string> Blob(int column) {
        if (sqlite3_column_type(stmt_, column) != SQLITE_BLOB) return std::nullopt;
        const auto* p = sqlite3_column_blob(stmt_, column);
        const int n = sqlite3_column_bytes(stmt_, column);
        // For an empty blob SQLite returns a null pointer, so the empty string is made without
        // touching it. The caller still sees a value, not none.
        if (n == 0) return std::string();
        return std::string(static_cast<const char*>(p), static_cast<std::size_t>(n));
    }
    // A column that is not an integer reads as none.
    std::optional<long long> Int(int column) {
        if (sqlite3_column_type(stmt_, column) != SQLITE_INTEGER) return std::nullopt;
        return sqlite3_column_int64(stmt_, column);
    }
    int Changes() const { return sqlite3_changes(db_); }

private:
    // Borrowed from the store for error texts and change counts; never closed here.
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

SqliteBackendStorage::SqliteBackendStorage(const std::filesystem::path& file) {
    // NOMUTEX leaves out the connection's own lock, so one store object must not be used by two
    // threads at once.
    if (sqlite3_open_v2(file.string().c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle behind. The message belongs to that handle, so it
        // is copied before the close; closing a null handle does nothing.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw BackendStorageError("cannot open the backend database: " + message);
    }
    // A constructor that throws gets no destructor call, so the handle has to be closed here.
    try {
        // When another connection holds the lock, a statement retries for up to 2000 ms before it
        // fails as busy. Set first, so it is in force for the setup below.
        sqlite3_busy_timeout(db_, 2000);
        // With a write-ahead log, readers and the one writer do not block each other. The mode
        // stays with the file.
        Exec("PRAGMA journal_mode=WAL");
        // In WAL mode this syncs at checkpoints and not at each commit: a power loss can drop the
        // last commits but does not corrupt the file.
        Exec("PRAGMA synchronous=NORMAL");
        Exec(kSchema);
    } catch (...) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

// Closing with a transaction still open rolls it back, so uncommitted work is lost.
SqliteBackendStorage::~SqliteBackendStorage() {
    sqlite3_close(db_);
}

void SqliteBackendStorage::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The error text is allocated by SQLite, so it is copied and then freed before the throw.
        // Freeing null does nothing.
        const std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw BackendStorageError("backend database: " + message);
    }
}

void SqliteBackendStorage::Begin() {
    // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not
    // halfway through, at the first write. A second Begin before Commit or Rollback throws, as
    // SQLite does not nest BEGIN.
    Exec("BEGIN IMMEDIATE");
}
void SqliteBackendStorage::Commit() {
    Exec("COMMIT");
}
void SqliteBackendStorage::Rollback() {
    // Autocommit is off only while a transaction is open. SQLite can roll back by itself after
    // some errors, such as a full disk, and this check then keeps a cleanup call from throwing.
    if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
}

// Reads columns by position, so its callers must select player id, entity id and display name in
// that order. No row gives none, while a row without a readable id throws, so damage is not taken
// for a missing account; an unreadable name becomes empty.
std::optional<BackendAccount> SqliteBackendStorage::OneAccount(Statement& statement) {
    if (!statement.Step()) return std::nullopt;
    auto player = statement.Text(0);
    auto entity = statement.Text(1);
    auto name = statement.Text(2);
    if (!player || !entity) throw BackendStorageError("backend database: a damaged account row");
    return BackendAccount{*player, *entity, name.value_or("")};
}

std::optional<BackendAccount> SqliteBackendStorage::FindAccountByCustomId(
    const std::string& titleId, const std::string& customId) {
    Statement s(db_,
                "SELECT player_id, entity_id, display_name FROM accounts WHERE title = ?1 AND "
                "custom_id = ?2",
                {titleId, customId});
    return OneAccount(s);
}

// The join needs both rows: a device linked to a player who has no account row gives none here,
// while DeviceOwner still returns that player's id.
std::optional<BackendAccount> SqliteBackendStorage::FindAccountByDevice(
    const std::string& titleId, const std::string& deviceId) {
    Statement s(db_,
                "SELECT a.player_id, a.entity_id, a.display_name FROM devices d JOIN accounts a "
                "ON a.title = d.title AND a.player_id = d.player_id WHERE d.title = ?1 AND "
                "d.device_id = ?2",
                {titleId, deviceId});
    return OneAccount(s);
}

std::optional<BackendAccount> SqliteBackendStorage::FindAccount(const std::string& titleId,
                                                                const std::string& playerId) {
    Statement s(db_,
                "SELECT player_id, entity_id, display_name FROM accounts WHERE title = ?1 AND "
                "player_id = ?2",
                {titleId, playerId});
    return OneAccount(s);
}

// A plain INSERT, so an existing account is never overwritten. If player A holds custom id c1 in a
// title, creating player B there with c1 breaks the unique key, inserts nothing and returns false.
bool SqliteBackendStorage::CreateAccount(const std::string& titleId, const BackendAccount& account,
                                         const std::string& customId) {
    Statement s(db_,
                "INSERT INTO accounts (title, player_id, entity_id, custom_id, display_name) "
                "VALUES (?1, ?2, ?3, ?4, ?5)",
                {titleId, account.playerId, account.entityId, customId, account.displayName});
    return s.Run();
}

std::optional<std::string> SqliteBackendStorage::DeviceOwner(const std::string& titleId,
                                                             const std::string& deviceId) {
    Statement s(db_, "SELECT player_id FROM devices WHERE title = ?1 AND device_id = ?2",
                {titleId, deviceId});
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

// The key is title and device, so a device has one owner and linking it again replaces the old
// one. A player may own several devices.
void SqliteBackendStorage::LinkDevice(const std::string& titleId, const std::string& deviceId,
                                      const std::string& playerId) {
    Statement s(db_,
                "INSERT OR REPLACE INTO devices (title, device_id, player_id) VALUES (?1, ?2, ?3)",
                {titleId, deviceId, playerId});
    // Run reports a constraint violation as false; here that is an unexpected failure, so it is
    // turned into an exception. The other writers below do the same.
    if (!s.Run()) Fail(db_, "link");
}

void SqliteBackendStorage::UnlinkDevice(const std::string& titleId, const std::string& deviceId) {
    Statement s(db_, "DELETE FROM devices WHERE title = ?1 AND device_id = ?2",
                {titleId, deviceId});
    // Deleting a link that does not exist is no error, so the result is not looked at.
    s.Run();
}

void SqliteBackendStorage::StoreSession(const std::string& tokenDigest,
                                        const BackendSession& session, long long createdUtcTicks) {
    Statement s(db_,
                "INSERT OR REPLACE INTO sessions (digest, player_id, title, created) VALUES (?1, "
                "?2, ?3, ?4)",
                {tokenDigest, session.playerId, session.titleId});
    s.BindInt(4, createdUtcTicks);
    if (!s.Run()) Fail(db_, "session");
}

std::optional<BackendSession> SqliteBackendStorage::FindSession(const std::string& tokenDigest) {
    Statement s(db_, "SELECT player_id, title FROM sessions WHERE digest = ?1", {tokenDigest});
    if (!s.Step()) return std::nullopt;
    auto player = s.Text(0);
    auto title = s.Text(1);
    // Unlike a damaged account row, a damaged session row counts as no session.
    if (!player || !title) return std::nullopt;
    return BackendSession{*player, *title};
}

// Runs one query for each key and leaves out the ones with no row: asking for a and b when only a
// is stored gives a map with a alone. An empty key list gives an empty map, and a stored empty
// value is still included.
std::map<std::string, std::string> SqliteBackendStorage::TitleData(
    const std::string& titleId, const std::vector<std::string>& keys) {
    std::map<std::string, std::string> out;
    for (const std::string& key : keys) {
        Statement s(db_, "SELECT value FROM title_data WHERE title = ?1 AND key = ?2",
                    {titleId, key});
        if (s.Step())
            if (auto value = s.Text(0)) out[key] = *value;
    }
    return out;
}

void SqliteBackendStorage::PutTitleData(const std::string& titleId, const std::string& key,
                                        const std::string& value) {
    Statement s(db_, "INSERT OR REPLACE INTO title_data (title, key, value) VALUES (?1, ?2, ?3)",
                {titleId, key, value});
    if (!s.Run()) Fail(db_, "title data");
}

// Opening the same owner and name again replaces the row, so the earlier address stops matching
// and bytes already received are dropped.
void SqliteBackendStorage::OpenUpload(const std::string& owner, const std::string& fileName,
                                      const std::string& addressDigest) {
    Statement s(db_,
                "INSERT OR REPLACE INTO uploads (owner, name, address, bytes) VALUES (?1, ?2, ?3, "
                "NULL)",
                {owner, fileName, addressDigest});
    if (!s.Run()) Fail(db_, "upload");
}

// An address can be filled once. The first call finds bytes NULL, changes 1 row and returns true;
// a second finds them set, changes 0 and returns false, as does an unknown address. Empty content
// counts as filled too.
bool SqliteBackendStorage::FillUpload(const std::string& addressDigest, const std::string& bytes) {
    Statement s(db_, "UPDATE uploads SET bytes = ?2 WHERE address = ?1 AND bytes IS NULL",
                {addressDigest});
    s.BindBlob(2, bytes);
    if (!s.Run()) Fail(db_, "upload");
    // The count belongs to the connection's latest change, so it must be read before another
    // statement writes.
    return s.Changes() == 1;
}

// An upload that was never opened and one still waiting for its bytes both give none; an upload
// filled with nothing gives an empty string.
std::optional<std::string> SqliteBackendStorage::FilledUpload(const std::string& owner,
                                                              const std::string& fileName) {
    Statement s(db_, "SELECT bytes FROM uploads WHERE owner = ?1 AND name = ?2", {owner, fileName});
    if (!s.Step()) return std::nullopt;
    return s.Blob(0);
}

void SqliteBackendStorage::CloseUpload(const std::string& owner, const std::string& fileName) {
    Statement s(db_, "DELETE FROM uploads WHERE owner = ?1 AND name = ?2", {owner, fileName});
    s.Run();
}

void SqliteBackendStorage::StoreFile(const std::string& owner, const std::string& fileName,
                                     const std::string& bytes) {
    Statement s(db_, "INSERT OR REPLACE INTO files (owner, name, bytes) VALUES (?1, ?2, ?3)",
                {owner, fileName});
    s.BindBlob(3, bytes);
    if (!s.Run()) Fail(db_, "file");
}

std::vector<std::string> SqliteBackendStorage::FileNames(const std::string& owner) {
    // Names sort by byte value, SQLite's default, so "B" comes before "a".
    Statement s(db_, "SELECT name FROM files WHERE owner = ?1 ORDER BY name", {owner});
    std::vector<std::string> out;
    while (s.Step())
        if (auto name = s.Text(0)) out.push_back(*name);
    return out;
}

std::optional<std::string> SqliteBackendStorage::File(const std::string& owner,
                                                      const std::string& fileName) {
    Statement s(db_, "SELECT bytes FROM files WHERE owner = ?1 AND name = ?2", {owner, fileName});
    if (!s.Step()) return std::nullopt;
    return s.Blob(0);
}

// The address is the key, so one file can have several open downloads, each with its own address.
void SqliteBackendStorage::OpenDownload(const std::string& addressDigest, const std::string& owner,
                                        const std::string& fileName) {
    Statement s(db_, "INSERT OR REPLACE INTO downloads (address, owner, name) VALUES (?1, ?2, ?3)",
                {addressDigest, owner, fileName});
    if (!s.Run()) Fail(db_, "download");
}

// An address works once: the row is read and then deleted, so a second call with it returns none.
// The delete runs even if the row was missing or damaged.
std::optional<std::pair<std::string, std::string>> SqliteBackendStorage::TakeDownload(
    const std::string& addressDigest) {
    std::optional<std::pair<std::string, std::string>> out;
    {
        Statement s(db_, "SELECT owner, name FROM downloads WHERE address = ?1", {addressDigest});
        if (s.Step()) {
            auto owner = s.Text(0);
            auto name = s.Text(1);
            if (owner && name) out.emplace(*owner, *name);
        }
    }
    Statement d(db_, "DELETE FROM downloads WHERE address = ?1", {addressDigest});
    d.Run();
    return out;
}

std::map<std::string, std::string> SqliteBackendStorage::UserData(
    const std::string& owner, const std::vector<std::string>& keys) {
    std::map<std::string, std::string> out;
    for (const std::string& key : keys) {
        Statement s(db_, "SELECT value FROM user_data WHERE owner = ?1 AND key = ?2",
                    {owner, key});
        if (s.Step())
            if (auto value = s.Text(0)) out[key] = *value;
    }
    return out;
}

void SqliteBackendStorage::PutUserData(const std::string& owner, const std::string& key,
                                       const std::string& value) {
    // The upsert changes the existing row in place; excluded.value is the value this insert tried
    // to write.
    Statement s(db_,
                "INSERT INTO user_data (owner, key, value) VALUES (?1, ?2, ?3) ON CONFLICT "
                "(owner, key) DO UPDATE SET value = excluded.value",
                {owner, key, value});
    if (!s.Run()) Fail(db_, "user data");
}

// A new key also clears the count: a row with digest d1 and 3 tries becomes d2 with 0 tries.
void SqliteBackendStorage::StoreBackupKey(const std::string& owner, const std::string& keyDigest) {
    Statement s(db_,
                "INSERT INTO backup_keys (owner, digest, tries) VALUES (?1, ?2, 0) ON CONFLICT "
                "(owner) DO UPDATE SET digest = excluded.digest, tries = 0",
                {owner, keyDigest});
    if (!s.Run()) Fail(db_, "backup key");
}

std::optional<std::pair<std::string, int>> SqliteBackendStorage::BackupKey(
    const std::string& owner) {
    Statement s(db_, "SELECT digest, tries FROM backup_keys WHERE owner = ?1", {owner});
    if (!s.Step()) return std::nullopt;
    auto digest = s.Text(0);
    auto tries = s.Int(1);
    // Throws so that a damaged row is not mistaken for an owner who has no backup key.
    if (!digest || !tries) throw BackendStorageError("backend database: a damaged backup key row");
    return std::pair<std::string, int>{*digest, static_cast<int>(*tries)};
}

// Sets the count to the given number and does not add to it. For an owner without a key it changes
// no row and reports nothing.
void SqliteBackendStorage::SetBackupKeyTries(const std::string& owner, int tries) {
    Statement s(db_, "UPDATE backup_keys SET tries = ?2 WHERE owner = ?1", {owner});
    s.BindInt(2, tries);
    if (!s.Run()) Fail(db_, "backup key");
}

// A plain INSERT: adding a digest that the title already has throws, and the first player keeps
// it.
void SqliteBackendStorage::AddLoginId(const std::string& titleId, const std::string& idDigest,
                                      const std::string& playerId) {
    Statement s(db_, "INSERT INTO login_ids (title, digest, player_id) VALUES (?1, ?2, ?3)",
                {titleId, idDigest, playerId});
    if (!s.Run()) Fail(db_, "login id");
}

// Reads the player and then deletes the row, so each id can be taken once.
std::optional<std::string> SqliteBackendStorage::TakeLoginId(const std::string& titleId,
                                                             const std::string& idDigest) {
    std::optional<std::string> out;
    {
        Statement s(db_, "SELECT player_id FROM login_ids WHERE title = ?1 AND digest = ?2",
                    {titleId, idDigest});
        if (s.Step()) out = s.Text(0);
    }
    Statement d(db_, "DELETE FROM login_ids WHERE title = ?1 AND digest = ?2", {titleId, idDigest});
    d.Run();
    return out;
}

// The latest value wins, whatever its size: storing 10 and then 7 leaves 7.
void SqliteBackendStorage::PutStatistic(const std::string& owner, const std::string& name,
                                        long long value) {
    Statement s(db_,
                "INSERT INTO statistics (owner, name, value) VALUES (?1, ?2, ?3) ON CONFLICT "
                "(owner, name) DO UPDATE SET value = excluded.value",
                {owner, name});
    s.BindInt(3, value);
    if (!s.Run()) Fail(db_, "statistic");
}

std::optional<long long> SqliteBackendStorage::Statistic(const std::string& owner,
                                                         const std::string& name) {
    Statement s(db_, "SELECT value FROM statistics WHERE owner = ?1 AND name = ?2", {owner, name});
    if (!s.Step()) return std::nullopt;
    // A stored 0 comes back as 0, while none means there is no readable value.
    return s.Int(0);
}

}  // namespace platform

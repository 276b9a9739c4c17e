/*
 * Keeps the backend's accounts, sessions, files, items, news and score boards in SQL tables,
 * reached through a driver object that it is handed and then owns. The constructor creates the
 * tables, so the other methods can rely on them. A typical method binds its arguments as numbered
 * parameters, runs a statement or two and reads the rows back, with an empty optional standing for
 * "no such row". No method opens a transaction of its own, so work that spans several statements
 * is atomic only between the caller's Begin and Commit. Several readers throw BackendStorageError
 * when a required column cannot be read, so that a damaged row is not mistaken for an absent one.
 */
#include "platform/backend/SqlBackendStorage.h"

#include <algorithm>
#include <tuple>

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
CREATE TABLE IF NOT EXISTS catalog (
    title TEXT NOT NULL, item_id TEXT NOT NULL, item_class TEXT NOT NULL,
    display_name TEXT NOT NULL, description TEXT NOT NULL, custom_data TEXT,
    PRIMARY KEY (title, item_id));
CREATE TABLE IF NOT EXISTS inventory (
    title TEXT NOT NULL, player_id TEXT NOT NULL, instance_id TEXT NOT NULL,
    item_id TEXT NOT NULL, item_class TEXT NOT NULL, granted BIGINT NOT NULL, expires BIGINT,
    PRIMARY KEY (title, player_id, instance_id));
CREATE TABLE IF NOT EXISTS news (
    title TEXT NOT NULL, news_id TEXT NOT NULL, headline TEXT NOT NULL, body TEXT NOT NULL,
    posted BIGINT NOT NULL, PRIMARY KEY (title, news_id));
CREATE TABLE IF NOT EXISTS user_data (
    owner TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (owner, key));
CREATE TABLE IF NOT EXISTS backup_keys (
    owner TEXT PRIMARY KEY, digest TEXT NOT NULL, tries BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS login_ids (
    title TEXT NOT NULL, digest TEXT NOT NULL, player_id TEXT NOT NULL,
    PRIMARY KEY (title, digest));
CREATE TABLE IF NOT EXISTS statistics (
    owner TEXT NOT NULL, name TEXT NOT NULL, value BIGINT NOT NULL, PRIMARY KEY (owner, name));
CREATE TABLE IF NOT EXISTS events (
    owner TEXT NOT NULL, seq BIGINT NOT NULL, name TEXT NOT NULL, body TEXT NOT NULL,
    stamped BIGINT NOT NULL, PRIMARY KEY (owner, seq));
CREATE TABLE IF NOT EXISTS boards (
    title TEXT NOT NULL, statistic TEXT NOT NULL, version BIGINT NOT NULL,
    player_id TEXT NOT NULL, value BIGINT NOT NULL,
    PRIMARY KEY (title, statistic, version, player_id));
CREATE TABLE IF NOT EXISTS receipts (
    title TEXT NOT NULL, transaction_id TEXT NOT NULL, player_id TEXT NOT NULL,
    product_id TEXT NOT NULL, PRIMARY KEY (title, transaction_id));
CREATE INDEX IF NOT EXISTS sessions_by_age ON sessions (created);
CREATE INDEX IF NOT EXISTS boards_by_rank ON boards (title, statistic, version, value DESC, player_id);
)sql";

// Builds the script for one database by putting the driver's byte type into kSchema, where the
// marker stands twice: in uploads and in files.
std::string Schema(const ISqlDriver& db) {
    std::string out(kSchema);
    // The search restarts from the beginning after each replacement and ends when no marker is
    // left, so BlobType() must not itself contain the marker. The 6 is the marker's length.
    for (std::size_t at; (at = out.find("@BLOB@")) != std::string::npos;)
        out.replace(at, 6, db.BlobType());
    return out;
}

// Reads columns by position: player id, entity id, display name. A SELECT whose result comes here
// must list them in that order. The name may be missing and becomes an empty string; a missing id
// means damage and throws.
std::optional<BackendAccount> OneAccount(const SqlResult& r) {
    if (r.rows.empty()) return std::nullopt;
    const SqlRow& row = r.rows.front();
    auto player = row.at(0).text();
    auto entity = row.at(1).text();
    auto name = row.at(2).text();
    if (!player || !entity) throw BackendStorageError("backend database: a damaged account row");
    return BackendAccount{*player, *entity, name.value_or("")};
}

// An empty result can mean no row or a first column without a text value; callers cannot tell the
// two apart.
std::optional<std::string> FirstText(const SqlResult& r) {
    if (r.rows.empty()) return std::nullopt;
    return r.rows.front().at(0).text();
}

// The byte counterpart of FirstText. FilledUpload depends on it giving nothing for a NULL column,
// which is how an unfilled slot looks.
std::optional<std::string> FirstBlob(const SqlResult& r) {
    if (r.rows.empty()) return std::nullopt;
    return r.rows.front().at(0).blob();
}

}  // namespace

// The driver has already been moved into db_ when the body runs, so the body must use db_ and not
// the parameter. The statements all say IF NOT EXISTS, so opening an existing database keeps its
// tables and rows; for the same reason, a column added to kSchema does not reach a table that
// already exists.
SqlBackendStorage::SqlBackendStorage(std::unique_ptr<ISqlDriver> driver) : db_(std::move(driver)) {
    db_->ExecScript(Schema(*db_));
}

SqlBackendStorage::~SqlBackendStorage() = default;

// Needed around methods whose statements belong together, such as OpenUpload, TakeLoginId and
// AppendEvent.
void SqlBackendStorage::Begin() {
    db_->Begin();
}
void SqlBackendStorage::Commit() {
    db_->Commit();
}
void SqlBackendStorage::Rollback() {
    db_->Rollback();
}

// The UNIQUE (title, custom_id) constraint means that at most one row can match, so taking the
// first row loses nothing.
std::optional<BackendAccount> SqlBackendStorage::FindAccountByCustomId(
    const std::string& titleId, const std::string& customId) {
    return OneAccount(
        db_->Run("SELECT player_id, entity_id, display_name FROM accounts WHERE title = $1 AND "
                 "custom_id = $2",
                 {titleId, customId}));
}

// The join compares the title as well as the player id, because a player id is unique only within
// its title. A device linked to a player without an account row finds nothing here, although
// DeviceOwner still returns that player's id.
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

// True only when the row was inserted. ON CONFLICT names no columns, so it covers both the primary
// key (title, player_id) and the unique (title, custom_id); naming one would let a clash on the
// other fail the statement. False does not say which of the two ids was taken.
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

// Reads the link alone, without checking that the account exists.
std::optional<std::string> SqlBackendStorage::DeviceOwner(const std::string& titleId,
                                                          const std::string& deviceId) {
    return FirstText(db_->Run("SELECT player_id FROM devices WHERE title = $1 AND device_id = $2",
                              {titleId, deviceId}));
}

// A device has at most one owner per title: linking it again moves it to the new player, with no
// sign to the caller that it had another. A caller that cares asks DeviceOwner first.
void SqlBackendStorage::LinkDevice(const std::string& titleId, const std::string& deviceId,
                                   const std::string& playerId) {
    db_->Run(
        "INSERT INTO devices (title, device_id, player_id) VALUES ($1, $2, $3) "
        "ON CONFLICT (title, device_id) DO UPDATE SET player_id = excluded.player_id",
        {titleId, deviceId, playerId});
}

// Removing a link that does not exist deletes no row and is not reported.
void SqlBackendStorage::UnlinkDevice(const std::string& titleId, const std::string& deviceId) {
    db_->Run("DELETE FROM devices WHERE title = $1 AND device_id = $2", {titleId, deviceId});
}

// Storing a digest a second time overwrites player, title and creation time, so the session's age
// starts anew. The braces turn long long into int64_t, which can be a distinct type of the same
// width.
void SqlBackendStorage::StoreSession(const std::string& tokenDigest, const BackendSession& session,
                                     long long createdUtcTicks) {
    db_->Run(
        "INSERT INTO sessions (digest, player_id, title, created) VALUES ($1, $2, $3, $4) "
        "ON CONFLICT (digest) DO UPDATE SET player_id = excluded.player_id, "
        "title = excluded.title, created = excluded.created",
        {tokenDigest, session.playerId, session.titleId, int64_t{createdUtcTicks}});
}

// The cutoff itself is kept: with a cutoff of 1000, a session created at 999 goes and one created
// at 1000 stays. The sessions_by_age index lets the database find the old rows without reading the
// whole table.
void SqlBackendStorage::DeleteSessionsBefore(long long cutoffUtcTicks) {
    db_->Run("DELETE FROM sessions WHERE created < $1", {int64_t{cutoffUtcTicks}});
}

// Does not judge the session's age. The creation time is part of the result, so a caller can apply
// its own limit even before DeleteSessionsBefore has run.
std::optional<BackendSession> SqlBackendStorage::FindSession(const std::string& tokenDigest) {
    const SqlResult r =
        db_->Run("SELECT player_id, title, created FROM sessions WHERE digest = $1", {tokenDigest});
    if (r.rows.empty()) return std::nullopt;
    auto player = r.rows.front().at(0).text();
    auto title = r.rows.front().at(1).text();
    auto created = r.rows.front().at(2).integer();
    // An unreadable row counts as no session here, where a damaged account row would throw.
    if (!player || !title || !created) return std::nullopt;
    return BackendSession{*player, *title, *created};
}

// Runs one query per key. A key without a row is left out of the map instead of getting an empty
// value, and a key listed twice still gives one entry.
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

// Deletes by address as well as by owner and name, because address is UNIQUE across all owners: a
// leftover row with the same address would make the INSERT below fail.
void SqlBackendStorage::OpenUpload(const std::string& owner, const std::string& fileName,
                                   const std::string& addressDigest) {
    // A new slot of the name replaces the earlier one, filled or not.
    db_->Run("DELETE FROM uploads WHERE (owner = $1 AND name = $2) OR address = $3",
             {owner, fileName, addressDigest});
    // NULL marks the slot as open and waiting; FillUpload accepts only a slot in that state.
    db_->Run("INSERT INTO uploads (owner, name, address, bytes) VALUES ($1, $2, $3, NULL)",
             {owner, fileName, addressDigest});
}

// A slot can be filled once. The bytes IS NULL condition makes a second fill match no row, so it
// returns false and the first content stays. An unknown address gives false too.
bool SqlBackendStorage::FillUpload(const std::string& addressDigest, const std::string& bytes) {
    return db_->Run("UPDATE uploads SET bytes = $2 WHERE address = $1 AND bytes IS NULL",
                    {addressDigest, SqlParam::Blob(bytes)})
               .changes == 1;
}

// Gives nothing both when there is no slot and when the slot is still waiting for its bytes. The
// slot stays in place until CloseUpload.
std::optional<std::string> SqlBackendStorage::FilledUpload(const std::string& owner,
                                                           const std::string& fileName) {
    return FirstBlob(
        db_->Run("SELECT bytes FROM uploads WHERE owner = $1 AND name = $2", {owner, fileName}));
}

// Drops the slot together with its bytes and copies nothing into files. To keep the content, read
// it with FilledUpload and pass it to StoreFile before closing.
void SqlBackendStorage::CloseUpload(const std::string& owner, const std::string& fileName) {
    db_->Run("DELETE FROM uploads WHERE owner = $1 AND name = $2", {owner, fileName});
}

// An existing file of the same owner and name is replaced whole; no earlier content is kept.
void SqlBackendStorage::StoreFile(const std::string& owner, const std::string& fileName,
                                  const std::string& bytes) {
    db_->Run(
        "INSERT INTO files (owner, name, bytes) VALUES ($1, $2, $3) "
        "ON CONFLICT (owner, name) DO UPDATE SET bytes = excluded.bytes",
        {owner, fileName, SqlParam::Blob(bytes)});
}

// std::string compares bytes as unsigned values, so "B.sav" (66) comes before "a.sav" (97),
// whereas a database collation might put them the other way round.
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

// Records whose file the address stands for, not its bytes. The content is looked up when the
// address is used, so a file replaced in between is served in its newer form.
void SqlBackendStorage::OpenDownload(const std::string& addressDigest, const std::string& owner,
                                     const std::string& fileName) {
    db_->Run(
        "INSERT INTO downloads (address, owner, name) VALUES ($1, $2, $3) "
        "ON CONFLICT (address) DO UPDATE SET owner = excluded.owner, name = excluded.name",
        {addressDigest, owner, fileName});
}

// An address works once: the first call returns owner and file name and removes the row, and a
// second call finds nothing. The file itself is untouched and is read separately through File.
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
    // Runs whatever the SELECT gave, so a row with an unreadable owner or name is cleared as well.
    db_->Run("DELETE FROM downloads WHERE address = $1", {addressDigest});
    return out;
}

// Absent custom data is stored as NULL and stays distinct from an empty string, so CatalogItems
// can hand back the same difference. On a conflict all the item's other columns are replaced,
// including custom_data going back to NULL.
void SqlBackendStorage::PutCatalogItem(const std::string& titleId, const BackendCatalogItem& item) {
    db_->Run(
        "INSERT INTO catalog (title, item_id, item_class, display_name, description, "
        "custom_data) VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT (title, item_id) DO UPDATE "
        "SET item_class = excluded.item_class, display_name = excluded.display_name, "
        "description = excluded.description, custom_data = excluded.custom_data",
        {titleId, item.itemId, item.itemClass, item.displayName, item.description,
         item.customData ? SqlParam(*item.customData) : SqlParam::Null()});
}

std::vector<BackendCatalogItem> SqlBackendStorage::CatalogItems(const std::string& titleId) {
    std::vector<BackendCatalogItem> out;
    for (const SqlRow& row : db_->Run("SELECT item_id, item_class, display_name, description, "
                                      "custom_data FROM catalog WHERE title = $1",
                                      {titleId})
                                 .rows) {
        // Only the id and the class are required. Display name and description fall back to an
        // empty string, and custom data is passed on as an optional.
        auto id = row.at(0).text();
        auto itemClass = row.at(1).text();
        if (!id || !itemClass)
            throw BackendStorageError("backend database: a damaged catalogue row");
        out.push_back({*id, *itemClass, row.at(2).text().value_or(""),
                       row.at(3).text().value_or(""), row.at(4).text()});
    }
    // Sorting here instead of with ORDER BY keeps the order independent of the database's
    // collation. Item ids are unique within a title, so there are no ties to settle.
    std::sort(out.begin(), out.end(),
              [](const auto& a, const auto& b) { return a.itemId < b.itemId; });
    return out;
}

// A plain INSERT on purpose of the key: an instance id that the player already holds breaks the
// primary key and fails the statement, so a grant cannot silently overwrite an item. An item
// without an expiry is stored with NULL, which Inventory reads as lasting forever.
void SqlBackendStorage::GrantItem(const std::string& titleId, const std::string& playerId,
                                  const BackendInventoryItem& item) {
    db_->Run(
        "INSERT INTO inventory (title, player_id, instance_id, item_id, item_class, granted, "
        "expires) VALUES ($1, $2, $3, $4, $5, $6, $7)",
        {titleId, playerId, item.instanceId, item.itemId, item.itemClass,
         int64_t{item.grantedUtcTicks},
         item.expiresUtcTicks ? SqlParam(int64_t{*item.expiresUtcTicks}) : SqlParam::Null()});
}

// Expired items are filtered out but not deleted. The comparison is strict, so an item that
// expires at 500 is listed at 499 and no longer at 500.
std::vector<BackendInventoryItem> SqlBackendStorage::Inventory(const std::string& titleId,
                                                               const std::string& playerId,
                                                               long long nowUtcTicks) {
    std::vector<BackendInventoryItem> out;
    for (const SqlRow& row :
         db_->Run("SELECT instance_id, item_id, item_class, granted, expires FROM inventory "
                  "WHERE title = $1 AND player_id = $2 AND (expires IS NULL OR expires > $3)",
                  {titleId, playerId, int64_t{nowUtcTicks}})
             .rows) {
        auto instance = row.at(0).text();
        auto id = row.at(1).text();
        auto itemClass = row.at(2).text();
        auto granted = row.at(3).integer();
        if (!instance || !id || !itemClass || !granted)
            throw BackendStorageError("backend database: a damaged inventory row");
        BackendInventoryItem item{*instance, *id, *itemClass, *granted, std::nullopt};
        // A missing expiry is a normal case, not damage, which is why it is not part of the check
        // above.
        if (auto expires = row.at(4).integer()) item.expiresUtcTicks = *expires;
        out.push_back(std::move(item));
    }
    // Oldest grant first, with the instance id settling equal times: (10, "b"), (10, "a"), (5,
    // "z") come out as z, a, b. Instance ids are unique per player, so the order is fully
    // determined.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return std::tie(a.grantedUtcTicks, a.instanceId) <
               std::tie(b.grantedUtcTicks, b.instanceId);
    });
    return out;
}

// True when the item was there and is now gone, so repeating the call gives false. Expiry is not
// looked at: an item that Inventory no longer lists can still be removed.
bool SqlBackendStorage::RemoveItem(const std::string& titleId, const std::string& playerId,
                                   const std::string& instanceId) {
    return db_->Run(
                  "DELETE FROM inventory WHERE title = $1 AND player_id = $2 AND "
                  "instance_id = $3",
                  {titleId, playerId, instanceId})
               .changes == 1;
}

// The item's own title goes into the headline column; the title column holds titleId. Storing a
// known news id again replaces its text and its time.
void SqlBackendStorage::PutNews(const std::string& titleId, const BackendNewsItem& news) {
    db_->Run(
        "INSERT INTO news (title, news_id, headline, body, posted) VALUES ($1, $2, $3, $4, "
        "$5) ON CONFLICT (title, news_id) DO UPDATE SET headline = excluded.headline, "
        "body = excluded.body, posted = excluded.posted",
        {titleId, news.newsId, news.title, news.body, int64_t{news.postedUtcTicks}});
}

// Returns the newest items first. A negative count means no limit, and 0 gives an empty list.
std::vector<BackendNewsItem> SqlBackendStorage::News(const std::string& titleId, int count) {
    std::vector<BackendNewsItem> out;
    // Ordered on integers only, then by id on this side: the same on both databases.
    for (const SqlRow& row : db_->Run("SELECT news_id, headline, body, posted FROM news WHERE "
                                      "title = $1 ORDER BY posted DESC",
                                      {titleId})
                                 .rows) {
        auto id = row.at(0).text();
        auto posted = row.at(3).integer();
        if (!id || !posted) throw BackendStorageError("backend database: a damaged news row");
        out.push_back({*id, row.at(1).text().value_or(""), row.at(2).text().value_or(""), *posted});
    }
    // The cut to count must come after this sort. With count 2 and items n1 at 30, n3 at 20 and n2
    // at 20, the result is n1, n2; a LIMIT in the query, which orders by time alone, could have
    // kept n3 instead.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        if (a.postedUtcTicks != b.postedUtcTicks) return a.postedUtcTicks > b.postedUtcTicks;
        return a.newsId < b.newsId;
    });
    if (count >= 0 && out.size() > static_cast<std::size_t>(count))
        out.resize(static_cast<std::size_t>(count));
    return out;
}

// Works like TitleData, but per owner: absent keys are simply missing from the map.
std::map<std::string, std::string> SqlBackendStorage::UserData(
    const std::string& owner, const std::vector<std::string>& keys) {
    std::map<std::string, std::string> out;
    for (const std::string& key : keys)
        if (auto value = FirstText(db_->Run(
                "SELECT value FROM user_data WHERE owner = $1 AND key = $2", {owner, key})))
            out[key] = *value;
    return out;
}

void SqlBackendStorage::PutUserData(const std::string& owner, const std::string& key,
                                    const std::string& value) {
    db_->Run(
        "INSERT INTO user_data (owner, key, value) VALUES ($1, $2, $3) "
        "ON CONFLICT (owner, key) DO UPDATE SET value = excluded.value",
        {owner, key, value});
}

// A new key also sets the count of tries back to 0, in the insert and in the update branch alike,
// so tries made against the old key do not count against the new one.
void SqlBackendStorage::StoreBackupKey(const std::string& owner, const std::string& keyDigest) {
    db_->Run(
        "INSERT INTO backup_keys (owner, digest, tries) VALUES ($1, $2, 0) "
        "ON CONFLICT (owner) DO UPDATE SET digest = excluded.digest, tries = 0",
        {owner, keyDigest});
}

// Returns the stored digest and the count without comparing or counting anything; the caller does
// both and writes the new count with SetBackupKeyTries. The narrowing to int fits, since the
// counts written in this class are 0 or an int.
std::optional<std::pair<std::string, int>> SqlBackendStorage::BackupKey(const std::string& owner) {
    const SqlResult r = db_->Run("SELECT digest, tries FROM backup_keys WHERE owner = $1", {owner});
    if (r.rows.empty()) return std::nullopt;
    auto digest = r.rows.front().at(0).text();
    auto tries = r.rows.front().at(1).integer();
    if (!digest || !tries) throw BackendStorageError("backend database: a damaged backup key row");
    return std::pair<std::string, int>{*digest, static_cast<int>(*tries)};
}

// Sets an absolute count and does not add to it. An owner without a backup key has no row to
// update, and the call then changes nothing.
void SqlBackendStorage::SetBackupKeyTries(const std::string& owner, int tries) {
    db_->Run("UPDATE backup_keys SET tries = $2 WHERE owner = $1", {owner, tries});
}

// Has no conflict clause, so a digest already present for the title fails the statement and keeps
// its first player.
void SqlBackendStorage::AddLoginId(const std::string& titleId, const std::string& idDigest,
                                   const std::string& playerId) {
    db_->Run("INSERT INTO login_ids (title, digest, player_id) VALUES ($1, $2, $3)",
             {titleId, idDigest, playerId});
}

// A login id is good for one use. The player must be read before the DELETE, as the row is gone
// afterwards; a second call with the same digest returns nothing.
std::optional<std::string> SqlBackendStorage::TakeLoginId(const std::string& titleId,
                                                          const std::string& idDigest) {
    auto player = FirstText(db_->Run(
        "SELECT player_id FROM login_ids WHERE title = $1 AND digest = $2", {titleId, idDigest}));
    db_->Run("DELETE FROM login_ids WHERE title = $1 AND digest = $2", {titleId, idDigest});
    return player;
}

// The first claim of a transaction wins, and the result names the winner, not necessarily the
// caller. If p1 claims t1 for "gems" and p2 then claims t1, the second INSERT does nothing and p2
// gets back p1 and "gems". The caller must compare the pair with its own player and product before
// granting anything.
std::pair<std::string, std::string> SqlBackendStorage::ClaimReceipt(
    const std::string& titleId, const std::string& transactionId, const std::string& playerId,
    const std::string& productId) {
    db_->Run(
        "INSERT INTO receipts (title, transaction_id, player_id, product_id) "
        "VALUES ($1, $2, $3, $4) ON CONFLICT DO NOTHING",
        {titleId, transactionId, playerId, productId});
    const auto rows = db_->Run(
        "SELECT player_id, product_id FROM receipts WHERE title = $1 AND transaction_id = $2",
        {titleId, transactionId});
    // After the INSERT a row must exist, whether new or from an earlier claim, so an empty result
    // is an error and not a refusal.
    if (rows.rows.empty() || rows.rows[0].size() < 2)
        throw SqlError("the receipt just claimed is not found");
    return {rows.rows[0][0].text().value_or(""), rows.rows[0][1].text().value_or("")};
}

// The latest value wins, even when it is lower; PutBestValue is the one that keeps the highest.
void SqlBackendStorage::PutStatistic(const std::string& owner, const std::string& name,
                                     long long value) {
    db_->Run(
        "INSERT INTO statistics (owner, name, value) VALUES ($1, $2, $3) "
        "ON CONFLICT (owner, name) DO UPDATE SET value = excluded.value",
        {owner, name, static_cast<int64_t>(value)});
}

std::optional<long long> SqlBackendStorage::Statistic(const std::string& owner,
                                                      const std::string& name) {
    const SqlResult r =
        db_->Run("SELECT value FROM statistics WHERE owner = $1 AND name = $2", {owner, name});
    if (r.rows.empty()) return std::nullopt;
    return r.rows.front().at(0).integer();
}

// Numbers run separately for each owner, and (owner, seq) is the primary key, so a number used
// twice would fail the INSERT.
void SqlBackendStorage::AppendEvent(const std::string& owner, const std::string& name,
                                    const std::string& body, long long utcTicks) {
    // The next number of the owner's log; the request's transaction keeps two writers apart.
    const SqlResult last =
        db_->Run("SELECT COALESCE(MAX(seq), 0) FROM events WHERE owner = $1", {owner});
    // COALESCE turns the NULL maximum of an empty log into 0, so the first event gets 1; a log
    // that ends at 3 continues with 4.
    const int64_t seq = (last.rows.empty() ? 0 : last.rows.front().at(0).integer().value_or(0)) + 1;
    db_->Run("INSERT INTO events (owner, seq, name, body, stamped) VALUES ($1, $2, $3, $4, $5)",
             {owner, seq, name, body, static_cast<int64_t>(utcTicks)});
}

// Returns the log in the order it was written. The time stamp is not part of the result, and a row
// whose name or body cannot be read is skipped without an error.
std::vector<std::pair<std::string, std::string>> SqlBackendStorage::Events(
    const std::string& owner) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const SqlRow& row :
         db_->Run("SELECT name, body FROM events WHERE owner = $1 ORDER BY seq", {owner}).rows)
        if (auto name = row.at(0).text())
            if (auto body = row.at(1).text()) out.emplace_back(*name, *body);
    return out;
}

// Keeps a player's highest value per board version. After 120, a 90 leaves 120 in place and a 150
// replaces it. The comparison happens inside the statement, so no earlier read is needed, and a
// new version starts with no values.
void SqlBackendStorage::PutBestValue(const std::string& titleId, const std::string& statistic,
                                     long long version, const std::string& playerId,
                                     long long value) {
    db_->Run(
        "INSERT INTO boards (title, statistic, version, player_id, value) VALUES ($1, $2, $3, $4, "
        "$5) ON CONFLICT (title, statistic, version, player_id) DO UPDATE SET value = CASE WHEN "
        "excluded.value > boards.value THEN excluded.value ELSE boards.value END",
        {titleId, statistic, static_cast<int64_t>(version), playerId, static_cast<int64_t>(value)});
}

// Highest value first, equal values by player id; BoardPosition counts by the same rule, so change
// the two together. The LEFT JOIN keeps an entry whose account is missing and gives it an empty
// name, where an inner join would drop it and shift the ranks below.
std::vector<BackendBoardEntry> SqlBackendStorage::BoardTop(const std::string& titleId,
                                                           const std::string& statistic,
                                                           long long version, int count) {
    SqlResult r = db_->Run(
        "SELECT b.player_id, a.display_name, b.value FROM boards b LEFT JOIN accounts a ON "
        "a.title = b.title AND a.player_id = b.player_id WHERE b.title = $1 AND b.statistic = $2 "
        "AND b.version = $3 ORDER BY b.value DESC, b.player_id LIMIT $4",
        {titleId, statistic, static_cast<int64_t>(version), count});
    std::vector<BackendBoardEntry> out;
    out.reserve(r.rows.size());
    for (SqlRow& row : r.rows) {
        // The result is not const, so the texts can be moved out of their cells; each cell is read
        // once, as a moved-from one no longer holds its value.
        auto player = std::move(row.at(0)).text();
        auto value = row.at(2).integer();
        if (!player || !value) throw BackendStorageError("backend database: a damaged board row");
        out.push_back({std::move(*player), std::move(row.at(1)).text().value_or(""), *value});
    }
    return out;
}

// Returns the player's value and the number of entries ahead, so the leader has 0. With C at 70
// and A and B both at 50, C gets 0, A gets 1 and B gets 2. A player without an entry gets nothing,
// which differs from being last.
std::optional<std::pair<long long, long long>> SqlBackendStorage::BoardPosition(
    const std::string& titleId, const std::string& statistic, long long version,
    const std::string& playerId) {
    const SqlResult mine = db_->Run(
        "SELECT value FROM boards WHERE title = $1 AND statistic = $2 AND version = $3 AND "
        "player_id = $4",
        {titleId, statistic, static_cast<int64_t>(version), playerId});
    if (mine.rows.empty()) return std::nullopt;
    const auto value = mine.rows.front().at(0).integer();
    if (!value) throw BackendStorageError("backend database: a damaged board row");
    // A second statement, so a score written between the two could move the count away from the
    // value read above; one transaction around the call ties them more closely.
    const SqlResult ahead = db_->Run(
        "SELECT COUNT(*) FROM boards WHERE title = $1 AND statistic = $2 AND version = $3 AND "
        "(value > $4 OR (value = $4 AND player_id < $5))",
        {titleId, statistic, static_cast<int64_t>(version), *value, playerId});
    // COUNT(*) yields one row even when nothing matches, so front() has a row to read.
    return std::pair<long long, long long>{*value, ahead.rows.front().at(0).integer().value_or(0)};
}

// Counts the entries of one board version; a board that nobody has a value on gives 0, the same as
// an unknown one.
long long SqlBackendStorage::BoardCount(const std::string& titleId, const std::string& statistic,
                                        long long version) {
    const SqlResult r =
        db_->Run("SELECT COUNT(*) FROM boards WHERE title = $1 AND statistic = $2 AND version = $3",
                 {titleId, statistic, static_cast<int64_t>(version)});
    return r.rows.empty() ? 0 : r.rows.front().at(0).integer().value_or(0);
}

}  // namespace platform

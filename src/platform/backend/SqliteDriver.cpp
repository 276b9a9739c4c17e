#include "platform/backend/SqliteDriver.h"

#include <sqlite3.h>

#include <memory>

namespace platform {

namespace {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw SqlError("backend database: " + what + ": " +
                   (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

SqliteDriver::SqliteDriver(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.string().c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle that must be closed; its message is copied
        // first because closing frees it.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqlError("cannot open the backend database: " + message);
    }
    try {
        sqlite3_busy_timeout(db_, 2000);
        // SQLite reads the file lazily, so a file that is not a database fails here and not at the
        // open.
        ExecScript("PRAGMA journal_mode=WAL");
        ExecScript("PRAGMA synchronous=NORMAL");
    } catch (...) {
        // The destructor does not run when the constructor throws, so the handle is closed here.
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteDriver::~SqliteDriver() {
    // Statements go first: sqlite3_close refuses a connection that still has unfinalized ones.
    for (auto& [sql, stmt] : prepared_) sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

void SqliteDriver::ExecScript(std::string_view sql) {
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    const std::string text(sql);
    char* error = nullptr;
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw SqlError("backend database: " + message);
    }
}

SqlResult SqliteDriver::Run(std::string_view sql, std::initializer_list<SqlParam> params) {
    return RunAll(sql, params.begin(), params.size());
}

SqlResult SqliteDriver::Run(std::string_view sql, const std::vector<SqlParam>& params) {
    return RunAll(sql, params.data(), params.size());
}

SqlResult SqliteDriver::RunAll(std::string_view sql, const SqlParam* params, std::size_t count) {
    // A reference to the map's slot, null on first use, so the prepare below stores its handle
    // straight into the cache.
    sqlite3_stmt*& raw = prepared_[std::string(sql)];
    if (!raw && sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                                   SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        // Drops the empty slot; `raw` dangles from here on and must not be touched.
        prepared_.erase(std::string(sql));
        Fail(db_, "prepare");
    }
    // Reset and unbound whatever way the statement ends, ready for its next use.
    struct Reset {
        sqlite3_stmt* s;
        ~Reset() {
            // A parameter left unbound reads as NULL, so clearing keeps one run's values out of
            // the next. After a throw this runs once the message is already copied into the
            // exception.
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    } reset{raw};
    // "$N" is a named parameter to SQLite; its index is looked up by name, so a statement may
    // use its parameters in any order or more than once.
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = "$" + std::to_string(i + 1);
        const int index = sqlite3_bind_parameter_index(raw, name.c_str());
        // The statement does not use this parameter: with three given and only $1 and $3 in the
        // text, $2 is skipped.
        if (index == 0) continue;
        const SqlParam& p = params[i];
        int rc = SQLITE_OK;
        switch (p.kind()) {
            case SqlParam::Kind::Null:
                rc = sqlite3_bind_null(raw, index);
                break;
            case SqlParam::Kind::Integer:
                rc = sqlite3_bind_int64(raw, index, p.integer());
                break;
            case SqlParam::Kind::Text:
                // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's parameters need
                // not outlive the bind.
                rc = sqlite3_bind_text64(raw, index, p.bytes().data(), p.bytes().size(),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
                break;
            case SqlParam::Kind::Blob:
                // A zero-length blob still binds as a blob, not as NULL.
                rc = sqlite3_bind_blob64(raw, index, p.bytes().empty() ? "" : p.bytes().data(),
                                         p.bytes().size(), SQLITE_TRANSIENT);
                break;
        }
        if (rc != SQLITE_OK) Fail(db_, "bind");
    }
    SqlResult result;
    for (;;) {
        const int rc = sqlite3_step(raw);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) Fail(db_, "step");
        const int columns = sqlite3_column_count(raw);
        SqlRow row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            // The type first, then the bytes, then their length: asked for its length first, an
            // integer column is turned into text for nothing.
            switch (sqlite3_column_type(raw, c)) {
                case SQLITE_INTEGER:
                    row.push_back(SqlValue::Integer(sqlite3_column_int64(raw, c)));
                    break;
                case SQLITE_TEXT: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, c));
                    const int n = sqlite3_column_bytes(raw, c);
                    // Copied with its length, because SQLite's pointer dies at the next step and
                    // the text may contain zero bytes.
                    row.push_back(SqlValue::Text(std::string(text, static_cast<std::size_t>(n))));
                    break;
                }
                case SQLITE_BLOB: {
                    const auto* p = static_cast<const char*>(sqlite3_column_blob(raw, c));
                    const int n = sqlite3_column_bytes(raw, c);
                    row.push_back(SqlValue::Blob(
                        n == 0 ? std::string() : std::string(p, static_cast<std::size_t>(n))));
                    break;
                }
                default:
                    row.emplace_back();
                    break;  // NULL, and a float no store writes
            }
        }
        result.rows.push_back(std::move(row));
    }
    // SQLite's counter keeps the value of the last write, so a read-only statement reports 0
    // instead of that stale number.
    result.changes = sqlite3_stmt_readonly(raw) ? 0 : sqlite3_changes64(db_);
    return result;
}

void SqliteDriver::Begin() {
    // Takes the write lock at once, so a competing writer is met here and not halfway through the
    // transaction.
    ExecScript("BEGIN IMMEDIATE");
}

void SqliteDriver::Commit() {
    ExecScript("COMMIT");
}

void SqliteDriver::Rollback() {
    // SQLite ends the transaction by itself after some errors; a ROLLBACK would then fail, so it
    // is sent only while one is open.
    if (!sqlite3_get_autocommit(db_)) ExecScript("ROLLBACK");
}

}  // namespace platform

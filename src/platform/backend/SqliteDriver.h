#pragma once
// SQL on one SQLite database file (write-ahead log). Opening a file that is not a database
// throws SqlError and leaves the file as it was.
#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/backend/SqlDriver.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteDriver : public ISqlDriver {
public:
    explicit SqliteDriver(const std::filesystem::path& file);
    ~SqliteDriver() override;
    SqliteDriver(const SqliteDriver&) = delete;
    SqliteDriver& operator=(const SqliteDriver&) = delete;

    Dialect dialect() const override { return Dialect::Sqlite; }
    void ExecScript(std::string_view sql) override;
    SqlResult Run(std::string_view sql, std::initializer_list<SqlParam> params = {}) override;
    SqlResult Run(std::string_view sql, const std::vector<SqlParam>& params) override;
    void Begin() override;
    void Commit() override;
    void Rollback() override;

private:
    SqlResult RunAll(std::string_view sql, const SqlParam* params, std::size_t count);
    sqlite3* db_ = nullptr;
    // Statements prepared once and kept by their text (a store has a few dozen).
    std::unordered_map<std::string, sqlite3_stmt*> prepared_;
};

}  // namespace platform

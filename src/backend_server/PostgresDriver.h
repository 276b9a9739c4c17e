#pragma once
// SQL on PostgreSQL through libpq: parameterized statements only, texts sent as texts, bytes and
// integers in binary, rows read in binary. Only the hosted backend links it; the game never does.
// A connection string that does not connect throws SqlError naming the server's answer (never
// the password).
#include <string>

#include "platform/backend/SqlDriver.h"

typedef struct pg_conn PGconn;

namespace backend_server {

class PostgresDriver : public platform::ISqlDriver {
public:
    // `conninfo` is a libpq connection string ("host=... port=... dbname=... user=...").
    explicit PostgresDriver(const std::string& conninfo);
    ~PostgresDriver() override;
    PostgresDriver(const PostgresDriver&) = delete;
    PostgresDriver& operator=(const PostgresDriver&) = delete;

    Dialect dialect() const override { return Dialect::Postgres; }
    void ExecScript(std::string_view sql) override;
    platform::SqlResult Run(std::string_view sql,
                            std::initializer_list<platform::SqlParam> params = {}) override;
    platform::SqlResult Run(std::string_view sql,
                            const std::vector<platform::SqlParam>& params) override;
    void Begin() override;
    void Commit() override;
    void Rollback() override;

private:
    platform::SqlResult RunAll(std::string_view sql, const platform::SqlParam* params,
                               std::size_t count);
    PGconn* conn_ = nullptr;
};

}  // namespace backend_server

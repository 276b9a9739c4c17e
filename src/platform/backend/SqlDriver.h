#pragma once
// The little a backend store needs of a SQL database: run one statement with bound parameters
// and get its rows, blobs kept apart from texts, and transactions. SqlBackendStorage writes its
// statements once against this interface; SqliteDriver runs them on a SQLite file, and the
// hosted backend's PostgresDriver (src/backend_server/) on PostgreSQL.
//
// Statements name their parameters $1, $2, ... (both databases read that form) and use only SQL
// the two share: INSERT ... ON CONFLICT (...) DO UPDATE / DO NOTHING instead of a database's own
// replace, `changes` instead of constraint errors (a failed statement aborts a PostgreSQL
// transaction). Values are never spliced into a statement's text.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/BackendStorage.h"

namespace platform {

// Thrown by a driver when the database fails; the store passes it on to the handler, which
// answers it as a service fault.
class SqlError : public BackendStorageError {
public:
    using BackendStorageError::BackendStorageError;
};

// One bound parameter: a text, a blob (bytes, any content), a 64-bit integer or NULL. A
// parameter only refers to its bytes, which must outlive the call.
class SqlParam {
public:
    enum class Kind { Null, Integer, Text, Blob };
    SqlParam(std::string_view text) : kind_(Kind::Text), bytes_(text) {}    // NOLINT: implicit
    SqlParam(const std::string& text) : kind_(Kind::Text), bytes_(text) {}  // NOLINT: implicit
    SqlParam(const char* text) : kind_(Kind::Text), bytes_(text) {}         // NOLINT: implicit
    SqlParam(int64_t value) : kind_(Kind::Integer), integer_(value) {}      // NOLINT: implicit
    SqlParam(int value) : kind_(Kind::Integer), integer_(value) {}          // NOLINT: implicit
    static SqlParam Blob(std::string_view bytes) {
        SqlParam p(bytes);
        p.kind_ = Kind::Blob;
        return p;
    }
    static SqlParam Null() {
        SqlParam p(int64_t{0});
        p.kind_ = Kind::Null;
        return p;
    }
    Kind kind() const { return kind_; }
    std::string_view bytes() const { return bytes_; }
    int64_t integer() const { return integer_; }

private:
    Kind kind_;
    std::string_view bytes_;
    int64_t integer_ = 0;
};

// One column of a row as the database gave it. The readers answer none when the column is of
// another kind, so a damaged row is seen, not misread.
class SqlValue {
public:
    using Kind = SqlParam::Kind;
    SqlValue() = default;
    static SqlValue Text(std::string s) { return SqlValue(Kind::Text, std::move(s), 0); }
    static SqlValue Blob(std::string s) { return SqlValue(Kind::Blob, std::move(s), 0); }
    static SqlValue Integer(int64_t v) { return SqlValue(Kind::Integer, {}, v); }

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    std::optional<std::string> text() const& {
        if (kind_ != Kind::Text) return std::nullopt;
        return bytes_;
    }
    // The same, taking the bytes out of a value that is done with.
    std::optional<std::string> text() && {
        if (kind_ != Kind::Text) return std::nullopt;
        return std::move(bytes_);
    }
    std::optional<std::string> blob() const {
        if (kind_ != Kind::Blob) return std::nullopt;
        return bytes_;
    }
    std::optional<int64_t> integer() const {
        if (kind_ != Kind::Integer) return std::nullopt;
        return integer_;
    }

private:
    SqlValue(Kind kind, std::string bytes, int64_t integer)
        : kind_(kind), bytes_(std::move(bytes)), integer_(integer) {}
    Kind kind_ = Kind::Null;
    std::string bytes_;
    int64_t integer_ = 0;
};

using SqlRow = std::vector<SqlValue>;

struct SqlResult {
    std::vector<SqlRow> rows;
    // Rows inserted, changed or deleted by the statement.
    int64_t changes = 0;
};

class ISqlDriver {
public:
    enum class Dialect { Sqlite, Postgres };
    virtual ~ISqlDriver() = default;
    virtual Dialect dialect() const = 0;

    // Several statements without parameters (a schema).
    virtual void ExecScript(std::string_view sql) = 0;
    // One statement, its parameters bound as $1, $2, ... in order.
    virtual SqlResult Run(std::string_view sql, std::initializer_list<SqlParam> params = {}) = 0;
    virtual SqlResult Run(std::string_view sql, const std::vector<SqlParam>& params) = 0;

    // One transaction at a time. Rollback does nothing when none is open.
    virtual void Begin() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;

    // The column type a schema writes for bytes ("BLOB" or "BYTEA").
    std::string_view BlobType() const { return dialect() == Dialect::Sqlite ? "BLOB" : "BYTEA"; }
};

}  // namespace platform

/*
 * Runs SQL over one libpq connection and turns the server's results into SqlRow values. Both Run
 * overloads meet in RunAll, which builds parallel parameter arrays, executes one statement and
 * decodes the binary columns by type id. ExecScript takes SQL without parameters and also carries
 * Begin, Commit and Rollback. Results of both paths go through Check, so a failed statement comes
 * out as SqlError with the server's text. The methods share conn_ without a lock, so calls must
 * come one at a time.
 */
#include "backend_server/PostgresDriver.h"

#include <libpq-fe.h>

#include <array>
#include <memory>

namespace backend_server {

using platform::SqlError;
using platform::SqlParam;
using platform::SqlResult;
using platform::SqlRow;
using platform::SqlValue;

namespace {

// Type ids of the server's built-in types this driver reads and writes.
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25,
              kVarchar = 1043, kName = 19;

// libpq wants each result back through PQclear; holding it in Result frees it also when Check or
// the column decoding throws.
struct ClearResult {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ClearResult>;

// Returns a copy because libpq owns the message text and drops it with the connection.
std::string ServerMessage(PGconn* conn) {
    std::string m = conn ? PQerrorMessage(conn) : "out of memory";
    while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
    return m;
}

// A null result, which libpq gives when it cannot even build one, counts as a fatal error. A
// command without rows and a query with rows are the two accepted outcomes; any other status
// throws, an empty query among them.
void Check(PGconn* conn, const Result& r, const char* what) {
    const ExecStatusType s = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    if (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK) return;
    throw SqlError(std::string("backend database: ") + what + ": " + ServerMessage(conn));
}

// Folds n bytes, highest first, into one integer. The bytes FF FE give 0xFFFE; the top bit is set,
// so the upper 48 bits are filled with ones and the result is -2. Eight bytes need no extension,
// and a shift by 64 would be undefined, hence the test for n < 8.
int64_t BigEndian(const char* p, int n) {
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    // Sign-extend the shorter integer types.
    if (n < 8 && n > 0 && (static_cast<unsigned char>(p[0]) & 0x80)) v |= ~uint64_t{0} << (8 * n);
    return static_cast<int64_t>(v);
}

void IgnoreNotice(void*, const char*) {}

}  // namespace

PostgresDriver::PostgresDriver(const std::string& conninfo) {
    conn_ = PQconnectdb(conninfo.c_str());
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
        // Must be read before PQfinish, which frees the connection and its message.
        const std::string message = ServerMessage(conn_);
        // The destructor does not run when a constructor throws, so the failed connection is
        // released here. PQfinish accepts null.
        PQfinish(conn_);
        conn_ = nullptr;
        throw SqlError("cannot reach the backend database: " + message);
    }
    // "already exists, skipping" and the like are not the operator's business.
    PQsetNoticeProcessor(conn_, IgnoreNotice, nullptr);
    // Makes text cross this session as UTF-8, whatever default the server or the environment sets.
    ExecScript("SET client_encoding = 'UTF8'");
}

PostgresDriver::~PostgresDriver() {
    PQfinish(conn_);
}

void PostgresDriver::ExecScript(std::string_view sql) {
    // A string_view need not end in NUL, and PQexec reads a C string. Unlike the PQexecParams call
    // in RunAll, PQexec accepts several statements separated by semicolons.
    const std::string text(sql);
    Result r(PQexec(conn_, text.c_str()));
    Check(conn_, r, "statement");
}

SqlResult PostgresDriver::Run(std::string_view sql, std::initializer_list<SqlParam> params) {
    return RunAll(sql, params.begin(), params.size());
}

SqlResult PostgresDriver::Run(std::string_view sql, const std::vector<SqlParam>& params) {
    return RunAll(sql, params.data(), params.size());
}

SqlResult PostgresDriver::RunAll(std::string_view sql, const SqlParam* params, std::size_t count) {
    // One entry per parameter in each array. The starting values already describe a null: type 0
    // lets the server infer the type, a null pointer means SQL NULL, and format 0 means text.
    std::vector<Oid> types(count, 0);
    std::vector<const char*> values(count, nullptr);
    std::vector<int> lengths(count, 0);
    std::vector<int> formats(count, 0);
    // Holds the encoded integers until the statement has run, since `values` points into it. It
    // gets its full size here and must not grow later, or those pointers would dangle.
    std::vector<std::array<char, 8>> integers(count);
    for (std::size_t i = 0; i < count; ++i) {
        const SqlParam& p = params[i];
        switch (p.kind()) {
            case SqlParam::Kind::Null:
                break;
            case SqlParam::Kind::Text:
                // A text parameter travels as a C string: a NUL inside would cut it short, so the
                // value is refused rather than stored as something else.
                if (p.bytes().find('\0') != std::string_view::npos)
                    throw SqlError("backend database: a text holds a NUL character");
                break;
            case SqlParam::Kind::Blob:
                types[i] = kBytea;
                // An empty blob still needs a non-null pointer, because a null one would be stored
                // as SQL NULL.
                values[i] = p.bytes().empty() ? "" : p.bytes().data();
                lengths[i] = static_cast<int>(p.bytes().size());
                formats[i] = 1;
                break;
            case SqlParam::Kind::Integer: {
                const uint64_t v = static_cast<uint64_t>(p.integer());
                // Writes the highest byte first, as the binary int8 format demands: 258 becomes
                // six zero bytes, then 1 and 2.
                for (int b = 0; b < 8; ++b) integers[i][b] = static_cast<char>(v >> (56 - 8 * b));
                types[i] = kInt8;
                values[i] = integers[i].data();
                lengths[i] = 8;
                formats[i] = 1;
                break;
            }
        }
    }
    // Texts need a terminating NUL, so they are copied once.
    std::vector<std::string> texts(count);
    // `texts` has its full size before the first c_str() is taken; growing it could move short
    // strings and leave stale pointers in `values`.
    for (std::size_t i = 0; i < count; ++i)
        if (params[i].kind() == SqlParam::Kind::Text) {
            texts[i] = std::string(params[i].bytes());
            values[i] = texts[i].c_str();
        }
    const std::string text(sql);
    // The last argument asks for every column in binary, which the decoding below relies on:
    // integers arrive as big-endian bytes and bytea as raw bytes.
    Result r(PQexecParams(conn_, text.c_str(), static_cast<int>(count), types.data(), values.data(),
                          lengths.data(), formats.data(), 1));
    Check(conn_, r, "statement");

    SqlResult out;
    const int rows = PQntuples(r.get());
    const int columns = PQnfields(r.get());
    out.rows.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        SqlRow values_;
        values_.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            // Asked first because PQgetvalue gives an empty string for a null, which would then
            // pass for an empty text.
            if (PQgetisnull(r.get(), row, c)) {
                values_.emplace_back();
                continue;
            }
            const char* p = PQgetvalue(r.get(), row, c);
            const int n = PQgetlength(r.get(), row, c);
            switch (PQftype(r.get(), c)) {
                case kText:
                case kVarchar:
                case kName:
                    // Built from the reported length, not from a terminating NUL.
                    values_.push_back(SqlValue::Text(std::string(p, static_cast<std::size_t>(n))));
                    break;
                case kBytea:
                    values_.push_back(SqlValue::Blob(std::string(p, static_cast<std::size_t>(n))));
                    break;
                case kInt2:
                case kInt4:
                case kInt8:
                case kBool:
                    // BigEndian holds at most eight bytes, and an empty value has no sign byte to
                    // look at. A bool is one byte and becomes 0 or 1.
                    if (n < 1 || n > 8) throw SqlError("backend database: a malformed integer");
                    values_.push_back(SqlValue::Integer(BigEndian(p, n)));
                    break;
                default:
                    throw SqlError(
                        "backend database: a column of a type the store does not read (" +
                        std::string(PQfname(r.get(), c)) + ")");
            }
        }
        out.rows.push_back(std::move(values_));
    }
    // Like SQLite's count, a query changes nothing; a write counts the rows it touched.
    const std::string_view status = PQcmdStatus(r.get());
    const char* changed = PQcmdTuples(r.get());
    // PQcmdTuples also gives a count for SELECT, so that tag is excluded. "INSERT 0 3" yields 3; a
    // command without a count, such as CREATE TABLE, yields an empty string and leaves `changes`
    // alone.
    if (status.substr(0, 6) != "SELECT" && changed && *changed) out.changes = std::stoll(changed);
    return out;
}

void PostgresDriver::Begin() {
    // A connection the server dropped is made again before a request, not in the middle of one.
    if (PQstatus(conn_) != CONNECTION_OK) {
        // Reconnects with the original parameters and keeps the same conn_ pointer. It is tried
        // once; if that fails, the caller gets SqlError.
        PQreset(conn_);
        if (PQstatus(conn_) != CONNECTION_OK)
            throw SqlError("backend database: connection lost: " + ServerMessage(conn_));
    }
    ExecScript("BEGIN");
}

void PostgresDriver::Commit() {
    ExecScript("COMMIT");
}

void PostgresDriver::Rollback() {
    // A transaction the server has already aborted is not idle and still needs its ROLLBACK. With
    // none open nothing is sent, so calling this after a commit does no harm.
    if (PQtransactionStatus(conn_) != PQTRANS_IDLE) ExecScript("ROLLBACK");
}

}  // namespace backend_server

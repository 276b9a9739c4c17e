// A login round trip through the embedded backend (request, handler, one transaction on its
// database, the reply delivered by the next update) beside a bare SQLite transaction doing the
// same reads and writes on a database of the same shape: find the account, store the session.
// Both run in each iteration; the figures are the medians of one run. A manual backup (initiate
// two files, two PUTs of an account-size document, the finalize that stores both) goes the same
// way beside bare SQLite doing the same writes in the same four transactions.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/backend/EmbeddedBackend.h"

using Clock = std::chrono::steady_clock;

namespace {

// Combines `name` with two random draws under the temp directory, so repeated runs do not share a
// database. It only builds the path. BareLogin and BareBackup need their folder created first,
// because sqlite3_open creates a missing file but not a missing directory.
std::filesystem::path Folder(const char* name) {
    std::random_device rd;
    return std::filesystem::temp_directory_path() /
           (std::string(name) + std::to_string(rd()) + "-" + std::to_string(rd()));
}

// Takes the samples by value, so sorting leaves the caller's vector in order. An even count gives
// the upper of the two middle values: {1, 2, 3, 4} gives v[2], which is 3. No samples give 0, and
// the x_floor counters check for that before dividing.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The bare floor: the same statements, prepared once, one transaction per login.
class BareLogin {
public:
    // The tables have to exist before the statements are prepared, since SQLite compiles a
    // statement against the current schema. Both statements then live as long as the object, so
    // Login pays for binding and stepping but not for parsing SQL.
    explicit BareLogin(const std::filesystem::path& file) {
        sqlite3_open(file.string().c_str(), &db_);
        // In WAL mode with synchronous=NORMAL a commit appends to the log without waiting for a
        // disk sync; syncs come at checkpoints. The floor is therefore mostly SQLite's own work,
        // not the disk's flush time.
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        Exec(
            "CREATE TABLE accounts (title TEXT NOT NULL, player_id TEXT NOT NULL, entity_id TEXT "
            "NOT NULL, custom_id TEXT NOT NULL, display_name TEXT NOT NULL DEFAULT '', PRIMARY "
            "KEY (title, player_id), UNIQUE (title, custom_id))");
        Exec(
            "CREATE TABLE sessions (digest TEXT PRIMARY KEY, player_id TEXT NOT NULL, title "
            "TEXT NOT NULL, created INTEGER NOT NULL)");
        // The account that Login finds: 't' and 'c' are the values it binds to find_. The UNIQUE
        // (title, custom_id) constraint gives that lookup an index.
        Exec("INSERT INTO accounts VALUES ('t', '0123456789ABCDEF', 'FEDCBA9876543210', 'c', '')");
        sqlite3_prepare_v2(db_,
                           "SELECT player_id, entity_id, display_name FROM accounts WHERE title = "
                           "?1 AND custom_id = ?2",
                           -1, &find_, nullptr);
        sqlite3_prepare_v2(db_,
                           "INSERT OR REPLACE INTO sessions (digest, player_id, title, created) "
                           "VALUES (?1, ?2, ?3, ?4)",
                           -1, &store_, nullptr);
    }
    // The statements go before the connection, because sqlite3_close refuses with SQLITE_BUSY and
    // leaves the connection open while a prepared statement remains.
    ~BareLogin() {
        sqlite3_finalize(find_);
        sqlite3_finalize(store_);
        sqlite3_close(db_);
    }
    // Performs one login's database work: read the account, then write a session row, in a single
    // transaction. `n` has to differ between calls for each to add a row; a repeated value would
    // replace the earlier session through INSERT OR REPLACE.
    void Login(long long n) {
        // IMMEDIATE takes the write lock at the start, so the transaction does not begin as a
        // reader and have to upgrade when the session is stored.
        Exec("BEGIN IMMEDIATE");
        sqlite3_bind_text(find_, 1, "t", -1, SQLITE_STATIC);
        sqlite3_bind_text(find_, 2, "c", -1, SQLITE_STATIC);
        benchmark::DoNotOptimize(sqlite3_step(find_));
        // A statement that has been stepped must be reset before it can be bound again, so without
        // this the binds of the next call would fail with SQLITE_MISUSE. The reset also ends the
        // read.
        sqlite3_reset(find_);
        const std::string digest = "session-" + std::to_string(n);
        // SQLITE_TRANSIENT makes SQLite copy the text. The binding stays on store_ after `digest`
        // is destroyed at the end of this call, while the string literals bound around it live for
        // the whole program and need no copy.
        sqlite3_bind_text(store_, 1, digest.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(store_, 2, "0123456789ABCDEF", -1, SQLITE_STATIC);
        sqlite3_bind_text(store_, 3, "t", -1, SQLITE_STATIC);
        sqlite3_bind_int64(store_, 4, n);
        benchmark::DoNotOptimize(sqlite3_step(store_));
        sqlite3_reset(store_);
        Exec("COMMIT");
    }

private:
    void Exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* find_ = nullptr;
    sqlite3_stmt* store_ = nullptr;
};

void BM_LoginRoundTrip(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    const auto backendFolder = Folder("solvane-bench-backend-");
    const auto bareFolder = Folder("solvane-bench-bare-");
    std::filesystem::create_directories(bareFolder);
    {
        // The backend and the bare database live in this inner block so that both are closed
        // before their folders are removed below.
        platform::EmbeddedBackend backend(backendFolder);
        BareLogin bare(bareFolder / "bare.db");
        const nlohmann::json fields = {
            {"titleId", "t"}, {"customId", "BENCHMARKID1"}, {"createAccount", true}};
        bool answered = false;
        // Creates the account once, outside the timing. The loop then logs in with createAccount
        // false, so it measures finding an existing account and not inserting one.
        backend.Send({platform::BackendOp::LoginWithCustomId, fields, ""},
                     [&](platform::BackendReply) { answered = true; });
        backend.Update();
        std::vector<double> game, floor;
        long long n = 0;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            // Starts as a failure, so a reply that has not arrived by the end of the single Update
            // below is reported as a failed login.
            int32_t error = -1;
            backend.Send(
                {platform::BackendOp::LoginWithCustomId,
                 {{"titleId", "t"}, {"customId", "BENCHMARKID1"}, {"createAccount", false}},
                 ""},
                [&](platform::BackendReply r) { error = r.error; });
            backend.Update();
            const auto t1 = Clock::now();
            // The bare login runs right after the backend's in the same iteration, so a slow spell
            // on the machine tends to affect both figures. Counting from 1 gives the digests
            // "session-1", "session-2" and so on.
            bare.Login(++n);
            const auto t2 = Clock::now();
            if (error != 0) state.SkipWithError("the login failed");
            game.push_back(std::chrono::duration<double>(t1 - t0).count());
            floor.push_back(std::chrono::duration<double>(t2 - t1).count());
            // Only the backend's share is reported as the iteration's time, which is why the
            // benchmark is registered with UseManualTime. The floor appears only in the counters.
            state.SetIterationTime(game.back());
            // Runs after the last clock reading, so its cost enters neither figure.
            backend.ClearRequestLog();
        }
        const double g = Median(game), f = Median(floor);
        state.counters["login_us"] = g * 1e6;
        state.counters["floor_us"] = f * 1e6;
        // How many times the floor the backend takes: medians of 30 us and 12 us give 2.5. The
        // guard avoids a division by zero. goal_x is only printed beside it; nothing here compares
        // the two.
        state.counters["x_floor"] = f > 0 ? g / f : 0;
        state.counters["goal_x"] = 3;
        benchmark::DoNotOptimize(answered);
    }
    std::error_code ec;
    // The error_code overload reports a failed removal through `ec` instead of throwing, so a
    // leftover folder does not abort the benchmark run.
    std::filesystem::remove_all(backendFolder, ec);
    std::filesystem::remove_all(bareFolder, ec);
}
BENCHMARK(BM_LoginRoundTrip)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The bare floor of a manual backup: the same rows written by statements prepared once, one
// transaction per request, as the backend does it.
class BareBackup {
public:
    // As in BareLogin, the tables come before the statements that name them. An upload row starts
    // with NULL bytes, which is why uploads.bytes is nullable while files.bytes is not.
    explicit BareBackup(const std::filesystem::path& file) {
        sqlite3_open(file.string().c_str(), &db_);
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        Exec(
            "CREATE TABLE uploads (owner TEXT NOT NULL, name TEXT NOT NULL, address TEXT NOT NULL "
            "UNIQUE, bytes BLOB, PRIMARY KEY (owner, name))");
        Exec(
            "CREATE TABLE files (owner TEXT NOT NULL, name TEXT NOT NULL, bytes BLOB NOT NULL, "
            "PRIMARY KEY (owner, name))");
        sqlite3_prepare_v2(db_,
                           "INSERT OR REPLACE INTO uploads (owner, name, address, bytes) VALUES "
                           "(?1, ?2, ?3, NULL)",
                           -1, &open_, nullptr);
        // Finds the row by address alone, as a PUT knows only where it was told to write. The
        // UNIQUE constraint on address provides the index and ensures that at most one row is
        // filled.
        sqlite3_prepare_v2(db_, "UPDATE uploads SET bytes = ?2 WHERE address = ?1", -1, &fill_,
                           nullptr);
        sqlite3_prepare_v2(db_, "SELECT bytes FROM uploads WHERE owner = ?1 AND name = ?2", -1,
                           &filled_, nullptr);
        sqlite3_prepare_v2(db_,
                           "INSERT OR REPLACE INTO files (owner, name, bytes) VALUES (?1, ?2, ?3)",
                           -1, &store_, nullptr);
        sqlite3_prepare_v2(db_, "DELETE FROM uploads WHERE owner = ?1 AND name = ?2", -1, &close_,
                           nullptr);
    }
    ~BareBackup() {
        for (sqlite3_stmt* s : {open_, fill_, filled_, store_, close_}) sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    // Plays the four transactions of one backup: one opens both uploads, one per file fills it,
    // and the last copies both into `files` and deletes the upload rows. The files are replaced
    // under the same keys each time, so the number of rows does not grow with the iterations.
    void Backup(const std::string& bytes, long long n) {
        const char* names[] = {"Manual", "Auto"};
        std::string addresses[2];
        Exec("BEGIN IMMEDIATE");
        for (int i = 0; i < 2; ++i) {
            // With n = 3 the addresses are "3Manual" and "3Auto". The name keeps the two apart
            // within a backup, and the rising `n` keeps them apart between backups, as the UNIQUE
            // column requires.
            addresses[i] = std::to_string(n) + names[i];
            Bind(open_, {"owner", names[i], addresses[i].c_str()});
            Step(open_);
        }
        Exec("COMMIT");
        for (int i = 0; i < 2; ++i) {
            Exec("BEGIN IMMEDIATE");
            sqlite3_bind_text(fill_, 1, addresses[i].c_str(), -1, SQLITE_TRANSIENT);
            // SQLITE_STATIC spares a copy of the whole document. It is allowed because `bytes`
            // belongs to the caller and outlives the step that reads it.
            sqlite3_bind_blob64(fill_, 2, bytes.data(), bytes.size(), SQLITE_STATIC);
            Step(fill_);
            Exec("COMMIT");
        }
        Exec("BEGIN IMMEDIATE");
        for (int i = 0; i < 2; ++i) {
            Bind(filled_, {"owner", names[i]});
            // Left on its row on purpose: the blob pointer read from filled_ below is valid only
            // until that statement is stepped, reset or finalized. Its reset therefore comes after
            // store_ has run.
            sqlite3_step(filled_);
            sqlite3_bind_text(store_, 1, "owner", -1, SQLITE_STATIC);
            sqlite3_bind_text(store_, 2, names[i], -1, SQLITE_STATIC);
            sqlite3_bind_blob64(store_, 3, sqlite3_column_blob(filled_, 0),
                                static_cast<sqlite3_uint64>(sqlite3_column_bytes(filled_, 0)),
                                SQLITE_TRANSIENT);
            Step(store_);
            sqlite3_reset(filled_);
            Bind(close_, {"owner", names[i]});
            Step(close_);
        }
        Exec("COMMIT");
    }

private:
    void Exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    // Binds the texts to parameters ?1, ?2 and so on in list order; SQLite numbers parameters from
    // 1. Each text is copied, so temporaries are fine. The statement must be in its reset state.
    static void Bind(sqlite3_stmt* s, std::initializer_list<const char*> texts) {
        int i = 1;
        for (const char* t : texts) sqlite3_bind_text(s, i++, t, -1, SQLITE_TRANSIENT);
    }
    // Runs a statement that returns no rows and resets it at once, ready for the next Bind. A
    // statement whose row is still to be read cannot use this, as the reset would discard the row.
    static void Step(sqlite3_stmt* s) {
        benchmark::DoNotOptimize(sqlite3_step(s));
        sqlite3_reset(s);
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* open_ = nullptr;
    sqlite3_stmt* fill_ = nullptr;
    sqlite3_stmt* filled_ = nullptr;
    sqlite3_stmt* store_ = nullptr;
    sqlite3_stmt* close_ = nullptr;
};

// One request through the embedded backend, answered at once.
platform::BackendReply Ask(platform::EmbeddedBackend& backend, platform::BackendOp op,
                           nlohmann::json fields, const std::string& token) {
    // The preset failure is what the caller gets if the single Update delivers nothing. The
    // callback writes to this local by reference, so the reply has to arrive before Ask returns.
    platform::BackendReply out = platform::BackendReply::Fail(-1, "no answer");
    backend.Send({op, std::move(fields), token},
                 [&](platform::BackendReply r) { out = std::move(r); });
    backend.Update();
    return out;
}

// Times initiate, two PUTs and finalize as one backup, then runs BareBackup with the same
// document. Logging in and building the document happen once, before the loop.
void BM_ManualBackup(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    const auto backendFolder = Folder("solvane-bench-backup-");
    const auto bareFolder = Folder("solvane-bench-backup-bare-");
    std::filesystem::create_directories(bareFolder);
    {
        platform::EmbeddedBackend backend(backendFolder);
        BareBackup bare(bareFolder / "bare.db");
        // An account-size document: 121 KB of save text.
        std::mt19937 random(7);
        // 121 * 1024 is 123,904 bytes. The fixed seed gives the same document in each run, and
        // plain lowercase letters need no escaping in JSON.
        std::string document(121 * 1024, ' ');
        for (char& c : document) c = static_cast<char>('a' + random() % 26);
        const auto login =
            Ask(backend, platform::BackendOp::LoginWithCustomId,
                {{"titleId", "t"}, {"customId", "BENCHBACKUP1"}, {"createAccount", true}}, "");
        const std::string token = login.body["sessionToken"];
        const nlohmann::json entity = {{"id", login.body["entityId"]},
                                       {"type", "title_player_account"}};
        // Two plain strings in braces become a JSON array, ["Manual", "Auto"]. The braces of
        // `entity` hold key and value pairs instead, so the same syntax makes an object there.
        const nlohmann::json names = {"Manual", "Auto"};
        std::vector<double> game, floor;
        long long n = 0;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            auto initiate = Ask(backend, platform::BackendOp::InitiateFileUploads,
                                {{"entity", entity}, {"fileNames", names}}, token);
            // Once a step fails, `ok` stays false and the && short-circuits, so no later request
            // of this backup is sent and the iteration ends in SkipWithError.
            bool ok = initiate.ok();
            for (const auto& detail : initiate.body["uploadDetails"])
                ok = ok && Ask(backend, platform::BackendOp::HttpPut,
                               {{"url", detail["uploadUrl"]}, {"data", document}}, token)
                               .ok();
            ok = ok && Ask(backend, platform::BackendOp::FinalizeFileUploads,
                           {{"entity", entity}, {"fileNames", names}}, token)
                           .ok();
            const auto t1 = Clock::now();
            bare.Backup(document, ++n);
            const auto t2 = Clock::now();
            if (!ok) state.SkipWithError("the backup failed");
            game.push_back(std::chrono::duration<double>(t1 - t0).count());
            floor.push_back(std::chrono::duration<double>(t2 - t1).count());
            state.SetIterationTime(game.back());
            backend.ClearRequestLog();
        }
        const double g = Median(game), f = Median(floor);
        state.counters["backup_us"] = g * 1e6;
        state.counters["floor_us"] = f * 1e6;
        state.counters["x_floor"] = f > 0 ? g / f : 0;
        state.counters["goal_x"] = 2;
    }
    std::error_code ec;
    std::filesystem::remove_all(backendFolder, ec);
    std::filesystem::remove_all(bareFolder, ec);
}
BENCHMARK(BM_ManualBackup)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The top 100 of a board of 100,000 players through the embedded backend (session, board list,
// the indexed query, the reply) beside the bare indexed query on the same database.
void BM_Top100(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    const auto folder = Folder("solvane-bench-board-");
    {
        platform::EmbeddedBackend backend(folder);
        // Declares the board under the same title and statistic that the inserted rows and the
        // queries below use.
        backend.PutTitleData("t", "leaderboards",
                             R"({"boards": [{"statistic": "score", "reset": "never"}]})");
        const auto login =
            Ask(backend, platform::BackendOp::LoginWithCustomId,
                {{"titleId", "t"}, {"customId", "BENCHBOARD01"}, {"createAccount", true}}, "");
        const std::string token = login.body["sessionToken"];
        sqlite3* db = nullptr;
        // A second connection to the backend's own database file, so the backend and the bare
        // queries read the same rows through the same index.
        sqlite3_open((folder / "backend.db").string().c_str(), &db);
        // One transaction around all 100,000 inserts means one commit instead of one for each row.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO boards (title, statistic, version, player_id, value) "
                           "VALUES ('t', 'score', 0, ?1, ?2)",
                           -1, &insert, nullptr);
        std::mt19937 random(11);
        for (int i = 0; i < 100000; ++i) {
            char id[17];
            // Sixteen hex digits and the terminating zero fill the 17 bytes exactly: i = 255 gives
            // "00000000000000FF". The zero padding makes text order match numeric order.
            std::snprintf(id, sizeof id, "%016X", i);
            sqlite3_bind_text(insert, 1, id, -1, SQLITE_TRANSIENT);
            // Scores run from 0 to 999,999, so 100,000 draws can contain ties. The queries also
            // order by player_id, which settles them.
            sqlite3_bind_int64(insert, 2, static_cast<sqlite3_int64>(random() % 1000000));
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        // The backend reads through its own connection and sees these rows only once they are
        // committed.
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        // The floor is the query the backend runs (the board's index, each player's name from
        // the accounts), stepped through its rows; "scores_us" is the same without the names.
        sqlite3_stmt* top = nullptr;
        // The inserted players have no account rows. The LEFT JOIN keeps them with a NULL name,
        // where an inner join would drop them from the top.
        sqlite3_prepare_v2(db,
                           "SELECT b.player_id, a.display_name, b.value FROM boards b LEFT JOIN "
                           "accounts a ON a.title = b.title AND a.player_id = b.player_id WHERE "
                           "b.title = 't' AND b.statistic = 'score' AND b.version = 0 ORDER BY "
                           "b.value DESC, b.player_id LIMIT 100",
                           -1, &top, nullptr);
        sqlite3_stmt* scores = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT player_id, value FROM boards WHERE title = 't' AND statistic = "
                           "'score' AND version = 0 ORDER BY value DESC, player_id LIMIT 100",
                           -1, &scores, nullptr);
        // Steps a query to its end and returns the row count. An error also ends the loop, so it
        // shows up as a count other than 100. The reset lets the next iteration run the statement
        // again.
        auto step = [](sqlite3_stmt* statement) {
            int rows = 0;
            while (sqlite3_step(statement) == SQLITE_ROW) {
                benchmark::DoNotOptimize(sqlite3_column_text(statement, 0));
                benchmark::DoNotOptimize(sqlite3_column_int64(statement, 2));
                ++rows;
            }
            sqlite3_reset(statement);
            return rows;
        };
        std::vector<double> game, floor, bare;
        for (auto _ : state) {
            // Four clock readings mark three adjacent spans: the backend's answer, the query with
            // names, and the query without them.
            const auto t0 = Clock::now();
            const auto reply = Ask(backend, platform::BackendOp::GetLeaderboard,
                                   {{"statisticName", "score"}, {"maxResultsCount", 100}}, token);
            const auto t1 = Clock::now();
            const int rows = step(top);
            const auto t2 = Clock::now();
            const int bareRows = step(scores);
            const auto t3 = Clock::now();
            if (!reply.ok() || reply.body["leaderboard"].size() != 100 || rows != 100 ||
                bareRows != 100)
                state.SkipWithError("the top is not 100 entries");
            game.push_back(std::chrono::duration<double>(t1 - t0).count());
            floor.push_back(std::chrono::duration<double>(t2 - t1).count());
            bare.push_back(std::chrono::duration<double>(t3 - t2).count());
            state.SetIterationTime(game.back());
            backend.ClearRequestLog();
        }
        // Both statements and this connection are closed here, before the block ends and the
        // folder is deleted.
        sqlite3_finalize(top);
        sqlite3_finalize(scores);
        sqlite3_close(db);
        const double g = Median(game), f = Median(floor);
        state.counters["top_us"] = g * 1e6;
        state.counters["floor_us"] = f * 1e6;
        state.counters["scores_us"] = Median(bare) * 1e6;
        state.counters["x_floor"] = f > 0 ? g / f : 0;
        state.counters["goal_x"] = 2;
        state.counters["goal_us"] = 1000;
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_Top100)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

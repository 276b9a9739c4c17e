// A login round trip through the embedded backend (request, handler, one transaction on its
// database, the reply delivered by the next update) beside a bare SQLite transaction doing the
// same reads and writes on a database of the same shape: find the account, store the session.
// Both run in each iteration; the figures are the medians of one run.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/backend/EmbeddedBackend.h"

using Clock = std::chrono::steady_clock;

namespace {

std::filesystem::path Folder(const char* name) {
    std::random_device rd;
    return std::filesystem::temp_directory_path() /
           (std::string(name) + std::to_string(rd()) + "-" + std::to_string(rd()));
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The bare floor: the same statements, prepared once, one transaction per login.
class BareLogin {
public:
    explicit BareLogin(const std::filesystem::path& file) {
        sqlite3_open(file.string().c_str(), &db_);
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        Exec(
            "CREATE TABLE accounts (title TEXT NOT NULL, player_id TEXT NOT NULL, entity_id TEXT "
            "NOT NULL, custom_id TEXT NOT NULL, display_name TEXT NOT NULL DEFAULT '', PRIMARY "
            "KEY (title, player_id), UNIQUE (title, custom_id))");
        Exec(
            "CREATE TABLE sessions (digest TEXT PRIMARY KEY, player_id TEXT NOT NULL, title "
            "TEXT NOT NULL, created INTEGER NOT NULL)");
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
    ~BareLogin() {
        sqlite3_finalize(find_);
        sqlite3_finalize(store_);
        sqlite3_close(db_);
    }
    void Login(long long n) {
        Exec("BEGIN IMMEDIATE");
        sqlite3_bind_text(find_, 1, "t", -1, SQLITE_STATIC);
        sqlite3_bind_text(find_, 2, "c", -1, SQLITE_STATIC);
        benchmark::DoNotOptimize(sqlite3_step(find_));
        sqlite3_reset(find_);
        const std::string digest = "session-" + std::to_string(n);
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
        platform::EmbeddedBackend backend(backendFolder);
        BareLogin bare(bareFolder / "bare.db");
        const nlohmann::json fields = {
            {"titleId", "t"}, {"customId", "BENCHMARKID1"}, {"createAccount", true}};
        bool answered = false;
        backend.Send({platform::BackendOp::LoginWithCustomId, fields, ""},
                     [&](platform::BackendReply) { answered = true; });
        backend.Update();
        std::vector<double> game, floor;
        long long n = 0;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            int32_t error = -1;
            backend.Send(
                {platform::BackendOp::LoginWithCustomId,
                 {{"titleId", "t"}, {"customId", "BENCHMARKID1"}, {"createAccount", false}},
                 ""},
                [&](platform::BackendReply r) { error = r.error; });
            backend.Update();
            const auto t1 = Clock::now();
            bare.Login(++n);
            const auto t2 = Clock::now();
            if (error != 0) state.SkipWithError("the login failed");
            game.push_back(std::chrono::duration<double>(t1 - t0).count());
            floor.push_back(std::chrono::duration<double>(t2 - t1).count());
            state.SetIterationTime(game.back());
            backend.ClearRequestLog();
        }
        const double g = Median(game), f = Median(floor);
        state.counters["login_us"] = g * 1e6;
        state.counters["floor_us"] = f * 1e6;
        state.counters["x_floor"] = f > 0 ? g / f : 0;
        state.counters["goal_x"] = 3;
        benchmark::DoNotOptimize(answered);
    }
    std::error_code ec;
    std::filesystem::remove_all(backendFolder, ec);
    std::filesystem::remove_all(bareFolder, ec);
}
BENCHMARK(BM_LoginRoundTrip)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

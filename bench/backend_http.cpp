// The hosted backend's costs, each beside its floor in the same run (medians of one run):
// - a login round trip over loopback HTTP (the game's client, its worker thread, the server, the
//   handler, one SQLite transaction) beside a bare request of the same bytes through the same
//   HTTP library to a handler that only answers (goal: within 2x, under 2 ms);
// - a top 100 of 100,000 rows on PostgreSQL through the store's driver beside the same indexed
//   query through libpq directly (goal: within 2x; skipped without SOLVANE_TEST_POSTGRES).
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "backend_server/HttpBackendServer.h"
#include "backend_server/PostgresDriver.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/backend/HttpBackendClient.h"
#include "platform/backend/SqlBackendStorage.h"
#include "platform/backend/SqliteDriver.h"

using Clock = std::chrono::steady_clock;

namespace {

// Sorts a copy and takes the element at size / 2, the upper middle one for an even count. An empty
// vector gives 0.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The earlier point comes first; swapped arguments give a negative time.
double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

void BM_HttpLoginRoundTrip(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    std::random_device rd;
    const auto file = std::filesystem::temp_directory_path() /
                      ("solvane-bench-http-" + std::to_string(rd()) + ".db");
    {
        backend_server::ServerSettings settings;
        settings.serverKey = std::string(64, 'a');
        // 1 << 30 is 1,073,741,824, far above the 4,001 logins of a 2,000-iteration run (one to
        // create the account, then two per iteration), so request limits do not distort the
        // timing.
        settings.maxRequestsPerAddress = 1 << 30;
        settings.maxRequestsPerLogin = 1 << 30;
        backend_server::HttpBackendServer server(
            std::make_unique<platform::SqlBackendStorage>(
                std::make_unique<platform::SqliteDriver>(file)),
            settings, [] { return engine::Clock::UtcNowTicks(); });
        std::string error;
        // Binding comes before the serving thread starts, so a failure is reported here and the
        // port is known when the client is built.
        if (!server.Bind(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        // Run occupies this thread until Stop is called below. The wait that follows keeps the
        // first request from being sent before the server is running.
        std::thread serving([&] { server.Run(); });
        while (!server.running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

        // The floor: a server of the same library answering a reply of the same size at once.
        httplib::Server bare;
        // Turns off Nagle's algorithm, which can hold back small packets until earlier ones are
        // acknowledged. The bare client does the same, so such waits do not inflate the floor.
        bare.set_tcp_nodelay(true);
        // The handler captures this by reference and runs on a server thread. It is filled after
        // the first real login and before the first bare request, then left unchanged, so the
        // threads need no lock around it.
        std::string cannedReply;
        bare.Post("/v1/client/LoginWithCustomId",
                  [&](const httplib::Request&, httplib::Response& res) {
                      res.set_content(cannedReply, "application/json");
                  });
        const int barePort = bare.bind_to_any_port("127.0.0.1");
        std::thread bareServing([&] { bare.listen_after_bind(); });
        while (!bare.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

        platform::HttpBackendClient client("http://127.0.0.1:" + std::to_string(server.port()));
        httplib::Client bareClient("127.0.0.1", barePort);
        // Keeps one connection open across the requests, so the floor does not include a new TCP
        // connection for each iteration.
        bareClient.set_keep_alive(true);
        bareClient.set_tcp_nodelay(true);
        // Turns the asynchronous Send into a blocking call by polling until the callback has
        // filled `got`. Returning only then also keeps the captured reference valid.
        auto login = [&](bool create) {
            std::optional<platform::BackendReply> got;
            client.Send(
                {platform::BackendOp::LoginWithCustomId,
                 {{"titleId", "t"}, {"customId", "BENCHMARKID1"}, {"createAccount", create}},
                 ""},
                [&](platform::BackendReply r) { got = std::move(r); });
            // The game polls once a frame; here as fast as the lock allows without spinning on it.
            while (!got) {
                client.Update();
                if (!got) std::this_thread::yield();
            }
            return *got;
        };
        const platform::BackendReply first = login(true);
        // Wraps the body of the real reply in the error and body fields, so the bare server sends
        // about as many bytes as the game's server.
        cannedReply = nlohmann::json{{"error", 0}, {"body", first.body}}.dump();
        const std::string body = nlohmann::json{
            {"titleId", "t"},
            {"customId", "BENCHMARKID1"},
            {"createAccount", false}}.dump();
        std::vector<double> game, floor, handler;
        for (auto _ : state) {
            const auto th = Clock::now();
            // Calls the handler directly with the same JSON body, before t0, so this extra login
            // is not part of the round trip. With medians of 50 us here and 200 us for the round
            // trip, about 150 us goes to HTTP and the threads.
            benchmark::DoNotOptimize(server.HandleClient("LoginWithCustomId", body, "", "bench"));
            handler.push_back(Seconds(th, Clock::now()));
            const auto t0 = Clock::now();
            const platform::BackendReply r = login(false);
            const auto t1 = Clock::now();
            auto b = bareClient.Post("/v1/client/LoginWithCustomId", body, "application/json");
            const auto t2 = Clock::now();
            if (!r.ok() || !b) state.SkipWithError("a login failed");
            game.push_back(Seconds(t0, t1));
            floor.push_back(Seconds(t1, t2));
            state.SetIterationTime(game.back());
        }
        const double g = Median(game), f = Median(floor);
        state.counters["login_us"] = g * 1e6;
        state.counters["floor_us"] = f * 1e6;
        state.counters["x_floor"] = f > 0 ? g / f : 0;
        state.counters["goal_x"] = 2;
        state.counters["goal_us"] = 2000;
        // The handler and its transaction alone, without HTTP (where the rest goes).
        state.counters["handler_us"] = Median(handler) * 1e6;
        // Each server is stopped before its thread is joined, because the listening call returns
        // only after the stop. Destroying a thread that is still joinable would terminate the
        // program.
        bare.stop();
        bareServing.join();
        server.Stop();
        serving.join();
    }
    std::error_code ec;
    // SQLite in WAL mode keeps "-wal" and "-shm" files beside the database, so all three names are
    // tried. A missing one only sets `ec`.
    for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + end, ec);
}
BENCHMARK(BM_HttpLoginRoundTrip)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_PostgresTop100(benchmark::State& state) {
    const char* cluster = std::getenv("SOLVANE_TEST_POSTGRES");
    if (!cluster || !*cluster) {
        state.SkipWithError("no PostgreSQL cluster: set SOLVANE_TEST_POSTGRES");
        return;
    }
    // The variable must hold libpq's keyword/value form, as another pair is appended:
    // "host=localhost" becomes "host=localhost dbname=postgres".
    const std::string conninfo = std::string(cluster) + " dbname=postgres";
    backend_server::PostgresDriver db(conninfo);
    // Dropping the table first lets a run start cleanly after one that was interrupted. The values
    // are spread by a multiplication modulo 1000003: i = 1 gives 7919 and i = 127 gives 5710. The
    // two numbers share no factor, so all 100,000 values are distinct. ANALYZE gives the planner
    // fresh statistics before the timing starts.
    db.ExecScript(
        "DROP TABLE IF EXISTS bench_board; CREATE TABLE bench_board (title TEXT NOT NULL, "
        "board TEXT NOT NULL, player_id TEXT NOT NULL, value BIGINT NOT NULL, "
        "PRIMARY KEY (title, board, player_id)); "
        "INSERT INTO bench_board SELECT 't', 'b', lpad(to_hex(i), 16, '0'), (i * 7919) % 1000003 "
        "FROM generate_series(1, 100000) AS i; "
        "CREATE INDEX bench_board_value ON bench_board (title, board, value DESC); ANALYZE "
        "bench_board");
    PGconn* raw = PQconnectdb(conninfo.c_str());
    const char* sql =
        "SELECT player_id, value FROM bench_board WHERE title = $1 AND board = $2 ORDER BY value "
        "DESC, player_id LIMIT 100";
    std::vector<double> store, floor;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const auto rows = db.Run(sql, {"t", "b"});
        const auto t1 = Clock::now();
        const char* values[] = {"t", "b"};
        // The null types leave the server to infer them, and the null lengths and formats mean the
        // parameters are zero-terminated text. The final 1 asks for binary results.
        PGresult* r = PQexecParams(raw, sql, 2, nullptr, values, nullptr, nullptr, 1);
        const auto t2 = Clock::now();
        // PQntuples gives 0 for a failed query, so an error on the raw connection is caught by the
        // same check as a short result.
        if (rows.rows.size() != 100 || PQntuples(r) != 100) state.SkipWithError("not 100 rows");
        // The caller owns each PGresult and has to free it; this happens after t2, outside both
        // timings.
        PQclear(r);
        store.push_back(Seconds(t0, t1));
        floor.push_back(Seconds(t1, t2));
        state.SetIterationTime(store.back());
    }
    PQfinish(raw);
    db.ExecScript("DROP TABLE bench_board");
    const double s = Median(store), f = Median(floor);
    state.counters["top100_us"] = s * 1e6;
    state.counters["floor_us"] = f * 1e6;
    state.counters["x_floor"] = f > 0 ? s / f : 0;
    state.counters["goal_x"] = 2;
}
BENCHMARK(BM_PostgresTop100)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

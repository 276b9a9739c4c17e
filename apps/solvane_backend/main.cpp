// The hosted backend: serves the game's backend requests as JSON over HTTP, on SQLite or on
// PostgreSQL, with the same request handler and store as the embedded backend.
//
//   solvane_backend init --key-file FILE
//   solvane_backend serve --key-file FILE (--sqlite FILE | --postgres CONNINFO) [options]
//   solvane_backend seed --key-file FILE --url URL --title ID [--data DIR]
#include <httplib.h>
#include <signal.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "backend_server/HttpBackendServer.h"
#include "backend_server/PostgresDriver.h"
#include "backend_server/ServerKey.h"
#include "engine/Clock.h"
#include "platform/backend/HttpBackendClient.h"
#include "platform/backend/SqlBackendStorage.h"
#include "platform/backend/SqliteDriver.h"
#include "server/BackendSeed.h"

namespace {

constexpr const char* kUsage =
    "usage: solvane_backend init --key-file FILE\n"
    "       solvane_backend serve --key-file FILE (--sqlite FILE | --postgres CONNINFO)\n"
    "           [--listen HOST:PORT] [--tls-cert FILE --tls-key FILE] [--port-file FILE]\n"
    "           [--max-per-address N] [--max-per-login N] [--session-hours N]\n"
    "           [--function-key KEY] [--receipt-key-file FILE]\n"
    "       solvane_backend seed --key-file FILE --url URL --title ID [--data DIR]\n"
    "\n"
    "  init     writes a new random server key (a 0600 file); never replaces one\n"
    "  serve    serves the backend; without TLS settings only on a loopback address\n"
    "           (default 127.0.0.1, any free port). CONNINFO is a libpq connection string\n"
    "           without a password (the password comes from PGPASSFILE or ~/.pgpass)\n"
    "  seed     publishes the files of data/backend/ (title data, catalogue, news) for a\n"
    "           title through the operators' requests\n";

// Prints the reason and returns 1, so a command can end with `return Fail(...)`. Mistakes in the
// command line's shape are answered by main with 2 instead.
int Fail(const std::string& message) {
    std::fprintf(stderr, "solvane_backend: %s\n", message.c_str());
    return 1;
}

// Takes the whole text as a positive int: "", "0", "12x" and a number too large for int all fail.
// On failure `out` may already be changed ("12x" leaves 12 in it), so callers give up rather than
// read it.
bool ParseCount(const std::string& text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

int Init(std::map<std::string, std::string>& options) {
    // Asked with count(), because operator[] would add an empty entry for an option that was not
    // given.
    if (!options.count("--key-file")) return Fail("init needs --key-file FILE");
    std::string error;
    if (!backend_server::CreateServerKey(options["--key-file"], error)) return Fail(error);
    std::printf("solvane_backend: a new server key is in %s\n", options["--key-file"].c_str());
    return 0;
}

// Settings are checked first, then the database is opened, signals are blocked, the port is bound
// and announced, and Run blocks until the server stops. Each failure before Run ends the command
// with 1.
int Serve(std::map<std::string, std::string>& options) {
    if (!options.count("--key-file")) return Fail("serve needs --key-file FILE");
    std::string error;
    const auto key = backend_server::ReadServerKey(options["--key-file"], error);
    if (!key) return Fail(error + "; not serving");

    backend_server::ServerSettings settings;
    settings.serverKey = *key;
    if (options.count("--listen")) {
        const std::string listen = options["--listen"];
        // Splits at the last colon because an IPv6 host has colons of its own: "[::1]:8080" gives
        // "[::1]" and "8080".
        const auto colon = listen.rfind(':');
        if (colon == std::string::npos) return Fail("--listen needs HOST:PORT");
        settings.host = listen.substr(0, colon);
        // The brackets only mark off the address and are dropped: "[::1]" has 5 characters, so 3
        // are taken from position 1, which leaves "::1".
        if (!settings.host.empty() && settings.host.front() == '[')
            settings.host = settings.host.substr(1, settings.host.size() - 2);
        const std::string port = listen.substr(colon + 1);
        const auto [end, ec] =
            std::from_chars(port.data(), port.data() + port.size(), settings.port);
        // An empty port fails in from_chars, and "80a" fails because the parse stops before the
        // end.
        if (ec != std::errc() || end != port.data() + port.size() || settings.port < 0 ||
            settings.port > 65535)
            return Fail("--listen needs a port from 0 to 65535");
    }
    // For an option that was not given, operator[] yields an empty string and also inserts it. An
    // empty value therefore means "not set" for these settings, and count() no longer tells
    // whether these options were given.
    settings.tlsCertFile = options["--tls-cert"];
    settings.tlsKeyFile = options["--tls-key"];
    // The game build's "cloudFunctionKey": its named functions end in it; none served without.
    settings.functionKey = options["--function-key"];
    // The game build's "storeReceiptKey", read from a file (a key on the command line is seen by
    // every user of the machine); without it every store receipt is refused.
    if (options.count("--receipt-key-file")) {
        const auto receiptKey = backend_server::ReadServerKey(options["--receipt-key-file"], error);
        if (!receiptKey) return Fail(error + "; not serving");
        settings.receiptKey = *receiptKey;
    }
    // Pairs each option with the setting it fills, and ParseCount writes straight into it. Without
    // the option the default of ServerSettings stays.
    for (auto [name, target] : {std::pair{"--max-per-address", &settings.maxRequestsPerAddress},
                                std::pair{"--max-per-login", &settings.maxRequestsPerLogin}})
        if (options.count(name) && !ParseCount(options[name], *target))
            return Fail(std::string(name) + " needs a count above 0");
    if (options.count("--session-hours")) {
        int hours = 0;
        if (!ParseCount(options["--session-hours"], hours))
            return Fail("--session-hours needs a count above 0");
        // A tick is 100 nanoseconds, 10,000,000 to the second. One hour is already 36,000,000,000
        // ticks, more than an int holds, so the cast to 64 bits has to come before the
        // multiplication.
        settings.sessionLifetimeTicks = static_cast<int64_t>(hours) * 3600 * 10'000'000;
    }

    std::unique_ptr<platform::ISqlDriver> driver;
    try {
        // A map's count is 0 or 1, so equal counts mean that neither or both were given, and one
        // test refuses both cases.
        if (options.count("--sqlite") == options.count("--postgres"))
            return Fail("serve needs one of --sqlite FILE and --postgres CONNINFO");
        if (options.count("--sqlite")) {
            driver = std::make_unique<platform::SqliteDriver>(options["--sqlite"]);
        } else {
            const std::string conninfo = options["--postgres"];
            // A password on the command line is seen by every user of the machine.
            if (conninfo.find("password") != std::string::npos)
                return Fail("--postgres takes no password; put it in PGPASSFILE or ~/.pgpass");
            driver = std::make_unique<backend_server::PostgresDriver>(conninfo);
        }
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    std::unique_ptr<platform::IBackendStorage> storage;
    try {
        // The storage takes over ownership of the driver; the local pointer is empty afterwards.
        storage = std::make_unique<platform::SqlBackendStorage>(std::move(driver));
    } catch (const std::exception& e) {
        return Fail(e.what());
    }

    // SIGINT and SIGTERM stop the server: a thread waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A new thread inherits the signal mask, so the block has to be in place before the server and
    // the watcher start theirs. Otherwise a signal could reach a thread that does not block it and
    // end the process by its default action instead of waking sigwait.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    backend_server::HttpBackendServer server(std::move(storage), settings,
                                             [] { return engine::Clock::UtcNowTicks(); });
    // Binding is separate from running so that the real port is known before the call that blocks;
    // the lines below announce server.port(), not the requested number.
    if (!server.Bind(error)) return Fail(error);
    const bool tls = !settings.tlsCertFile.empty();
    std::printf("solvane_backend: listening on %s://%s:%d\n", tls ? "https" : "http",
                settings.host.c_str(), server.port());
    // Output to a pipe or file is buffered, so without the flush a program waiting for this line
    // might not see it while Run blocks.
    std::fflush(stdout);
    if (options.count("--port-file")) {
        // The number goes to a temporary file beside the target, which is closed at the end of the
        // statement and then renamed. A reader waiting for the port file thus never finds it half
        // written.
        const std::string tmp = options["--port-file"] + ".tmp";
        std::ofstream(tmp) << server.port() << "\n";
        std::rename(tmp.c_str(), options["--port-file"].c_str());
    }
    // sigwait takes the blocked signal as a plain return value, so Stop is called from an ordinary
    // thread and not from a signal handler. The thread uses locals of Serve by reference and must
    // be joined before Serve returns.
    std::thread watcher([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    });
    server.Run();
    // Run ended without a signal (the listener failed): wake the watcher so it can end.
    if (watcher.joinable()) {
        // The thread is still joinable after a normal stop too, as nothing has joined it yet. The
        // extra SIGTERM then does no harm: it is blocked in that thread, which is already past its
        // sigwait.
        pthread_kill(watcher.native_handle(), SIGTERM);
        watcher.join();
    }
    std::printf("solvane_backend: stopped\n");
    return 0;
}

// Sends the requests one by one and stops at the first that fails; those sent before it are not
// undone.
int Seed(std::map<std::string, std::string>& options) {
    for (const char* needed : {"--key-file", "--url", "--title"})
        if (!options.count(needed)) return Fail(std::string("seed needs ") + needed);
    std::string error;
    const auto key = backend_server::ReadServerKey(options["--key-file"], error);
    if (!key) return Fail(error);
    const auto url = platform::HttpBackendClient::ParseUrl(options["--url"], error);
    if (!url) return Fail(error);
    // The default folder is fixed when the program is built: SOLVANE_SOURCE_DIR is a string
    // literal joined to the one after it.
    const std::string folder =
        options.count("--data") ? options["--data"] : SOLVANE_SOURCE_DIR "/data/backend";
    // Gives nullopt both for a file that cannot be opened and for one that is not JSON; only the
    // second is reported, and neither stops the seeding here.
    const solvane::BackendDataReader read =
        [&](const std::string& name) -> std::optional<nlohmann::json> {
        std::ifstream in(folder + "/" + name + ".json");
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        // With false as the last argument the parser does not throw; bad text comes back as a
        // discarded value, tested next.
        nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
        if (doc.is_discarded()) {
            std::fprintf(stderr, "solvane_backend: %s/%s.json is not JSON; left out\n",
                         folder.c_str(), name.c_str());
            return std::nullopt;
        }
        return doc;
    };
    // SSLClient derives from ClientImpl, so the requests below are written once for both kinds of
    // connection.
    std::unique_ptr<httplib::ClientImpl> client;
    if (url->tls)
        client = std::make_unique<httplib::SSLClient>(url->host, url->port);
    else
        client = std::make_unique<httplib::ClientImpl>(url->host, url->port);
    client->set_connection_timeout(std::chrono::seconds(5));
    client->set_read_timeout(std::chrono::seconds(30));
    int sent = 0;
    for (const auto& request : solvane::BackendSeedRequests(options["--title"], read)) {
        const httplib::Headers headers{{"X-Server-Key", *key}};
        auto result = client->Post(("/v1/operator/" + request.op).c_str(), headers,
                                   request.fields.dump(), "application/json");
        // An empty result means that no HTTP answer came at all. A refusal by the backend does
        // arrive as an answer and is read from its status and body below.
        if (!result)
            return Fail("the backend is unreachable: " + httplib::to_string(result.error()));
        const auto reply = platform::ReadBackendAnswer(result->status, result->body);
        if (!reply.ok())
            return Fail(request.op + " refused: " + std::to_string(reply.error) + " " +
                        reply.errorText);
        ++sent;
    }
    std::printf("solvane_backend: %d operator requests published for %s\n", sent,
                options["--title"].c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The count is tested first, so argv[1] is read only when it exists. Help that was asked for
    // exits 0, a call without arguments 2.
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        std::printf("%s", kUsage);
        return argc < 2 ? 2 : 0;
    }
    const std::string command = argv[1];
    // One list serves all commands: an option that belongs to another command is accepted here and
    // then not looked at by the one that runs.
    static const std::set<std::string> kKnown = {"--key-file",
                                                 "--sqlite",
                                                 "--postgres",
                                                 "--listen",
                                                 "--tls-cert",
                                                 "--tls-key",
                                                 "--port-file",
                                                 "--max-per-address",
                                                 "--max-per-login",
                                                 "--session-hours",
                                                 "--url",
                                                 "--title",
                                                 "--data",
                                                 "--function-key",
                                                 "--receipt-key-file"};
    std::map<std::string, std::string> options;
    for (int i = 2; i < argc; ++i) {
        const std::string name = argv[i];
        if (!kKnown.count(name)) {
            std::fprintf(stderr, "solvane_backend: unknown option %s\n%s", name.c_str(), kUsage);
            return 2;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "solvane_backend: %s needs a value\n%s", name.c_str(), kUsage);
            return 2;
        }
        // Each option takes exactly one value, and a repeated option keeps the last one.
        options[name] = argv[++i];
    }
    if (command == "init") return Init(options);
    if (command == "serve") return Serve(options);
    if (command == "seed") return Seed(options);
    std::fprintf(stderr, "solvane_backend: unknown command %s\n%s", command.c_str(), kUsage);
    return 2;
}

#pragma once
// The hosted backend: the game's request handler and its store behind HTTP. A player request is
// a POST to "/v1/client/<operation>" (its session token in "X-Session-Token"); an operator's
// request a POST to "/v1/operator/<request>" carrying the deployment's server key in
// "X-Server-Key". Every answer is JSON: {"error": 0, "body": ...} or {"error": N, "errorText":
// ...}. Requests are bounded in body size and in rate, per login and per address; a refused one
// gets its number and reaches neither the handler nor the store. The handler and its store run
// one request at a time.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "platform/backend/BackendHandler.h"

namespace httplib {
class Server;
}

namespace backend_server {

struct ServerSettings {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free port
    // Both set: https; none: plain http, on a loopback address only.
    std::string tlsCertFile;
    std::string tlsKeyFile;
    std::string serverKey;
    std::size_t maxBodyBytes = 6u << 20;
    // Requests per window of `rateWindow`, per address and per login (session or login id).
    int maxRequestsPerAddress = 600;
    int maxRequestsPerLogin = 120;
    std::chrono::milliseconds rateWindow{60'000};
    int64_t sessionLifetimeTicks = 24LL * 3600 * 10'000'000;
    // The suffix of the named cloud functions (the game build's key); empty: none served.
    std::string functionKey;
    // The store's receipt key; empty: every receipt is refused.
    std::string receiptKey;
    int threads = 8;
};

// Counts requests per key in fixed windows; safe to call from several threads.
class RateLimiter {
public:
    RateLimiter(int limit, std::chrono::milliseconds window) : limit_(limit), window_(window) {}
    // False once the key has had `limit` requests in the current window.
    bool Allow(const std::string& key, std::chrono::steady_clock::time_point now);

private:
    struct Window {
        std::chrono::steady_clock::time_point start;
        int count = 0;
    };
    int limit_;
    std::chrono::milliseconds window_;
    std::mutex mutex_;
    std::map<std::string, Window> windows_;
};

class HttpBackendServer {
public:
    // `clockTicks` gives the backend's UTC time in 100-ns ticks from year 1.
    HttpBackendServer(std::unique_ptr<platform::IBackendStorage> storage, ServerSettings settings,
                      std::function<int64_t()> clockTicks);
    ~HttpBackendServer();
    HttpBackendServer(const HttpBackendServer&) = delete;
    HttpBackendServer& operator=(const HttpBackendServer&) = delete;

    // Binds the address; false (and why) when it cannot, or when plain http would leave the
    // machine. Then the port is known.
    bool Bind(std::string& error);
    int port() const { return port_; }
    // Serves until Stop (from another thread or a signal's watcher).
    void Run();
    void Stop();
    bool running() const;

    // One player request or operator request, as the HTTP routes give it (for tests).
    struct Answer {
        int status = 200;
        std::string body;
    };
    Answer HandleClient(const std::string& op, const std::string& body, const std::string& token,
                        const std::string& address);
    Answer HandleOperator(const std::string& op, const std::string& body, const std::string& key,
                          const std::string& address);

private:
    std::variant<nlohmann::json, Answer> Admit(const std::string& body, const std::string& address,
                                               bool keyChecked);
    std::optional<std::string> LoginKey(platform::BackendOp op, const nlohmann::json& fields,
                                        const std::string& token) const;

    std::unique_ptr<platform::IBackendStorage> storage_;
    ServerSettings settings_;
    std::function<int64_t()> clock_;
    std::unique_ptr<platform::BackendHandler> handler_;
    std::mutex handlerMutex_;
    RateLimiter perAddress_;
    RateLimiter perLogin_;
    std::unique_ptr<httplib::Server> http_;
    int port_ = 0;
};

// Compares two secrets in time that does not depend on where they differ.
bool SameSecret(const std::string& a, const std::string& b);

}  // namespace backend_server

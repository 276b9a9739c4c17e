/*
 * Serves the backend over HTTP: two POST routes, one for clients and one for operators, lead to
 * the same handler and storage. A request first passes Admit (address bound, key, size, JSON
 * object), then the lookup of its operation, for clients also a bound per login, and at last the
 * handler, which runs one request at a time under handlerMutex_ although requests arrive on a pool
 * of threads. Answers are JSON objects with an error number, 0 for success. Bind has to succeed
 * before Run, which blocks while the server listens.
 */
#include "backend_server/HttpBackendServer.h"

#include <httplib.h>

#include "platform/Crypto.h"
#include "platform/backend/HttpBackendClient.h"

namespace backend_server {

using platform::BackendErrors::kInvalidRequest;
using platform::BackendErrors::kNotAuthorized;
using platform::BackendErrors::kOperationNotAvailable;
using platform::BackendErrors::kRateLimited;
using platform::BackendErrors::kRequestTooLarge;

namespace {

HttpBackendServer::Answer Refuse(int status, int32_t number, const std::string& text) {
    return {status, nlohmann::json{{"error", number}, {"errorText", text}}.dump()};
}

// A refusal by the handler itself still travels with HTTP status 200; only the error number in the
// body tells it from a success. Other statuses mark requests stopped before the handler.
HttpBackendServer::Answer FromReply(const platform::BackendReply& reply) {
    if (reply.ok()) return {200, nlohmann::json{{"error", 0}, {"body", reply.body}}.dump()};
    return Refuse(200, reply.error, reply.errorText);
}

// Tries the operations by number, so their values have to run from 0 to kBackendOpCount - 1
// without a gap. The name has to match exactly, including case.
std::optional<platform::BackendOp> OpNamed(const std::string& name) {
    for (int i = 0; i < platform::kBackendOpCount; ++i) {
        const auto op = static_cast<platform::BackendOp>(i);
        if (platform::BackendOpName(op) == name) return op;
    }
    return std::nullopt;
}

}  // namespace

bool SameSecret(const std::string& a, const std::string& b) {
    // Compared as digests: equal length, every byte looked at.
    const std::string da = platform::Crypto::Sha256(a);
    const std::string db = platform::Crypto::Sha256(b);
    // Differences are gathered in diff instead of returning at the first one, so the time taken
    // does not show how many leading bytes agreed.
    unsigned char diff = 0;
    for (std::size_t i = 0; i < da.size() && i < db.size(); ++i)
        diff |= static_cast<unsigned char>(da[i] ^ db[i]);
    return diff == 0 && da.size() == db.size();
}

// Counts in fixed windows that start with a key's first request. With a limit of 3 and a window of
// 60 s, requests at 0, 10 and 20 s pass and one at 30 s is refused; at 60 s a new window starts
// and the count is 1 again. Refused requests neither add to the count nor lengthen the window.
bool RateLimiter::Allow(const std::string& key, std::chrono::steady_clock::time_point now) {
    std::lock_guard lock(mutex_);
    // Forget windows long past, so many addresses do not pile up.
    if (windows_.size() > 100000)
        std::erase_if(windows_, [&](const auto& w) { return now - w.second.start >= window_; });
    Window& w = windows_[key];
    // A key seen for the first time has just been inserted with count 0, which is why 0 also
    // starts a window.
    if (w.count == 0 || now - w.start >= window_) {
        w.start = now;
        w.count = 0;
    }
    if (w.count >= limit_) return false;
    ++w.count;
    return true;
}

HttpBackendServer::HttpBackendServer(std::unique_ptr<platform::IBackendStorage> storage,
                                     ServerSettings settings, std::function<int64_t()> clockTicks)
    : storage_(std::move(storage)),
      settings_(std::move(settings)),
      clock_(std::move(clockTicks)),
      perAddress_(settings_.maxRequestsPerAddress, settings_.rateWindow),
      perLogin_(settings_.maxRequestsPerLogin, settings_.rateWindow) {
    // The handler works on the storage owned here, so storage_ has to live as long as handler_
    // does.
    handler_ = std::make_unique<platform::BackendHandler>(
        *storage_, [](std::size_t n) { return platform::Crypto::RandomBytes(n); });
    handler_->sessionLifetimeTicks = settings_.sessionLifetimeTicks;
    handler_->functionKey = settings_.functionKey;
    handler_->receiptKey = settings_.receiptKey;
}

HttpBackendServer::~HttpBackendServer() {
    Stop();
}

// The key combines a kind and a digest, such as "deviceId:" plus the digest, so kinds cannot
// collide and the limiter holds no plain ids or tokens. Both device logins share one kind. Without
// a usable id or token there is no key, and only the address bound applies.
std::optional<std::string> HttpBackendServer::LoginKey(platform::BackendOp op,
                                                       const nlohmann::json& fields,
                                                       const std::string& token) const {
    // A login is counted by the id it logs in with, a logged-in request by its session.
    auto idOf = [&](const char* name) -> std::optional<std::string> {
        // The order matters: indexing a const JSON object by a missing name is undefined, and get
        // would throw on a value that is not a string.
        if (!fields.is_object() || !fields.contains(name) || !fields[name].is_string())
            return std::nullopt;
        return std::string(name) + ":" +
               platform::BackendHandler::TokenDigest(fields[name].get<std::string>());
    };
    switch (op) {
        case platform::BackendOp::LoginWithCustomId:
            return idOf("customId");
        case platform::BackendOp::LoginWithAndroidDeviceId:
        case platform::BackendOp::LoginWithIOSDeviceId:
            return idOf("deviceId");
        default:
            if (token.empty()) return std::nullopt;
            return "session:" + platform::BackendHandler::TokenDigest(token);
    }
}

// The body of a request admitted past the address bound and the size bound, as a JSON object;
// otherwise the refusal.
std::variant<nlohmann::json, HttpBackendServer::Answer> HttpBackendServer::Admit(
    const std::string& body, const std::string& address, bool keyChecked) {
    // Counted before anything else, so requests with a wrong key, too large a body or broken JSON
    // use up the address's allowance too.
    if (!perAddress_.Allow("address:" + address, std::chrono::steady_clock::now()))
        return Refuse(429, kRateLimited, "too many requests from this address");
    if (!keyChecked) return Refuse(403, kNotAuthorized, "operator requests need the server key");
    if (body.size() > settings_.maxBodyBytes)
        return Refuse(413, kRequestTooLarge, "the request is too large");
    // With exceptions switched off, a body that does not parse comes back as a discarded value,
    // tested next.
    nlohmann::json fields = nlohmann::json::parse(body, nullptr, false);
    if (fields.is_discarded() || !fields.is_object())
        return Refuse(400, kInvalidRequest, "the request is not a JSON object");
    return fields;
}

HttpBackendServer::Answer HttpBackendServer::HandleClient(const std::string& opName,
                                                          const std::string& body,
                                                          const std::string& token,
                                                          const std::string& address) {
    auto admitted = Admit(body, address, true);
    if (auto* refused = std::get_if<Answer>(&admitted)) return *refused;
    nlohmann::json& fields = std::get<nlohmann::json>(admitted);
    const auto op = OpNamed(opName);
    if (!op) return Refuse(404, kOperationNotAvailable, "no such operation");
    // The login id is inside the body, so this bound can only be checked after parsing, and it has
    // to come before fields is moved into the request.
    if (auto key = LoginKey(*op, fields, token);
        key && !perLogin_.Allow(*key, std::chrono::steady_clock::now()))
        return Refuse(429, kRateLimited, "too many requests for this login");
    platform::BackendRequest request{*op, std::move(fields), token};
    // Taken only after the checks, so refused requests never wait for a running one.
    std::lock_guard lock(handlerMutex_);
    return FromReply(handler_->Handle(request, clock_()));
}

HttpBackendServer::Answer HttpBackendServer::HandleOperator(const std::string& opName,
                                                            const std::string& body,
                                                            const std::string& key,
                                                            const std::string& address) {
    // An empty server key in the settings turns operator requests off; without the empty tests, a
    // missing header would equal an unset key. The result goes to Admit rather than being refused
    // here, so that wrong keys are counted per address.
    const bool keyChecked =
        !settings_.serverKey.empty() && !key.empty() && SameSecret(key, settings_.serverKey);
    auto admitted = Admit(body, address, keyChecked);
    if (auto* refused = std::get_if<Answer>(&admitted)) return *refused;
    const nlohmann::json& fields = std::get<nlohmann::json>(admitted);
    const auto op = platform::BackendHandler::OperatorOpNamed(opName);
    if (!op) return Refuse(404, kOperationNotAvailable, "no such operator request");
    std::lock_guard lock(handlerMutex_);
    return FromReply(handler_->HandleOperator(*op, fields, clock_()));
}

bool HttpBackendServer::Bind(std::string& error) {
    // Either file alone already means TLS is wanted, so half a setting is an error and does not
    // fall back to plain HTTP.
    const bool tls = !settings_.tlsCertFile.empty() || !settings_.tlsKeyFile.empty();
    if (tls && (settings_.tlsCertFile.empty() || settings_.tlsKeyFile.empty())) {
        error = "TLS needs both a certificate and its key";
        return false;
    }
    if (!tls && !platform::HttpBackendClient::IsLoopback(settings_.host)) {
        error = "without TLS settings the backend listens on a loopback address only (" +
                settings_.host + " is not one)";
        return false;
    }
    if (tls) {
        auto server = std::make_unique<httplib::SSLServer>(settings_.tlsCertFile.c_str(),
                                                           settings_.tlsKeyFile.c_str());
        if (!server->is_valid()) {
            error = "the TLS certificate or key cannot be read";
            return false;
        }
        http_ = std::move(server);
    } else {
        http_ = std::make_unique<httplib::Server>();
    }
    const int threads = settings_.threads;
    // The library takes ownership of the pool returned here.
    http_->new_task_queue = [threads] {
        return new httplib::ThreadPool(static_cast<std::size_t>(threads));
    };
    // One more byte than allowed reaches the handler, which refuses it with its number.
    http_->set_payload_max_length(settings_.maxBodyBytes + 1);
    http_->set_tcp_nodelay(true);
    http_->set_read_timeout(std::chrono::seconds(10));
    http_->set_write_timeout(std::chrono::seconds(10));
    // The library also calls this for error statuses set by the routes, so a body already written
    // is kept; otherwise the specific error number would be lost. With maxBodyBytes at 1000, a
    // body of 1001 bytes is refused by Admit, while one of 1002 is stopped by the library and gets
    // its number here.
    http_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return;
        const int32_t number = res.status == 413 ? kRequestTooLarge : kInvalidRequest;
        res.set_content(nlohmann::json{{"error", number}, {"errorText", "refused"}}.dump(),
                        "application/json");
    });
    // The pattern takes letters only; a path with anything else in the name never reaches
    // HandleClient.
    http_->Post(
        R"(/v1/client/([A-Za-z]+))", [this](const httplib::Request& req, httplib::Response& res) {
            const Answer a = HandleClient(req.matches[1], req.body,
                                          req.get_header_value("X-Session-Token"), req.remote_addr);
            res.status = a.status;
            res.set_content(a.body, "application/json");
        });
    http_->Post(
        R"(/v1/operator/([A-Za-z]+))", [this](const httplib::Request& req, httplib::Response& res) {
            const Answer a = HandleOperator(req.matches[1], req.body,
                                            req.get_header_value("X-Server-Key"), req.remote_addr);
            res.status = a.status;
            res.set_content(a.body, "application/json");
        });
    // Port 0 lets the system choose a free port, and port_ then holds the real one. A failure
    // leaves -1 in either branch.
    if (settings_.port == 0) {
        port_ = http_->bind_to_any_port(settings_.host);
    } else {
        port_ = http_->bind_to_port(settings_.host, settings_.port) ? settings_.port : -1;
    }
    if (port_ <= 0) {
        error = "cannot listen on " + settings_.host + ":" + std::to_string(settings_.port);
        return false;
    }
    return true;
}

// Does nothing before Bind. Since it blocks, Stop has to come from another thread.
void HttpBackendServer::Run() {
    if (http_) http_->listen_after_bind();
}

void HttpBackendServer::Stop() {
    if (http_) http_->stop();
}

bool HttpBackendServer::running() const {
    return http_ && http_->is_running();
}

}  // namespace backend_server

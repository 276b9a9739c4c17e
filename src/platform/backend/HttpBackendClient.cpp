/*
 * Sends backend requests over HTTP from one worker thread and hands the replies back on the thread
 * that calls `Update`. A request becomes a job that `Send` queues, `Work` takes and posts, and
 * `Update` finishes by running its callback. `mutex_` guards both queues and the `posting_` and
 * `stopping_` flags; the network exchange and the callbacks run outside it. With a single worker,
 * requests go out one at a time in the order sent. A URL that `ParseUrl` refuses starts no worker,
 * and every request is then answered with that fault.
 */
#include "platform/backend/HttpBackendClient.h"

#include <httplib.h>

#include <charconv>

#include "engine/Log.h"
#include "platform/backend/BackendHandler.h"

namespace platform {

// Holds the base class, so that a plain and a TLS client fit the same pointer.
struct HttpBackendClient::Connection {
    std::unique_ptr<httplib::ClientImpl> client;
};

std::string BackendUrl::origin() const {
    const bool ipv6 = host.find(':') != std::string::npos;
    return std::string(tls ? "https://" : "http://") + (ipv6 ? "[" + host + "]" : host) + ":" +
           std::to_string(port);
}

bool HttpBackendClient::IsLoopback(const std::string& host) {
    if (host == "localhost" || host == "::1") return true;
    // 127.0.0.0/8, written as four numbers.
    int parts = 0;
    std::size_t at = 0;
    int first = -1;
    while (at <= host.size()) {
        // The last part has no dot after it, so `npos` is clamped to the end of the text; `at`
        // then moves one past the end and the loop stops.
        const std::size_t dot = std::min(host.find('.', at), host.size());
        int value = -1;
        const auto [end, ec] = std::from_chars(host.data() + at, host.data() + dot, value);
        // `dot == at` catches an empty part, as in "127..0.1" or after a trailing dot, and the
        // `end` test catches leftovers such as "1x".
        if (ec != std::errc() || end != host.data() + dot || dot == at || value < 0 || value > 255)
            return false;
        if (parts == 0) first = value;
        ++parts;
        at = dot + 1;
    }
    return parts == 4 && first == 127;
}

// Gives the host without brackets, and the port from the text or the scheme's default. `error` is
// written only when the result is empty.
std::optional<BackendUrl> HttpBackendClient::ParseUrl(const std::string& url, std::string& error) {
    BackendUrl out;
    std::string rest;
    if (url.rfind("https://", 0) == 0) {
        out.tls = true;
        rest = url.substr(8);
    } else if (url.rfind("http://", 0) == 0) {
        rest = url.substr(7);
    } else {
        error = "the backend URL must begin with http:// or https://";
        return std::nullopt;
    }
    while (!rest.empty() && rest.back() == '/') rest.pop_back();
    // Trailing slashes are gone by now, so a slash found here means a path. Refusing "@" also
    // keeps user names and passwords out of the URL.
    if (rest.find_first_of("/?#@ ") != std::string::npos) {
        error = "the backend URL names a host and port only";
        return std::nullopt;
    }
    std::string port;
    if (!rest.empty() && rest.front() == '[') {
        const auto close = rest.find(']');
        if (close == std::string::npos) {
            error = "the backend URL's address is not closed by ]";
            return std::nullopt;
        }
        // For "[::1]:8080" the bracket closes at index 4: the host is the three characters from
        // index 1, and the port text starts at index 6.
        out.host = rest.substr(1, close - 1);
        if (close + 1 < rest.size()) {
            if (rest[close + 1] != ':') {
                error = "the backend URL's port is not a number";
                return std::nullopt;
            }
            port = rest.substr(close + 2);
        }
    } else {
        // The first colon ends the host, so an IPv6 address has to come in brackets: a bare "::1"
        // leaves the host empty and is refused below.
        const auto colon = rest.find(':');
        out.host = rest.substr(0, colon);
        if (colon != std::string::npos) port = rest.substr(colon + 1);
    }
    if (out.host.empty()) {
        error = "the backend URL names no host";
        return std::nullopt;
    }
    out.port = out.tls ? 443 : 80;
    if (!port.empty()) {
        int value = 0;
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        // `from_chars` stops at the first character that is no digit, so "80a" parses as 80 and
        // only the `end` test refuses it.
        if (ec != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535) {
            error = "the backend URL's port is not a number from 1 to 65535";
            return std::nullopt;
        }
        out.port = value;
    }
    // Session tokens and saves travel in these requests: in the clear only inside the machine.
    if (!out.tls && !IsLoopback(out.host)) {
        error =
            "plain http is only for a backend on this machine (127.0.0.1, ::1, localhost); "
            "use https";
        return std::nullopt;
    }
    return out;
}

HttpBackendClient::HttpBackendClient(const std::string& url) : HttpBackendClient(url, Options{}) {}

HttpBackendClient::HttpBackendClient(const std::string& url, Options options)
    : options_(options), connection_(std::make_unique<Connection>()) {
    url_ = ParseUrl(url, fault_);
    if (!url_) {
        engine::Log::Error("backend: " + fault_);
        return;
    }
    // Started last, since the worker uses the URL, the options and the connection as soon as it
    // has a job.
    worker_ = std::thread([this] { Work(); });
}

// Jobs still queued or answered but not yet delivered are dropped, and their callbacks never run.
HttpBackendClient::~HttpBackendClient() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot test the flag, miss the change and then sleep
        // through the notification.
        stopping_ = true;
        // A request under way is cut off rather than waited for (the game is closing).
        if (connection_->client) connection_->client->stop();
    }
    wake_.notify_all();
    idle_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void HttpBackendClient::Send(BackendRequest request, BackendCallback done) {
    auto job = std::make_shared<Job>();
    job->request = std::move(request);
    job->done = std::move(done);
    std::lock_guard lock(mutex_);
    if (!url_) {
        job->reply = BackendReply::Fail(BackendErrors::kConnectionError, fault_);
        // Even this immediate failure waits in `done_`, so a callback never runs inside `Send`.
        done_.push_back(std::move(job));
        return;
    }
    queue_.push_back(std::move(job));
    wake_.notify_one();
}

void HttpBackendClient::Update() {
    std::deque<std::shared_ptr<Job>> due;
    {
        std::unique_lock lock(mutex_);
        // Holds the calling thread until every queued request has its answer, so a reply arrives
        // at the first update after its `Send`; the timeouts in the options then bear on how long
        // a frame can take.
        if (options_.answerEachFrame)
            idle_.wait(lock, [this] { return stopping_ || (queue_.empty() && !posting_); });
        // Taking the whole queue lets the callbacks run unlocked. One that calls `Send` needs the
        // mutex itself, and its reply waits for a later update.
        due.swap(done_);
    }
    for (auto& job : due) {
        engine::Log::Info("backend request: " + std::string(BackendOpName(job->request.op)) +
                          " -> " + std::to_string(job->reply.error));
        if (job->done) job->done(std::move(job->reply));
    }
}

void HttpBackendClient::Work() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = queue_.front();
            queue_.pop_front();
            // Set under the same lock as the pop; otherwise `Update` could find the queue empty
            // and nothing being posted while this job is still to be sent.
            posting_ = true;
        }
        job->reply = Post(job->request);
        std::lock_guard lock(mutex_);
        // The reply is stored and `posting_` cleared in one locked step, so a waiting `Update`
        // wakes with this reply already in `done_`.
        done_.push_back(std::move(job));
        posting_ = false;
        idle_.notify_all();
    }
}

// The number in the JSON counts before the HTTP status: {"error":5} fails with 5 under whatever
// status. Success needs both error 0 and status 200, so {"error":0} with status 500 ends as
// kBadReply.
BackendReply ReadBackendAnswer(int status, const std::string& body) {
    // Parsing without exceptions gives a discarded value for text that is not JSON, such as an
    // HTML error page, and the status alone then decides.
    const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (!doc.is_discarded() && doc.is_object() && doc.contains("error") &&
        doc["error"].is_number_integer()) {
        const int64_t number = doc["error"].get<int64_t>();
        if (number == 0 && status == 200) {
            BackendReply reply;
            reply.body = doc.contains("body") ? doc["body"] : nlohmann::json::object();
            return reply;
        }
        // A number beyond 32 bits would change its value in the cast, so it is treated as
        // unreadable.
        if (number != 0 && number >= INT32_MIN && number <= INT32_MAX) {
            std::string text = "the backend refused the request";
            if (doc.contains("errorText") && doc["errorText"].is_string())
                text = doc["errorText"].get<std::string>().substr(0, 500);
            return BackendReply::Fail(static_cast<int32_t>(number), text);
        }
    }
    if (status == 413)
        return BackendReply::Fail(BackendErrors::kRequestTooLarge, "the request is too large");
    if (status == 429) return BackendReply::Fail(BackendErrors::kRateLimited, "too many requests");
    return BackendReply::Fail(BackendErrors::kBadReply,
                              "an unreadable answer (HTTP " + std::to_string(status) + ")");
}

// Runs on the worker thread only, which is why it may read `connection_->client` without the lock.
// The client is made at the first request and reused, so later requests can share its open
// connection.
BackendReply HttpBackendClient::Post(const BackendRequest& request) {
    if (!connection_->client) {
        std::unique_ptr<httplib::ClientImpl> made;
        if (url_->tls) {
            auto tls = std::make_unique<httplib::SSLClient>(url_->host, url_->port);
            tls->enable_server_certificate_verification(true);
            made = std::move(tls);
        } else {
            made = std::make_unique<httplib::ClientImpl>(url_->host, url_->port);
        }
        made->set_connection_timeout(std::chrono::milliseconds(options_.connectTimeoutMs));
        made->set_read_timeout(std::chrono::milliseconds(options_.readTimeoutMs));
        made->set_write_timeout(std::chrono::milliseconds(options_.readTimeoutMs));
        made->set_keep_alive(true);
        made->set_tcp_nodelay(true);
        // The destructor may stop it from the main thread.
        std::lock_guard lock(mutex_);
        // The lock covers just this assignment and ends with the block; held during the exchange,
        // it would block `Send`, `Update` and the destructor for as long as the backend takes.
        connection_->client = std::move(made);
    }
    httplib::ClientImpl* client = connection_->client.get();
    httplib::Headers headers;
    if (!request.sessionToken.empty()) headers.emplace("X-Session-Token", request.sessionToken);
    const std::string path = "/v1/client/" + std::string(BackendOpName(request.op));
    httplib::Request post;
    post.method = "POST";
    post.path = path;
    post.headers = std::move(headers);
    post.headers.emplace("Content-Type", "application/json");
    post.body = request.fields.dump();
    std::string answer;
    bool tooLarge = false;
    const std::size_t cap = options_.maxReplyBytes;
    // A stated length over the cap is refused before any of the body is read.
    post.response_handler = [&](const httplib::Response& head) {
        if (!head.has_header("Content-Length")) return true;
        const std::string stated = head.get_header_value("Content-Length");
        std::uint64_t length = 0;
        const auto [end, ec] =
            std::from_chars(stated.data(), stated.data() + stated.size(), length);
        // A length that is no plain number, or does not fit 64 bits, counts as too large as well.
        tooLarge = ec != std::errc() || end != stated.data() + stated.size() || length > cap;
        return !tooLarge;
    };
    post.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
        // Catches bodies that state no length. `answer` never exceeds the cap, so the subtraction
        // cannot wrap: with a cap of 100 and 90 bytes held, 10 more are taken and 11 are refused.
        if (size > cap - answer.size()) {
            tooLarge = true;
            return false;
        }
        answer.append(data, size);
        return true;
    };
    httplib::Response response;
    httplib::Error error = httplib::Error::Success;
    const bool sent = client->send(post, response, error);
    // Tested before `sent`, because a handler that returns false makes the send fail too, and that
    // would be reported as an unreachable backend.
    if (tooLarge)
        return BackendReply::Fail(BackendErrors::kBadReply, "the backend's answer is longer than " +
                                                                std::to_string(cap) +
                                                                " bytes; it was not read");
    if (!sent) {
        if (error == httplib::Error::Read || error == httplib::Error::Write ||
            error == httplib::Error::ConnectionTimeout)
            // A time-out shows as a failed read or connect; whether the backend handled the
            // request is unknown.
            return BackendReply::Fail(BackendErrors::kTimedOut,
                                      "no answer in time: " + httplib::to_string(error));
        return BackendReply::Fail(BackendErrors::kConnectionError,
                                  "the backend is unreachable: " + httplib::to_string(error));
    }
    return ReadBackendAnswer(response.status, answer);
}

// Compares the beginning of the text only; whether the address was ever handed out or is still
// open is not checked.
bool HttpBackendClient::IsOwnAddress(std::string_view url) const {
    return url.starts_with(BackendHandler::kUploadPrefix) ||
           url.starts_with(BackendHandler::kDownloadPrefix);
}

}  // namespace platform

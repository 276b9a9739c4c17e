#pragma once
// The game's link to a hosted backend (apps/solvane_backend) over HTTP: each request is one
// POST of its JSON fields to "<url>/v1/client/<operation>" (the session token in the header
// "X-Session-Token"), answered {"error": 0, "body": ...} or {"error": N, "errorText": ...}.
// Requests are sent in order by one worker thread; their replies wait for `Update` on the main
// thread, so callers see the same order of events as with the embedded backend. A connect or
// read that takes longer than its time-out ends in kTimedOut. Plain HTTP is taken only to a
// loopback address; anywhere else needs https.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/backend/BackendClient.h"

namespace platform {

struct BackendUrl {
    bool tls = false;
    std::string host;
    int port = 0;
    // "scheme://host:port" (no path).
    std::string origin() const;
};

class HttpBackendClient : public IBackendClient {
public:
    struct Options {
        int connectTimeoutMs = 5000;
        int readTimeoutMs = 15000;
        // A longer reply is cut off unread and answered with kBadReply, so a faulty or hostile
        // backend cannot fill the memory (the largest honest reply carries a few 4 MB files).
        std::size_t maxReplyBytes = 64u << 20;
        // Each `Update` first waits for the replies of every request sent before it, so a reply
        // comes the frame after its request whatever the network's speed: a run stepped without
        // a clock (headless) plays the same frames as the embedded backend would. The wait is
        // bounded by the time-outs above.
        bool answerEachFrame = false;
    };
    // A URL that is not "http(s)://host[:port]", or plain http to a host that is not loopback,
    // leaves the client faulted: every request is answered with kConnectionError and `fault()`
    // says why.
    explicit HttpBackendClient(const std::string& url);
    HttpBackendClient(const std::string& url, Options options);
    ~HttpBackendClient() override;
    HttpBackendClient(const HttpBackendClient&) = delete;
    HttpBackendClient& operator=(const HttpBackendClient&) = delete;

    void Send(BackendRequest request, BackendCallback done) override;
    void Update() override;
    bool reachable() const override { return true; }
    // The handler behind the server hands out its own transfer addresses; the bytes go back
    // through this same connection.
    bool IsOwnAddress(std::string_view url) const override;
    const std::string& fault() const { return fault_; }

    // Reads a backend URL; none (and why) when it is not one the client may use.
    static std::optional<BackendUrl> ParseUrl(const std::string& url, std::string& error);
    static bool IsLoopback(const std::string& host);

private:
    struct Job {
        BackendRequest request;
        BackendCallback done;
        BackendReply reply;
    };
    void Work();
    BackendReply Post(const BackendRequest& request);

    Options options_;
    std::optional<BackendUrl> url_;
    std::string fault_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;  // the worker has nothing queued and nothing under way
    bool posting_ = false;
    std::deque<std::shared_ptr<Job>> queue_;
    std::deque<std::shared_ptr<Job>> done_;
    bool stopping_ = false;
    std::thread worker_;
    struct Connection;
    std::unique_ptr<Connection> connection_;  // the worker's only
};

// Reads a hosted backend's answer (HTTP status and body) into a reply.
BackendReply ReadBackendAnswer(int status, const std::string& body);

}  // namespace platform

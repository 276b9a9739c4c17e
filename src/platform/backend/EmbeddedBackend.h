#pragma once
// The backend served inside the game's process: the request handler over a SQLite database in
// its own folder. A request is handled when it is sent (one transaction); its reply waits for
// the next `Update` (plus `latencyFrames` more), so callers see the same order of events as
// with a backend far away. The knobs below let tests and headless runs shape the answers.
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/BackendClient.h"

namespace platform {

class BackendHandler;
class IBackendStorage;

class EmbeddedBackend : public IBackendClient {
public:
    // Opens (or makes) the database "backend.db" in `folder`. A folder that cannot be made or
    // a database that cannot be opened leaves the backend faulted: every request is answered
    // with kServiceFault and `fault()` says why; the file is left as it was.
    explicit EmbeddedBackend(const std::filesystem::path& folder);
    ~EmbeddedBackend() override;

    void Send(BackendRequest request, BackendCallback done) override;
    void Update() override;
    bool reachable() const override { return isReachable; }
    bool IsOwnAddress(std::string_view url) const override;

    // Sets a title's value of `key` (the title data the operators publish).
    bool PutTitleData(const std::string& titleId, const std::string& key, const std::string& value);
    // One of the operators' requests (title data, catalogue, grants, news); `op` is its name
    // (BackendHandler::OperatorOpNamed). Logged as an error when refused.
    BackendReply Operate(std::string_view op, const nlohmann::json& fields);

    // Stores a player's user data as the operators do (any key, "debug" too); false when the
    // player is unknown or the store fails.
    bool PutUserData(const std::string& titleId, const std::string& playerId,
                     const std::string& key, const std::string& value);
    // A player's event log as the operators read it: (name, body text), oldest first.
    std::vector<std::pair<std::string, std::string>> PlayerEvents(const std::string& titleId,
                                                                  const std::string& playerId);
    // The constant the client appends to its key and score function names.
    void SetFunctionKey(std::string key);
    // The store's receipt key (the build's "storeReceiptKey"); none: every receipt is refused.
    void SetReceiptKey(std::string key);

    // --- knobs ---
    // Frames a reply waits beyond the next update.
    int latencyFrames = 0;
    // False: every request fails with kConnectionError at once, unhandled.
    bool isReachable = true;
    // The backend's clock is the engine's UTC clock plus this offset.
    int64_t timeOffsetTicks = 0;
    // The next requests of the operation fail with these numbers, unhandled, in order.
    void FailNext(BackendOp op, int32_t number, std::string text = "injected failure");
    // Requests of these operations are never answered.
    std::set<BackendOp> neverAnswer;

    // One line per request: the operation, its fields (texts as "*", so no id or token is
    // written) and the number it got ("-> 0", "-> never").
    const std::vector<std::string>& requestLog() const { return log_; }
    void ClearRequestLog() { log_.clear(); }
    const std::string& fault() const { return fault_; }
    int64_t UtcNowTicks() const;

    // The device's own identifier, kept in "device-id" of `folder` (made at first use).
    static std::string DeviceIdIn(const std::filesystem::path& folder);

private:
    struct Pending {
        int frames;
        BackendCallback done;
        BackendReply reply;
    };

    std::unique_ptr<IBackendStorage> storage_;
    std::unique_ptr<BackendHandler> handler_;
    std::string fault_;
    std::map<BackendOp, std::deque<BackendReply>> failures_;
    std::vector<Pending> pending_;
    std::vector<std::string> log_;
};

}  // namespace platform

/*
 * Answers backend requests inside the game's own process. `Send` settles the reply at once, from a
 * knob, an injected failure or the handler, and parks it in `pending_`; `Update` later hands it to
 * the callback. The constructor leaves either both storage and handler or neither, so a null
 * `handler_` marks a faulted backend and `fault_` holds the reason. The operators' calls bypass
 * that queue and return their result directly. No lock guards this state, so the calls belong on
 * one thread.
 */
#include "platform/backend/EmbeddedBackend.h"

#include <fstream>
#include <system_error>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/Crypto.h"
#include "platform/backend/BackendHandler.h"
#include "platform/backend/SqliteBackendStorage.h"

namespace platform {

namespace {

// Texts, nulls and nested objects all show as a star: a string `s`, the number 3 in `n` and a
// two-entry array `list` give "<operation> list=[2] n=3 s=*".
std::string Describe(const BackendRequest& request) {
    std::string line(BackendOpName(request.op));
    if (request.fields.is_object())
        for (auto it = request.fields.begin(); it != request.fields.end(); ++it) {
            line += ' ';
            line += it.key();
            line += '=';
            if (it->is_boolean() || it->is_number())
                line += it->dump();
            else if (it->is_array())
                line += "[" + std::to_string(it->size()) + "]";
            else
                line += '*';
        }
    return line;
}

// Lower-case digits are refused, matching the alphabet `DeviceIdIn` writes.
bool IsHex(const std::string& text, std::size_t length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

}  // namespace

EmbeddedBackend::EmbeddedBackend(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    try {
        storage_ = std::make_unique<SqliteBackendStorage>(folder / "backend.db");
        handler_ = std::make_unique<BackendHandler>(
            *storage_, [](std::size_t n) { return Crypto::RandomBytes(n); });
    } catch (const std::exception& e) {
        fault_ = e.what();
        // If the handler is what failed, the storage already exists; dropping it keeps the calls
        // that test only `storage_` in step with those that test `handler_`.
        storage_.reset();
        engine::Log::Error("embedded backend unavailable: " + fault_);
    }
}

// Defined here because destroying the `unique_ptr` members needs complete types, which the header
// only forward-declares. Members go in reverse order, so the handler goes before the storage it
// was given.
EmbeddedBackend::~EmbeddedBackend() = default;

int64_t EmbeddedBackend::UtcNowTicks() const {
    return engine::Clock::UtcNowTicks() + timeOffsetTicks;
}

void EmbeddedBackend::FailNext(BackendOp op, int32_t number, std::string text) {
    failures_[op].push_back(BackendReply::Fail(number, std::move(text)));
}

bool EmbeddedBackend::IsOwnAddress(std::string_view url) const {
    return url.starts_with(BackendHandler::kUploadPrefix) ||
           url.starts_with(BackendHandler::kDownloadPrefix);
}

std::vector<std::pair<std::string, std::string>> EmbeddedBackend::PlayerEvents(
    const std::string& titleId, const std::string& playerId) {
    if (!storage_) return {};
    try {
        return storage_->Events(titleId + "/" + playerId);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("embedded backend: events not read: ") + e.what());
        return {};
    }
}

void EmbeddedBackend::SetFunctionKey(std::string key) {
    if (handler_) handler_->functionKey = std::move(key);
}

void EmbeddedBackend::SetReceiptKey(std::string key) {
    if (handler_) handler_->receiptKey = std::move(key);
}

bool EmbeddedBackend::PutUserData(const std::string& titleId, const std::string& playerId,
                                  const std::string& key, const std::string& value) {
    if (!storage_) return false;
    try {
        storage_->Begin();
        // The check and the write share one transaction. The early return has to roll back, or the
        // transaction would still be open at the next `Begin`.
        if (!storage_->FindAccount(titleId, playerId)) {
            storage_->Rollback();
            return false;
        }
        storage_->PutUserData(titleId + "/" + playerId, key, value);
        storage_->Commit();
        return true;
    } catch (const std::exception& e) {
        // The failure may come from `Begin` itself, with nothing to undo, so a throw from this
        // rollback is swallowed and the first error is the one logged.
        try {
            storage_->Rollback();
        } catch (const std::exception&) {
        }
        engine::Log::Error(std::string("embedded backend: user data not stored: ") + e.what());
        return false;
    }
}

bool EmbeddedBackend::PutTitleData(const std::string& titleId, const std::string& key,
                                   const std::string& value) {
    return Operate("SetTitleData", {{"titleId", titleId}, {"key", key}, {"value", value}}).ok();
}

BackendReply EmbeddedBackend::Operate(std::string_view op, const nlohmann::json& fields) {
    BackendReply reply;
    const auto which = BackendHandler::OperatorOpNamed(op);
    // The fault is tested before the name, so a faulted backend answers kServiceFault even to an
    // unknown operator request.
    if (!handler_)
        reply = BackendReply::Fail(BackendErrors::kServiceFault, fault_);
    else if (!which)
        reply =
            BackendReply::Fail(BackendErrors::kOperationNotAvailable, "unknown operator request");
    else
        reply = handler_->HandleOperator(*which, fields, UtcNowTicks());
    if (!reply.ok())
        engine::Log::Error("embedded backend: " + std::string(op) + " refused: " + reply.errorText);
    return reply;
}

void EmbeddedBackend::Send(BackendRequest request, BackendCallback done) {
    std::string line = Describe(request);
    // The callback is dropped along with the request, and a failure injected for the operation
    // stays queued.
    if (neverAnswer.count(request.op)) {
        engine::Log::Info("backend request: " + line + " -> never");
        log_.push_back(line + " -> never");
        return;
    }
    BackendReply reply;
    // The order of these tests matters: injected failures are not used up while the backend is
    // unreachable, and they win over the fault of a backend that did not open.
    if (!isReachable) {
        reply = BackendReply::Fail(BackendErrors::kConnectionError, "the backend is unreachable");
    } else if (auto it = failures_.find(request.op); it != failures_.end() && !it->second.empty()) {
        reply = it->second.front();
        it->second.pop_front();
    } else if (!handler_) {
        reply = BackendReply::Fail(BackendErrors::kServiceFault, fault_);
    } else {
        reply = handler_->Handle(request, UtcNowTicks());
    }
    line += " -> " + std::to_string(reply.error);
    engine::Log::Info("backend request: " + line);
    log_.push_back(std::move(line));
    // The latency is copied now, so changing the knob later leaves replies already waiting as they
    // are.
    pending_.push_back(Pending{latencyFrames, std::move(done), std::move(reply)});
}

void EmbeddedBackend::Update() {
    // Replies to requests sent by a callback of this update wait for the next one.
    std::vector<Pending> due;
    std::vector<Pending> later;
    // With a latency of 2, the first update lowers the count to 1, the second to 0, and the third
    // delivers the reply.
    for (Pending& p : pending_) {
        if (p.frames <= 0)
            due.push_back(std::move(p));
        else {
            --p.frames;
            later.push_back(std::move(p));
        }
    }
    // Stored before the callbacks run: a callback that calls `Send` appends to `pending_`, which
    // must not be under iteration then.
    pending_ = std::move(later);
    for (Pending& p : due)
        if (p.done) p.done(std::move(p.reply));
}

std::string EmbeddedBackend::DeviceIdIn(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "device-id";
    {
        std::ifstream in(file);
        std::string id;
        // A missing file or a first line of another form falls through, and a new id overwrites
        // it.
        if (in && std::getline(in, id) && IsHex(id, 32)) return id;
    }
    std::string id;
    static constexpr char kHex[] = "0123456789ABCDEF";
    // Each byte gives two digits, high half first: 0xA7 becomes "A7". Sixteen bytes make the 32
    // digits checked above.
    for (unsigned char c : Crypto::RandomBytes(16)) {
        id += kHex[c >> 4];
        id += kHex[c & 0xF];
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(file, std::ios::trunc);
    out << id << '\n';
    if (!out) engine::Log::Warning("the device id could not be kept in " + folder.string());
    // Returned even when the write failed; the id then lasts only as long as the caller holds it,
    // and the next call makes another.
    return id;
}

}  // namespace platform

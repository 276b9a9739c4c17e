/*
 * Keeps one shared state per cancellation: a flag that is only ever set, and the callbacks waiting
 * for it. Sources and tokens own that state together, while registrations refer to it weakly and
 * by id, so a registration may outlive it. Cancel sets the flag and then runs the callbacks
 * synchronously, inside the caller's call. A linked source is an ordinary source whose state is
 * cancelled by callbacks registered on its parent tokens.
 */
#include "engine/Cancellation.h"

#include <exception>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace detail {

struct CancelState {
    struct Entry {
        std::uint64_t id;
        std::function<void()> callback;
        // Set once the entry is disposed or its turn has come; Cancel's snapshot shares the entry
        // and so sees it.
        bool removed = false;
    };
    bool canceled = false;
    std::uint64_t lastId = 0;
    std::vector<std::shared_ptr<Entry>> entries;

    void Remove(std::uint64_t id) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries.erase(it);
                return;
            }
        }
    }
};

}  // namespace detail

namespace {

void RunCallback(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Exception(e.what());
    } catch (...) {
        Log::Exception("unknown exception in a cancellation callback");
    }
}

}  // namespace

OperationCanceledException::OperationCanceledException()
    : std::runtime_error("The operation was canceled.") {}
OperationCanceledException::OperationCanceledException(const std::string& message)
    : std::runtime_error(message) {}

CancellationTokenRegistration::CancellationTokenRegistration(
    CancellationTokenRegistration&& o) noexcept
    : state_(std::move(o.state_)), id_(std::exchange(o.id_, 0)) {}

// The registration held so far is disposed first; otherwise its callback would stay registered
// with nothing left to undo it.
CancellationTokenRegistration& CancellationTokenRegistration::operator=(
    CancellationTokenRegistration&& o) noexcept {
    if (this != &o) {
        Dispose();
        state_ = std::move(o.state_);
        id_ = std::exchange(o.id_, 0);
    }
    return *this;
}

CancellationTokenRegistration::~CancellationTokenRegistration() {
    Dispose();
}

void CancellationTokenRegistration::Dispose() {
    // Does nothing when the state is gone, the id was already removed or this was disposed before.
    if (auto s = state_.lock()) s->Remove(id_);
    state_.reset();
    id_ = 0;
}

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->canceled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback) return {};
    if (state_->canceled) {
        RunCallback(callback);
        return {};
    }
    // Ids start at 1, so the 0 of an empty registration matches no entry.
    auto id = ++state_->lastId;
    state_->entries.push_back(std::make_shared<detail::CancelState::Entry>(
        detail::CancelState::Entry{id, std::move(callback)}));
    return CancellationTokenRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource()
    : state_(std::make_shared<detail::CancelState>()) {}
CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&&) noexcept =
    default;
CancellationTokenSource::~CancellationTokenSource() = default;

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
    return CreateLinkedTokenSource(std::vector<CancellationToken>(tokens));
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    // Weak, so a parent's callback list does not keep the linked state alive.
    std::weak_ptr<detail::CancelState> weak = linked.state_;
    for (const auto& t : tokens) {
        if (t.IsCancellationRequested()) {
            linked.Cancel();
            break;
        }
        // The links belong to the linked source: once it is destroyed, its remaining tokens no
        // longer follow the parents.
        linked.links_.push_back(t.Register([weak] {
            if (auto s = weak.lock()) {
                // Cancel through a temporary view of the same state.
                CancellationTokenSource view;
                view.state_ = s;
                view.Cancel();
            }
        }));
    }
    return linked;
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_ && state_->canceled;
}

void CancellationTokenSource::Cancel() {
    if (!state_ || state_->canceled) return;
    auto keep = state_;  // a callback may destroy this source
    // Set before the callbacks run, so a nested Cancel returns at once and a callback registered
    // meanwhile runs immediately.
    keep->canceled = true;
    // A callback may dispose later registrations; those are skipped.
    auto snapshot = keep->entries;
    for (const auto& entry : snapshot) {
        if (entry->removed) continue;
        entry->removed = true;
        RunCallback(entry->callback);
    }
    keep->entries.clear();
}

}  // namespace engine

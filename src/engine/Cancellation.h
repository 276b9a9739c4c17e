#pragma once
// Cancellation of awaitable tasks: a source that can be cancelled once, the tokens it hands out,
// and callbacks registered on a token. Everything runs on the main thread.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

namespace detail {
struct CancelState;
}

class CancellationToken;

// Thrown by a wait whose token was cancelled; a task that ends with it counts as cancelled, not
// as failed.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException();
    explicit OperationCanceledException(const std::string& message);
};

// Undoes one registration when disposed or destroyed. Movable, not copyable.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(CancellationTokenRegistration&& o) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& o) noexcept;
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
    ~CancellationTokenRegistration();

    void Dispose();

private:
    friend class CancellationToken;
    CancellationTokenRegistration(std::weak_ptr<detail::CancelState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    std::weak_ptr<detail::CancelState> state_;
    std::uint64_t id_ = 0;
};

// A cheap copyable view of a source. The default token (None) is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    // False for None: waits may skip registering on it.
    bool CanBeCanceled() const { return state_ != nullptr; }
    void ThrowIfCancellationRequested() const;

    // The callback runs once when the source is cancelled, or at once when it already is.
    // Callbacks run in registration order; one that throws is logged and the rest still run.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& o) const { return state_ == o.state_; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::CancelState> state_;
};

// Owns one cancellation. Destroying a source does not cancel it (call Cancel first when that is
// meant, e.g. when the object owning it is destroyed).
class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    ~CancellationTokenSource();

    // A source cancelled as soon as any of the tokens is (at once when one already is).
    static CancellationTokenSource CreateLinkedTokenSource(
        std::initializer_list<CancellationToken> tokens);
    static CancellationTokenSource CreateLinkedTokenSource(
        const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const;
    // Idempotent: the callbacks run on the first call only.
    void Cancel();

private:
    std::shared_ptr<detail::CancelState> state_;
    std::vector<CancellationTokenRegistration> links_;
};

}  // namespace engine

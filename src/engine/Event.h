#pragma once
// A multicast event: handlers are called in subscription order. Subscribing returns a token;
// unsubscribing by that token is safe at any time, also from inside a handler.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler) {
        EventToken token = ++lastToken_;
        handlers_->push_back(Entry{token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    // Returns true when the token was subscribed.
    bool Unsubscribe(EventToken token) {
        auto& list = *handlers_;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->token == token) {
                list.erase(it);
                return true;
            }
        }
        return false;
    }

    // Handlers added during a call are not called by it; handlers removed during it are skipped.
    void Invoke(Args... args) const {
        auto snapshot = *handlers_;
        for (const auto& entry : snapshot) {
            if (!Contains(entry.token)) continue;
            (*entry.handler)(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    // Expires with the event: a subscriber that may outlive the event's owner asks it before
    // unsubscribing.
    std::weak_ptr<const void> Lifetime() const { return handlers_; }

    std::size_t Count() const { return handlers_->size(); }
    bool Empty() const { return handlers_->empty(); }
    void Clear() { handlers_->clear(); }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Handler> handler;
    };
    bool Contains(EventToken token) const {
        for (const auto& e : *handlers_)
            if (e.token == token) return true;
        return false;
    }
    std::shared_ptr<std::vector<Entry>> handlers_ = std::make_shared<std::vector<Entry>>();
    EventToken lastToken_ = 0;
};

// Unsubscribes on destruction; movable, not copyable.
template <class... Args>
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Event<Args...>& ev, typename Event<Args...>::Handler h)
        : event_(&ev), token_(ev.Subscribe(std::move(h))) {}
    ScopedSubscription(ScopedSubscription&& o) noexcept
        : event_(std::exchange(o.event_, nullptr)), token_(o.token_) {}
    ScopedSubscription& operator=(ScopedSubscription&& o) noexcept {
        if (this != &o) {
            Reset();
            event_ = std::exchange(o.event_, nullptr);
            token_ = o.token_;
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { Reset(); }
    void Reset() {
        if (event_) event_->Unsubscribe(token_);
        event_ = nullptr;
    }

private:
    Event<Args...>* event_ = nullptr;
    EventToken token_ = 0;
};

}  // namespace engine

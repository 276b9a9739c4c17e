#pragma once
// A multicast event: handlers are called in subscription order. Subscribing returns a token;
// unsubscribing by that token is safe at any time, also from inside a handler.
#include <cstddef>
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

    Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    // An event destroyed by one of its handlers ends the call under way: the handlers after it
    // are not called (their objects may be going with the event's owner). A copy shares the
    // list; only the last event holding it ends the call (each call under way holds it once).
    ~Event() {
        if (state_ && state_->depth > 0 && state_.use_count() - state_->depth == 1)
            MarkAll(*state_);
    }

    EventToken Subscribe(Handler handler) {
        EventToken token = ++lastToken_;
        state_->entries.push_back(Entry{token, std::make_shared<Handler>(std::move(handler))});
        ++state_->live;
        return token;
    }

    // Returns true when the token was subscribed.
    bool Unsubscribe(EventToken token) {
        State& s = *state_;
        for (auto it = s.entries.begin(); it != s.entries.end(); ++it) {
            if (it->token != token) continue;
            Remove(s, it);
            return true;
        }
        return false;
    }

    // Handlers added during a call are not called by it; handlers removed during it are skipped.
    // A call walks the list in place, allocating nothing: while one runs, a removal only marks
    // its entry (the handler stays alive), and the outermost call sweeps the marked entries when
    // it ends. The list stays alive for the call even when a handler destroys the event.
    void Invoke(Args... args) const {
        std::shared_ptr<State> keep = state_;
        State& s = *keep;
        if (s.entries.empty()) return;
        const std::size_t count = s.entries.size();
        Walk walk(s);
        for (std::size_t i = 0; i < count; ++i) {
            // The handler's own object is stable: the list may grow during the call, but a
            // marked entry keeps its handler until the sweep.
            Handler* handler = s.entries[i].handler.get();
            if (s.entries[i].token == 0 || !handler) continue;
            (*handler)(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    // Expires with the event: a subscriber that may outlive the event's owner asks it before
    // unsubscribing.
    std::weak_ptr<const void> Lifetime() const { return state_; }

    std::size_t Count() const { return state_->live; }
    bool Empty() const { return state_->live == 0; }
    void Clear() {
        State& s = *state_;
        if (s.depth == 0)
            s.entries.clear();
        else
            MarkAll(s);
        s.live = 0;
    }

private:
    struct Entry {
        EventToken token;  // 0: removed during a call, swept when the outermost call ends
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::vector<Entry> entries;
        std::size_t live = 0;
        int depth = 0;       // calls under way (a handler may raise the event again)
        bool swept = false;  // entries were marked during a call
    };
    // Counts a call under way; the outermost one sweeps, also when a handler throws.
    class Walk {
    public:
        explicit Walk(State& s) : s_(s) { ++s_.depth; }
        ~Walk() {
            if (--s_.depth > 0 || !s_.swept) return;
            s_.swept = false;
            std::erase_if(s_.entries, [](const Entry& e) { return e.token == 0; });
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        State& s_;
    };
    static void MarkAll(State& s) {
        for (auto& e : s.entries) e.token = 0;
        s.swept = true;
        s.live = 0;
    }
    static void Remove(State& s, typename std::vector<Entry>::iterator it) {
        --s.live;
        if (s.depth == 0) {
            s.entries.erase(it);
        } else {
            it->token = 0;
            s.swept = true;
        }
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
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

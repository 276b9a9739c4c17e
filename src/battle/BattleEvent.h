#pragma once
// A process-wide battle event: handlers are called in the order they were added; one added
// twice is called twice. Raising an event allocates nothing (several hundred fighters raise the
// per-second event), so handlers live in stable nodes and a removal during a call only marks
// its entry, which is dropped once the outermost call ends.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace solvane {

using BattleEventToken = std::uint64_t;

template <class... Args>
class BattleEvent {
public:
    using Handler = std::function<void(Args...)>;

    BattleEventToken Subscribe(Handler handler) {
        const BattleEventToken token = ++lastToken_;
        entries_.push_back(std::make_unique<Entry>(Entry{token, std::move(handler), false}));
        return token;
    }

    // Takes out the handler of the token; false when it is not there.
    bool Unsubscribe(BattleEventToken token) {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            Entry& e = *entries_[i];
            if (e.token != token || e.removed) continue;
            e.removed = true;
            if (depth_ == 0) Compact();
            return true;
        }
        return false;
    }

    // Handlers added during a call are not called by it; handlers removed during it are skipped.
    void Invoke(Args... args) {
        const std::size_t count = entries_.size();
        if (count == 0) return;
        ++depth_;
        for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
            Entry* e = entries_[i].get();
            if (!e->removed) e->handler(args...);
        }
        if (--depth_ == 0) Compact();
    }

    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        BattleEventToken token;
        Handler handler;
        bool removed;
    };
    void Compact() {
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->removed; });
    }
    std::vector<std::unique_ptr<Entry>> entries_;
    BattleEventToken lastToken_ = 0;
    int depth_ = 0;
};

// Unsubscribes when it goes away (scene objects hold these, so a reload never doubles a
// handler). The event must outlive it, or be reset with it (test resets).
template <class... Args>
class BattleSubscription {
public:
    BattleSubscription() = default;
    BattleSubscription(BattleEvent<Args...>& ev, typename BattleEvent<Args...>::Handler h)
        : event_(&ev), token_(ev.Subscribe(std::move(h))) {}
    BattleSubscription(BattleSubscription&& o) noexcept
        : event_(std::exchange(o.event_, nullptr)), token_(o.token_) {}
    BattleSubscription& operator=(BattleSubscription&& o) noexcept {
        if (this != &o) {
            Reset();
            event_ = std::exchange(o.event_, nullptr);
            token_ = o.token_;
        }
        return *this;
    }
    BattleSubscription(const BattleSubscription&) = delete;
    BattleSubscription& operator=(const BattleSubscription&) = delete;
    ~BattleSubscription() { Reset(); }

    void Reset() {
        if (event_ != nullptr) event_->Unsubscribe(token_);
        event_ = nullptr;
    }
    // Forgets the event without touching it (it is already gone).
    void Release() { event_ = nullptr; }

private:
    BattleEvent<Args...>* event_ = nullptr;
    BattleEventToken token_ = 0;
};

}  // namespace solvane

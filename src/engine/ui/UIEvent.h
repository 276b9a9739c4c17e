#pragma once
// The listener list of a UI control (a button's click, a toggle's value change): listeners are
// added and removed at run time, all of them removed to replace a handler, and called in the
// order they were added.
#include <utility>

#include "engine/Event.h"

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Handler = typename Event<Args...>::Handler;

    EventToken AddListener(Handler handler) { return event_.Subscribe(std::move(handler)); }
    bool RemoveListener(EventToken token) { return event_.Unsubscribe(token); }
    void RemoveAllListeners() { event_.Clear(); }
    int listenerCount() const { return static_cast<int>(event_.Count()); }
    void Invoke(Args... args) const { event_.Invoke(args...); }

private:
    Event<Args...> event_;
};

}  // namespace engine

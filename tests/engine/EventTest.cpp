// The multicast event walks its list in place: what a handler does to the list during a call
// (unsubscribe itself or another, subscribe, clear, raise the event again, destroy the event)
// keeps the call's rules and leaves no dangling handler behind.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace {

using Log = std::vector<std::string>;

TEST(EventTest, HandlersRunInSubscriptionOrderAndUnsubscribeByToken) {
    engine::Event<int> event;
    Log log;
    const auto a = event.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
    event.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_TRUE(event.Unsubscribe(a));
    EXPECT_FALSE(event.Unsubscribe(a));
    event(2);
    EXPECT_EQ(log, (Log{"a1", "b1", "b2"}));
    EXPECT_EQ(event.Count(), 1u);
}

// Each row changes the list from inside the first handler; the rows give what the call and the
// next call run, and how many handlers are left.
TEST(EventTest, ChangesDuringACallFollowTheCallsRules) {
    struct Case {
        const char* name;
        // The first handler's action on the event (with the tokens of "self" and "second").
        void (*change)(engine::Event<>& event, engine::EventToken self, engine::EventToken second,
                       Log& log);
        Log firstCall;
        Log secondCall;
        std::size_t countAfter;
    };
    const Case cases[] = {
        {"unsubscribes itself",
         [](engine::Event<>& e, engine::EventToken self, engine::EventToken, Log&) {
             e.Unsubscribe(self);
         },
         {"first", "second"},
         {"second"},
         1},
        {"unsubscribes the next handler",
         [](engine::Event<>& e, engine::EventToken, engine::EventToken second, Log&) {
             e.Unsubscribe(second);
         },
         {"first"},
         {"first"},
         1},
        {"subscribes a new handler",
         [](engine::Event<>& e, engine::EventToken self, engine::EventToken, Log& log) {
             e.Unsubscribe(self);
             e.Subscribe([&log] { log.push_back("added"); });
         },
         {"first", "second"},
         {"second", "added"},
         2},
        {"clears the event",
         [](engine::Event<>& e, engine::EventToken, engine::EventToken, Log&) { e.Clear(); },
         {"first"},
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Event<> event;
        Log log;
        engine::EventToken self = 0;
        engine::EventToken second = 0;
        bool changed = false;
        self = event.Subscribe([&] {
            log.push_back("first");
            if (!changed) {
                changed = true;
                c.change(event, self, second, log);
            }
        });
        second = event.Subscribe([&] { log.push_back("second"); });
        event.Invoke();
        EXPECT_EQ(log, c.firstCall);
        EXPECT_EQ(event.Count(), c.countAfter);
        log.clear();
        event.Invoke();
        EXPECT_EQ(log, c.secondCall);
        EXPECT_EQ(event.Count(), c.countAfter);
    }
}

TEST(EventTest, ARaiseFromInsideAHandlerRunsTheWholeListAgain) {
    engine::Event<int> event;
    Log log;
    engine::EventToken inner = 0;
    event.Subscribe([&](int depth) {
        log.push_back("outer" + std::to_string(depth));
        if (depth == 0) event.Invoke(1);
    });
    inner = event.Subscribe([&](int depth) {
        log.push_back("inner" + std::to_string(depth));
        // Removed by the nested call: the outer call skips it.
        if (depth == 1) event.Unsubscribe(inner);
    });
    event.Invoke(0);
    EXPECT_EQ(log, (Log{"outer0", "outer1", "inner1"}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, AHandlerThatThrowsLeavesTheListUsable) {
    engine::Event<> event;
    Log log;
    engine::EventToken self = 0;
    self = event.Subscribe([&] {
        event.Unsubscribe(self);
        throw std::runtime_error("handler failed");
    });
    event.Subscribe([&] { log.push_back("second"); });
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(event.Count(), 1u);
    event.Invoke();
    EXPECT_EQ(log, (Log{"second"}));
}

// The owner of the event goes away inside its own call (a scene object destroyed by the handler
// of its event): the call ends there, without touching the freed event or a freed handler.
TEST(EventTest, AnEventDestroyedByItsHandlerEndsTheCallSafely) {
    auto event = std::make_unique<engine::Event<>>();
    Log log;
    event->Subscribe([&] {
        log.push_back("first");
        event.reset();
    });
    event->Subscribe([&] { log.push_back("second"); });
    const std::weak_ptr<const void> lifetime = event->Lifetime();
    event->Invoke();
    EXPECT_EQ(log, (Log{"first"}));
    EXPECT_TRUE(lifetime.expired());
}

}  // namespace

/*
 * Checks the state machine: registering states, the order of hooks in a transition, transitions
 * started from inside hooks, unknown ids, timing and nested machines. Probe states write each hook
 * call to one journal owned by the fixture, and tests compare that journal with the expected
 * sequence. Each test builds its own machine, while the clock is shared by the whole process.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/StateMachine.h"

namespace solvane {
namespace {

// Records its hook calls into a shared journal; optional actions run inside the hooks.
class Probe : public State {
public:
    // The journal is held by reference, so it must outlive the probe; the fixture's member does.
    Probe(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}
    std::function<void()> onExit;
    std::function<void()> onEnter;
    std::any lastInput;

    void InitializeParams() override { journal_.push_back(name_ + ".init"); }
    void OnUpdate() override { journal_.push_back(name_ + ".update"); }

protected:
    void OnEnter(const std::any& input) override {
        lastInput = input;
        journal_.push_back(name_ + ".enter");
        // The action runs after the journal entry, so whatever a nested transition records comes
        // after this state's own line.
        if (onEnter) onEnter();
    }
    void OnExit() override {
        journal_.push_back(name_ + ".exit");
        if (onExit) onExit();
    }

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

class StateMachineTest : public ::testing::Test {
protected:
    // Shared ownership lets a test keep its probe for inspection while the machine holds it too.
    std::shared_ptr<Probe> Make(const std::string& name) {
        return std::make_shared<Probe>(name, journal_);
    }
    std::vector<std::string> journal_;
};

TEST_F(StateMachineTest, RegistrationHandsOutIds) {
    StateMachine m;
    // A new machine already has its entry state under id 0, which is why the size starts at 1 and
    // automatic ids at 1.
    EXPECT_EQ(m.currentStateId(), 0);
    EXPECT_EQ(m.sizeOfStates(), 1);
    EXPECT_EQ(m.Keys(), std::vector<std::int32_t>{0});
    EXPECT_EQ(m.currentState(), m.entryState());

    EXPECT_EQ(m.RegisterState(Make("a")), 1);
    EXPECT_EQ(m.RegisterState(Make("b")), 2);
    EXPECT_EQ(m.RegisterState(Make("c")), 3);
    // An explicit id also moves the counter, so the next automatic id is 11 and not 4.
    EXPECT_EQ(m.RegisterState(10, Make("d")), 10);
    EXPECT_EQ(m.RegisterState(Make("e")), 11);

    auto taken = Make("f");
    // Registering under a taken id returns -1 without throwing, yet the refused state has already
    // received its id and machine.
    EXPECT_EQ(m.RegisterState(2, taken), -1);
    EXPECT_EQ(taken->stateId, 2);
    EXPECT_EQ(taken->masterStateMachine, &m);
}

TEST_F(StateMachineTest, AutomaticIdAfterAMovedCounterCanCollide) {
    StateMachine m;
    m.RegisterState(Make("a"));                                       // 1
    m.RegisterState(Make("b"));                                       // 2
    m.RegisterState(1, Make("taken"));                                // -1, counter at 1
    EXPECT_THROW(m.RegisterState(Make("c")), std::invalid_argument);  // 2 is taken
    // Entry state, a and b: neither the refused nor the throwing registration added anything.
    EXPECT_EQ(m.sizeOfStates(), 3);
    EXPECT_NE(m.GetState<Probe>(1), nullptr);
    // A typed look-up gives null when the state has another type, while an unknown id throws.
    EXPECT_EQ(m.GetState<StateMachine>(1), nullptr);
    EXPECT_THROW(m.GetState(7), std::out_of_range);
}

TEST_F(StateMachineTest, TransitionRunsExitThenInitAndEnter) {
    StateMachine m;
    auto a = Make("a"), b = Make("b");
    m.RegisterState(a);
    m.RegisterState(b);
    m.verbose = true;
    engine::LogCapture log;
    m.Transition(1);
    // The target may be given as a state instead of an id, and the input reaches its OnEnter.
    m.Transition(b, std::string("go"));
    EXPECT_TRUE(log.Contains("Transition: 0->1 (input: )"));
    EXPECT_TRUE(log.Contains("Transition: 1->2 (input: go)"));
    // Leaving the entry state writes nothing, since it is no probe. InitializeParams runs on each
    // entry, just before OnEnter.
    EXPECT_EQ(journal_,
              (std::vector<std::string>{"a.init", "a.enter", "a.exit", "b.init", "b.enter"}));
    EXPECT_EQ(std::any_cast<std::string>(b->lastInput), "go");
    EXPECT_EQ(m.currentState(), b);
    EXPECT_EQ(m.previousState(), a);
    EXPECT_FALSE(m.duringTransition());

    m.OnUpdate();
    EXPECT_EQ(journal_.back(), "b.update");
}

TEST_F(StateMachineTest, TransitionFromOnExitEntersItsTargetOnceAndSkipsTheOther) {
    StateMachine m;
    auto a = Make("a"), b = Make("b"), c = Make("c");
    m.RegisterState(a);
    m.RegisterState(b);
    m.RegisterState(c);
    m.Transition(1);
    // Drops the lines from entering a, leaving only what the nested case produces.
    journal_.clear();
    bool seenDuring = false;
    // Runs inside Transition(2), while a is being left. The inner call goes on to c without
    // running a's exit again, and the outer call then gives up b, so the journal has one exit and
    // one entry.
    a->onExit = [&] {
        seenDuring = m.duringTransition();
        m.Transition(3);
    };
    m.Transition(2);
    EXPECT_TRUE(seenDuring);
    EXPECT_EQ(journal_, (std::vector<std::string>{"a.exit", "c.init", "c.enter"}));
    EXPECT_EQ(m.currentState(), c);
    EXPECT_EQ(m.previousState(), a);
    EXPECT_FALSE(m.duringTransition());

    // The machine is not stuck: the next transition is an ordinary one.
    a->onExit = nullptr;
    m.Transition(2);
    EXPECT_EQ(m.currentState(), b);
    EXPECT_EQ(journal_.back(), "b.enter");
}

TEST_F(StateMachineTest, TransitionFromOnEnterEndsInTheStateThatAsked) {
    StateMachine m;
    auto a = Make("a"), b = Make("b");
    m.RegisterState(a);
    m.RegisterState(b);
    // The nested call enters b while a is still being entered. When it returns, the outer
    // transition finishes and makes a current again, and a.exit is never written.
    a->onEnter = [&] { m.Transition(2); };
    m.Transition(1);
    EXPECT_EQ(journal_, (std::vector<std::string>{"a.init", "a.enter", "b.init", "b.enter"}));
    EXPECT_EQ(m.currentState(), a);  // b's exit never ran
}

TEST_F(StateMachineTest, UnknownIdsLogAndChangeNothing) {
    StateMachine m;
    m.RegisterState(Make("a"));
    engine::LogCapture log;
    m.Transition(5);
    EXPECT_TRUE(log.Contains("指定の stateId は見つかりません: 5"));
    // Clearing removes the entry state as well, so even id 0 is unknown afterwards; with id 5
    // above that makes three errors.
    m.ClearState();
    EXPECT_EQ(m.sizeOfStates(), 0);
    m.Transition(0);
    m.Transition(1);
    EXPECT_EQ(log.Errors(), 3);
    // The current id is still reported although no state is registered under it.
    EXPECT_EQ(m.currentStateId(), 0);
    EXPECT_TRUE(journal_.empty());

    // Removing the current state keeps it current.
    StateMachine n;
    n.RegisterState(Make("x"));
    n.Transition(1);
    n.RemoveState(1);
    EXPECT_EQ(n.currentStateId(), 1);
}

TEST_F(StateMachineTest, TimesFollowTheScaledClock) {
    StateMachine m;
    auto a = Make("a"), b = Make("b");
    m.RegisterState(a);
    m.RegisterState(b);
    // The frame begins before the transition, so a is entered at the time this frame has set.
    engine::Time::BeginFrame(0.5);
    m.Transition(1);
    // The scale counts for frames begun after it: 1.0 s becomes 2 s here, and the later 0.25 s
    // becomes 0.5 s.
    engine::Time::SetTimeScale(2.0f);
    engine::Time::BeginFrame(1.0);  // 2 scaled seconds
    EXPECT_FLOAT_EQ(a->elapsedTimeFromEnter(), 2.0f);
    // Leaving a starts its exit clock, which the next frame then advances.
    m.Transition(2);
    engine::Time::BeginFrame(0.25);
    EXPECT_FLOAT_EQ(a->elapsedTimeFromExit(), 0.5f);
}

TEST_F(StateMachineTest, MachinesNest) {
    StateMachine outer;
    // A machine is itself a state, so it can be registered in another one.
    auto inner = std::make_shared<StateMachine>();
    auto leaf = Make("leaf");
    inner->RegisterState(leaf);
    // Puts the inner machine into leaf beforehand; the outer one later resumes it there.
    inner->Transition(1);
    journal_.clear();
    outer.RegisterState(inner);
    outer.Transition(1);  // enters the inner machine's current state
    outer.OnUpdate();
    outer.Transition(0);  // leaves it
    // There is no leaf.init: entering through the outer machine calls only the leaf's enter hook.
    EXPECT_EQ(journal_, (std::vector<std::string>{"leaf.enter", "leaf.update", "leaf.exit"}));
    // This is the id the outer machine gave to the inner one, separate from the inner machine's
    // own current state id.
    EXPECT_EQ(inner->stateId, 1);
}

}  // namespace
}  // namespace solvane

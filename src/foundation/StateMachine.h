#pragma once
// A small finite state machine. States are objects with enter, update and exit hooks and their own
// enter / exit time stamps on the engine's scaled clock. A machine keeps its states by integer id,
// starts in an empty entry state (id 0) and is itself a state, so machines nest.
//
// A Transition requested from inside the current state's OnExit enters its own target at once and
// cancels the outer target; one requested from the new state's OnEnter enters its target, after
// which the outer transition still makes the state whose OnEnter asked current.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/OrderedMap.h"

namespace solvane {

class StateMachine;

class State {
public:
    virtual ~State() = default;

    std::int32_t stateId = 0;
    float enterTime = 0;
    float previousExitTime = 0;
    StateMachine* masterStateMachine = nullptr;

    float elapsedTimeFromEnter() const;
    float elapsedTimeFromExit() const;

    // Runs just before each entry.
    virtual void InitializeParams() {}
    virtual void OnUpdate() {}

    // Stamps the time, then runs the hook.
    void OnEnterFirst(const std::any& input);
    void OnExitFirst();

protected:
    // `input` is whatever the transition passed, or empty.
    virtual void OnEnter(const std::any& input) { (void)input; }
    virtual void OnExit() {}

    friend class StateMachine;
};

class EmptyState : public State {};

class StateMachine : public State {
public:
    StateMachine();

    const std::shared_ptr<State>& currentState() const { return currentState_; }
    const std::shared_ptr<State>& previousState() const { return previousState_; }
    const std::shared_ptr<State>& entryState() const { return entryState_; }
    bool duringTransition() const { return duringTransition_; }

    // Log every transition as an info line.
    bool verbose = false;

    // The registered ids in registration order.
    std::vector<std::int32_t> Keys() const;
    std::int32_t currentStateId() const { return currentState_->stateId; }
    std::int32_t sizeOfStates() const { return static_cast<std::int32_t>(id2State_.size()); }

    // Registers with the id after the last one handed out and returns it. When that id is taken
    // (after an explicit registration moved the counter) it throws std::invalid_argument.
    std::int32_t RegisterState(std::shared_ptr<State> newState);
    // Registers with the given id; -1 when the id is taken (the state is not registered, but the
    // counter and the state's id and machine are set all the same).
    std::int32_t RegisterState(std::int32_t stateId, std::shared_ptr<State> newState);
    // Removes the id (the current state stays current even when it is the one removed).
    void RemoveState(std::int32_t stateId);
    // Removes every state, the entry state too.
    void ClearState();

    // Throws std::out_of_range for an id that is not registered.
    const std::shared_ptr<State>& GetState(std::int32_t stateId) const;
    // The state when it is a T, else null.
    template <class T>
    std::shared_ptr<T> GetState(std::int32_t id) const {
        return std::dynamic_pointer_cast<T>(GetState(id));
    }

    // To a registered id; an unknown id logs an error and changes nothing.
    void Transition(std::int32_t newStateId);
    void Transition(const std::shared_ptr<State>& next, const std::any& input = {});

    // As a state of another machine: forwards to the current state.
    void OnUpdate() override;

protected:
    void OnEnter(const std::any& input) override;
    void OnExit() override;

    void SetCurrentState(std::shared_ptr<State> s) { currentState_ = std::move(s); }
    void SetPreviousState(std::shared_ptr<State> s) { previousState_ = std::move(s); }

private:
    void Enter(const std::shared_ptr<State>& next, const std::any& input);

    std::shared_ptr<State> currentState_;
    std::shared_ptr<State> previousState_;
    std::shared_ptr<State> entryState_;
    bool duringTransition_ = false;
    OrderedMap<std::int32_t, std::shared_ptr<State>> id2State_;
    std::int32_t registeredMaxStateId_ = -1;
    bool innerTransition_ = false;
};

}  // namespace solvane

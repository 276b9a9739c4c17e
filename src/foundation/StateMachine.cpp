/*
 * Moves a machine between states held in a table by id. A transition runs the exit hook of the
 * current state, then the enter hook of the target, and makes the target current last. Two flags
 * shared by these calls tell a transition requested from inside a hook from an outer one. A
 * machine is itself a state, so its own hooks pass on to whichever state is current.
 */
#include "foundation/StateMachine.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/Format.h"

namespace solvane {
namespace {

float Now() {
    return engine::Time::time();
}

// The text of a transition's input for the verbose log; empty for none.
std::string InputText(const std::any& input) {
    if (!input.has_value()) return {};
    // The pointer form of any_cast gives null unless the stored type matches exactly, so an
    // unlisted type such as an unsigned integer falls through to its type name.
    if (const auto* v = std::any_cast<std::int32_t>(&input)) return ToText(*v);
    if (const auto* v = std::any_cast<std::int64_t>(&input)) return ToText(*v);
    if (const auto* v = std::any_cast<float>(&input)) return ToText(*v);
    if (const auto* v = std::any_cast<double>(&input)) return ToText(*v);
    if (const auto* v = std::any_cast<bool>(&input)) return ToText(*v);
    if (const auto* v = std::any_cast<std::string>(&input)) return *v;
    if (const auto* v = std::any_cast<const char*>(&input)) return *v ? *v : "";
    return input.type().name();
}

}  // namespace

float State::elapsedTimeFromEnter() const {
    return Now() - enterTime;
}
float State::elapsedTimeFromExit() const {
    return Now() - previousExitTime;
}

void State::OnEnterFirst(const std::any& input) {
    enterTime = Now();
    OnEnter(input);
}

void State::OnExitFirst() {
    previousExitTime = Now();
    OnExit();
}

StateMachine::StateMachine() {
    stateId = -1;
    entryState_ = std::make_shared<EmptyState>();
    // The counter starts at -1, so this first registration takes id 0. Both slots then point at
    // the entry state, so they hold a state before any transition.
    RegisterState(entryState_);
    currentState_ = entryState_;
    previousState_ = entryState_;
}

std::vector<std::int32_t> StateMachine::Keys() const {
    std::vector<std::int32_t> keys;
    keys.reserve(id2State_.size());
    for (const auto& [id, state] : id2State_) keys.push_back(id);
    return keys;
}

std::int32_t StateMachine::RegisterState(std::shared_ptr<State> newState) {
    // The counter moves before the insert, so a call that throws for a taken id still uses that id
    // up and the next call tries the one after.
    const std::int32_t id = ++registeredMaxStateId_;
    newState->stateId = id;
    newState->masterStateMachine = this;
    id2State_.Add(id, std::move(newState));
    return id;
}

std::int32_t StateMachine::RegisterState(std::int32_t id, std::shared_ptr<State> newState) {
    // The counter follows the latest explicit id, up or down: after 10 the automatic overload
    // hands out 11, and after a later 2 it hands out 3.
    registeredMaxStateId_ = id;
    newState->stateId = id;
    newState->masterStateMachine = this;
    if (id2State_.contains(id)) return -1;
    id2State_.Add(id, std::move(newState));
    return id;
}

void StateMachine::RemoveState(std::int32_t id) {
    id2State_.erase(id);
}

void StateMachine::ClearState() {
    id2State_.clear();
}

const std::shared_ptr<State>& StateMachine::GetState(std::int32_t id) const {
    return id2State_.at(id);
}

void StateMachine::Transition(std::int32_t newStateId) {
    const auto it = id2State_.find(newStateId);
    if (it == id2State_.end()) {
        engine::Log::Error("指定の stateId は見つかりません: " + ToText(newStateId));
        return;
    }
    // A copy: the hooks may remove the state from the table while it is being entered.
    const std::shared_ptr<State> next = it->second;
    Transition(next, {});
}

void StateMachine::Enter(const std::shared_ptr<State>& next, const std::any& input) {
    next->InitializeParams();
    next->enterTime = Now();
    next->OnEnter(input);
    // Assigned only after OnEnter returns, so a hook that requests no transition still sees the
    // old state as current, and one that throws leaves it current.
    currentState_ = next;
}

void StateMachine::Transition(const std::shared_ptr<State>& nextRef, const std::any& input) {
    // A copy: the caller may pass one of this machine's own slots, which the hooks change.
    const std::shared_ptr<State> next = nextRef;
    if (verbose)
        engine::Log::Info(Format("Transition: {0}->{1} (input: {2})", currentState_->stateId,
                                 next->stateId, InputText(input)));
    // A nested request enters its target directly: no exit hook runs for it, and previousState_
    // keeps the state that the outer transition is leaving.
    if (duringTransition_) {
        innerTransition_ = true;
        Enter(next, input);
        return;
    }
    duringTransition_ = true;
    previousState_ = currentState_;
    // Keep the state being left alive through its own exit hook.
    const std::shared_ptr<State> leaving = currentState_;
    leaving->previousExitTime = Now();
    try {
        leaving->OnExit();
        if (!innerTransition_) Enter(next, input);
    } catch (...) {
        // A throwing hook must not leave the machine stuck mid-transition.
        duringTransition_ = false;
        innerTransition_ = false;
        throw;
    }
    duringTransition_ = false;
    innerTransition_ = false;
}

void StateMachine::OnUpdate() {
    currentState_->OnUpdate();
}

void StateMachine::OnEnter(const std::any& input) {
    // Entering a nested machine resumes the inner state it last had instead of going back to the
    // entry state, and does not call that state's InitializeParams.
    currentState_->enterTime = Now();
    currentState_->OnEnter(input);
}

void StateMachine::OnExit() {
    currentState_->previousExitTime = Now();
    currentState_->OnExit();
}

}  // namespace solvane

/*
 * Runs a state machine over a shared, read-only controller. SetController copies the parameters
 * into this animator's own values and enters the first state. Setters then change values by name
 * hash, and Step adds time, tests the transitions in list order and enters the target of the first
 * that holds. State changes go through Enter, which tells the behaviours of both states and
 * restarts the state's time. A state index of -1 means that there is nothing to run.
 */
#include "engine/world/Animator.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms.
    std::uint32_t h = 2166136261u;
    // Reading bytes as unsigned keeps those above 127 from being sign-extended, and the unsigned
    // product wraps modulo 2^32.
    for (const unsigned char c : name) h = (h ^ c) * 16777619u;
    // Hashes with the top bit set come out negative: "a" hashes to 0xE40C292C, which is -468965076
    // as an int. Callers must not treat a negative id as an error.
    return static_cast<int>(h);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    // Cleared before Enter, so the old controller's state gets no OnStateExit and its index is
    // never applied to the new state list.
    state_ = -1;
    time_ = 0;
    if (!controller_) return;
    // Triggers start unset, whatever default the controller gives them.
    for (const auto& p : controller_->parameters)
        values_.push_back({StringToHash(p.name), p.type,
                           p.type == AnimatorParameterType::Trigger ? 0 : p.defaultValue});
    if (!controller_->states.empty()) Enter(0);
}

// The pointer goes into values_ and holds only until the next SetController. With duplicate names
// the first one wins.
Animator::Value* Animator::Find(int id) {
    for (auto& v : values_)
        if (v.hash == id) return &v;
    return nullptr;
}
const Animator::Value* Animator::Find(int id) const {
    return const_cast<Animator*>(this)->Find(id);
}

void Animator::SetInteger(int id, int value) {
    // A value of another type is left alone, so an int never overwrites a bool or a trigger.
    if (auto* v = Find(id); v && v->type == AnimatorParameterType::Int) v->value = value;
}
int Animator::GetInteger(int id) const {
    const auto* v = Find(id);
    return v && v->type == AnimatorParameterType::Int ? v->value : 0;
}
void Animator::SetBool(int id, bool value) {
    if (auto* v = Find(id); v && v->type == AnimatorParameterType::Bool) v->value = value ? 1 : 0;
}
bool Animator::GetBool(int id) const {
    const auto* v = Find(id);
    // Also reads a trigger, true while it is set and not yet used up by a transition.
    return v && v->type != AnimatorParameterType::Int && v->value != 0;
}
void Animator::SetTrigger(int id) {
    if (auto* v = Find(id); v && v->type == AnimatorParameterType::Trigger) v->value = 1;
}
void Animator::ResetTrigger(int id) {
    if (auto* v = Find(id); v && v->type == AnimatorParameterType::Trigger) v->value = 0;
}

int Animator::StateIndex(std::string_view name) const {
    if (!controller_) return -1;
    for (std::size_t i = 0; i < controller_->states.size(); ++i)
        if (controller_->states[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    if (!controller_ || state_ < 0) return {};
    const auto& s = controller_->states[static_cast<std::size_t>(state_)];
    const float length = s.length > 0 ? s.length : 0.0f;
    // A looping state counts on past 1: 3 seconds into a 2 second state gives 1.5. A state without
    // length reports 1, so an exit time up to 1 holds at once.
    return {StringToHash(s.name), length > 0 ? time_ / length : 1.0f, length, s.loop};
}

bool Animator::IsInState(std::string_view name) const {
    // The check for a current state keeps an unknown name (-1) from matching an animator without
    // one (-1).
    return state_ >= 0 && StateIndex(name) == state_;
}

// The exit time and all conditions must hold together; a transition with neither holds at once. An
// unknown parameter counts as 0, so IfNot passes on it.
bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.hasExitTime && GetCurrentAnimatorStateInfo().normalizedTime < t.exitTime) return false;
    for (const auto& c : t.conditions) {
        const auto* v = Find(StringToHash(c.parameter));
        const int value = v ? v->value : 0;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = value != 0;
                break;
            case AnimatorConditionMode::IfNot:
                ok = value == 0;
                break;
            case AnimatorConditionMode::Equals:
                ok = value == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = value != c.threshold;
                break;
            case AnimatorConditionMode::Greater:
                ok = value > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = value < c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Enter(int state) {
    const int previous = state_;
    if (previous >= 0 && controller_) {
        const auto& s = controller_->states[static_cast<std::size_t>(previous)];
        // Told before the index and time change, so a behaviour asking the animator still sees the
        // state being left.
        for (const auto& b : s.behaviours) b->OnStateExit(*this, StringToHash(s.name));
    }
    state_ = state;
    time_ = 0;
    const auto& s = controller_->states[static_cast<std::size_t>(state)];
    for (const auto& b : s.behaviours) b->OnStateEnter(*this, StringToHash(s.name));
}

void Animator::Step(float deltaTime) {
    if (!controller_ || state_ < 0) return;
    // A negative speed or delta stops the clock instead of running it backwards.
    time_ += std::max(0.0f, deltaTime * speed);
    // At most one transition per state a step, so a cycle of instant transitions cannot hang.
    for (std::size_t guard = 0; guard < controller_->states.size(); ++guard) {
        const auto& current = controller_->states[static_cast<std::size_t>(state_)].name;
        const AnimatorTransition* taken = nullptr;
        for (const auto& t : controller_->transitions) {
            // An empty source fits any state except the transition's own target; otherwise the
            // source must be the current state.
            if (t.from.empty() ? t.to == current : t.from != current) continue;
            if (Holds(t)) {
                taken = &t;
                break;
            }
        }
        if (!taken) return;
        const int to = StateIndex(taken->to);
        // An unknown target ends the step with its triggers still set.
        if (to < 0) return;
        // Only the taken transition uses up its triggers. This comes before Enter, so a trigger
        // set again by a behaviour during the change is kept for the next pass.
        for (const auto& c : taken->conditions)
            if (auto* v = Find(StringToHash(c.parameter));
                v && v->type == AnimatorParameterType::Trigger)
                v->value = 0;
        Enter(to);
    }
}

void Animator::Update() {
    Step(Time::deltaTime());
}

}  // namespace engine

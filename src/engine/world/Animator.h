#pragma once
// A small state-machine animator: states with a length (seconds at speed 1), transitions taken
// on int, bool and trigger parameters or at an exit time, the normalized time of the current
// state, and state behaviours told when their state is entered and left. Time is the scaled
// frame time; a transition is taken at once (no blending).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

class Animator;

// Placed on states; told when the animator enters or leaves such a state.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, int /*stateHash*/) {}
    virtual void OnStateExit(Animator& /*animator*/, int /*stateHash*/) {}
};

enum class AnimatorParameterType { Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Int;
    int defaultValue = 0;
};

enum class AnimatorConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state (never into the state it is in)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time of the source state
};

struct AnimatorStateDef {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

// Shared, read-only once built; the first state is the default one.
struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorStateInfo {
    int nameHash = 0;
    float normalizedTime = 0;  // 1 at the end of the first run; grows on while looping
    float length = 0;
    bool loop = false;
};

class Animator : public Behaviour {
public:
    static int StringToHash(std::string_view name);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }
    float speed = 1.0f;

    // Unknown parameters are ignored (a get gives 0 / false).
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int id) const;
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool IsInState(std::string_view name) const;

    // The first behaviour of type T on any state.
    template <class T>
    T* GetBehaviour() const {
        if (!controller_) return nullptr;
        for (const auto& s : controller_->states)
            for (const auto& b : s.behaviours)
                if (auto* p = dynamic_cast<T*>(b.get())) return p;
        return nullptr;
    }

    // Advances time and takes the transitions that hold; Update calls it with the frame time.
    void Step(float deltaTime);

protected:
    void Update() override;

private:
    struct Value {
        int hash;
        AnimatorParameterType type;
        int value;
    };
    Value* Find(int id);
    const Value* Find(int id) const;
    int StateIndex(std::string_view name) const;
    bool Holds(const AnimatorTransition& t) const;
    void Enter(int state);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    int state_ = -1;
    float time_ = 0;
};

}  // namespace engine

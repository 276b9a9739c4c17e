#pragma once
// A component with the engine's callbacks. The engine calls, for each behaviour:
//   Awake        once, when its object is first active in the hierarchy (for a scene or a
//                template: after the whole builder ran, so references are wired);
//   OnEnable     whenever it becomes enabled on an active object (right after Awake the first
//                time);
//   Start        once, at the beginning of the first frame in which it is enabled, before its
//                first Update;
//   Update, LateUpdate  every frame while enabled on an active object, in the order of the
//                execution-order table (a behaviour whose class does not override one is left
//                out of that loop after its first call: the base's empty hook marks it, so an
//                override never calls Behaviour::Update or Behaviour::LateUpdate itself);
//   OnDisable    when disabled or its object leaves the active hierarchy (and before OnDestroy);
//   OnDestroy    when destroyed, if Awake ran (destruction waits for the end of the frame);
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit  on every behaviour of an
//                active object.
// An exception thrown by a callback is logged and never stops the frame loop.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

// Identifies a started routine, for StopRoutine. 0 is "no routine".
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle a, RoutineHandle b) { return a.id == b.id; }
};

class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a routine on this behaviour: it runs at once to its first wait and is then
    // resumed by the frame loop. Stopped when this behaviour is destroyed or its object leaves
    // the active hierarchy. On an inactive object nothing starts and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // Routines of this behaviour that have not finished.
    int RunningRoutineCount() const;

    // The position of this behaviour's type in the execution-order table.
    std::int32_t executionOrder() const { return executionOrder_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { hooks_ &= static_cast<std::uint8_t>(~kUpdateHook); }
    virtual void LateUpdate() { hooks_ &= static_cast<std::uint8_t>(~kLateUpdateHook); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class detail::World;
    // The per-frame hooks the class may override; a bit goes when the base's empty hook runs.
    static constexpr std::uint8_t kUpdateHook = 1, kLateUpdateHook = 2;
    std::uint8_t hooks_ = kUpdateHook | kLateUpdateHook;
    // The frame loops' lists that hold this behaviour (the same bits).
    std::uint8_t inFrameLists_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable not since
    bool startQueued_ = false;
    bool awakeQueued_ = false;
    std::int32_t executionOrder_ = 0;
    std::uint64_t sequence_ = 0;  // registration order, the tie-break of the execution order
    int routineCount_ = 0;        // entries in the frame loop's routine list
};

}  // namespace engine

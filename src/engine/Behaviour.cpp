/*
 * Hands a behaviour's enabling and routine calls to the shared world, passing itself along so the
 * world knows whose state to change.
 */
#include "engine/Behaviour.h"

#include "engine/World.h"

namespace engine {

Behaviour::Behaviour() = default;
Behaviour::~Behaviour() {
    // Freed without passing through the world's destruction (its world was reset under it).
    if (inFrameLists_ != 0) detail::World::Get().LeaveFrameLists(this);
}

void Behaviour::SetEnabled(bool value) {
    // A destroyed behaviour only records the flag; the world is not called.
    if (IsDestroyed()) {
        enabled_ = value;
        return;
    }
    detail::World::Get().SetEnabled(this, value);
}

bool Behaviour::isActiveAndEnabled() const {
    // The object is tested for null before it is asked, so a behaviour without one counts as
    // inactive.
    return enabled_ && !IsDestroyed() && gameObject() && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return detail::World::Get().StartRoutine(this, std::move(routine));
}
void Behaviour::StopRoutine(RoutineHandle handle) {
    detail::World::Get().StopRoutine(this, handle);
}
void Behaviour::StopAllRoutines() {
    detail::World::Get().StopRoutines(this);
}
int Behaviour::RunningRoutineCount() const {
    return detail::World::Get().RoutineCount(this);
}

}  // namespace engine

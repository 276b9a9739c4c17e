/*
 * Sets layers by walking a transform tree depth first, and delays a call by starting a routine on
 * a component.
 */
#include "foundation/scene/SceneObjectExtensions.h"

#include "engine/Transform.h"

namespace solvane {

void SceneObjectExtensions::SetLayerRecursively(engine::GameObject* self, std::int32_t layer) {
    if (!self) return;
    self->SetLayer(layer);
    for (engine::Transform* child : self->transform()->children())
        SetLayerRecursively(child->gameObject(), layer);
}

engine::RoutineHandle ComponentExtensions::Invoke(engine::Behaviour* me,
                                                  std::function<void()> theDelegate, float time) {
    // A null component starts nothing and gives the default handle.
    return me ? me->StartRoutine(ExecuteAfterTime(std::move(theDelegate), time))
              : engine::RoutineHandle{};
}

// The delegate is taken by value so that the suspended routine holds its own copy through the
// wait.
engine::Routine ComponentExtensions::ExecuteAfterTime(std::function<void()> theDelegate,
                                                      float delay) {
    co_await engine::WaitForSeconds(delay);
    if (theDelegate) theDelegate();
}

}  // namespace solvane

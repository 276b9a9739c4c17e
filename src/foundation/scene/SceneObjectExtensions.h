#pragma once
// Short operations on scene objects and components: a layer for a whole subtree, a component
// that must be there, and a delayed call.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "foundation/scene/SceneSingleton.h"

namespace solvane {

class SceneObjectExtensions {
public:
    // The object's layer, then each child's subtree in child order.
    static void SetLayerRecursively(engine::GameObject* self, std::int32_t layer);

    // The object's T; none with an error when it has none.
    template <class T>
    static T* GetRequiredComponent(const engine::GameObject* obj) {
        T* component = obj ? obj->GetComponent<T>() : nullptr;
        if (!component)
            engine::Log::ErrorF("Expected to find component of type {} but found none",
                                scene_singleton_detail::TypeName(typeid(T)));
        return component;
    }
};

class ComponentExtensions {
public:
    // Runs `theDelegate` on `me` after `time` seconds of scaled game time.
    static engine::RoutineHandle Invoke(engine::Behaviour* me, std::function<void()> theDelegate,
                                        float time);
    static engine::Routine ExecuteAfterTime(std::function<void()> theDelegate, float delay);
};

}  // namespace solvane

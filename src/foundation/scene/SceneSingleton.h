#pragma once
// The base of every manager-like scene component that the game finds by its type: the first
// active one in the loaded scenes is the instance, found on first use and cached until it is
// destroyed. A second one destroys its own scene object when it is created.
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace solvane {

namespace scene_singleton_detail {
// The plain type name ("LocalizationManager") for log lines.
std::string TypeName(const std::type_info& type);
}  // namespace scene_singleton_detail

template <class T>
class SceneSingleton : public engine::Behaviour {
public:
    // Keeps the instance's scene object across scene loads.
    bool dontDestroy = true;

    // The cached instance, else the first active T in the loaded scenes (then cached). None,
    // with one error, when there is no such object.
    static T* Instance() {
        if (T* cached = instance.get()) return cached;
        T* found = engine::Object::FindObjectOfType<T>();
        if (!found) {
            engine::Log::ErrorF("{} をアタッチしているGameObjectはありません",
                                scene_singleton_detail::TypeName(typeid(T)));
            return nullptr;
        }
        instance = found;
        return found;
    }

    // Whether an instance is cached or can be found (and then caches it); never logs.
    static bool Exists() {
        if (instance.get()) return true;
        T* found = engine::Object::FindObjectOfType<T>();
        if (found) instance = found;
        return found != nullptr;
    }

    // False for a duplicate that destroyed itself at creation.
    bool IsSingletonInstance() const { return isInstance_; }

protected:
    // Subclasses that add their own creation step run this one first.
    void Awake() override {
        T* current = Instance();
        if (current != static_cast<T*>(this)) {
            isInstance_ = false;
            engine::Object::Destroy(gameObject());
            engine::Log::WarningF(
                "{} は既に他のGameObjectにアタッチされているため、コンポーネントを破棄しました. "
                "アタッチされているGameObjectは {} です.",
                scene_singleton_detail::TypeName(typeid(T)),
                current ? current->name() : std::string());
            return;
        }
        isInstance_ = true;
        if (dontDestroy) engine::Object::DontDestroyOnLoad(gameObject());
    }

private:
    static inline engine::WeakRef<T> instance;
    bool isInstance_ = false;
};

}  // namespace solvane

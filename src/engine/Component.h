#pragma once
// A part attached to a game object. The object owns its components; a component never moves to
// another object.
#include <string>
#include <vector>

#include "engine/Cancellation.h"
#include "engine/Object.h"

namespace engine {

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;
    // The token of the object, cancelled when the object is destroyed; the token that never
    // fires for a component on no object.
    CancellationToken GetCancellationTokenOnDestroy() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

private:
    friend class GameObject;
    friend class detail::World;
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine

#include "engine/GameObject.h"

#pragma once
// A named scene object: a transform, a list of components, an own active state (activeSelf)
// and the resulting one (activeInHierarchy: itself and every ancestor active), a layer number
// and a tag. Created through `GameObject::Create`; owned by the engine.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Cancellation.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Template.h"

namespace engine {

struct Scene;

class GameObject final : public Object {
    friend class Object;

public:
    // A new active object at the root of the active scene (or of the scene being built), or
    // under a parent.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The first active object of that name in the loaded scenes, or none.
    static GameObject* Find(std::string_view name);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The same written into the name's own storage: no allocation once it has held a name as
    // long (a recycled list cell renamed after the row it shows).
    void AssignName(std::string_view name) { name_.assign(name); }
    Transform* transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs creation (the first time) and enable of the behaviours of every object
    // that becomes active in the hierarchy; deactivating runs disable and stops their routines.
    void SetActive(bool value);

    std::int32_t layer() const { return layer_; }
    void SetLayer(std::int32_t layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // The scene the object belongs to.
    Scene scene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* c = owned.get();
        Attach(std::move(owned));
        return c;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    // Searches this object, then its descendants depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject* go) {
            found = go->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree(includeInactive, [&](const GameObject* go) {
            for (T* t : go->GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // Searches this object, then its ancestors up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->ParentObject())
            if (includeInactive || go->activeInHierarchy())
                if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is attached or a destroyed one is removed, so a caller can
    // keep what it found among the components until the list changes.
    std::uint32_t componentsVersion() const { return componentsVersion_; }

    // The template this object was built from by Object::Instantiate (empty otherwise).
    const Template& sourceTemplate() const { return sourceTemplate_; }

    // Raised once when the object is destroyed, before its behaviours get their disable and
    // destroy steps.
    Event<>& destroying() { return destroying_; }
    // A token cancelled when the object is destroyed (at once for a destroyed object), so tasks
    // started by the object end with it.
    CancellationToken GetCancellationTokenOnDestroy();

private:
    friend class detail::World;
    friend class Transform;
    struct Key {
        explicit Key() = default;
    };

public:
    GameObject(Key, std::string name);
    ~GameObject() override;

private:
    void Attach(std::unique_ptr<Component> c);
    GameObject* ParentObject() const;
    // Calls visit(object) for this object and its descendants, depth first, while it returns true.
    void VisitSubtree(bool includeInactive,
                      const std::function<bool(const GameObject*)>& visit) const;

    std::string name_;
    std::string tag_ = "Untagged";
    std::int32_t layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    std::int32_t sceneHandle_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t componentsVersion_ = 0;
    Event<> destroying_;
    std::unique_ptr<CancellationTokenSource> destroyCancel_;
    Template sourceTemplate_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

namespace detail {
// Every live game object in creation order (the search order of the Find functions).
const std::vector<GameObject*>& AllObjects();
}  // namespace detail

template <class T>
T* Object::Instantiate(const Template& original, Transform* parent) {
    GameObject* go = Instantiate(original, parent);
    return go ? go->GetComponent<T>() : nullptr;
}

template <class T, class>
T* Object::Instantiate(const T* original, Transform* parent) {
    if (!original) {
        Instantiate(static_cast<const GameObject*>(nullptr), parent);  // logs the error
        return nullptr;
    }
    GameObject* go = Instantiate(original->gameObject(), parent);
    return go ? go->template GetComponent<T>() : nullptr;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (GameObject* go : detail::AllObjects()) {
        if (go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* go : detail::AllObjects()) {
        if (go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
        for (T* t : go->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

}  // namespace engine

#include "engine/Transform.h"

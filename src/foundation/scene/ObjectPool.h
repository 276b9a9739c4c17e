#pragma once
// A fixed set of clones of one template, made once and then lent out in ring order, so that
// short-lived objects are never created or destroyed during play. Growth, when allowed, happens
// only when every element is out.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "foundation/scene/PoolElement.h"

namespace solvane {

class ObjectPool : public engine::Behaviour {
public:
    // The object cloned for every element; its root must carry a PoolElement. Either a stored
    // template or, when set, an element placed in the scene itself (made from a template), which
    // Setup hides with inactiveOnReturn so that only the clones show.
    engine::Template template_;
    engine::WeakRef<PoolElement> sceneTemplate;
    bool setupOnCreate = true;
    bool callUpdate = false;
    std::int32_t poolSize = 10;
    bool inactiveOnReturn = true;
    bool forceReturn = false;
    bool dynamicScale = false;
    std::int32_t dynamicScaleSize = 5;
    std::int32_t currentIndex = 0;

    // Builds the elements; runs at creation unless setupOnCreate is cleared.
    void Setup();
    // The next free element in ring order, or none when all are out and the pool may not grow.
    PoolElement* Rent();
    template <class T>
    T* Rent() {
        PoolElement* e = Rent();
        return e ? e->GetComponent<T>() : nullptr;
    }
    // Adds `size` elements; a size below 1 is logged and changes nothing.
    void ScaleUp(std::int32_t size);
    // Takes every rented element back; the next rent starts at element 0.
    void ReturnAll();

    // The component of the first rented element (index order) for which `cond` holds.
    template <class T>
    T* First(const std::function<bool(T*)>& cond) const {
        for (const auto& ref : elements_) {
            PoolElement* e = ref.get();
            if (!e || !e->isRent()) continue;
            if (T* t = e->GetComponent<T>(); t && cond(t)) return t;
        }
        return nullptr;
    }
    template <class T>
    void ForEach(const std::function<void(T*)>& action) const {
        for (const auto& ref : elements_) {
            PoolElement* e = ref.get();
            if (!e || !e->isRent()) continue;
            if (T* t = e->GetComponent<T>()) action(t);
        }
    }

    std::int32_t currentRentSize() const { return currentRentSize_; }
    // The clones in creation order (none for one that was destroyed from outside).
    const std::vector<engine::WeakRef<PoolElement>>& elements() const { return elements_; }

protected:
    void Awake() override;
    void Update() override;
    // Makes element number i: a clone of the template under the pool, named "<template> i".
    virtual PoolElement* Instantiate(std::int32_t i);

private:
    PoolElement* Lend(PoolElement* e);
    void OnElementReturned(PoolElement* e);
    std::int32_t count() const { return static_cast<std::int32_t>(elements_.size()); }

    std::int32_t currentRentSize_ = 0;
    std::vector<engine::WeakRef<PoolElement>> elements_;
};

}  // namespace solvane

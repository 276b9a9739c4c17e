/*
 * Clones a template into a ring of slots and lends the clones out by index. Setup fills the ring,
 * Rent advances currentIndex to pick a clone and may append more through ScaleUp, and a clone's
 * return hook leads back to OnElementReturned. currentRentSize_ rises in Lend and falls in that
 * hook, and Rent reads it to decide whether a walk is worthwhile. A slot can be empty, so the
 * walks check the reference first.
 */
#include "foundation/scene/ObjectPool.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace solvane {

void ObjectPool::Awake() {
    if (setupOnCreate) Setup();
}

void ObjectPool::Update() {
    if (!callUpdate) return;
    // Indexed, with the size read again each turn, since an OnUpdate that rents may grow the
    // vector.
    for (std::size_t i = 0; i < elements_.size(); ++i)
        if (PoolElement* e = elements_[i].get(); e && e->isRent()) e->OnUpdate();
}

void ObjectPool::Setup() {
    currentIndex = 0;
    currentRentSize_ = 0;
    elements_.clear();
    const std::int32_t size = poolSize > 0 ? poolSize : 0;
    elements_.reserve(static_cast<std::size_t>(size));
    for (std::int32_t i = 0; i < size; ++i) elements_.emplace_back(Instantiate(i));
    if (inactiveOnReturn)
        if (PoolElement* t = sceneTemplate.get(); t && t->gameObject()->scene().isLoaded)
            t->gameObject()->SetActive(false);
    // Rent steps forward before it looks, so the first rent takes element 0: with 10 elements, (9
    // + 1) % 10 = 0.
    currentIndex = count() - 1;
}

PoolElement* ObjectPool::Instantiate(std::int32_t i) {
    PoolElement* original = sceneTemplate.get();
    engine::GameObject* go = original
                                 ? engine::Object::Instantiate(original->gameObject(), transform())
                                 : engine::Object::Instantiate(template_, transform());
    if (!go) return nullptr;
    if (original) go->SetName(original->gameObject()->name());
    auto* element = go->GetComponent<PoolElement>();
    if (!element) {
        engine::Log::ErrorF("ObjectPool: the template {} has no PoolElement", go->name());
        engine::Object::Destroy(go);
        return nullptr;
    }
    // Comes before the hook is installed, so this return resets the clone without touching the
    // rent count.
    element->Return();
    go->SetName(go->name() + " " + std::to_string(i));
    element->Setup([this](PoolElement* e) { OnElementReturned(e); });
    if (inactiveOnReturn) go->SetActive(false);
    return element;
}

void ObjectPool::OnElementReturned(PoolElement* e) {
    // A second Return of an element already back must not lower the count again.
    if (!e->isRent()) return;
    --currentRentSize_;
    if (inactiveOnReturn) e->gameObject()->SetActive(false);
}

PoolElement* ObjectPool::Lend(PoolElement* e) {
    // RentInner runs here, before the object is activated.
    e->Rent();
    if (inactiveOnReturn) e->gameObject()->SetActive(true);
    ++currentRentSize_;
    return e;
}

PoolElement* ObjectPool::Rent() {
    const std::int32_t n = count();
    // A full pool (damage numbers under a crowd's hits) has nothing to find: skip the walk over
    // every element, which is most of a frame's renting then. The count holds rented elements
    // destroyed since, so it reaches the size only when no element is free.
    if (n > 0) {
        currentIndex = (currentIndex + 1) % n;
        // currentIndex is public and a C++ remainder keeps the sign: from -5 with 10 elements, -4
        // becomes 6.
        if (currentIndex < 0) currentIndex += n;
    }
    if (n > 0 && (forceReturn || currentRentSize_ < n)) {
        const std::int32_t start = currentIndex;
        while (true) {
            PoolElement* e = elements_[static_cast<std::size_t>(currentIndex)].get();
            if (e && !e->isRent()) return Lend(e);
            // With forceReturn the walk ends at the first live element; Return lowers the count
            // and Lend raises it again, so the total stays the same.
            if (e && forceReturn) {
                e->Return();
                return Lend(e);
            }
            currentIndex = (currentIndex + 1) % n;
            if (currentIndex == start) break;
        }
    }
    // Every element is out.
    if (!dynamicScale || dynamicScaleSize < 1) return nullptr;
    const std::int32_t m = n;
    ScaleUp(dynamicScaleSize);
    if (count() <= m) return nullptr;
    // The first new slot: growing 10 elements by 5 fills slots 10 to 14 and lends 10, and the next
    // rent tries 11.
    currentIndex = m;
    PoolElement* e = elements_[static_cast<std::size_t>(m)].get();
    return e ? Lend(e) : nullptr;
}

void ObjectPool::ScaleUp(std::int32_t size) {
    if (size < 1) {
        engine::Log::ErrorF("Invalid size: {}. size must be greater than 0.", size);
        return;
    }
    const std::int32_t n = count();
    poolSize = n + size;
    elements_.reserve(static_cast<std::size_t>(poolSize));
    for (std::int32_t i = n; i < poolSize; ++i) elements_.emplace_back(Instantiate(i));
}

void ObjectPool::ReturnAll() {
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        PoolElement* e = elements_[i].get();
        if (!e || !e->isRent()) continue;
        e->Return();
        if (inactiveOnReturn) e->gameObject()->SetActive(false);
    }
    // Also drops the rents of elements destroyed while out, for which no hook lowered the count.
    currentRentSize_ = 0;
    currentIndex = count() - 1;
}

}  // namespace solvane

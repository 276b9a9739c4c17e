/*
 * Lends a fixed set of template instances in ring order. Create fills the ring, and Rent walks it
 * from currentIndex, reading each element's isRent flag.
 */
#include "battle/WorldObjectPool.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace solvane::battlepool {

void ObjectPool::Create() {
    currentIndex = 0;
    _currentRentSize = 0;
    elements.clear();
    if (!template_) return;
    for (int32_t i = 0; i < poolSize; ++i) {
        engine::GameObject* made = engine::Object::Instantiate(template_, transform());
        PoolElement* element = made ? made->GetComponent<PoolElement>() : nullptr;
        if (!element) continue;
        made->SetName("Element " + std::to_string(i));
        element->Return();
        elements.push_back(element);
    }
}

PoolElement* ObjectPool::Rent() {
    const int32_t n = static_cast<int32_t>(elements.size());
    for (int32_t k = 0; k < n; ++k) {
        // The index moves before the test, so a fresh pool of three lends elements 1, 2 and then
        // 0. An empty pool never enters the loop, which also avoids a modulo by zero.
        currentIndex = (currentIndex + 1) % n;
        PoolElement* element = elements[static_cast<std::size_t>(currentIndex)];
        if (element->isRent) {
            if (!forceReturn) continue;
            element->Return();
        }
        element->Rent();
        _currentRentSize += 1;
        return element;
    }
    return nullptr;
}

void ObjectPool::ReturnAll() {
    currentIndex = 0;
    for (PoolElement* element : elements)
        if (element->isRent) element->Return();
}

}  // namespace solvane::battlepool

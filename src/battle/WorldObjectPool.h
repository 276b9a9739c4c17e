#pragma once
// The world's own small ring pool of scene objects (its treasure objects): a fixed number of
// elements made at its creation step, lent in turn; when every element is out it gives none, or,
// with `forceReturn`, takes back the next one in turn. It never grows. Unrelated to the
// foundation's pool of the same name.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Template.h"

namespace solvane::battlepool {

class PoolElement : public engine::Behaviour {
public:
    bool isRent = false;
    virtual void Rent() { isRent = true; }
    virtual void Return() { isRent = false; }
};

class ObjectPool : public engine::Behaviour {
public:
    // The creation step: `poolSize` elements from the template under the pool, each returned at
    // once and named "Element " and its position. A template without a PoolElement gives none.
    void Create();
    // The next element in turn; none when all are out (unless forceReturn).
    PoolElement* Rent();
    void ReturnAll();

    engine::Template template_;
    int32_t poolSize = 10;
    bool forceReturn = false;
    int32_t currentIndex = 0;
    std::vector<PoolElement*> elements;
    int32_t _currentRentSize = 0;

protected:
    void Awake() override { Create(); }
};

}  // namespace solvane::battlepool

#pragma once
// The base of every pooled scene object (damage numbers, bars, bullets, list rows). The pool lends
// it out and takes it back; the rent and return hooks let a subclass reset itself.
#include <functional>

#include "engine/Behaviour.h"

namespace solvane {

class PoolElement : public engine::Behaviour {
public:
    bool isRent() const { return isRent_; }

    // Marks the element lent out, then runs the subclass's hook.
    void Rent();
    // Game code gives a pooled object back with this: the pool's hook runs first (it lowers the
    // pool's count and hides the object), then the element is marked returned.
    void Return();
    // Replaces the hook run at every return.
    void Setup(std::function<void(PoolElement*)> onReturn);

    // Called every frame while rented, when the pool asks for it.
    virtual void OnUpdate() {}

protected:
    virtual void RentInner() {}
    virtual void ReturnInner() {}

private:
    bool isRent_ = false;
    std::function<void(PoolElement*)> onReturn_;
};

}  // namespace solvane

/*
 * Keeps the rented flag and runs the hooks around it; Return calls the pool's hook before clearing
 * the flag, because that hook reads it.
 */
#include "foundation/scene/PoolElement.h"

#include <utility>

namespace solvane {

void PoolElement::Rent() {
    isRent_ = true;
    RentInner();
}

void PoolElement::Return() {
    if (onReturn_) onReturn_(this);
    isRent_ = false;
    ReturnInner();
}

void PoolElement::Setup(std::function<void(PoolElement*)> onReturn) {
    onReturn_ = std::move(onReturn);
}

}  // namespace solvane

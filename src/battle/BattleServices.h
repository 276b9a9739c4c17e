#pragma once
// Process-wide battle state (the clock, fighter counters, battle events, the strategy table)
// lives in objects reached through engine::Service, so that one reset between tests leaves a
// clean battle. The first use after a reset makes a fresh object; a test may install its own.
#include <memory>

#include "engine/Service.h"

namespace solvane {

template <class T>
T& BattleService() {
    if (T* p = engine::Service<T>::Find()) return *p;
    static std::unique_ptr<T> owned;
    owned = std::make_unique<T>();
    engine::Service<T>::Set(owned.get());
    return *owned;
}

}  // namespace solvane

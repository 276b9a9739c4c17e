#pragma once
// The story's gift of a free next purchase: the next ability level-up on the soldier ability
// screen, or the next recruitment in the bar (the tutorial draw).
#include <cstdint>
#include <string>

#include "save/FlagType.h"
#include "story/Ev.h"

namespace solvane::events {

class EvFreeNextShopping : public Ev {
public:
    enum class ShopType : int32_t { Ability = 0, Bar = 1 };

    ShopType shopType = ShopType::Ability;
    // Once-only guard: the gift is given only while this flag is off, and turns it on; `None`
    // gives it every time the command runs.
    FlagType flagType = static_cast<FlagType>(0);

    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override;
};

}  // namespace solvane::events

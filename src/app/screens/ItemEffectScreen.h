#pragma once
// The overview of the player's item effects the HUD's item-effect button opens. The root UI sets
// it up once; it works its values out each time it is about to show.

namespace solvane {

class IItemEffectUI {
public:
    virtual ~IItemEffectUI() = default;
    virtual void Setup() = 0;
    virtual void Show() = 0;
};

}  // namespace solvane

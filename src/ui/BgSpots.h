#pragma once
// Named spots of a background: story scripts move the camera to a spot by its name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace solvane {

// A spot is named by its scene object.
class BgSpot : public engine::Behaviour {
public:
    const std::string& SpotName() const { return gameObject()->name(); }
};

class BgSpots : public engine::Behaviour {
public:
    std::vector<BgSpot*> spots;
    // The first spot whose name equals `spotName` exactly, or none.
    BgSpot* FindSpot(std::string_view spotName) const;
};

}  // namespace solvane

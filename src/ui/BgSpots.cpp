/*
 * Looks a spot up by its exact name, skipping null entries.
 */
#include "ui/BgSpots.h"

namespace solvane {

BgSpot* BgSpots::FindSpot(std::string_view spotName) const {
    for (BgSpot* spot : spots)
        if (spot && spot->SpotName() == spotName) return spot;
    return nullptr;
}

}  // namespace solvane

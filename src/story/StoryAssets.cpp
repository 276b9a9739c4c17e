/*
 * Picks the story field that is compared with the moment's conditional index, according to the
 * story's trigger.
 */
#include "story/StoryAssets.h"

namespace solvane::events {

int32_t StoryAssets::ConditionalValue() const {
    switch (trigger) {
        case EvTriggerType::BossDefeat:
            return bossIndex;
        case EvTriggerType::OnPlaceEnter:
            return placeType;
        case EvTriggerType::GameEventStart:
        case EvTriggerType::YouDeadEvent:
            return eventId;
        // Other triggers use the bonus day, which stays -1, no constraint, unless a file sets it.
        default:
            return dailyBonusDay;
    }
}

}  // namespace solvane::events

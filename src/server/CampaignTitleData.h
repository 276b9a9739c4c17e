#pragma once
// The campaign title data the backend serves: which events run a campaign on which weekdays.
// Only what the event rows read of it is declared here; the server subsystem adds its loading.
#include <cstdint>
#include <vector>

#include "foundation/DateTime.h"
#include "masterdata/types/CampaignType.h"

namespace solvane {

struct OneCampaignTitleData {
    int32_t eventId = 0;
    CampaignType type = CampaignType::None;
    std::vector<DayOfWeek> repeatDays;
};

struct CampaignTitleData {
    std::vector<OneCampaignTitleData> events;

    // The first campaign of that event, or none.
    const OneCampaignTitleData* FindCampaignData(int32_t eventId) const {
        for (const auto& e : events)
            if (e.eventId == eventId) return &e;
        return nullptr;
    }
};

}  // namespace solvane

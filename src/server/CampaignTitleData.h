#pragma once
// The campaign title data the backend serves under "campaign": which events run a campaign on
// which weekdays.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/DateTime.h"
#include "masterdata/types/CampaignType.h"

namespace solvane {

class FieldReader;

struct OneCampaignTitleData {
    int32_t eventId = 0;
    CampaignType type = CampaignType::None;
    std::vector<DayOfWeek> repeatDays;

    // The localized weekday names of `repeatDays` in order, joined by "・".
    std::string GetRepeatDaysString() const;
    void Read(FieldReader& r);
};

struct CampaignTitleData {
    std::vector<OneCampaignTitleData> events;

    // The first campaign of that event, or none.
    const OneCampaignTitleData* FindCampaignData(int32_t eventId) const {
        for (const auto& e : events)
            if (e.eventId == eventId) return &e;
        return nullptr;
    }
    bool TryGetCampaignData(int32_t eventId, const OneCampaignTitleData*& entry) const {
        entry = FindCampaignData(eventId);
        return entry != nullptr;
    }
    static bool IsCampaignDayOfWeek(const OneCampaignTitleData& entry, DayOfWeek weekday) {
        for (DayOfWeek d : entry.repeatDays)
            if (d == weekday) return true;
        return false;
    }
    void Read(FieldReader& r);
};

}  // namespace solvane

#pragma once
// The title data a login fetches: one record per key, each with the result code of its own
// read. The records the game reads already are declared with their features; the other ones
// are named here and gain their fields with the features that read them.
#include <memory>
#include <string>

#include "server/CampaignTitleData.h"
#include "server/SeasonalShopTitleData.h"
#include "server/TarvoServerCode.h"

namespace solvane {

// "eventData"
struct EventTitleData {};
// "shop"
struct ServerShopData {};
// "specialLoginBonus"
struct SpecialLoginBonusTitleData {};
// "limitedSecretBoss"
struct LimitedSecretBossTitleData {};
// "seasonalMission"
struct ServerSeasonalMissionTitleData {};
// "version": the app version the backend asks for, and whether an older one must update.
struct VersionTitleData {
    std::string version;
    bool required = false;
};

// One key's record (none when the key was missing or unreadable) and its code.
template <class T>
struct TitleDataEntry {
    TarvoServerCode code = TarvoServerCode::None();
    std::shared_ptr<const T> data;
};

struct TitleDataResult {
    // The code of the fetch as a whole.
    TarvoServerCode code = TarvoServerCode::None();
    TitleDataEntry<EventTitleData> event;
    TitleDataEntry<ServerShopData> shop;
    TitleDataEntry<SpecialLoginBonusTitleData> specialLoginBonus;
    TitleDataEntry<LimitedSecretBossTitleData> limitedBoss;
    TitleDataEntry<CampaignTitleData> campaign;
    TitleDataEntry<ServerSeasonalShopData> seasonalShop;
    TitleDataEntry<ServerSeasonalMissionTitleData> seasonalMission;
};

}  // namespace solvane

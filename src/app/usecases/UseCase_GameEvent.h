#pragma once
// The limited events; their rules come with the events feature.
#include <cstdint>

#include "server/TitleData.h"

namespace solvane {

class Main;

class UseCase_GameEvent {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void OnUpdate(std::int64_t /*frameCount*/) {}

    void CheckFooterCampaign() {}
    void OnServerTitleDataReceived(const TitleDataEntry<EventTitleData>& /*entry*/) {}
    void OnServerLoginBonusTitleDataReceived(
        const TitleDataEntry<SpecialLoginBonusTitleData>& /*entry*/) {}
    void OnServerLimitedBossTitleDataReceived(
        const TitleDataEntry<LimitedSecretBossTitleData>& /*entry*/) {}
    void OnServerCampaignTitleDataReceived(const TitleDataEntry<CampaignTitleData>& /*entry*/) {}
    void OnServerStatusUpdated() {}
    Main* main = nullptr;
};

}  // namespace solvane

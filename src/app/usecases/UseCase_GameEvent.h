#pragma once
// The limited events; their rules come with the events feature.
#include <cstdint>

#include "engine/Task.h"
#include "server/TitleData.h"

namespace solvane {

class Main;
class GameEventMaster;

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
    // Opens the event's detail screen.
    void OnEventClick(const GameEventMaster& /*event*/) {}
    // Posts an event run's score to the event's boards; true when the backend accepted it (a
    // refusal is logged as an error).
    engine::Task<bool> SendScoreAsync(std::int32_t eventIndex, std::int32_t score);
    Main* main = nullptr;
};

}  // namespace solvane

#pragma once
// The event menu: the state of every event row from the login's title data (open, locked, not
// connected, in maintenance, needs an app update) with the campaign badges of the day, the
// detail panel and the start of an event, the tickets that come back over time, the ranking
// panel and the score of an event run. Dates are the backend's, never the device's. The rules are
// in missions/.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Task.h"
#include "server/TitleData.h"

namespace solvane {

class Main;
class GameEventMaster;
class ShopMaster;

class UseCase_GameEvent {
public:
    // (event index, tickets after the recovery)
    using OnTicketRecovery = std::function<void(int32_t, int32_t)>;

    void Setup(Main* mainRoot);
    // Ticket recovery: one event a frame, with the engine's frame counter.
    void OnUpdate(std::int64_t frameCount);

    void CheckFooterCampaign() {}
    void OnServerTitleDataReceived(const TitleDataEntry<EventTitleData>& entry);
    void OnServerLoginBonusTitleDataReceived(
        const TitleDataEntry<SpecialLoginBonusTitleData>& entry);
    void OnServerLimitedBossTitleDataReceived(
        const TitleDataEntry<LimitedSecretBossTitleData>& entry);
    void OnServerCampaignTitleDataReceived(const TitleDataEntry<CampaignTitleData>& entry);
    // Recomputes every row of the list.
    void OnServerStatusUpdated();
    void OnServerDisconnected();

    // Opens the event's detail screen.
    void OnEventClick(const GameEventMaster& event);
    void OnChallengeClicked(const GameEventMaster& event);
    void OnRankingClicked(const GameEventMaster& event);
    void OnClickWeeklyRanking(int tabIndex);
    void OnEventFinished();
    // The rows of the event shop of the event last opened: its own rows whose unlock is met, each
    // followed by the secret-boss rows routed to events that share its reward's last two digits.
    std::vector<const ShopMaster*> GetShopMasters() const;
    // Opens a new event shop for `event` with its rows and purchase; after a purchase the open
    // shop refreshes its currency and rows.
    void OnShopClicked(const GameEventMaster& event);

    engine::Task<> StartEventAsync(const GameEventMaster& event);
    engine::Task<> CreateRankinAsync(const GameEventMaster& event);
    engine::Task<> FetchAndShowRanking(const GameEventMaster& event, bool weekly);
    // Posts an event run's score to the event's boards; true when the backend accepted it (a
    // refusal is logged as an error).
    engine::Task<bool> SendScoreAsync(std::int32_t eventIndex, std::int32_t score);

    // Subscribers of ticket recovery; the returned id unsubscribes.
    int SubscribeTicketRecovery(OnTicketRecovery callback);
    void UnsubscribeTicketRecovery(int id);

    Main* main = nullptr;
    const GameEventMaster* currentEventMaster = nullptr;
    bool isOpeningRanking = false;
    bool isFetchingRanking = false;
    bool isStartingEvent = false;
    std::shared_ptr<const EventTitleData> eventTitleData;
    std::shared_ptr<const SpecialLoginBonusTitleData> specialLoginBonusTitleData;
    std::shared_ptr<const LimitedSecretBossTitleData> limitedSecretBossTitleData;
    std::shared_ptr<const CampaignTitleData> campaignTitleData;
    std::vector<const OneLimitedSecretBossTitleData*> validLimitedSecretBossList;
    bool isSetup = false;

private:
    struct Subscriber {
        int id = 0;
        OnTicketRecovery callback;
    };
    void UnlockEventMenu();
    std::vector<Subscriber> onTicketRecovery_;
    int nextSubscriberId_ = 1;
};

}  // namespace solvane

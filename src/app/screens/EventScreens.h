#pragma once
// The event menu's screens (the list of events, an event's detail panel, its ranking panel) and
// the time attack's result screen: what the event and time-attack flows show and what the player
// presses there. The screens only show and call back; the rules are in missions/.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "foundation/DateTime.h"
#include "masterdata/types/GameModeType.h"
#include "masterdata/types/RankingType.h"

namespace solvane {

class GameEventMaster;
class MissionBase;
class RewardSampler;
class ShopMaster;
struct LeaderboardEntry;
struct OneCampaignTitleData;
struct OneSpecialLoginBonusTitleData;
struct OneLimitedSecretBossTitleData;

// What an event row shows: open (its start button), hidden, or a notice and untappable.
enum class EventRowState : int32_t {
    Hidden = 0,
    Enabled = 1,
    NotFound = 2,          // "event-not-found"
    ServerNotLogined = 3,  // "server-not-connected"
    InMaintenance = 4,     // "event-in-maintenance"
    NeedUpdate = 5,        // "event-need-update"
};

// The localization key of a row's notice; empty for the open and the hidden row.
inline const char* EventRowNoticeKey(EventRowState state) {
    switch (state) {
        case EventRowState::NotFound:
            return "event-not-found";
        case EventRowState::ServerNotLogined:
            return "server-not-connected";
        case EventRowState::InMaintenance:
            return "event-in-maintenance";
        case EventRowState::NeedUpdate:
            return "event-need-update";
        default:
            return "";
    }
}

// The event menu's list: one row per event of the master data.
class IEventListUI {
public:
    virtual ~IEventListUI() = default;
    // The callback of a tapped (open) event row.
    virtual void SetRowCallback(std::function<void(const GameEventMaster&)> onClick) = 0;
    virtual void UpdateEventRow(const GameEventMaster& event, EventRowState state) = 0;
    // The campaign badge of a row, until the given time (midnight after today).
    virtual void ShowCampaignBadge(int32_t eventId, DateTime until,
                                   const OneCampaignTitleData& campaign) = 0;
    virtual void HideCampaignBadge(int32_t eventId) = 0;
    // What the row shows now (Hidden for a row it never got).
    virtual EventRowState RowState(int32_t eventId) const = 0;
    // Whether any event row wears a campaign badge (the event tab's left badge).
    virtual bool HasCampaignBadge() const = 0;

    // The calendars' rows after the event rows, one per title-data row (none: cleared).
    virtual void CreateLoginBonusRows(
        const std::vector<const OneSpecialLoginBonusTitleData*>& rows,
        std::function<void(const OneSpecialLoginBonusTitleData&)> onClick) = 0;
    // Enabled, Hidden or ServerNotLogined.
    virtual void UpdateLoginBonusRow(std::size_t index, EventRowState state) = 0;
    // The limited bosses' rows, one per boss of the event list's valid list.
    virtual void CreateLimitedBossRows(
        const std::vector<const OneLimitedSecretBossTitleData*>& rows,
        std::function<void(const OneLimitedSecretBossTitleData&)> onClick) = 0;
    virtual void UpdateLimitedBossRow(std::size_t index, bool shown) = 0;
    virtual void SetLimitedMissionBadge(std::size_t index, bool shown) = 0;
};

// A calendar's panel: one reward a server day, in order.
class ISpecialLoginBonusUI {
public:
    virtual ~ISpecialLoginBonusUI() = default;
    // `picture` is the asset key of the panel's picture, empty for none.
    virtual void Setup(std::function<void()> onReceive, const OneSpecialLoginBonusTitleData& row,
                       const std::string& picture) = 0;
    // `taken` rewards received so far; whether today's is received.
    virtual void UpdateUI(int32_t taken, bool receivedToday) = 0;
    virtual void Show() = 0;
    virtual bool IsShown() const = 0;
    // Draws the eye to the receive button.
    virtual void FocusToNextStep() = 0;
};

// A limited boss's info panel: the boss, a sample of its chest and its defeat mission.
class ILimitedBossInfoUI {
public:
    virtual ~ILimitedBossInfoUI() = default;
    virtual void SetReceiveHandler(std::function<void(const OneLimitedSecretBossTitleData&)> h) = 0;
    virtual void UpdateUI(const OneLimitedSecretBossTitleData& row) = 0;
    // The mission row: the mission and the count (no mission: its error state), and the status.
    virtual void UpdateMissionRow(const MissionBase* mission, double value,
                                  int32_t /*MissionStatusType*/ status) = 0;
    // The rare drops of the boss's chest (none without a sampler).
    virtual void UpdateRewardInfo(RewardSampler* sampler) = 0;
    virtual void Show() = 0;
    virtual bool IsShown() const = 0;
};

// An event's detail panel; the challenge button is enabled by the panel itself (tickets, clear
// limit, no event run going on).
class IEventDetailUI {
public:
    struct Handlers {
        std::function<void(const GameEventMaster&)> onChallenge;
        std::function<void(const GameEventMaster&)> onRanking;
        std::function<void(const GameEventMaster&)> onShop;
        std::function<void(const GameEventMaster&)> onSpecial;
        std::function<void(const GameEventMaster&)> onUniqueFormation;
    };
    virtual ~IEventDetailUI() = default;
    virtual void Setup(Handlers handlers) = 0;
    virtual void UpdateUI(const GameEventMaster& event) = 0;
    virtual void UpdateCampaignBadge(const OneCampaignTitleData& campaign, DateTime until) = 0;
    virtual void HideCampaignBadge() = 0;
    // The ticket line of the event shown, refreshed by ticket recovery.
    virtual void OnTicketRecovery(int32_t eventIndex, int32_t tickets) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

// An event's own shop: one list of the event's entries and the event's currency. The game-event
// flow gets a new one per opening, gives it the entries, the event and the purchase, and shows
// it; while one is open it is registered as this interface.
class IEventShopUI {
public:
    virtual ~IEventShopUI() = default;
    virtual void SetGetShopMasters(std::function<std::vector<const ShopMaster*>()> get) = 0;
    // The event and its currency (none when the event has no currency of its own).
    virtual void SetEventMasterId(const GameEventMaster& event) = 0;
    // Builds the rows from the entries.
    virtual void Setup(std::function<void(const ShopMaster&)> onClick,
                       std::function<bool(const ShopMaster&)> canPurchase) = 0;
    virtual void Show() = 0;
    // The currency first, then the rows.
    virtual void OnItemOrCurrencyChanged() = 0;
};

// Makes a new event shop on the overlay stack (none: the shop button opens nothing).
class IEventShopOpener {
public:
    virtual ~IEventShopOpener() = default;
    virtual IEventShopUI* NewEventShop() = 0;
};

// An event's ranking panel: two tabs (0 weekly, 1 overall), the top entries and the player's own.
class IEventRankingUI {
public:
    virtual ~IEventRankingUI() = default;
    virtual void SetTabCallback(std::function<void(int)> onTab) = 0;
    // Selects the tab without raising its callback.
    virtual void SelectTabWithoutNotify(int tab) = 0;
    virtual void UpdateUI(const GameEventMaster& event, const std::vector<LeaderboardEntry>& top,
                          bool weekly) = 0;
    virtual void UpdateYourRankArea(const GameEventMaster& event, const LeaderboardEntry* own,
                                    std::optional<DateTime> nextReset, bool weekly) = 0;
    // Shows the panel and finishes when the player closed it.
    virtual engine::Task<> ShowAsync() = 0;
};

// The time attack's result screen and its reward table.
class ITimeAttackResultUI {
public:
    struct Result {
        int32_t total = -1;
        int32_t position = -1;
        int32_t depth = 0;
        RankingType rank = RankingType::Bronze0;
        GameModeType mode = GameModeType::Normal;
        std::map<int32_t, int64_t> rewards;
        int32_t count = 0;
    };
    virtual ~ITimeAttackResultUI() = default;
    virtual void UpdateUI(const Result& result) = 0;
    virtual void Show() = 0;
    // The result screen was closed by the player.
    virtual bool IsClosed() const = 0;
};

}  // namespace solvane

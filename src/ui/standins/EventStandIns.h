#pragma once
// The event menu's list, an event's detail and ranking panels and the calendar's panel until
// their screens exist. Each keeps what it
// was given and logs it ("EventListUI: ...", "EventDetailUI: ...", "EventRankingUI: ...",
// "SpecialLoginBonusUI: ...", "TimeAttackResultUI: ...") so headless
// checks read what a flow showed, and offers its buttons to scripted play: "event_row_<id>" for
// an open row, "event_calendar_<key>" and "event_limited_boss_<key>" for an open calendar or boss
// row, "event_challenge", "event_ranking", "event_party", "event_detail_close" while the detail
// is shown, "ranking_tab_weekly", "ranking_tab_total", "ranking_close" while the ranking is shown,
// "calendar_receive", "calendar_close" while the calendar is shown. The ranking closes by itself
// after `StandInTimer::kAnswerFrames` frames unless a player watches; the calendar, unanswered,
// receives today's reward and closes.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/EventScreens.h"
#include "ui/standins/StandInTimer.h"

namespace solvane {

class StandInEventListUI : public IEventListUI {
public:
    ~StandInEventListUI() override;
    void SetRowCallback(std::function<void(const GameEventMaster&)> onClick) override;
    void UpdateEventRow(const GameEventMaster& event, EventRowState state) override;
    void ShowCampaignBadge(int32_t eventId, DateTime until,
                           const OneCampaignTitleData& campaign) override;
    void HideCampaignBadge(int32_t eventId) override;
    EventRowState RowState(int32_t eventId) const override;
    bool HasCampaignBadge(int32_t eventId) const { return badges_.contains(eventId); }
    void CreateLoginBonusRows(
        const std::vector<const OneSpecialLoginBonusTitleData*>& rows,
        std::function<void(const OneSpecialLoginBonusTitleData&)> onClick) override;
    void UpdateLoginBonusRow(std::size_t index, EventRowState state) override;
    void CreateLimitedBossRows(
        const std::vector<const OneLimitedSecretBossTitleData*>& rows,
        std::function<void(const OneLimitedSecretBossTitleData&)> onClick) override;
    void UpdateLimitedBossRow(std::size_t index, bool shown) override;
    void SetLimitedMissionBadge(std::size_t index, bool shown) override;

    std::vector<EventRowState> loginBonusStates;
    std::vector<bool> limitedBossShown;
    std::vector<bool> limitedBossBadges;

private:
    void Offer();
    std::vector<const OneSpecialLoginBonusTitleData*> loginBonusRows_;
    std::function<void(const OneSpecialLoginBonusTitleData&)> onLoginBonus_;
    std::vector<const OneLimitedSecretBossTitleData*> bossRows_;
    std::function<void(const OneLimitedSecretBossTitleData&)> onBoss_;
    std::function<void(const GameEventMaster&)> onClick_;
    std::map<int32_t, EventRowState> states_;
    std::map<int32_t, const GameEventMaster*> events_;
    std::map<int32_t, bool> badges_;
};

class StandInEventDetailUI : public IEventDetailUI {
public:
    ~StandInEventDetailUI() override;
    void Setup(Handlers handlers) override { handlers_ = std::move(handlers); }
    void UpdateUI(const GameEventMaster& event) override;
    void UpdateCampaignBadge(const OneCampaignTitleData& campaign, DateTime until) override;
    void HideCampaignBadge() override { campaignBadge = false; }
    void OnTicketRecovery(int32_t eventIndex, int32_t tickets) override;
    void Show() override;
    void Hide() override;
    bool IsShown() const override { return shown_; }

    bool campaignBadge = false;
    const GameEventMaster* event = nullptr;

private:
    void Offer();
    Handlers handlers_;
    bool shown_ = false;
};

class StandInEventRankingUI : public IEventRankingUI {
public:
    ~StandInEventRankingUI() override;
    void SetTabCallback(std::function<void(int)> onTab) override { onTab_ = std::move(onTab); }
    void SelectTabWithoutNotify(int index) override { tab = index; }
    void UpdateUI(const GameEventMaster& event, const std::vector<LeaderboardEntry>& top,
                  bool weekly) override;
    void UpdateYourRankArea(const GameEventMaster& event, const LeaderboardEntry* own,
                            std::optional<DateTime> nextReset, bool weekly) override;
    engine::Task<> ShowAsync() override;
    void Close();

    int tab = 0;

private:
    std::function<void(int)> onTab_;
    bool shown_ = false;
    StandInTimer timer_;
};

class StandInSpecialLoginBonusUI : public ISpecialLoginBonusUI {
public:
    ~StandInSpecialLoginBonusUI() override;
    void Setup(std::function<void()> onReceive, const OneSpecialLoginBonusTitleData& row,
               const std::string& picture) override;
    void UpdateUI(int32_t taken, bool receivedToday) override;
    void Show() override;
    bool IsShown() const override { return shown_; }
    void FocusToNextStep() override {}
    void Close();

    std::string picture;
    int32_t taken = 0;
    bool receivedToday = false;

private:
    std::function<void()> onReceive_;
    std::string key_;
    std::size_t days_ = 0;
    bool shown_ = false;
    StandInTimer timer_;
};

}  // namespace solvane

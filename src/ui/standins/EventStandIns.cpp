#include "ui/standins/EventStandIns.h"

#include <string>

#include "engine/Log.h"
#include "engine/Tasks.h"
#include "foundation/ScriptButtons.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/types/EnumInfo.h"
#include "server/CampaignTitleData.h"
#include "server/ServerManager.h"
#include "server/TitleData.h"

namespace solvane {

namespace {

const char* RowStateName(EventRowState state) {
    switch (state) {
        case EventRowState::Hidden:
            return "hidden";
        case EventRowState::Enabled:
            return "open";
        case EventRowState::NotFound:
            return "event-not-found";
        case EventRowState::ServerNotLogined:
            return "server-not-connected";
        case EventRowState::InMaintenance:
            return "event-in-maintenance";
        case EventRowState::NeedUpdate:
            return "event-need-update";
    }
    return "?";
}

}  // namespace

// --- the list ---

StandInEventListUI::~StandInEventListUI() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInEventListUI::SetRowCallback(std::function<void(const GameEventMaster&)> onClick) {
    onClick_ = std::move(onClick);
    Offer();
}

void StandInEventListUI::UpdateEventRow(const GameEventMaster& event, EventRowState state) {
    events_[event.eventId] = &event;
    const auto it = states_.find(event.eventId);
    if (it != states_.end() && it->second == state) return;
    states_[event.eventId] = state;
    engine::Log::Info("EventListUI: event " + std::to_string(event.eventId) + " " +
                      RowStateName(state));
    Offer();
}

void StandInEventListUI::ShowCampaignBadge(int32_t eventId, DateTime until,
                                           const OneCampaignTitleData& campaign) {
    (void)until;
    if (badges_.contains(eventId)) return;
    badges_[eventId] = true;
    engine::Log::Info("EventListUI: event " + std::to_string(eventId) + " campaign " +
                      std::string(EnumName(campaign.type)));
}

void StandInEventListUI::HideCampaignBadge(int32_t eventId) {
    badges_.erase(eventId);
}

EventRowState StandInEventListUI::RowState(int32_t eventId) const {
    const auto it = states_.find(eventId);
    return it == states_.end() ? EventRowState::Hidden : it->second;
}

void StandInEventListUI::Offer() {
    ScriptButtons::WithdrawIfPlaying(this);
    for (const auto& [id, state] : states_) {
        if (state != EventRowState::Enabled) continue;
        const GameEventMaster* event = events_[id];
        ScriptButtons::OfferIfPlaying(
            "event_row_" + std::to_string(id),
            [this, event] {
                if (onClick_ && event) onClick_(*event);
            },
            this);
    }
}

void StandInEventListUI::CreateLoginBonusRows(
    const std::vector<const OneSpecialLoginBonusTitleData*>& rows,
    std::function<void(const OneSpecialLoginBonusTitleData&)> onClick) {
    loginBonusRows_ = rows;
    onLoginBonus_ = std::move(onClick);
    loginBonusStates.assign(rows.size(), EventRowState::Hidden);
    Offer();
}

void StandInEventListUI::UpdateLoginBonusRow(std::size_t index, EventRowState state) {
    if (index >= loginBonusStates.size() || loginBonusStates[index] == state) return;
    loginBonusStates[index] = state;
    engine::Log::Info("EventListUI: calendar " + loginBonusRows_[index]->key + " " +
                      RowStateName(state));
    Offer();
}

void StandInEventListUI::CreateLimitedBossRows(
    const std::vector<const OneLimitedSecretBossTitleData*>& rows,
    std::function<void(const OneLimitedSecretBossTitleData&)> onClick) {
    bossRows_ = rows;
    onBoss_ = std::move(onClick);
    limitedBossShown.assign(rows.size(), false);
    limitedBossBadges.assign(rows.size(), false);
    Offer();
}

void StandInEventListUI::UpdateLimitedBossRow(std::size_t index, bool shown) {
    if (index >= limitedBossShown.size() || limitedBossShown[index] == shown) return;
    limitedBossShown[index] = shown;
    engine::Log::Info("EventListUI: limited boss " + bossRows_[index]->key +
                      (shown ? " open" : " hidden"));
    Offer();
}

void StandInEventListUI::SetLimitedMissionBadge(std::size_t index, bool shown) {
    if (index >= limitedBossBadges.size() || limitedBossBadges[index] == shown) return;
    limitedBossBadges[index] = shown;
    engine::Log::Info("EventListUI: limited boss " + bossRows_[index]->key + " badge " +
                      (shown ? "on" : "off"));
}

// --- the detail ---

StandInEventDetailUI::~StandInEventDetailUI() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInEventDetailUI::UpdateUI(const GameEventMaster& shown) {
    event = &shown;
}

void StandInEventDetailUI::UpdateCampaignBadge(const OneCampaignTitleData& campaign,
                                               DateTime until) {
    (void)campaign;
    (void)until;
    campaignBadge = true;
}

void StandInEventDetailUI::OnTicketRecovery(int32_t eventIndex, int32_t tickets) {
    if (!shown_ || !event || event->eventId != eventIndex) return;
    engine::Log::Info("EventDetailUI: event " + std::to_string(eventIndex) + " tickets " +
                      std::to_string(tickets));
}

void StandInEventDetailUI::Show() {
    shown_ = true;
    if (event)
        engine::Log::Info("EventDetailUI: event " + std::to_string(event->eventId) +
                          (campaignBadge ? " campaign" : ""));
    Offer();
}

void StandInEventDetailUI::Hide() {
    shown_ = false;
    Offer();
}

void StandInEventDetailUI::Offer() {
    ScriptButtons::WithdrawIfPlaying(this);
    if (!shown_ || !event) return;
    const GameEventMaster* shown = event;
    auto offer = [this, shown](const char* name,
                               std::function<void(const GameEventMaster&)> handler) {
        ScriptButtons::OfferIfPlaying(
            name,
            [handler = std::move(handler), shown] {
                if (handler) handler(*shown);
            },
            this);
    };
    offer("event_challenge", handlers_.onChallenge);
    offer("event_ranking", handlers_.onRanking);
    offer("event_party", handlers_.onUniqueFormation);
    ScriptButtons::OfferIfPlaying(
        "event_detail_close", [this] { Hide(); }, this);
}

// --- the ranking ---

StandInEventRankingUI::~StandInEventRankingUI() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInEventRankingUI::UpdateUI(const GameEventMaster& event,
                                     const std::vector<LeaderboardEntry>& top, bool weekly) {
    std::string line = "EventRankingUI: event " + std::to_string(event.eventId) +
                       (weekly ? " weekly" : " total") + ", " + std::to_string(top.size()) +
                       " entries";
    for (std::size_t i = 0; i < top.size() && i < 3; ++i)
        line +=
            (i == 0 ? ": " : ", ") + top[i].displayName + " " + std::to_string(top[i].statValue);
    engine::Log::Info(line);
}

void StandInEventRankingUI::UpdateYourRankArea(const GameEventMaster& event,
                                               const LeaderboardEntry* own,
                                               std::optional<DateTime> nextReset, bool weekly) {
    (void)nextReset;
    (void)weekly;
    engine::Log::Info("EventRankingUI: event " + std::to_string(event.eventId) + " own " +
                      (own ? std::to_string(own->position + 1) : std::string("none")));
}

engine::Task<> StandInEventRankingUI::ShowAsync() {
    shown_ = true;
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "ranking_close", [this] { Close(); }, this);
    ScriptButtons::OfferIfPlaying(
        "ranking_tab_weekly",
        [this] {
            tab = 0;
            if (onTab_) onTab_(0);
        },
        this);
    ScriptButtons::OfferIfPlaying(
        "ranking_tab_total",
        [this] {
            tab = 1;
            if (onTab_) onTab_(1);
        },
        this);
    timer_.Start([this] { return shown_; }, [this] { Close(); });
    std::function<bool()> open = [this] { return shown_; };
    co_await engine::Tasks::WaitWhile(open);
}

void StandInEventRankingUI::Close() {
    shown_ = false;
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

// --- the time attack's result ---

// --- the calendar ---

StandInSpecialLoginBonusUI::~StandInSpecialLoginBonusUI() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInSpecialLoginBonusUI::Setup(std::function<void()> onReceive,
                                       const OneSpecialLoginBonusTitleData& row,
                                       const std::string& pictureKey) {
    onReceive_ = std::move(onReceive);
    key_ = row.key;
    days_ = row.rewards.size();
    picture = pictureKey;
}

void StandInSpecialLoginBonusUI::UpdateUI(int32_t takenDays, bool received) {
    taken = takenDays;
    receivedToday = received;
    if (shown_)
        engine::Log::Info("SpecialLoginBonusUI: " + key_ + " day " + std::to_string(taken) + "/" +
                          std::to_string(days_) + (receivedToday ? ", received" : ""));
}

// Nobody watching: the panel's focus is the receive button, so it is pressed, then closed.
void StandInSpecialLoginBonusUI::Show() {
    shown_ = true;
    engine::Log::Info("SpecialLoginBonusUI: " + key_ + " day " + std::to_string(taken) + "/" +
                      std::to_string(days_) + (receivedToday ? ", received" : ", receivable") +
                      (picture.empty() ? "" : ", picture " + picture));
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "calendar_receive",
        [this] {
            if (onReceive_) onReceive_();
        },
        this);
    ScriptButtons::OfferIfPlaying(
        "calendar_close", [this] { Close(); }, this);
    timer_.Start([this] { return shown_; },
                 [this] {
                     if (!receivedToday && onReceive_) onReceive_();
                     Close();
                 });
}

void StandInSpecialLoginBonusUI::Close() {
    shown_ = false;
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

}  // namespace solvane

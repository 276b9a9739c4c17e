#pragma once
// The event tab of the main menu: one scroll column holding a row per event of the master event
// table (each event ships its own row template), a row per special login bonus and a row per
// limited secret boss the backend's title data names. The list decides nothing: the game-event
// flow builds it, pushes each row's state (open, hidden, or a notice with the row untappable) and
// rebuilds the title-data rows whenever their title data arrives; a tap calls back into it.
//
// Layout (parent "EventPanel" of the root UI, 700 x 360, under "Menu"):
// | object                     | kind      | parent        | place                 | size     |
// | EventListViewport/Content  | scroll    | EventPanel    | fills the panel       | 700 x n  |
// | EventRow<id>               | row       | content       | stacked, 128 apart    | 680 x 120|
// | ...Banner                  | image     | row           | left                  | 300 x 100|
// | ...Version, ...Period      | texts     | row           | top right             | 180 x 28 |
// | ...Start / ...Blocked      | groups    | row           | right                 | 200 x 56 |
// | ...Msg                     | text line | row           | bottom, over banner   | 660 x 24 |
// | ...Campaign                | locator   | row           | top left              | 0 x 0    |
// | LoginBonusRow<i>, LimitedBossRow<i> the same shape (limited bosses add ...Badge)        |
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/screens/EventScreens.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "foundation/DateTime.h"
#include "ui/MenuPanelBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class CampaignBadge;
class MenuUI;
class MyButton;

// What the three row kinds share: the tap target, the banner, the texts, and the start group
// that gives way to the blocked group with its notice.
class EventListRowBase : public engine::Behaviour {
public:
    MyButton* button = nullptr;
    engine::Text* periodText = nullptr;
    engine::Text* versionText = nullptr;
    engine::GameObject* startBtnObj = nullptr;
    engine::GameObject* maintenanceObj = nullptr;
    engine::Text* maintenanceTextUI = nullptr;
    engine::Image* eventImage = nullptr;

    // Start group shown, blocked group hidden, button on.
    void UpdateEnabled();
    // Start group hidden, blocked group shown with the localized notice, button off.
    void UpdateBlocked(std::string_view key);
    void UpdateServerNotLogined() { UpdateBlocked("server-not-connected"); }
    bool IsTappable() const;

protected:
    // The banner sprite, kept for the whole run.
    void SetBanner(const std::string& key);
};

// The row of one event of the master event table.
class EventRowUI : public EventListRowBase {
public:
    engine::Transform* campaignBadgeLocator = nullptr;
    engine::Template campaignBadge;
    engine::GameObject* msgObj = nullptr;
    engine::Text* msgText = nullptr;
    const GameEventMaster* eventMaster = nullptr;
    engine::WeakRef<CampaignBadge> badge;

    void SetEventMaster(const GameEventMaster& master);
    // Event 1 only: the secret-boss offer once the best depth reaches the main score's top.
    void UpdateMsg(int32_t eventId);
    // The period is part of the banner art.
    void UpdatePeriod() {}
    void UpdateEventNotFound() { UpdateBlocked("event-not-found"); }
    void UpdateEventInMaintenance() { UpdateBlocked("event-in-maintenance"); }
    void UpdateEventNeedUpdate() { UpdateBlocked("event-need-update"); }
    // A badge is made once; while it lives it keeps its first end time.
    void ShowCampaignBadge(DateTime campainEndDateTime, const OneCampaignTitleData& data);
    void HideCampaignBadge();
};

class SpecialLoginEventRowUI : public EventListRowBase {
public:
    engine::Text* titleText = nullptr;
    const OneSpecialLoginBonusTitleData* titleData = nullptr;

    void SetTitleData(const OneSpecialLoginBonusTitleData& data);
};

class LimitedBossEventRowUI : public EventListRowBase {
public:
    engine::GameObject* iconBadge = nullptr;
    const OneLimitedSecretBossTitleData* titleData = nullptr;
    bool hasBadge = false;

    void SetTitleData(const OneLimitedSecretBossTitleData& data);
    void SetIconBadge(bool value);
};

// "<start> 〜 <end>" as short dates when both are present, else "---".
std::string EventPeriodText(const std::optional<DateTime>& start,
                            const std::optional<DateTime>& end);

class EventListUI : public MenuPanelBase, public IEventListUI {
public:
    engine::Transform* content = nullptr;
    engine::Template specialLoginRowPref;
    engine::Template limitedBossRowPref;
    std::vector<EventRowUI*> rows;
    std::vector<EventRowUI*> sortedRows;
    std::vector<SpecialLoginEventRowUI*> loginBonusRows;
    std::vector<SpecialLoginEventRowUI*> sortedLoginBonusRows;
    std::vector<LimitedBossEventRowUI*> limitedBossRows;
    std::vector<LimitedBossEventRowUI*> sortedLimitedBossRows;

    ~EventListUI() override;

    // One row per event of the table whose row template exists, in `order` (equal orders keep
    // table order).
    void Setup(std::function<void(const GameEventMaster&)> onClick);
    void CreateLoginBonusRow(const std::vector<const OneSpecialLoginBonusTitleData*>& titleData,
                             std::function<void(const OneSpecialLoginBonusTitleData&)> onClick);
    void ClearLoginBonusRow();
    void CreateLimitedBossRow(
        const std::vector<const OneLimitedSecretBossTitleData*>& limitedSecretBossList,
        std::function<void(const OneLimitedSecretBossTitleData&)> onClick);
    void ClearLimitedBossRow();
    std::size_t EventCount() const { return rows.size(); }
    std::size_t SpecialLoginBonusCount() const { return loginBonusRows.size(); }
    std::size_t LimitedBossCount() const { return limitedBossRows.size(); }
    EventRowUI* GetEventRowUI(std::size_t index) const;
    SpecialLoginEventRowUI* GetLoginBonusRowUI(std::size_t index) const;
    LimitedBossEventRowUI* GetLimitedBossEventRowUI(std::size_t index) const;
    // The row of an event id (none without one).
    EventRowUI* FindEventRow(int32_t eventId) const;
    // What the flow last pushed to a title-data row (Hidden past the rows).
    EventRowState LoginBonusRowState(std::size_t index) const;
    bool LimitedBossRowShown(std::size_t index) const;
    // True while a limited boss row shows its mission badge: the event tab's badge.
    bool OnUpdate() override;
    // The tab opened: logs the shown rows top down ("EventListUI: shown ...").
    void OnActive() override;
    bool HasCampaignBadge(int32_t eventId) const;

    // --- IEventListUI ---
    void SetRowCallback(std::function<void(const GameEventMaster&)> onClick) override;
    void UpdateEventRow(const GameEventMaster& event, EventRowState state) override;
    void ShowCampaignBadge(int32_t eventId, DateTime until,
                           const OneCampaignTitleData& campaign) override;
    void HideCampaignBadge(int32_t eventId) override;
    EventRowState RowState(int32_t eventId) const override;
    bool HasCampaignBadge() const override;
    void CreateLoginBonusRows(
        const std::vector<const OneSpecialLoginBonusTitleData*>& list,
        std::function<void(const OneSpecialLoginBonusTitleData&)> onClick) override;
    void UpdateLoginBonusRow(std::size_t index, EventRowState state) override;
    void CreateLimitedBossRows(
        const std::vector<const OneLimitedSecretBossTitleData*>& list,
        std::function<void(const OneLimitedSecretBossTitleData&)> onClick) override;
    void UpdateLimitedBossRow(std::size_t index, bool shown) override;
    void SetLimitedMissionBadge(std::size_t index, bool value) override;

protected:
    void OnDestroy() override;

private:
    // The rows stand one under the other in sibling order, hidden ones leaving no gap.
    void LayOut();
    // The script buttons of the open rows.
    void Offer();
    std::map<int32_t, EventRowState> states_;
    std::vector<EventRowState> loginBonusStates_;
    std::vector<bool> limitedBossShown_;
};

// Registers the row template of every event of the loaded master table that has none yet.
void RegisterEventRowTemplates();
// Builds the list on the menu's event panel (the root UI's "EventPanel"; the scene row
// "EventListUI"), registers it and makes it the panel's screen. Without that object nothing is
// built.
EventListUI* BuildEventListUI(MenuUI& menu);

}  // namespace solvane

/*
 * Runs the menu's event list, where three kinds of row share one scroll content: events from the
 * master table, and login calendars and limited bosses from title data. The flow first creates the
 * rows (Setup, CreateLoginBonusRow, CreateLimitedBossRow) and then pushes states by event id or by
 * index. Each accepted state is remembered so that repeats are dropped, and is followed by LayOut,
 * which stacks the active rows, and Offer, which renews the script buttons; Offer comes last
 * because it reads the states just set. The rows are clones of templates that
 * RegisterEventRowTemplates and BuildEventListUI set up.
 */
#include "screens/menu/EventListUI.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "app/ResourceManager.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/LocalizedComponents.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/types/EnumInfo.h"
#include "save/GameEventData.h"
#include "save/PlayData.h"
#include "screens/menu/MenuListRows.h"
#include "screens/menu/MenuUI.h"
#include "server/CampaignTitleData.h"
#include "server/TitleData.h"
#include "ui/Badges.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

constexpr float kEventRowHeight = 120;
// Row height plus a gap of 8; LayOut puts the rows this far apart.
constexpr float kEventRowStep = 128;
constexpr const char* kCampaignBadgeKey = "ui/EventCampaignBadge";

constexpr engine::Color kEventRowColour{0.18f, 0.22f, 0.32f, 1};
constexpr engine::Color kEventStartColour{0.3f, 0.6f, 0.35f, 1};
constexpr engine::Color kEventBlockedColour{0.25f, 0.25f, 0.28f, 0.95f};
constexpr engine::Color kEventMsgColour{0.1f, 0.05f, 0.15f, 0.8f};
constexpr engine::Color kEventBadgeColour{0.85f, 0.2f, 0.25f, 1};
constexpr engine::Color kEventWhite{1, 1, 1, 1};
constexpr engine::Color kEventGold{1, 0.85f, 0.4f, 1};

const char* EventRowStateName(EventRowState state) {
    switch (state) {
        case EventRowState::Hidden:
            return "hidden";
        case EventRowState::Enabled:
            return "open";
        // The remaining states are logged under their notice key, the same key a blocked calendar
        // row shows as text.
        default:
            return EventRowNoticeKey(state);
    }
}

engine::GameObject* EventListRect(const std::string& name, engine::Transform* parent,
                                  engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                                  std::optional<engine::Color> colour) {
    auto* go = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(go, anchor, at, size);
    // Without a colour the object is a bare rectangle with no image. An image made here does not
    // take touches, so they reach the button on the row itself.
    if (colour) {
        auto* image = go->AddComponent<engine::Image>();
        image->SetColor(*colour);
        image->SetRaycastTarget(false);
    }
    return go;
}

engine::Text* EventListText(const std::string& name, engine::Transform* parent,
                            engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                            engine::TextAnchor align, float fontSize = 20) {
    engine::Text* text = ListText(name, parent, anchor, at, size, align);
    text->SetFontSize(fontSize);
    return text;
}

// The parts every row kind has, on a new row object under `parent`.
engine::GameObject* MakeEventRowShape(EventListRowBase* row, engine::GameObject* go) {
    // Expects a row object whose name is set, since the parts take their names from it. The start
    // and blocked panels share the lower right corner, so only one may show at a time: the
    // template begins with start, and UpdateEnabled and UpdateBlocked swap them. Title, message
    // and badges are added by the builder of each kind.
    const std::string name = go->name();
    engine::Transform* t = go->transform();
    row->button = MakeImageButton(go);
    row->eventImage = EventListRect(name + "Banner", t, {0, 0.5f}, {10, 0}, {300, 100}, kEventWhite)
                          ->GetComponent<engine::Image>();
    row->versionText = EventListText(name + "Version", t, {1, 1}, {-10, -8}, {180, 28},
                                     engine::TextAnchor::MiddleRight, 18);
    row->periodText = EventListText(name + "Period", t, {1, 1}, {-10, -32}, {340, 24},
                                    engine::TextAnchor::MiddleRight, 16);
    row->startBtnObj =
        EventListRect(name + "Start", t, {1, 0}, {-10, 8}, {200, 50}, kEventStartColour);
    engine::Text* start =
        EventListText(name + "StartText", row->startBtnObj->transform(), {0.5f, 0.5f}, {0, 0},
                      {190, 42}, engine::TextAnchor::MiddleCenter, 22);
    start->gameObject()->AddComponent<LocalizedText>()->key = "event-row-start";
    row->maintenanceObj =
        EventListRect(name + "Blocked", t, {1, 0}, {-10, 8}, {340, 50}, kEventBlockedColour);
    row->maintenanceTextUI =
        EventListText(name + "BlockedText", row->maintenanceObj->transform(), {0.5f, 0.5f}, {0, 0},
                      {330, 44}, engine::TextAnchor::MiddleCenter, 18);
    row->maintenanceObj->SetActive(false);
    return go;
}

// Made without a parent, because it serves as a template; Instantiate later places the clone under
// content.
engine::GameObject* NewEventRowObject(const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    hud::AnchoredRect(go, {0.5f, 1}, {0, -8}, {680, kEventRowHeight});
    go->AddComponent<engine::Image>()->SetColor(kEventRowColour);
    return go;
}

// The campaign ribbon: its days and kind, and the time left.
engine::Template CampaignBadgeTemplate() {
    // Registered once and found again afterwards, since each event row template asks for it.
    if (engine::Template found = engine::Templates::Find(kCampaignBadgeKey)) return found;
    return engine::Templates::Register(kCampaignBadgeKey, [] {
        auto* go = engine::GameObject::Create("CampaignBadge");
        auto* rect = hud::AnchoredRect(go, {0, 1}, {0, 0}, {260, 52});
        go->AddComponent<engine::Image>()->SetColor(kEventBadgeColour);
        go->GetComponent<engine::Image>()->SetRaycastTarget(false);
        auto* badge = go->AddComponent<CampaignBadge>();
        badge->areaRect = rect;
        badge->marginX = 16;
        badge->textUI = EventListText("CampaignBadgeText", go->transform(), {0.5f, 1}, {0, -2},
                                      {250, 26}, engine::TextAnchor::MiddleCenter, 16);
        badge->leftTimeTextUI =
            EventListText("CampaignBadgeLeft", go->transform(), {0.5f, 0}, {0, 2}, {250, 22},
                          engine::TextAnchor::MiddleCenter, 14);
        badge->leftTimeTextUI->SetColor(kEventGold);
        return go;
    });
}

engine::SpritePtr PersistentSprite(const std::string& key) {
    if (ResourceManager* res = Mgr::ResOrNull())
        return res->Load<engine::Sprite>(key, ResType::Persistent);
    return SpriteLoader::Load(key);
}

// Moves the rows to the first sibling places, in order.
template <class Row>
void MoveToFront(const std::vector<Row*>& sorted) {
    // Rising order matters: a row set to place 0 is not pushed away by the next one going to place
    // 1. Other children slide behind, so the group moved last stands on top of the list.
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i]) sorted[i]->transform()->SetSiblingIndex(static_cast<int>(i));
}

template <class Row>
void DestroyRows(std::vector<Row*>& list) {
    for (Row* row : list) {
        if (!row) continue;
        ScriptButtons::WithdrawIfPlaying(row);
        // Switched off before it is destroyed, so LayOut, which counts active children, gives it
        // no place even if it is still among them.
        row->gameObject()->SetActive(false);
        engine::Object::Destroy(row->gameObject());
    }
    list.clear();
}

// Dates that do not read sort after every date that does; equal places keep their order.
template <class Row>
std::vector<Row*> SortedByStart(const std::vector<Row*>& list) {
    // Works on a copy, so the indices of the given list stay as they are. Every row needs its
    // titleData set. Starts on day 3, unreadable and day 1 sort to day 1, day 3, unreadable.
    std::vector<Row*> sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Row* a, const Row* b) {
        const std::optional<DateTime> x = a->titleData->StartDate();
        const std::optional<DateTime> y = b->titleData->StartDate();
        // Two unreadable dates give false both ways and so count as equal, which the sort needs
        // for a consistent order.
        if (!x || !y) return x.has_value() && !y.has_value();
        return *x < *y;
    });
    return sorted;
}

}  // namespace

// --- rows ------------------------------------------------------------------------------------

void EventListRowBase::UpdateEnabled() {
    // Undoes what UpdateBlocked sets except the notice text, which is hidden with its panel.
    hud::SetActiveIfDiffers(startBtnObj, true);
    hud::SetActiveIfDiffers(maintenanceObj, false);
    if (button) button->SetInteractable(true);
}

void EventListRowBase::UpdateBlocked(std::string_view key) {
    hud::SetActiveIfDiffers(startBtnObj, false);
    hud::SetActiveIfDiffers(maintenanceObj, true);
    hud::SetText(maintenanceTextUI, hud::Localized(key));
    // This also makes IsTappable false, so Offer leaves the row out.
    if (button) button->SetInteractable(false);
}

bool EventListRowBase::IsTappable() const {
    // Asks for the row's own switch, not whether its parents are active, so a row can count as
    // tappable while another tab is open.
    return gameObject()->activeSelf() && button && button->interactable();
}

void EventListRowBase::SetBanner(const std::string& key) {
    if (eventImage) eventImage->SetSprite(PersistentSprite(key));
}

void EventRowUI::SetEventMaster(const GameEventMaster& master) {
    // The row keeps a pointer to the table entry, which has to outlive the row. It is set before
    // UpdateMsg, which returns early without it.
    eventMaster = &master;
    hud::SetText(versionText, master.GetVersionName());
    SetBanner(master.imageKey());
    UpdateMsg(master.eventId);
}

void EventRowUI::UpdateMsg(int32_t eventId) {
    // Only event 1 has this message; the other rows leave the line hidden as the template made it.
    if (eventId != 1 || !eventMaster) return;
    const PlayData* play = hud::CurrentPlay();
    // The size check guards index 1. With a maxMainScoreValue of 100, a maxDepth of 99 hides the
    // message and 100 shows it; without play data it is hidden.
    const bool reached = play && play->eventId2data.size() > 1 &&
                         play->eventId2data[1].maxDepth >= eventMaster->maxMainScoreValue;
    hud::SetActiveIfDiffers(msgObj, reached);
    if (reached) hud::SetText(msgText, hud::Localized("msg-buy-labyrinth-secret-boss"));
}

void EventRowUI::ShowCampaignBadge(DateTime campainEndDateTime, const OneCampaignTitleData& data) {
    // A badge already shown is kept with its old end time and campaign; to change them,
    // HideCampaignBadge has to come first.
    if (badge.get() || !campaignBadge) return;
    auto* made = engine::Object::Instantiate(campaignBadge, campaignBadgeLocator);
    CampaignBadge* shown = made ? made->GetComponent<CampaignBadge>() : nullptr;
    if (!shown) return;
    badge = shown;
    shown->Setup(campainEndDateTime);
    shown->UpdateUI(data);
}

void EventRowUI::HideCampaignBadge() {
    if (CampaignBadge* shown = badge.get()) engine::Object::Destroy(shown->gameObject());
    // Cleared at once so that HasCampaignBadge answers false and the next ShowCampaignBadge makes
    // a new badge.
    badge = nullptr;
}

std::string EventPeriodText(const std::optional<DateTime>& start,
                            const std::optional<DateTime>& end) {
    // One unreadable date is enough to drop the whole period, so a half range is not shown.
    if (!start || !end) return "---";
    return start->ToString("d") + " \u301C " + end->ToString("d");
}

void SpecialLoginEventRowUI::SetTitleData(const OneSpecialLoginBonusTitleData& data) {
    // Only the pointer is kept, so the title data has to outlive the row. Its key also names the
    // banner: "summer" gives "summer/event_banner".
    titleData = &data;
    hud::SetText(titleText, data.GetHeader1());
    hud::SetText(periodText, EventPeriodText(data.StartDate(), data.EndDate()));
    SetBanner(data.key + "/event_banner");
}

void LimitedBossEventRowUI::SetTitleData(const OneLimitedSecretBossTitleData& data) {
    titleData = &data;
    hud::SetText(periodText, EventPeriodText(data.StartDate(), data.EndDate()));
    SetBanner(data.key + "/event_banner");
}

void LimitedBossEventRowUI::SetIconBadge(bool value) {
    // hasBadge is the value OnUpdate and SetLimitedMissionBadge read; the icon only follows it.
    hasBadge = value;
    hud::SetActiveIfDiffers(iconBadge, value);
}

// --- the list --------------------------------------------------------------------------------

EventListUI::~EventListUI() {
    // The same steps as OnDestroy, so that the script buttons and the slot are given up even if
    // only the destructor runs.
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IEventListUI>(this);
}

void EventListUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IEventListUI>(this);
}

void EventListUI::Setup(std::function<void(const GameEventMaster&)> onClick) {
    // Rows the title data made stay until their next rebuild.
    loginBonusRows.clear();
    limitedBossRows.clear();
    DestroyRows(rows);
    // With the old states kept, UpdateEventRow would see no change and leave a fresh row as the
    // template made it.
    states_.clear();
    // The master table may have loaded after the list was built.
    RegisterEventRowTemplates();
    // rows follows the table but leaves out entries whose template fails, so an index here can
    // differ from the table's; FindEventRow goes by event id instead.
    for (const GameEventMaster& master : MasterManager::Current().gameEventTable.rows) {
        const engine::Template pref = ResTraits<engine::Template>::Load(master.rowUITemplateKey());
        if (!pref) continue;
        auto* made = engine::Object::Instantiate(pref, content);
        auto* row = made ? made->GetComponent<EventRowUI>() : nullptr;
        if (!row) {
            // The clone is already under content and would otherwise stay there without belonging
            // to any list.
            if (made) engine::Object::Destroy(made);
            continue;
        }
        made->SetName("EventRow" + std::to_string(master.eventId));
        row->SetEventMaster(master);
        // The listener points into the master table and copies onClick, so a click works after
        // Setup has returned for as long as the table stands.
        const GameEventMaster* clicked = &master;
        if (row->button)
            row->button->onClick.AddListener([onClick, clicked] {
                if (onClick) onClick(*clicked);
            });
        rows.push_back(row);
    }
    // The order field decides only the place on screen; equal values keep table order, and rows
    // itself keeps its indices.
    sortedRows = rows;
    std::stable_sort(sortedRows.begin(), sortedRows.end(),
                     [](const EventRowUI* a, const EventRowUI* b) {
                         return a->eventMaster->order < b->eventMaster->order;
                     });
    MoveToFront(sortedRows);
    LayOut();
    Offer();
}

void EventListUI::CreateLoginBonusRow(
    const std::vector<const OneSpecialLoginBonusTitleData*>& titleData,
    std::function<void(const OneSpecialLoginBonusTitleData&)> onClick) {
    ClearLoginBonusRow();
    for (const OneSpecialLoginBonusTitleData* data : titleData) {
        // A null entry makes no row, so later indices move up: for A, null, B the rows are A at 0
        // and B at 1.
        if (!data || !specialLoginRowPref) continue;
        auto* row =
            engine::Object::Instantiate<SpecialLoginEventRowUI>(specialLoginRowPref, content);
        if (!row) continue;
        row->gameObject()->SetName("LoginBonusRow" + std::to_string(loginBonusRows.size()));
        row->SetTitleData(*data);
        if (row->button)
            row->button->onClick.AddListener([onClick, data] {
                if (onClick) onClick(*data);
            });
        // Hidden until the flow gives its state.
        row->gameObject()->SetActive(false);
        loginBonusRows.push_back(row);
    }
    // One state per row made, matching the switched-off objects; UpdateLoginBonusRow relies on
    // this when it checks only the row before indexing the states.
    loginBonusStates_.assign(loginBonusRows.size(), EventRowState::Hidden);
    sortedLoginBonusRows = SortedByStart(loginBonusRows);
    MoveToFront(sortedLoginBonusRows);
    LayOut();
    Offer();
}

void EventListUI::ClearLoginBonusRow() {
    // Does not lay out or offer again; CreateLoginBonusRow does both once the new rows are in.
    DestroyRows(loginBonusRows);
    sortedLoginBonusRows.clear();
    loginBonusStates_.clear();
}

void EventListUI::CreateLimitedBossRow(
    const std::vector<const OneLimitedSecretBossTitleData*>& limitedSecretBossList,
    std::function<void(const OneLimitedSecretBossTitleData&)> onClick) {
    // Follows the same steps as CreateLoginBonusRow, but a boss row is only shown or hidden, so a
    // flag per row replaces the state.
    ClearLimitedBossRow();
    for (const OneLimitedSecretBossTitleData* data : limitedSecretBossList) {
        if (!data || !limitedBossRowPref) continue;
        auto* row = engine::Object::Instantiate<LimitedBossEventRowUI>(limitedBossRowPref, content);
        if (!row) continue;
        row->gameObject()->SetName("LimitedBossRow" + std::to_string(limitedBossRows.size()));
        row->SetTitleData(*data);
        row->SetIconBadge(false);
        if (row->button)
            row->button->onClick.AddListener([onClick, data] {
                if (onClick) onClick(*data);
            });
        row->gameObject()->SetActive(false);
        limitedBossRows.push_back(row);
    }
    limitedBossShown_.assign(limitedBossRows.size(), false);
    sortedLimitedBossRows = SortedByStart(limitedBossRows);
    MoveToFront(sortedLimitedBossRows);
    LayOut();
    Offer();
}

void EventListUI::ClearLimitedBossRow() {
    DestroyRows(limitedBossRows);
    sortedLimitedBossRows.clear();
    limitedBossShown_.clear();
}

EventRowUI* EventListUI::GetEventRowUI(std::size_t index) const {
    // The index counts rows in the order they were created, not as sorted on screen, and past the
    // end gives null.
    return index < rows.size() ? rows[index] : nullptr;
}

SpecialLoginEventRowUI* EventListUI::GetLoginBonusRowUI(std::size_t index) const {
    return index < loginBonusRows.size() ? loginBonusRows[index] : nullptr;
}

LimitedBossEventRowUI* EventListUI::GetLimitedBossEventRowUI(std::size_t index) const {
    return index < limitedBossRows.size() ? limitedBossRows[index] : nullptr;
}

EventRowUI* EventListUI::FindEventRow(int32_t eventId) const {
    for (EventRowUI* row : rows)
        if (row && row->eventMaster && row->eventMaster->eventId == eventId) return row;
    return nullptr;
}

void EventListUI::SetLimitedMissionBadge(std::size_t index, bool value) {
    if (limitedBossRows.empty()) return;
    LimitedBossEventRowUI* row = GetLimitedBossEventRowUI(index);
    // Returning on an unchanged value keeps the log to one line per change, however often the flow
    // repeats it.
    if (!row || row->hasBadge == value) return;
    row->SetIconBadge(value);
    engine::Log::Info("EventListUI: limited boss " + row->titleData->key + " badge " +
                      (value ? "on" : "off"));
}

bool EventListUI::OnUpdate() {
    // The result is what raises the tab's badge; a hidden boss row with hasBadge set still counts.
    return std::any_of(limitedBossRows.begin(), limitedBossRows.end(),
                       [](const LimitedBossEventRowUI* row) { return row && row->hasBadge; });
}

void EventListUI::OnActive() {
    // Changes nothing on screen: it logs the active rows in the order they stand, such as "event
    // 1, calendar spring", or "nothing".
    if (!content) return;
    std::string line;
    for (engine::Transform* child : content->children()) {
        engine::GameObject* go = child->gameObject();
        if (!go->activeSelf()) continue;
        std::string what;
        if (auto* event = go->GetComponent<EventRowUI>(); event && event->eventMaster)
            what = "event " + std::to_string(event->eventMaster->eventId);
        else if (auto* bonus = go->GetComponent<SpecialLoginEventRowUI>();
                 bonus && bonus->titleData)
            what = "calendar " + bonus->titleData->key;
        else if (auto* boss = go->GetComponent<LimitedBossEventRowUI>(); boss && boss->titleData)
            what = "limited boss " + boss->titleData->key;
        else
            continue;
        line += (line.empty() ? "" : ", ") + what;
    }
    engine::Log::Info("EventListUI: shown " + (line.empty() ? std::string("nothing") : line));
}

bool EventListUI::HasCampaignBadge(int32_t eventId) const {
    const EventRowUI* row = FindEventRow(eventId);
    return row && row->badge.get();
}

EventRowState EventListUI::LoginBonusRowState(std::size_t index) const {
    return index < loginBonusStates_.size() ? loginBonusStates_[index] : EventRowState::Hidden;
}

bool EventListUI::LimitedBossRowShown(std::size_t index) const {
    return index < limitedBossShown_.size() && limitedBossShown_[index];
}

bool EventListUI::HasCampaignBadge() const {
    return std::any_of(rows.begin(), rows.end(),
                       [](const EventRowUI* row) { return row && row->badge.get(); });
}

// --- what the game-event flow pushes -----------------------------------------------------------

void EventListUI::SetRowCallback(std::function<void(const GameEventMaster&)> onClick) {
    Setup(std::move(onClick));
}

void EventListUI::UpdateEventRow(const GameEventMaster& event, EventRowState state) {
    EventRowUI* row = FindEventRow(event.eventId);
    // An event without a row returns before its state is stored, so RowState goes on reporting
    // Hidden.
    if (!row) return;
    const auto it = states_.find(event.eventId);
    // A missing entry counts as a change. That lets a first Hidden through to switch off the row,
    // which Setup does not do itself, although RowState already answered Hidden.
    if (it != states_.end() && it->second == state) return;
    states_[event.eventId] = state;
    hud::SetActiveIfDiffers(row->gameObject(), state != EventRowState::Hidden);
    switch (state) {
        case EventRowState::Enabled:
            row->UpdateEnabled();
            break;
        case EventRowState::NotFound:
            row->UpdateEventNotFound();
            break;
        case EventRowState::ServerNotLogined:
            row->UpdateServerNotLogined();
            break;
        case EventRowState::InMaintenance:
            row->UpdateEventInMaintenance();
            break;
        case EventRowState::NeedUpdate:
            row->UpdateEventNeedUpdate();
            break;
        case EventRowState::Hidden:
            break;
    }
    // Reached only on a state change, so a changed maxDepth shows its message with the next change
    // or rebuild.
    row->UpdateMsg(event.eventId);
    engine::Log::Info("EventListUI: event " + std::to_string(event.eventId) + " " +
                      EventRowStateName(state));
    LayOut();
    Offer();
}

void EventListUI::ShowCampaignBadge(int32_t eventId, DateTime until,
                                    const OneCampaignTitleData& campaign) {
    EventRowUI* row = FindEventRow(eventId);
    // Checked here as well as in the row, so that a push for a badge already shown writes no log
    // line.
    if (!row || row->badge.get()) return;
    row->ShowCampaignBadge(until, campaign);
    engine::Log::Info("EventListUI: event " + std::to_string(eventId) + " campaign " +
                      std::string(EnumName(campaign.type)));
}

void EventListUI::HideCampaignBadge(int32_t eventId) {
    if (EventRowUI* row = FindEventRow(eventId)) row->HideCampaignBadge();
}

EventRowState EventListUI::RowState(int32_t eventId) const {
    const auto it = states_.find(eventId);
    return it == states_.end() ? EventRowState::Hidden : it->second;
}

void EventListUI::CreateLoginBonusRows(
    const std::vector<const OneSpecialLoginBonusTitleData*>& list,
    std::function<void(const OneSpecialLoginBonusTitleData&)> onClick) {
    CreateLoginBonusRow(list, std::move(onClick));
}

void EventListUI::UpdateLoginBonusRow(std::size_t index, EventRowState state) {
    SpecialLoginEventRowUI* row = GetLoginBonusRowUI(index);
    if (!row || loginBonusStates_[index] == state) return;
    loginBonusStates_[index] = state;
    hud::SetActiveIfDiffers(row->gameObject(), state != EventRowState::Hidden);
    // A row going hidden keeps its last look; it is redrawn when a later state shows it again.
    if (state == EventRowState::Enabled)
        row->UpdateEnabled();
    else if (state != EventRowState::Hidden)
        row->UpdateBlocked(EventRowNoticeKey(state));
    engine::Log::Info("EventListUI: calendar " + row->titleData->key + " " +
                      EventRowStateName(state));
    LayOut();
    Offer();
}

void EventListUI::CreateLimitedBossRows(
    const std::vector<const OneLimitedSecretBossTitleData*>& list,
    std::function<void(const OneLimitedSecretBossTitleData&)> onClick) {
    CreateLimitedBossRow(list, std::move(onClick));
}

void EventListUI::UpdateLimitedBossRow(std::size_t index, bool shown) {
    LimitedBossEventRowUI* row = GetLimitedBossEventRowUI(index);
    if (!row || limitedBossShown_[index] == shown) return;
    limitedBossShown_[index] = shown;
    hud::SetActiveIfDiffers(row->gameObject(), shown);
    // A shown boss row is open at once; it has no blocked state.
    if (shown) row->UpdateEnabled();
    engine::Log::Info("EventListUI: limited boss " + row->titleData->key +
                      (shown ? " open" : " hidden"));
    LayOut();
    Offer();
}

void EventListUI::LayOut() {
    if (!content) return;
    // Counts only active children that carry a row, in sibling order, so hidden rows leave no gap.
    // Three shown rows stand at -8, -136 and -264 and the content is 16 + 3 * 128 = 400 high; with
    // none it is 16.
    int32_t shown = 0;
    for (engine::Transform* child : content->children()) {
        engine::GameObject* go = child->gameObject();
        if (!go->activeSelf() || !go->GetComponent<EventListRowBase>()) continue;
        if (auto* rect = go->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, -8 - kEventRowStep * static_cast<float>(shown)});
        ++shown;
    }
    if (auto* rect = content->gameObject()->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({rect->sizeDelta().x, 16 + kEventRowStep * static_cast<float>(shown)});
}

void EventListUI::Offer() {
    // Starts from nothing each time, which drops the offers of rows that closed or went away and
    // avoids doubles.
    ScriptButtons::WithdrawIfPlaying(this);
    // A script taps an open row from any tab, as the rows' flow has no other way in headless.
    auto offer = [this](const std::string& name, EventListRowBase* row) {
        if (!row || !row->IsTappable()) return;
        // The row can be destroyed or blocked between offer and tap, so the tap goes through a
        // weak reference and asks IsTappable again.
        engine::WeakRef<EventListRowBase> ref = row;
        ScriptButtons::OfferIfPlaying(
            name,
            [ref] {
                EventListRowBase* r = ref.get();
                if (r && r->IsTappable()) r->button->onClick.Invoke();
            },
            this);
    };
    // Event rows need the stored Enabled state too, because Setup does not switch off a new row as
    // the other two lists do, and it must not be offered before its state is known.
    for (EventRowUI* row : rows)
        if (row && row->eventMaster &&
            RowState(row->eventMaster->eventId) == EventRowState::Enabled)
            offer("event_row_" + std::to_string(row->eventMaster->eventId), row);
    for (SpecialLoginEventRowUI* row : loginBonusRows)
        if (row && row->titleData) offer("event_calendar_" + row->titleData->key, row);
    for (LimitedBossEventRowUI* row : limitedBossRows)
        if (row && row->titleData) offer("event_limited_boss_" + row->titleData->key, row);
}

// --- templates and building ----------------------------------------------------------------

namespace {

// MakeEventRowShape gives the common parts; the message line and the campaign badge are what only
// event rows have.
EventRowUI* BuildEventRowTemplate() {
    engine::GameObject* go = NewEventRowObject("EventRow");
    auto* row = go->AddComponent<EventRowUI>();
    MakeEventRowShape(row, go);
    // The message line runs over the banner's foot.
    row->msgObj = EventListRect("EventRowMsg", go->transform(), {0.5f, 0}, {0, -2}, {660, 24},
                                kEventMsgColour);
    row->msgText = EventListText("EventRowMsgText", row->msgObj->transform(), {0.5f, 0.5f}, {0, 0},
                                 {650, 22}, engine::TextAnchor::MiddleCenter, 15);
    row->msgText->SetColor(kEventGold);
    row->msgObj->SetActive(false);
    // An empty rectangle of size 0 that only fixes where ShowCampaignBadge puts the badge, offset
    // by 4 both ways from the row's top left corner.
    row->campaignBadgeLocator =
        EventListRect("EventRowCampaign", go->transform(), {0, 1}, {4, 4}, {0, 0}, std::nullopt)
            ->transform();
    row->campaignBadge = CampaignBadgeTemplate();
    return row;
}

}  // namespace

void RegisterEventRowTemplates() {
    for (const GameEventMaster& master : MasterManager::Current().gameEventTable.rows) {
        const std::string key = master.rowUITemplateKey();
        // Runs again on each Setup, so known keys are skipped; events may share a key, and the
        // first registration serves them all.
        if (engine::Templates::Contains(key)) continue;
        engine::Templates::Register(key, [] { return BuildEventRowTemplate()->gameObject(); });
    }
}

EventListUI* BuildEventListUI(MenuUI& menu) {
    engine::GameObject* panel = menu.eventListUI.object;
    // Without a panel in the menu no list is made, and the caller gets null.
    if (!panel) return nullptr;
    RegisterEventRowTemplates();
    // Awake on an active object, so the list wakes (and clears its slot when it goes).
    panel->SetActive(true);
    auto* list = panel->AddComponent<EventListUI>();
    const ListView view = MakeListView(panel, "EventList");
    list->content = view.content;
    menu.eventListUI.scrollRects.push_back(view.scrollRect);
    list->specialLoginRowPref = engine::Template("event/SpecialLoginEventRowUI", [] {
        engine::GameObject* go = NewEventRowObject("LoginBonusRow");
        auto* row = go->AddComponent<SpecialLoginEventRowUI>();
        MakeEventRowShape(row, go);
        // Where an event row shows its version.
        row->titleText = EventListText("LoginBonusRowTitle", go->transform(), {1, 1}, {-10, -8},
                                       {340, 28}, engine::TextAnchor::MiddleRight, 18);
        return go;
    });
    list->limitedBossRowPref = engine::Template("event/LimitedBossEventRowUI", [] {
        engine::GameObject* go = NewEventRowObject("LimitedBossRow");
        auto* row = go->AddComponent<LimitedBossEventRowUI>();
        MakeEventRowShape(row, go);
        row->iconBadge = EventListRect("LimitedBossRowBadge", go->transform(), {1, 1}, {-4, -4},
                                       {28, 28}, kEventWhite);
        row->iconBadge->GetComponent<engine::Image>()->SetSprite(
            SpriteLoader::Load("ui/badge-new"));
        row->iconBadge->SetActive(false);
        return go;
    });
    menu.eventListUI.screen = list;
    // Hidden until its tab opens, so it covers none of the other panels.
    panel->SetActive(false);
    // The slot is filled last, when content and both row templates are in place; the destructor
    // and OnDestroy empty it.
    Screens::SetUnlessFaked<IEventListUI, EventListUI>(list);
    return list;
}

}  // namespace solvane

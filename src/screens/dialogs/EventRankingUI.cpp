/*
 * Shows an event's leaderboard: a fixed pool of rows, the player's own line below it and two tabs,
 * a short period one and the total. The builder wires the objects and creates the rows once;
 * UpdateUI then refills that pool and UpdateYourRankArea fills the own line, both from data the
 * caller has fetched. Nothing is requested from here: a tab click goes to the callback given to
 * SetTabCallback, whose owner is expected to supply the new lists. The `weekly` flag passed with
 * the data decides whether rewards and the remaining time appear. Positions arrive counted from
 * zero and are raised by one for display and reward lookup.
 */
#include "screens/dialogs/EventRankingUI.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/Utils.h"
#include "foundation/scene/LocalizedComponents.h"
#include "masterdata/GameEventTable.h"
#include "save/SessionData.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/menu/MenuListRows.h"
#include "server/ServerManager.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/LayoutHelpers.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

// Over the event page it is opened from.
constexpr int kEventRankingSortingOrder = 74;
// Rows are 64 high, so this step leaves a gap of 6. The content height in the builder uses the
// same value and follows a change by itself.
constexpr float kRankingRowStep = 70;
constexpr float kRankingIconSize = 52;
// Icons made in advance for each strip, both in the rows and in the own line.
constexpr int kRankingRewardSlots = 3;

constexpr engine::Color kRankingRow{0.18f, 0.2f, 0.3f, 1};
// Both tabs have this colour; the one not chosen is told apart by the dark cover the builder lays
// over it.
constexpr engine::Color kRankingTab{0.3f, 0.45f, 0.7f, 1};
constexpr engine::Color kRankingOwn{0.1f, 0.1f, 0.16f, 1};
constexpr engine::Color kRankingGold{1, 0.85f, 0.4f, 1};

// clang-format off
const std::vector<SoldierScreenRow> kEventRankingRows = {
    // name                      parent               part      anchor        position    size         colour
    {"EventRankingUI",           "",                  P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, rp::kShade},
    {"EventRankingArea",         "EventRankingUI",    P::Panel, {0.5f, 0.5f}, {0, 0},     {660, 1080}, rp::kBody},
    {"EventRankingHeader",       "EventRankingArea",  P::Text,  {0.5f, 1},    {0, -16},   {600, 56},   rp::kWhite},
    {"EventRankingTabShort",     "EventRankingArea",  P::Panel, {0, 1},       {30, -84},  {296, 56},   kRankingTab},
    {"EventRankingTabShortText", "EventRankingTabShort", P::Text, {0.5f, 0.5f}, {0, 0},   {286, 50},   rp::kWhite},
    {"EventRankingTabTotal",     "EventRankingArea",  P::Panel, {1, 1},       {-30, -84}, {296, 56},   kRankingTab},
    {"EventRankingTabTotalText", "EventRankingTabTotal", P::Text, {0.5f, 0.5f}, {0, 0},   {286, 50},   rp::kWhite},
    {"EventRankingList",         "EventRankingArea",  P::Group, {0.5f, 1},    {0, -156},  {620, 640},  rp::kClear},
    {"EventRankingOwn",          "EventRankingArea",  P::Panel, {0.5f, 0},    {0, 120},   {620, 150},  kRankingOwn},
    {"EventRankingOwnRank",      "EventRankingOwn",   P::Text,  {0, 1},       {12, -8},   {140, 56},   kRankingGold},
    {"EventRankingOwnScore",     "EventRankingOwn",   P::Text,  {0, 1},       {160, -8},  {240, 56},   rp::kWhite},
    {"EventRankingOwnReward",    "EventRankingOwn",   P::Text,  {1, 1},       {-12, -8},  {200, 56},   rp::kWhite},
    {"EventRankingOwnRewards",   "EventRankingOwn",   P::Group, {1, 1},       {-12, -4},  {200, 64},   rp::kClear},
    {"EventRankingOwnLeft",      "EventRankingOwn",   P::Text,  {0.5f, 0},    {0, 10},    {600, 40},   rp::kWhite},
    {"EventRankingClose",        "EventRankingArea",  P::Panel, {0.5f, 0},    {0, 26},    {240, 70},   rp::kGrey},
    {"EventRankingCloseText",    "EventRankingClose", P::Text,  {0.5f, 0.5f}, {0, 0},     {230, 60},   rp::kWhite},
};
// clang-format on

engine::Text* RankingText(engine::Transform* parent, const std::string& name, engine::Vector2 at,
                          engine::Vector2 size, engine::TextAnchor align) {
    engine::Text* text = ListText(name, parent, {0, 0.5f}, at, size, align);
    text->SetFontSize(20);
    return text;
}

// Makes the icons once and hides them, so that later updates reuse them instead of creating
// objects each time a list arrives. The component and its centring layout sit on the same object
// `go`.
HorizontalRewardsUI* RankingRewardStrip(engine::GameObject* go, const std::string& name) {
    auto* strip = go->AddComponent<HorizontalRewardsUI>();
    strip->layout = go->AddComponent<SimpleCenterLayout>();
    // The spacing is the icon's own width plus 4, thus 56 from one icon to the next.
    strip->layout->interval = kRankingIconSize + 4;
    const engine::Template icon = ItemIconTemplate(kRankingIconSize);
    std::vector<engine::RectTransform*> children;
    for (int i = 0; i < kRankingRewardSlots; ++i) {
        auto* made = engine::Object::Instantiate<ItemIconUI>(icon, go->transform());
        // An icon that could not be made is left out of both lists, which keeps them the same
        // length and free of null entries.
        if (!made) continue;
        made->gameObject()->SetName(name + "Icon" + std::to_string(i + 1));
        strip->rewardIcons.push_back(made);
        children.push_back(made->gameObject()->GetComponent<engine::RectTransform>());
        made->gameObject()->SetActive(false);
    }
    // The layout gets the icons as a list of rects in the same order as rewardIcons.
    strip->layout->UpdateLayout(std::move(children));
    return strip;
}

// One ranking row: rank, name, score, then the rewards or the no-reward text.
engine::GameObject* MakeRankingRow() {
    // Serves as the factory behind rowTemplate. The row is anchored to the top centre of its
    // parent, and Setup later moves each copy to its own height.
    auto* go = engine::GameObject::Create("EventRankingRow");
    hud::AnchoredRect(go, {0.5f, 1}, {0, 0}, {600, 64});
    go->AddComponent<engine::Image>()->SetColor(kRankingRow);
    auto* row = go->AddComponent<EventRankingRowUI>();
    engine::Transform* t = go->transform();
    row->rankText =
        RankingText(t, "EventRankingRowRank", {8, 0}, {90, 56}, engine::TextAnchor::MiddleLeft);
    row->nameText =
        RankingText(t, "EventRankingRowName", {100, 0}, {200, 56}, engine::TextAnchor::MiddleLeft);
    row->scoreText = RankingText(t, "EventRankingRowScore", {300, 0}, {130, 56},
                                 engine::TextAnchor::MiddleRight);
    row->rewardText = RankingText(t, "EventRankingRowReward", {436, 0}, {160, 56},
                                  engine::TextAnchor::MiddleCenter);
    row->rewardText->SetFontSize(14);
    // The strip takes the same place as the reward text, 436 from the left and 160 wide. They can
    // overlap because ShowRewards leaves just one of them active.
    auto* strip = engine::GameObject::Create("EventRankingRowRewards", t);
    hud::AnchoredRect(strip, {0, 0.5f}, {436, 0}, {160, 60});
    row->rewardsUI = RankingRewardStrip(strip, "EventRankingRowRewards");
    return go;
}

// Switches between the icons and the no-reward text. Both sides are set in each branch, since rows
// are reused and may still show the state of an earlier list. A null `reward` means there is none
// to show.
void ShowRewards(engine::Text* rewardText, HorizontalRewardsUI* rewardsUI,
                 const RankingReward* reward) {
    if (reward) {
        hud::SetActiveIfDiffers(rewardText, false);
        hud::SetActiveIfDiffers(rewardsUI, true);
        if (rewardsUI) rewardsUI->UpdateUI(reward->rewardIds, reward->values);
    } else {
        hud::SetText(rewardText, hud::Localized("game-event-no-reward"));
        hud::SetActiveIfDiffers(rewardText, true);
        hud::SetActiveIfDiffers(rewardsUI, false);
    }
}

}  // namespace

// --- the own line -----------------------------------------------------------------------------

void EventLeftTime::UpdateEventLeftTime(const std::optional<DateTime>& resetTime) {
    ServerManager* server = Mgr::ServerOrNull();
    // Without a reset time or a fetched server time no honest remainder can be worked out, so
    // dashes fill all three places of the text.
    if (!resetTime || !server || !server->hasServerTimeFetched()) {
        hud::SetText(leftTimeTextUI,
                     hud::LocalizedFormat("until-event-ends", {std::string("--"), std::string("--"),
                                                               std::string("--")}));
        return;
    }
    // The server's clock is used and not the device's, which the player may have set differently.
    // Both times are converted to local time first, so the subtraction compares like with like.
    TimeSpan left = resetTime->ToLocalTime() - server->serverTimeNow().ToLocalTime();
    // A reset already past counts as zero: one that was five minutes ago shows 0 days, 0 hours and
    // 0 minutes instead of negative numbers.
    if (left < TimeSpan()) left = TimeSpan();
    hud::SetText(leftTimeTextUI, hud::LocalizedFormat("until-event-ends",
                                                      {int64_t{left.Days()}, int64_t{left.Hours()},
                                                       int64_t{left.Minutes()}}));
}

// Fills the player's own line. A null `entry` means the player is not on the board and gives
// dashes, a zero score and the no-reward text. `entry` is only read during the call, while `reset`
// is kept.
void EventYourScoreAreaUI::UpdateUI(const GameEventMaster& master, const LeaderboardEntry* entry,
                                    std::optional<DateTime> reset, bool weekly) {
    resetTime = reset;
    const RankingReward* reward = nullptr;
    if (entry) {
        // Position 0 is the first place, so it shows as rank 1. The value is widened before the
        // addition.
        hud::SetText(rankTextUI, hud::LocalizedFormat("game-event-ranking-unit",
                                                      {int64_t{entry->position} + 1}));
        hud::SetText(scoreTextUI, master.GetMainScoreText(static_cast<int32_t>(entry->statValue)));
        // Rewards belong to the `weekly` list alone; on the other one `reward` stays null.
        // SearchReward is given the rank counted from one, the same number the player sees.
        if (weekly) reward = master.SearchReward(entry->position + 1);
    } else {
        hud::SetText(rankTextUI, "---");
        hud::SetText(scoreTextUI, hud::LocalizedFormat(master.rankingUnitKey(), {int64_t{0}}));
    }
    ShowRewards(rewardTextUI, rewardsUI, reward);
    // The countdown is shown with the same list as the rewards. It is calculated once per update
    // here, not kept running.
    hud::SetActiveIfDiffers(leftTimeUI, weekly);
    if (weekly && leftTimeUI) leftTimeUI->UpdateEventLeftTime(resetTime);
}

// --- a row ------------------------------------------------------------------------------------

std::string EventRankingRowUI::ChangeSelfColor(bool isSelf, const std::string& str) {
    // Wraps the text in rich text markup and does not escape it. Whatever comes from a player has
    // to be escaped before it gets here, as UpdateUI of the screen does with names.
    return isSelf ? "<color=yellow>" + str + "</color>" : str;
}

// Expects finished, localized texts. The three are coloured alike for the player's own row, and
// rewards are left out of the colouring.
void EventRankingRowUI::UpdateUI(const std::string& rank, const std::string& name,
                                 const std::string& score, bool isSelf,
                                 const RankingReward* rankReward) {
    hud::SetText(rankText, ChangeSelfColor(isSelf, rank));
    hud::SetText(nameText, ChangeSelfColor(isSelf, name));
    hud::SetText(scoreText, ChangeSelfColor(isSelf, score));
    ShowRewards(rewardText, rewardsUI, rankReward);
}

// --- the screen -------------------------------------------------------------------------------

void EventRankingUI::Setup() {
    // Builds the pool of rows, so `content` and `rowTemplate` must be set first. Calling it again
    // replaces the pool: the children under `content` are destroyed and the list is emptied before
    // new rows are added.
    if (!content) return;
    for (engine::Transform* child : content->children())
        engine::Object::Destroy(child->gameObject());
    rows.clear();
    rows.reserve(kRowCount);
    for (int i = 0; i < kRowCount; ++i) {
        auto* row = engine::Object::Instantiate<EventRankingRowUI>(rowTemplate, content);
        // If a row cannot be made, the pool just ends up shorter. UpdateUI goes by rows.size() and
        // not by kRowCount, so it copes with that.
        if (!row) break;
        row->gameObject()->SetName("EventRankingRow" + std::to_string(i + 1));
        // Rows hang down from the top with a margin of 4: the first is at -4, the second at -74,
        // the third at -144.
        if (auto* rect = row->gameObject()->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, -4 - kRankingRowStep * static_cast<float>(i)});
        rows.push_back(row);
    }
}

// Counts rows by their own active flag, so the result reflects the last list even while the whole
// screen is hidden.
int EventRankingUI::ShownRowCount() const {
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](EventRankingRowUI* row) {
        return row && row->gameObject()->activeSelf();
    }));
}

// Replaces the previous callback instead of adding to it. The number it receives follows the order
// of the toggles: 0 is the short ranking, 1 the total.
void EventRankingUI::SetTabCallback(std::function<void(int)> onTab) {
    if (toggleGroup) toggleGroup->onClick = std::move(onTab);
}

// For setting the tab from code. It skips the callback, so choosing a tab to match data already
// loaded does not ask for that data again.
void EventRankingUI::SelectTabWithoutNotify(int tab) {
    if (toggleGroup) toggleGroup->SetActiveToggleWithoutCallback(tab);
}

// Refills the existing rows from `rankingList`, which is shown in the order given and is not
// sorted here. Entries beyond the pool are not shown. The own line is separate and needs its own
// call to UpdateYourRankArea.
void EventRankingUI::UpdateUI(const GameEventMaster& master,
                              const std::vector<LeaderboardEntry>& rankingList, bool weekly) {
    hud::SetText(headerTextUI, hud::Localized(master.nameKey()));
    // The short tab exists only for events whose ranking resets, and its label names the period.
    // The toggle is set in every case because the screen is reused from event to event.
    switch (master.rankingResetTiming) {
        case RankingResetTiming::None:
            hud::SetActiveIfDiffers(shortRankingToggle, false);
            break;
        case RankingResetTiming::Daily:
            hud::SetActiveIfDiffers(shortRankingToggle, true);
            hud::SetText(shortRankingText, hud::Localized("ranking-daily"));
            break;
        case RankingResetTiming::Weekly:
            hud::SetActiveIfDiffers(shortRankingToggle, true);
            hud::SetText(shortRankingText, hud::Localized("ranking-weekly"));
            break;
    }
    const std::string& self = SessionData::Current().backendPlayerId;
    const std::string noName = hud::Localized("game-event-ranking-no-name");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EventRankingRowUI* row = rows[i];
        if (!row) continue;
        // Rows left over are hidden, not destroyed. With 3 entries, rows 0 to 2 are filled and the
        // rest wait for a longer list.
        if (i >= rankingList.size()) {
            hud::SetActiveIfDiffers(row->gameObject(), false);
            continue;
        }
        hud::SetActiveIfDiffers(row->gameObject(), true);
        const LeaderboardEntry& entry = rankingList[i];
        // A name is what its player typed: it shows as typed, never as markup.
        const std::string name =
            entry.displayName.empty()
                ? noName
                : engine::RichText::Escape(Utils::ToDisplayedUserName(entry.displayName));
        // Without the check for an empty id, a session that has none would match entries whose own
        // id is empty and mark them as the player's.
        const bool isSelf = !self.empty() && entry.playerId == self;
        // The position is turned into a rank by adding one, both in the text and for the reward.
        // With `weekly` false a null reward is passed, and the row shows the no-reward text.
        row->UpdateUI(
            hud::LocalizedFormat("game-event-ranking-unit", {int64_t{entry.position} + 1}), name,
            master.GetDetailedScoreText(static_cast<int32_t>(entry.statValue)), isSelf,
            weekly ? master.SearchReward(entry.position + 1) : nullptr);
    }
    std::string line = "EventRankingUI: event " + std::to_string(master.eventId) +
                       (weekly ? " weekly" : " total") + ", " + std::to_string(rankingList.size()) +
                       " entries";
    // The log line names at most three entries. Two entries A with 50 and B with 40 add ": A 50, B
    // 40" after the entry count.
    for (std::size_t i = 0; i < rankingList.size() && i < 3; ++i)
        line += (i == 0 ? ": " : ", ") + rankingList[i].displayName + " " +
                std::to_string(rankingList[i].statValue);
    engine::Log::Info(line);
}

// Passes a null `yourEntry` on as it is; the own line has its display for a player without a rank,
// and the log then says "none".
void EventRankingUI::UpdateYourRankArea(const GameEventMaster& master,
                                        const LeaderboardEntry* yourEntry,
                                        std::optional<DateTime> resetTime, bool weekly) {
    if (yourRankAreaUI) yourRankAreaUI->UpdateUI(master, yourEntry, resetTime, weekly);
    engine::Log::Info("EventRankingUI: event " + std::to_string(master.eventId) + " own " +
                      (yourEntry ? std::to_string(yourEntry->position + 1) : std::string("none")));
}

// Finishes when the overlay's own showing does. The scripted buttons and the optional automatic
// answer are set up first, because nothing after the wait would run while the screen is up.
engine::Task<> EventRankingUI::ShowAsync() {
    Offer();
    // With this flag set, the screen can be closed by a Hide call of its own, which goes ahead
    // only under the IsShown condition. OnHidden and OnDestroy cancel it.
    if (answerWhenNobodyCan)
        unwatched_.Start([this] { return IsShown(); }, [this] { Hide(); },
                         /*scriptAnswers=*/false);
    engine::Task<> shown = OverlayUI::ShowAsync();
    co_await shown;
}

// Offers are withdrawn before being made, so showing the screen again does not double them. The
// lambdas use `this` directly, which is why OnHidden, OnDestroy and the destructor all withdraw
// them.
void EventRankingUI::Offer() {
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "ranking_close", [this] { rp::Press(closeBtn); }, this);
    ScriptButtons::OfferIfPlaying(
        "ranking_tab_weekly",
        [this] {
            // Toggle 0 is the short tab whatever its label says, so this name also presses it when
            // the event's ranking resets daily.
            if (toggleGroup) rp::Press(toggleGroup->GetToggle(0));
        },
        this);
    ScriptButtons::OfferIfPlaying(
        "ranking_tab_total",
        [this] {
            if (toggleGroup) rp::Press(toggleGroup->GetToggle(1));
        },
        this);
}

// Drops the pending automatic Hide together with the offers, so neither can act on a later
// showing.
void EventRankingUI::OnHidden() {
    unwatched_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

// Repeats the withdrawal and the clearing of the slot, for an object that goes without OnDestroy
// having run.
EventRankingUI::~EventRankingUI() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IEventRankingUI>(this);
}

void EventRankingUI::OnDestroy() {
    unwatched_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IEventRankingUI>(this);
}

// Creates the objects, wires them up and makes the rows. The row names in the table are what the
// lookups here depend on, so a renamed row has to be changed in both places.
EventRankingUI* BuildEventRankingUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kEventRankingRows, parent);
    engine::GameObject* root = rp::Object(objects, "EventRankingUI");
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kEventRankingSortingOrder);
    auto* ui = root->AddComponent<EventRankingUI>();
    ui->showAnimationSecs = 0.15f;
    ui->hideAnimationSecs = 0.15f;
    ui->headerTextUI = rp::CentredText(objects, "EventRankingHeader");

    auto* group = root->AddComponent<MyToggleGroup>();
    ui->shortRankingToggle = rp::Button(objects, "EventRankingTabShort");
    ui->shortRankingText = rp::CentredText(objects, "EventRankingTabShortText");
    MyButton* total = rp::Button(objects, "EventRankingTabTotal");
    engine::Text* totalText = rp::CentredText(objects, "EventRankingTabTotalText");
    totalText->gameObject()->AddComponent<LocalizedText>()->key = "ranking-total";
    // The order in this list sets the tab numbers used by SetTabCallback, SelectTabWithoutNotify
    // and the scripted presses: the short tab is 0 and the total is 1.
    for (MyButton* tab : {ui->shortRankingToggle, total}) {
        // The tab not chosen wears a dark cover.
        auto* dark = engine::GameObject::Create(tab->gameObject()->name() + "Dark",
                                                tab->gameObject()->transform());
        auto* rect = dark->AddComponent<engine::RectTransform>();
        // Anchored to all four corners with no extra size, the cover always matches its tab.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        tab->dark = dark->AddComponent<engine::Image>();
        tab->dark->SetColor({0, 0, 0, 0.5f});
        // The cover lies on top of the tab, so it must let touches through or the darkened tab
        // could not be chosen.
        tab->dark->SetRaycastTarget(false);
        group->toggles.push_back(tab);
    }
    ui->toggleGroup = group;
    // Comes after both tabs, with their covers, are in the group, so that it sets up the complete
    // list.
    group->Setup();

    const ListView view = MakeListView(rp::Object(objects, "EventRankingList"), "EventRankingList");
    ui->content = view.content;
    // Makes room for the full pool: one step per row plus 8. The last row ends 10 above the
    // bottom, since its 64 leaves 6 of its step free and the top margin uses 4 of the 8.
    if (auto* rect = view.content->gameObject()->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({620, 8 + kRankingRowStep * EventRankingUI::kRowCount});
    // Only describes how a row is made; Setup below creates the copies from it.
    ui->rowTemplate = engine::Template("event/EventRankingRowUI", [] { return MakeRankingRow(); });

    auto* own = rp::Object(objects, "EventRankingOwn")->AddComponent<EventYourScoreAreaUI>();
    own->rankTextUI = rp::CentredText(objects, "EventRankingOwnRank");
    own->scoreTextUI = rp::CentredText(objects, "EventRankingOwnScore");
    own->rewardTextUI = rp::CentredText(objects, "EventRankingOwnReward");
    // Icons have the same size and spacing as in the rows. The strip and the reward text share the
    // right end of the own line, and ShowRewards picks between them.
    own->rewardsUI = rp::RewardStrip(objects, "EventRankingOwnRewards", kRankingRewardSlots,
                                     kRankingIconSize, kRankingIconSize + 4);
    engine::GameObject* left = rp::Object(objects, "EventRankingOwnLeft");
    // The component sits on the text object itself, so hiding the countdown hides its text too.
    own->leftTimeUI = left->AddComponent<EventLeftTime>();
    own->leftTimeUI->leftTimeTextUI = rp::CentredText(objects, "EventRankingOwnLeft");
    ui->yourRankAreaUI = own;

    ui->closeBtn = rp::Button(objects, "EventRankingClose");
    ui->closeBtn->onClick.AddListener([ui] { ui->Hide(); });
    rp::CentredText(objects, "EventRankingCloseText")
        ->gameObject()
        ->AddComponent<LocalizedText>()
        ->key = "btn-close";
    // Comes after `content` and `rowTemplate` are assigned; without `content` it would return
    // without making any rows.
    ui->Setup();
    // Named through the base class because the screen's own Setup, which builds the rows, hides
    // it.
    ui->OverlayUI::Setup(nullptr);
    // The finished screen is put away before it is registered, so it first appears when someone
    // shows it.
    root->SetActive(false);
    Screens::SetUnlessFaked<IEventRankingUI, EventRankingUI>(ui);
    return ui;
}

}  // namespace solvane

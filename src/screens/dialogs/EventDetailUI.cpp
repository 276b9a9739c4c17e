/*
 * Builds the event page from a table of rows and fills it from two sources: the event's master
 * row, handed in by UpdateUI, and the player's saved record for that event, looked up afresh on
 * each use. The expected order is Setup for the callbacks, UpdateUI for the event, then Show,
 * whose activation draws the amounts that UpdateUI leaves alone. UpdateUI and UpdateEventTicketUI
 * both set the challenge button, so the later call decides. While the page is up, ticket
 * recoveries and a periodic redraw keep the ticket lines current. Clicks pass the stored master
 * row to a handler, except close, which hides the page directly.
 */
#include "screens/dialogs/EventDetailUI.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/ResourceManager.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/SolvaneConst.h"
#include "foundation/scene/LocalizedComponents.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RewardTables.h"
#include "save/GameEventData.h"
#include "save/PlayData.h"
#include "save/SessionData.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "server/CampaignTitleData.h"
#include "ui/Badges.h"
#include "ui/CurrencyUI.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

// Over the menu and its panels, under the ranking opened from it.
constexpr int kEventDetailSortingOrder = 70;

constexpr engine::Color kDetailPlate{0.08f, 0.09f, 0.14f, 1};
constexpr engine::Color kDetailChallenge{0.95f, 0.8f, 0.3f, 1};
constexpr engine::Color kDetailButton{0.3f, 0.45f, 0.7f, 1};
constexpr engine::Color kDetailBadge{0.85f, 0.2f, 0.25f, 1};
// Shared by the badge's second line, the annotation and the insufficient-ticket notice, so a
// change here recolours all three.
constexpr engine::Color kDetailNote{1, 0.85f, 0.4f, 1};

// clang-format off
const std::vector<SoldierScreenRow> kEventDetailRows = {
    // name                        parent                   part      anchor        position     size         colour
    {"EventDetailUI",              "",                      P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, rp::kShade},
    {"EventDetailArea",            "EventDetailUI",         P::Panel, {0.5f, 0.5f}, {0, 0},      {660, 980},  rp::kBody},
    {"EventDetailTitle",           "EventDetailArea",       P::Text,  {0.5f, 1},    {0, -20},    {600, 60},   rp::kWhite},
    {"EventDetailImage",           "EventDetailArea",       P::Panel, {0.5f, 1},    {0, -90},    {600, 200},  rp::kWhite},
    {"EventDetailBadge",           "EventDetailArea",       P::Panel, {0, 1},       {20, -96},   {260, 52},   kDetailBadge},
    {"EventDetailBadgeText",       "EventDetailBadge",      P::Text,  {0.5f, 1},    {0, -2},     {250, 26},   rp::kWhite},
    {"EventDetailBadgeLeft",       "EventDetailBadge",      P::Text,  {0.5f, 0},    {0, 2},      {250, 22},   kDetailNote},
    {"EventDetailDesc",            "EventDetailArea",       P::Text,  {0.5f, 1},    {0, -300},   {600, 220},  rp::kWhite},
    {"EventDetailAnnotation",      "EventDetailArea",       P::Text,  {0, 1},       {28, -530},  {600, 60},   kDetailNote},
    {"EventDetailTickets",         "EventDetailArea",       P::Panel, {0, 1},       {30, -600},  {260, 48},   kDetailPlate},
    {"EventDetailTicketsIcon",     "EventDetailTickets",    P::Panel, {0, 0.5f},    {6, 0},      {36, 36},    rp::kWhite},
    {"EventDetailTicketsText",     "EventDetailTickets",    P::Text,  {1, 0.5f},    {-10, 0},    {200, 40},   rp::kWhite},
    {"EventDetailCurrency",        "EventDetailArea",       P::Panel, {1, 1},       {-30, -600}, {260, 48},   kDetailPlate},
    {"EventDetailCurrencyIcon",    "EventDetailCurrency",   P::Panel, {0, 0.5f},    {6, 0},      {36, 36},    rp::kWhite},
    {"EventDetailCurrencyText",    "EventDetailCurrency",   P::Text,  {1, 0.5f},    {-10, 0},    {200, 40},   rp::kWhite},
    {"EventDetailRecovery",        "EventDetailArea",       P::Text,  {0.5f, 1},    {0, -660},   {600, 36},   rp::kWhite},
    {"EventDetailInsufficient",    "EventDetailArea",       P::Text,  {0.5f, 1},    {0, -700},   {600, 36},   kDetailNote},
    {"EventDetailChallenge",       "EventDetailArea",       P::Panel, {0.5f, 0},    {0, 120},    {300, 96},   kDetailChallenge},
    {"EventDetailChallengeText",   "EventDetailChallenge",  P::Text,  {0.5f, 1},    {0, -8},     {290, 50},   rp::kWhite},
    {"EventDetailTicketIcon",      "EventDetailChallenge",  P::Panel, {0.5f, 0},    {-30, 8},    {28, 28},    rp::kWhite},
    {"EventDetailCost",            "EventDetailChallenge",  P::Text,  {0.5f, 0},    {20, 6},     {80, 32},    rp::kWhite},
    {"EventDetailRanking",         "EventDetailArea",       P::Panel, {0, 0},       {20, 24},    {140, 64},   kDetailButton},
    {"EventDetailRankingText",     "EventDetailRanking",    P::Text,  {0.5f, 0.5f}, {0, 0},      {130, 56},   rp::kWhite},
    {"EventDetailShop",            "EventDetailArea",       P::Panel, {0, 0},       {180, 24},   {140, 64},   kDetailButton},
    {"EventDetailShopText",        "EventDetailShop",       P::Text,  {0.5f, 0.5f}, {0, 0},      {130, 56},   rp::kWhite},
    {"EventDetailParty",           "EventDetailArea",       P::Panel, {0, 0},       {340, 24},   {140, 64},   kDetailButton},
    {"EventDetailPartyText",       "EventDetailParty",      P::Text,  {0.5f, 0.5f}, {0, 0},      {130, 56},   rp::kWhite},
    {"EventDetailClose",           "EventDetailArea",       P::Panel, {1, 0},       {-20, 24},   {140, 64},   rp::kGrey},
    {"EventDetailCloseText",       "EventDetailClose",      P::Text,  {0.5f, 0.5f}, {0, 0},      {130, 56},   rp::kWhite},
    {"EventDetailSpecial",         "EventDetailArea",       P::Panel, {1, 1},       {-28, -520}, {160, 64},   kDetailButton},
    {"EventDetailSpecialText",     "EventDetailSpecial",    P::Text,  {0.5f, 0.5f}, {0, 0},      {150, 56},   rp::kWhite},
};
// clang-format on

engine::SpritePtr EventDetailSprite(const std::string& key) {
    // Pictures go through the resource manager as persistent ones; before a manager exists, the
    // plain sprite loader stands in with the same key.
    if (ResourceManager* res = Mgr::ResOrNull())
        return res->Load<engine::Sprite>(key, ResType::Persistent);
    return SpriteLoader::Load(key);
}

// Null both when the master data is not there and when it has no such currency for the event, so
// callers need a fallback for either case.
const CurrencyMaster* EventCurrency(CurrencyType type, int32_t eventId) {
    const MasterManager* master = Mgr::MasterOrNull();
    return master ? master->FindCurrencyById(type, eventId) : nullptr;
}

// A missing currency gives an empty name, which lets the notices be formatted without a check at
// each call.
std::string CurrencyName(const CurrencyMaster* currency) {
    return currency ? currency->name() : std::string();
}

void SetInteractable(MyButton* button, bool on) {
    if (button) button->SetInteractable(on);
}

void SetTextColour(engine::Text* text, engine::Color colour) {
    if (text) text->SetColor(colour);
}

// Works by naming convention: the plate called `name` must have rows `name`Icon and `name`Text in
// the table. "EventDetailTickets" therefore finds "EventDetailTicketsIcon" and
// "EventDetailTicketsText". The results are used without a null check, so renaming one of these
// rows means renaming all three.
CurrencyUI* DetailCurrencyUI(const SoldierScreenObjects& objects, const char* name) {
    engine::GameObject* plate = rp::Object(objects, name);
    auto* ui = plate->AddComponent<CurrencyUI>();
    const std::string prefix(name);
    ui->iconImage = rp::Object(objects, (prefix + "Icon").c_str())->GetComponent<engine::Image>();
    ui->valueText = rp::Object(objects, (prefix + "Text").c_str())->GetComponent<engine::Text>();
    ui->valueText->SetAlignment(engine::TextAnchor::MiddleRight);
    return ui;
}

}  // namespace

// Looked up from the text on each call, so it is null until annotationTextUI is set; the builder
// assigns the text before it asks for this.
engine::RectTransform* EventDetailUI::annotationRect() const {
    return annotationTextUI ? annotationTextUI->gameObject()->GetComponent<engine::RectTransform>()
                            : nullptr;
}

// The player's record for the current event, or null with no play data, no event yet, a negative
// id or an id beyond the saved list. The pointer leads into the play data's own container, so
// callers fetch it again for each use and do not store it.
GameEventData* EventDetailUI::EventData() const {
    PlayData* play = hud::CurrentPlay();
    if (!play || !eventMaster_ || eventMaster_->eventId < 0) return nullptr;
    // The id doubles as the index. Negative ids were turned away above, because the cast would
    // make them huge unsigned values.
    const auto index = static_cast<std::size_t>(eventMaster_->eventId);
    return index < play->eventId2data.size() ? &play->eventId2data[index] : nullptr;
}

// Takes a new event onto the page. Only the address of `master` is kept, and later redraws and
// clicks read through it, so the row has to outlive its use here. Ticket and currency amounts are
// not touched; OnActivated draws those.
void EventDetailUI::UpdateUI(const GameEventMaster& master) {
    eventMaster_ = &master;
    hud::SetText(titleTextUI, hud::Localized(master.nameKey()));
    if (eventImage) eventImage->SetSprite(EventDetailSprite(master.imageKey()));
    hud::SetText(descTextUI, hud::Localized(master.descKey()));
    hud::SetText(annotationTextUI, hud::Localized(master.annotationKey()));
    // This is the small icon on the challenge button, not the one in the ticket plate. If the
    // event has no ticket currency, the sprite already there stays.
    if (const CurrencyMaster* ticket = EventCurrency(CurrencyType::EventTicket, master.eventId);
        ticket && eventTicketIcon)
        eventTicketIcon->SetSprite(ticket->iconSprite());
    const PlayData* play = hud::CurrentPlay();
    // The party button depends on the player's progress, while the three below depend on the event
    // alone. Without play data it is hidden.
    hud::SetActiveIfDiffers(uniqueFormationBtn, play && play->flag.IsMenuUnlocked(MenuType::Bar));
    hud::SetActiveIfDiffers(shopBtn, master.hasShop);
    hud::SetActiveIfDiffers(currencyUI, master.hasCurrency);
    hud::SetActiveIfDiffers(specialBtn, master.hasSpecial);
    if (engine::RectTransform* rect = annotationRect()) {
        // The right edge stays clear of the special button beside it.
        engine::Vector2 edge = rect->offsetMax();
        // Only x changes, so the top edge keeps the height the builder gave it. In the 660 wide
        // area with a left edge of 28, the text is 660 - 28 - 28 = 604 wide, or 660 - 28 - 200 =
        // 432 beside the special button.
        edge.x = master.hasSpecial ? kAnnotationEdgeWithSpecial : kAnnotationEdge;
        rect->SetOffsetMax(edge);
    }
    const GameEventData* data = EventData();
    // An event in progress comes first: the button is off and says so in red, whatever the clear
    // count is.
    if (SessionData::Current().IsInEvent()) {
        SetInteractable(challengeBtn, false);
        hud::SetText(challengeTextUI, hud::Localized("challenging"));
        SetTextColour(challengeTextUI, kRed);
    } else if (data && master.IsOverClearCount(data->clearCount)) {
        // Only the wording is set here. Whether the notice is visible is decided by
        // UpdateEventTicketUI, which runs on activation.
        SetInteractable(challengeBtn, false);
        hud::SetText(ticketInsufficientTextUI, hud::Localized("cant-challenge"));
    } else {
        // Label and colour are put back as well, since the page is reused and may still show the
        // red text of an earlier visit. Tickets are not considered yet; UpdateEventTicketUI can
        // still switch the button off.
        SetInteractable(challengeBtn, true);
        hud::SetText(challengeTextUI, hud::Localized("challenge"));
        SetTextColour(challengeTextUI, kBlack);
    }
}

// The flag is raised even when there is no badge object, so campaignShown() reports what the flow
// asked for and not what is drawn.
void EventDetailUI::UpdateCampaignBadge(const OneCampaignTitleData& data, DateTime tomorrow) {
    campaignShown_ = true;
    if (!badge) return;
    // The badge gets its `tomorrow` time before the campaign data that is drawn with it.
    badge->Setup(tomorrow);
    badge->UpdateUI(data);
}

void EventDetailUI::HideCampaignBadge() {
    campaignShown_ = false;
    hud::SetActiveIfDiffers(badge, false);
}

// Draws from the saved record and does not advance it, so it can be called as often as wanted. The
// line disappears with no record or with the ticket count at its maximum, when there is nothing to
// wait for.
void EventDetailUI::UpdateTicketRecoveryTime() {
    const GameEventData* data = EventData();
    if (!data || data->ticket >= SolvaneConst::MaxEventTicket) {
        hud::SetActiveIfDiffers(recoverLeftTimeUI, false);
        return;
    }
    // Despite the gem in both names, these values time the ticket line. The clamp keeps a record
    // whose elapsed time has passed the full period at zero instead of a negative wait.
    const int64_t leftMs = std::max<int64_t>(
        0, static_cast<int64_t>(SolvaneConst::EventGemRecoverMsecs) - data->gemElapsedMillisecs);
    // Whole hours and the minutes left over, with seconds dropped. For 5,430,000 ms this gives 1
    // hour, then 90 % 60 = 30 minutes; anything under a minute shows as 0 and 0.
    const int64_t hours = leftMs / 3'600'000;
    const int64_t minutes = leftMs / 60'000 % 60;
    hud::SetActiveIfDiffers(recoverLeftTimeUI, true);
    hud::SetText(recoverLeftTimeUI, hud::LocalizedFormat("event-recovery-desc", {hours, minutes}));
}

// Must run after UpdateUI, because it refines the state of the challenge button that UpdateUI set
// for the event. It rewrites the notice, its visibility and the cost colour in both directions, so
// a page that gains a ticket recovers without another UpdateUI.
void EventDetailUI::UpdateEventTicketUI() {
    if (!eventMaster_) return;
    const GameEventData* data = EventData();
    // A missing record counts as no tickets, which leads to the require-ticket notice below.
    const int32_t tickets = data ? static_cast<int32_t>(data->ticket) : 0;
    const CurrencyMaster* ticket = EventCurrency(CurrencyType::EventTicket, eventMaster_->eventId);
    if (ticketUI) {
        // Without a currency row the amount is still updated on its own.
        if (ticket)
            ticketUI->UpdateUI(*ticket, BigInteger(tickets));
        else
            ticketUI->UpdateUI(BigInteger(tickets));
    }
    if (tickets < 1) {
        // Events that allow a challenge without a ticket only get a notice about the result. The
        // button is deliberately not touched in this case and stays as it was last set.
        if (eventMaster_->canTicketlessChallenge) {
            hud::SetText(
                ticketInsufficientTextUI,
                hud::LocalizedFormat("event-result-require-ticket", {CurrencyName(ticket)}));
        } else {
            // Here a ticket is a condition for entering, so the button goes off and the wording
            // changes to the challenge notice.
            SetInteractable(challengeBtn, false);
            hud::SetText(
                ticketInsufficientTextUI,
                hud::LocalizedFormat("event-challenge-require-ticket", {CurrencyName(ticket)}));
        }
        hud::SetActiveIfDiffers(ticketInsufficientTextUI, true);
        SetTextColour(ticketConsumeNumberUI, kRed);
    } else {
        // Holding tickets does not help once the master reports the clear count as over: the
        // button is off and the notice gives that reason.
        if (data && eventMaster_->IsOverClearCount(data->clearCount)) {
            hud::SetText(ticketInsufficientTextUI, hud::Localized("cant-challenge"));
            hud::SetActiveIfDiffers(ticketInsufficientTextUI, true);
            SetInteractable(challengeBtn, false);
        } else {
            hud::SetActiveIfDiffers(ticketInsufficientTextUI, false);
            // With tickets in hand and clears left, an event in progress is the last thing that
            // blocks. Enabling without this test would undo what UpdateUI did for that case.
            SetInteractable(challengeBtn, !SessionData::Current().IsInEvent());
        }
        SetTextColour(ticketConsumeNumberUI, kWhite);
    }
}

// Reacts only when the recovery is for the event on screen. A hidden page can skip it because
// OnActivated redraws the same lines. The drawn count comes from the saved record; `ticketValue`
// goes to the log, so the record has to be updated before this call.
void EventDetailUI::OnTicketRecovery(int32_t eventId, int32_t ticketValue) {
    (void)ticketValue;
    if (!IsShown() || !eventMaster_ || eventMaster_->eventId != eventId) return;
    UpdateTicketRecoveryTime();
    UpdateEventTicketUI();
    engine::Log::Info("EventDetailUI: event " + std::to_string(eventId) + " tickets " +
                      std::to_string(ticketValue));
}

void EventDetailUI::OnBeforeShown() {
    if (eventMaster_)
        engine::Log::Info("EventDetailUI: event " + std::to_string(eventMaster_->eventId) +
                          (campaignShown_ ? " campaign" : ""));
}

// Draws everything that depends on the player's amounts, since these may have changed since
// UpdateUI. The scripted buttons are offered last, once the challenge button has its final state.
void EventDetailUI::OnActivated() {
    UpdateTicketRecoveryTime();
    if (eventMaster_ && eventMaster_->hasCurrency && currencyUI) {
        const GameEventData* data = EventData();
        // An event not yet in the save shows 0 of its currency.
        const BigInteger gem = data ? data->gem : BigInteger(0);
        if (const CurrencyMaster* own =
                EventCurrency(CurrencyType::EventGem, eventMaster_->eventId))
            currencyUI->UpdateUI(*own, gem);
        else
            currencyUI->UpdateUI(gem);
    }
    UpdateEventTicketUI();
    Offer();
}

// The page object is reused, so the badge is taken down here; otherwise the next event would
// inherit it. The flow has to call UpdateCampaignBadge again for each showing that needs one.
void EventDetailUI::OnHidden() {
    HideCampaignBadge();
    ScriptButtons::WithdrawIfPlaying(this);
}

void EventDetailUI::Update() {
    if (!IsShown() || !eventMaster_) return;
    // Redraws on frames 0, 17, 34 and so on, about 3.5 times a second at 60 frames, which is ample
    // for a line that shows minutes. OnActivated has already drawn it once, so there is no wait at
    // the start.
    if (engine::Time::frameCount() % kRecoveryRedrawFrames == 0) UpdateTicketRecoveryTime();
}

// Repeats the cleanup of OnDestroy for an object that goes without that callback. Both calls name
// `this`, so only this page's own offers and registration are meant.
EventDetailUI::~EventDetailUI() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IEventDetailUI>(this);
}

void EventDetailUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IEventDetailUI>(this);
}

// Like the other four handlers below, a click does nothing until both an event and a callback are
// set. The callback receives the stored master row by reference.
void EventDetailUI::OnChallengeClicked() {
    if (eventMaster_ && handlers_.onChallenge) handlers_.onChallenge(*eventMaster_);
}
void EventDetailUI::OnRankingClicked() {
    if (eventMaster_ && handlers_.onRanking) handlers_.onRanking(*eventMaster_);
}
void EventDetailUI::OnShopClicked() {
    if (eventMaster_ && handlers_.onShop) handlers_.onShop(*eventMaster_);
}
void EventDetailUI::OnSpecialClicked() {
    if (eventMaster_ && handlers_.onSpecial) handlers_.onSpecial(*eventMaster_);
}
void EventDetailUI::OnUniqueFormationClicked() {
    if (eventMaster_ && handlers_.onUniqueFormation) handlers_.onUniqueFormation(*eventMaster_);
}

void EventDetailUI::Offer() {
    // Old offers go first, so that activating the page again does not leave two sets under the
    // same names.
    ScriptButtons::WithdrawIfPlaying(this);
    const std::pair<const char*, MyButton*> buttons[] = {{"event_challenge", challengeBtn},
                                                         {"event_ranking", rankingBtn},
                                                         {"event_shop", shopBtn},
                                                         {"event_special", specialBtn},
                                                         {"event_party", uniqueFormationBtn},
                                                         {"event_detail_close", closeBtn}};
    for (const auto& [name, button] : buttons) {
        // The offer can outlast the button, so it holds a weak reference, and the button is looked
        // up only at the moment of the press. The copy also gives the lambda its own value after
        // the loop has moved on.
        engine::WeakRef<MyButton> pressed = button;
        ScriptButtons::OfferIfPlaying(
            name, [pressed] { rp::Press(pressed.get()); }, this);
    }
}

// Creates the objects, wires them into the component and registers the page. The row names in the
// table are the only link to the objects looked up here, so the two must change together.
EventDetailUI* BuildEventDetailUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kEventDetailRows, parent);
    engine::GameObject* root = rp::Object(objects, "EventDetailUI");
    // The shade itself takes touches, which keeps them from reaching what lies under the page.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kEventDetailSortingOrder);
    auto* ui = root->AddComponent<EventDetailUI>();
    ui->showAnimationSecs = 0.15f;
    ui->hideAnimationSecs = 0.15f;
    ui->titleTextUI = rp::CentredText(objects, "EventDetailTitle");
    ui->eventImage = rp::Object(objects, "EventDetailImage")->GetComponent<engine::Image>();
    ui->descTextUI = rp::Object(objects, "EventDetailDesc")->GetComponent<engine::Text>();
    ui->annotationTextUI =
        rp::Object(objects, "EventDetailAnnotation")->GetComponent<engine::Text>();
    ui->annotationTextUI->SetFontSize(18);
    // Across the area between its two edges, the right one set by the event.
    if (engine::RectTransform* rect = ui->annotationRect()) {
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetOffsetMin({28, -590});
        rect->SetOffsetMax({EventDetailUI::kAnnotationEdge, -530});
    }
    ui->recoverLeftTimeUI = rp::CentredText(objects, "EventDetailRecovery");
    ui->ticketInsufficientTextUI = rp::CentredText(objects, "EventDetailInsufficient");
    ui->challengeTextUI = rp::CentredText(objects, "EventDetailChallengeText");
    ui->eventTicketIcon =
        rp::Object(objects, "EventDetailTicketIcon")->GetComponent<engine::Image>();
    ui->ticketConsumeNumberUI = rp::CentredText(objects, "EventDetailCost");
    // One ticket a challenge.
    ui->ticketConsumeNumberUI->SetText("1");
    ui->ticketUI = DetailCurrencyUI(objects, "EventDetailTickets");
    ui->currencyUI = DetailCurrencyUI(objects, "EventDetailCurrency");

    engine::GameObject* badgeObject = rp::Object(objects, "EventDetailBadge");
    ui->badge = badgeObject->AddComponent<CampaignBadge>();
    ui->badge->areaRect = badgeObject->GetComponent<engine::RectTransform>();
    ui->badge->marginX = 16;
    ui->badge->textUI = rp::CentredText(objects, "EventDetailBadgeText");
    ui->badge->leftTimeTextUI = rp::CentredText(objects, "EventDetailBadgeLeft");
    // The badge starts hidden and appears only for an event with a campaign.
    badgeObject->SetActive(false);

    // Wires one button: the row `name` becomes the button and the row `label` its text. A null
    // `key` leaves the text without a LocalizedText, for labels that are set from code. It
    // captures `objects` by reference, which is fine only because it is used within this function.
    const auto button = [&objects](const char* name, const char* label, const char* key,
                                   std::function<void()> action) {
        MyButton* made = rp::Button(objects, name);
        made->onClick.AddListener(std::move(action));
        engine::Text* text = rp::CentredText(objects, label);
        // Resolved when shown, in the language of the launch.
        if (key) text->gameObject()->AddComponent<LocalizedText>()->key = key;
        return made;
    };
    // No key, because UpdateUI switches this label between "challenge" and "challenging"; a fixed
    // localized text would compete with it.
    ui->challengeBtn = button("EventDetailChallenge", "EventDetailChallengeText", nullptr,
                              [ui] { ui->OnChallengeClicked(); });
    ui->rankingBtn = button("EventDetailRanking", "EventDetailRankingText", "event-ranking",
                            [ui] { ui->OnRankingClicked(); });
    ui->shopBtn = button("EventDetailShop", "EventDetailShopText", "event-shop",
                         [ui] { ui->OnShopClicked(); });
    ui->specialBtn = button("EventDetailSpecial", "EventDetailSpecialText", "event-special",
                            [ui] { ui->OnSpecialClicked(); });
    ui->uniqueFormationBtn = button("EventDetailParty", "EventDetailPartyText", "event-party",
                                    [ui] { ui->OnUniqueFormationClicked(); });
    // Closing needs no event and no handler, so it works even before Setup or UpdateUI.
    ui->closeBtn =
        button("EventDetailClose", "EventDetailCloseText", "btn-close", [ui] { ui->Hide(); });
    // The qualification is needed: the page's own Setup takes the handlers and hides the base one.
    ui->OverlayUI::Setup(nullptr);
    // Hidden only after the wiring is complete, and registered last, so whoever finds the page
    // through Screens gets a finished one.
    root->SetActive(false);
    Screens::SetUnlessFaked<IEventDetailUI, EventDetailUI>(ui);
    return ui;
}

}  // namespace solvane

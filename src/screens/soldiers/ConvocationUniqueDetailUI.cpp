/*
 * Runs the recruit detail, an overlay with the featured soldiers, the draw's price and the buttons
 * to recruit, switch between ad and dia, and close. BuildConvocationUniqueDetailUI creates the
 * objects and leaves them hidden. Setup then takes the callbacks and fills the featured places,
 * and the Update methods push in numbers. Showing the screen runs OnBeforeShown for texts and held
 * dia, then OnAfterShown for the drawing order and the figures' animation. A press on recruit or
 * switch only calls back; what the buttons look like changes when UpdateCost is called.
 */
#include "screens/soldiers/ConvocationUniqueDetailUI.h"

#include <string>
#include <utility>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteMask.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "masterdata/MasterManager.h"
#include "masterdata/StoryViews.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "presentation/CharaAnimation.h"
#include "save/BarData.h"
#include "save/ConfigData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "screens/soldiers/BarListUI.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "screens/soldiers/UniqueSoldierViewUI.h"
#include "ui/CostButtons.h"
#include "ui/CurrencyUI.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"
#include "ui/UniqueSoldierIcons.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// Over the bar tab (70), under the choice and welcome screens that follow a recruit (their
// stand-ins draw at 80) and the bar's white cover (85).
constexpr int kDetailSortingOrder = 75;

// The root panel's colour; at 0.6 alpha the screen beneath stays dimly visible.
constexpr engine::Color kShade{0, 0, 0, 0.6f};
constexpr engine::Color kBoxColour{0.12f, 0.13f, 0.2f, 0.98f};
constexpr engine::Color kPlace{0.2f, 0.22f, 0.32f, 1};
constexpr engine::Color kTitleColour{1, 0.85f, 0.4f, 1};
constexpr engine::Color kTextColour{1, 1, 1, 1};
constexpr engine::Color kFreeColour{0.45f, 1, 0.5f, 1};
constexpr engine::Color kRecruit{0.24f, 0.6f, 0.32f, 1};
constexpr engine::Color kAds{0.85f, 0.45f, 0.2f, 1};
constexpr engine::Color kSwitch{0.25f, 0.45f, 0.75f, 1};
constexpr engine::Color kSwitchOn{0.55f, 0.35f, 0.8f, 1};
constexpr engine::Color kClose{0.4f, 0.4f, 0.45f, 1};
constexpr engine::Color kCoolTime{0.7f, 0.8f, 1, 1};
constexpr engine::Color kDetailStage{0.14f, 0.15f, 0.24f, 1};

// The featured soldier kinds (unique-soldier master indices), left and right.
const std::vector<int32_t> kFeaturedMasters = {2, 5};
// One x for each entry of kFeaturedMasters, read with the same index in the builder. Adding a
// third kind needs a third x here.
constexpr float kDetailFeaturedX[] = {-150, 150};
constexpr float kDetailIconOffsetX = 90;
constexpr float kDetailIconSize = 64;
// The portraits stand high enough for the stage to hide where they end.
constexpr float kDetailPortraitY = 45;
// A portrait's unit is a hundred screen pixels, as on the talk screens; a figure's two hundred.
constexpr float kDetailPortraitScale = 100;
constexpr float kDetailFigureScale = 200;
// The figures' loop: how long each animation plays.
constexpr float kIdleSeconds = 3;
constexpr float kWalkSeconds = 3;
constexpr float kAttackSeconds = 4;

// clang-format off
const std::vector<SoldierScreenRow> kDetail = {
    // name                       parent                   part      anchor        position      size        colour
    {"ConvocationUniqueDetailUI", "",                      P::Panel, {0.5f, 0.5f}, {0, 0},       {720, 1280}, kShade},
    {"ConvocationBox",            "ConvocationUniqueDetailUI", P::Panel, {0.5f, 0.5f}, {0, 40},  {660, 900}, kBoxColour},
    {"ConvocationTitle",          "ConvocationBox",        P::Text,  {0.5f, 1},    {0, -16},     {620, 60},  kTitleColour},
    {"ConvocationDia",            "ConvocationBox",        P::Text,  {1, 1},       {-20, -84},   {220, 40},  kTextColour},
    {"ConvocationDiaIcon",        "ConvocationBox",        P::Panel, {1, 1},       {-244, -90},  {28, 28},   kTextColour},
    // the featured soldiers' place
    {"ConvocationPlaces",         "ConvocationBox",        P::Panel, {0.5f, 1},    {0, -136},    {620, 380}, kPlace},
    {"ConvocationPortraits",      "ConvocationPlaces",     P::Group, {0.5f, 0.5f}, {0, 0},       {620, 380}, kPlace},
    // drawn over the portraits, under the figures standing on it
    {"ConvocationMask",           "ConvocationPlaces",     P::Group, {0.5f, 0.5f}, {0, 0},       {620, 380}, kPlace},
    {"ConvocationFront",          "ConvocationPlaces",     P::Group, {0.5f, 0},    {0, 0},       {620, 90},  kPlace},
    {"ConvocationStage",          "ConvocationFront",      P::Panel, {0.5f, 0.5f}, {0, 0},       {620, 90},  kDetailStage},
    {"ConvocationFigures",        "ConvocationPlaces",     P::Group, {0.5f, 0},    {0, 30},      {620, 10},  kPlace},
    {"ConvocationTotal",          "ConvocationBox",        P::Text,  {0, 1},       {24, -530},   {300, 40},  kTextColour},
    {"ConvocationDefinition",     "ConvocationBox",        P::Text,  {0, 1},       {24, -576},   {600, 40},  kTextColour},
    // the controls
    {"ConvocationBtn",            "ConvocationBox",        P::Panel, {0.5f, 0},    {-100, 150},  {280, 84},  kRecruit},
    {"ConvocationBtnText",        "ConvocationBtn",        P::Text,  {0.5f, 1},    {0, -4},      {260, 40},  kTextColour},
    {"ConvocationCost",           "ConvocationBtn",        P::Text,  {0.5f, 0},    {16, 6},      {200, 36},  kTextColour},
    {"ConvocationCostIcon",       "ConvocationBtn",        P::Panel, {0.5f, 0},    {-70, 10},    {28, 28},   kTextColour},
    {"ConvocationFree",           "ConvocationBtn",        P::Text,  {0.5f, 0},    {0, 6},       {200, 36},  kFreeColour},
    {"ConvocationAds",            "ConvocationBox",        P::Panel, {0.5f, 0},    {-100, 150},  {280, 84},  kAds},
    {"ConvocationAdsText",        "ConvocationAds",        P::Text,  {0.5f, 0.5f}, {0, 0},       {260, 60},  kTextColour},
    {"ConvocationSwitch",         "ConvocationBox",        P::Panel, {0.5f, 0},    {170, 160},   {200, 64},  kSwitch},
    {"ConvocationSwitchOn",       "ConvocationSwitch",     P::Panel, {0.5f, 0.5f}, {0, 0},       {200, 64},  kSwitchOn},
    {"ConvocationSwitchOnText",   "ConvocationSwitchOn",   P::Text,  {0.5f, 0.5f}, {0, 0},       {190, 56},  kTextColour},
    {"ConvocationSwitchOff",      "ConvocationSwitch",     P::Panel, {0.5f, 0.5f}, {0, 0},       {200, 64},  kSwitch},
    {"ConvocationSwitchOffText",  "ConvocationSwitchOff",  P::Text,  {0.5f, 0.5f}, {0, 0},       {190, 56},  kTextColour},
    {"ConvocationCoolTime",       "ConvocationBox",        P::Text,  {0.5f, 0},    {-100, 100},  {280, 40},  kCoolTime},
    {"ConvocationClose",          "ConvocationBox",        P::Panel, {0.5f, 0},    {0, 24},      {220, 64},  kClose},
    {"ConvocationCloseText",      "ConvocationClose",      P::Text,  {0.5f, 0.5f}, {0, 0},       {210, 56},  kTextColour},
};
// clang-format on

engine::GameObject* DetailObject(const SoldierScreenObjects& objects, std::string_view name) {
    // Gives null for a name that is not in the table. The builder uses many results directly, so a
    // row's name in kDetail and its lookups there must change together.
    auto found = objects.find(name);
    return found == objects.end() ? nullptr : found->second;
}
// Null both for an unknown name and for an object without a Text component.
engine::Text* DetailText(const SoldierScreenObjects& objects, std::string_view name) {
    engine::GameObject* go = DetailObject(objects, name);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

// Falls back to style 0 while no save manager or config record exists, so portraits can be made
// before the settings are loaded.
int32_t ArtStyleOfPlayer() {
    const SaveManager* save = Mgr::SaveOrNull();
    return save && save->HasRecord(SaveRecordSlot::config)
               ? static_cast<int32_t>(save->Get<ConfigData>(SaveRecordSlot::config).elieArtStyle)
               : 0;
}

// Returns the saves only once the bar record is there, so a caller with a non-null result can read
// BarData straight away.
SaveManager* LoadedSaves() {
    SaveManager* save = Mgr::SaveOrNull();
    return save && save->HasRecord(SaveRecordSlot::bar) ? save : nullptr;
}

}  // namespace

ConvocationUniqueDetailUI::~ConvocationUniqueDetailUI() = default;

// Connects the screen to its callbacks and can be called again: the new callbacks replace the old
// ones and the featured portraits are made anew. The switch callback goes straight to the toggle,
// while the other two are kept in members and looked up at the moment of a press.
void ConvocationUniqueDetailUI::Setup(std::function<void()> onConvocation,
                                      std::function<void(const UniquePlayerParamMaster&)> onDetail,
                                      std::function<void(bool isPayDia)> onSwitchAds) {
    onConvocation_ = std::move(onConvocation);
    onDetail_ = std::move(onDetail);
    engine::WeakRef<ConvocationUniqueDetailUI> self = this;
    // One handler serves both the recruit button and the ad button. UpdateCost shows just one of
    // them at a time, and the callback is not told which was pressed.
    const auto recruit = [self] {
        ConvocationUniqueDetailUI* screen = self.get();
        if (!screen) return;
        // Called through a copy, because the callback may run Setup again or destroy the screen,
        // which would otherwise replace or free the function while it is running.
        std::function<void()> call = screen->onConvocation_;
        if (call) call();
    };
    if (convocationButton) {
        // Without this a second Setup would leave two listeners, and one press would recruit
        // twice.
        convocationButton->onClick.RemoveAllListeners();
        convocationButton->onClick.AddListener(recruit);
    }
    if (adsButton) adsButton->SetOnClick(recruit);
    if (cost) cost->UpdateCurrency(CurrencyType::Dia);
    if (currencyUI) currencyUI->UpdateCurrency(CurrencyType::Dia);
    // The toggle starts off, which stands for the ad; UpdateCost later brings it in line with the
    // state it is given.
    if (switchAdsButton) {
        switchAdsButton->Setup(std::move(onSwitchAds), false);
        switchAdsButton->UpdateToggle(false);
    }
    SetUpFeatured();
}

// Fills each featured place with its portrait, figure and icon. The vectors run in parallel: slot
// i of charaMasterIndex, charaViewPlaces, viewUIs, soldierViewUIs and uniqueSoldierIconUIs belongs
// to the same soldier. A missing figure or icon is skipped without affecting the rest of its slot.
void ConvocationUniqueDetailUI::SetUpFeatured() {
    // Made once per set-up: an earlier set-up's portraits go.
    for (IStoryCharaView* view : viewUIs)
        if (view) view->Destroy();
    // One slot per place, all null, which also drops the pointers to the views just destroyed.
    // Places skipped below stay null, and OnAfterShown passes over them.
    viewUIs.assign(charaViewPlaces.size(), nullptr);
    const MasterManager* masters = Mgr::MasterOrNull();
    for (std::size_t i = 0; i < charaViewPlaces.size() && i < charaMasterIndex.size(); ++i) {
        const int32_t index = charaMasterIndex[i];
        // An index outside the master table leaves its whole place as it was built. With a table
        // of 5 rows, index 2 would be shown and index 5 skipped. The loop goes on, so one bad
        // index does not cost the other soldiers their places.
        if (!masters || index < 0 || index >= masters->uniquePlayerTable.Count()) continue;
        const UniquePlayerParamMaster& master = masters->uniquePlayerTable[index];
        SetCharacterView(static_cast<int>(i), master);
        if (i < soldierViewUIs.size() && soldierViewUIs[i])
            soldierViewUIs[i]->UpdateUI(index, CharaAnimType::Idle);
        if (i < uniqueSoldierIconUIs.size() && uniqueSoldierIconUIs[i]) {
            engine::WeakRef<ConvocationUniqueDetailUI> self = this;
            uniqueSoldierIconUIs[i]->Setup(
                master,
                [self](const UniquePlayerParamMaster& shown) {
                    ConvocationUniqueDetailUI* screen = self.get();
                    if (!screen) return;
                    // Copied before the call for the same reason as the recruit callback: it may
                    // replace onDetail_ or end the screen.
                    std::function<void(const UniquePlayerParamMaster&)> call = screen->onDetail_;
                    if (call) call(shown);
                },
                true, false, false);
        }
    }
}

// Makes the standing portrait for one place, one step above the screen's own sorting order, and
// shows it with the normal face. A place index out of range, or a null place, is ignored before
// anything is created.
void ConvocationUniqueDetailUI::SetCharacterView(int placeIndex,
                                                 const UniquePlayerParamMaster& master) {
    const auto at = static_cast<std::size_t>(placeIndex);
    if (placeIndex < 0 || at >= charaViewPlaces.size() || !charaViewPlaces[at]) return;
    // Makes sure the write to viewUIs[at] below has a slot, even if the list has not been sized
    // yet.
    if (viewUIs.size() < charaViewPlaces.size()) viewUIs.resize(charaViewPlaces.size(), nullptr);
    // No portrait, or one that cannot be made: the place stays empty.
    IStoryCharaView* view =
        MakeStandingPicture(master, ArtStyleOfPlayer(), charaViewPlaces[at], SortingOrder() + 1,
                            {master.storyViewOffsetX, master.storyViewOffsetY, 0});
    if (view) view->Show(FaceType::Normal);
    viewUIs[at] = view;
}

// Starts the figures' endless round from the beginning. OnAfterShown calls it on each showing, so
// the previous sequence is killed first; otherwise two sequences would give the same figures
// conflicting animations.
void ConvocationUniqueDetailUI::AnimationLoop() {
    animSeq.Kill();
    engine::WeakRef<ConvocationUniqueDetailUI> self = this;
    // Builds the callback for one step. It reads soldierViewUIs when the step fires, not when the
    // sequence is made, and does nothing once the screen is gone.
    const auto play = [self](CharaAnimType type) {
        return [self, type] {
            ConvocationUniqueDetailUI* screen = self.get();
            if (!screen) return;
            // Only the first two figures take part.
            for (std::size_t i = 0; i < screen->soldierViewUIs.size() && i < 2; ++i)
                if (UniqueSoldierViewUIWithId* figure = screen->soldierViewUIs[i])
                    figure->Play(type, 1);
        };
    };
    // Idle plays at 0 seconds, Walk at 3 and Attack at 6; after the last 4 seconds the round
    // starts again at 10. Each callback has to come before its interval, since the interval is how
    // long that animation is left playing.
    animSeq = engine::Tweens::NewSequence();
    animSeq.AppendCallback(play(CharaAnimType::Idle));
    animSeq.AppendInterval(kIdleSeconds);
    animSeq.AppendCallback(play(CharaAnimType::Walk));
    animSeq.AppendInterval(kWalkSeconds);
    animSeq.AppendCallback(play(CharaAnimType::Attack));
    animSeq.AppendInterval(kAttackSeconds);
    animSeq.SetLoops(-1);
    // Ties the sequence to the screen's life, as a sequence that loops without end would never
    // finish by itself.
    animSeq.SetLink([self] { return self.get() != nullptr; });
}

void ConvocationUniqueDetailUI::OnAfterShown() {
    // The portraits over the screen, clipped to their window by the mask; the front canvas over
    // them, the figures over that.
    const int order = SortingOrder();
    // The order is read afresh here, so the layers stay together whatever order the overlay has
    // now. At 75 the portraits draw at 76, the mask covers 76 to 77, the front canvas with the
    // stage and icons is at 77, and the figures are at 78. These steps have to change together, or
    // the stage no longer hides the portraits' lower ends.
    for (std::size_t i = 0; i < viewUIs.size(); ++i)
        if (viewUIs[i]) viewUIs[i]->SetSortingOrder(order + 1);
    if (mask) mask->SetRange(order + 1, order + 2);
    if (frontCanvas) frontCanvas->SetSortingOrder(order + 2);
    for (UniqueSoldierViewUIWithId* figure : soldierViewUIs)
        if (figure) figure->SetSortingOrder(order + 3);
    AnimationLoop();
}

// Shows or hides the overlay and keeps the script buttons in step with it. The close button comes
// through here too, so closing also withdraws the offers, which a bare Hide would leave in place.
void ConvocationUniqueDetailUI::SetVisible(bool shown) {
    if (shown)
        Show();
    else
        Hide();
    OfferScriptButtons(shown);
}

// Offers the screen's buttons to a running script under fixed names. Earlier offers are withdrawn
// first, so showing the screen twice does not offer a button twice, and hiding it simply stops
// after that step. The handlers hold plain pointers to the screen and its icons, so the offers
// must not outlive it; OnDestroy withdraws them as well.
void ConvocationUniqueDetailUI::OfferScriptButtons(bool shown) {
    ScriptButtons::WithdrawIfPlaying(this);
    if (!shown) return;
    // A script presses whichever recruit button shows, the switch while it shows, the close.
    ScriptButtons::OfferIfPlaying(
        "convocation_recruit",
        [this] {
            // Chosen when the script presses, not when the offer is made, because UpdateCost can
            // swap the two buttons while the screen is open.
            if (adsButton && adsButton->gameObject()->activeInHierarchy())
                PressIfShown(adsButton->btn);
            else
                PressIfShown(convocationButton);
        },
        this);
    ScriptButtons::OfferIfPlaying(
        "convocation_switch",
        [this] {
            if (switchAdsButton) PressIfShown(switchAdsButton->button);
        },
        this);
    ScriptButtons::OfferIfPlaying(
        "convocation_close", [this] { PressIfShown(closeButton); }, this);
    for (std::size_t i = 0; i < uniqueSoldierIconUIs.size(); ++i) {
        UniqueSoldierIconUI* icon = uniqueSoldierIconUIs[i];
        if (!icon) continue;
        // The names end in the slot number: convocation_detail_0 for the left soldier,
        // convocation_detail_1 for the right.
        ScriptButtons::OfferIfPlaying(
            "convocation_detail_" + std::to_string(i), [icon] { PressIfShown(icon->myButton); },
            this);
    }
}

// Puts the controls into one of three states: free, dia price or ad. Free wins over the other
// flags. With price 300 and isFree false, isAds false shows 300 and no switch; isAds with
// isPayDiaInsteadOfAds shows 300 and the switch; isAds alone shows the ad button and the switch.
// Each branch sets all five objects, so nothing is left over from the state before.
void ConvocationUniqueDetailUI::UpdateCost(int32_t price, bool isAds, bool isFree,
                                           bool isPayDiaInsteadOfAds) {
    engine::GameObject* costObject = cost ? cost->gameObject() : nullptr;
    engine::GameObject* adsObject = adsButton ? adsButton->gameObject() : nullptr;
    engine::GameObject* switchObject = switchAdsButton ? switchAdsButton->gameObject() : nullptr;
    engine::GameObject* coolObject = adsCoolTimeBarUI ? adsCoolTimeBarUI->gameObject() : nullptr;
    if (isFree) {
        hud::SetActiveIfDiffers(costObject, false);
        hud::SetActiveIfDiffers(freeToDrawObj, true);
        hud::SetActiveIfDiffers(adsObject, false);
        hud::SetActiveIfDiffers(switchObject, false);
        hud::SetActiveIfDiffers(coolObject, false);
    } else if (!isAds || isPayDiaInsteadOfAds) {
        hud::SetActiveIfDiffers(costObject, true);
        if (cost) {
            cost->UpdateCurrency(CurrencyType::Dia);
            cost->UpdateUI(BigInteger(price));
        }
        hud::SetActiveIfDiffers(freeToDrawObj, false);
        hud::SetActiveIfDiffers(adsObject, false);
        // The switch shows beside a price only if the player chose dia over an ad, as it is the
        // way back to the ad. A draw that offers no ad has nothing to switch to.
        hud::SetActiveIfDiffers(switchObject, isPayDiaInsteadOfAds);
        const SaveManager* save = LoadedSaves();
        const BarData* bar = save ? &save->Get<BarData>(SaveRecordSlot::bar) : nullptr;
        // True only with a bar record, so `bar` can be used below without another check. Without
        // the record the cool time is hidden.
        const bool cooling = bar && bar->IsEnabledAdsRecruit();
        hud::SetActiveIfDiffers(coolObject, cooling);
        if (cooling && adsCoolTimeBarUI)
            adsCoolTimeBarUI->UpdateLeftTime(bar->GetAdsLeftCoolMsecs());
    } else {
        hud::SetActiveIfDiffers(costObject, false);
        hud::SetActiveIfDiffers(freeToDrawObj, false);
        // The ad button has the same position and size as the recruit button, so the last step of
        // this method hides the one when the other is on. That step must stay after the branches,
        // and it asks activeSelf because costs are also pushed while the whole screen is hidden,
        // when activeInHierarchy would be false.
        hud::SetActiveIfDiffers(adsObject, true);
        if (adsButton) adsButton->UpdateAdsUI(false);
        hud::SetActiveIfDiffers(switchObject, true);
        hud::SetActiveIfDiffers(coolObject, false);
    }
    // The switch reads as the state the use case keeps.
    if (switchAdsButton && switchAdsButton->isOn != isPayDiaInsteadOfAds)
        switchAdsButton->UpdateToggle(isPayDiaInsteadOfAds);
    // The recruit button carries the price or the free label; it goes with the ad button.
    if (convocationButton)
        hud::SetActiveIfDiffers(convocationButton->gameObject(),
                                !adsObject || !adsObject->activeSelf());
}

// Needs the switch and all its parents to be active, so the answer is false while the screen is
// closed, even if UpdateCost has turned the switch on.
bool ConvocationUniqueDetailUI::ShowsSwitchButton() const {
    return switchAdsButton && switchAdsButton->gameObject()->activeInHierarchy();
}

void ConvocationUniqueDetailUI::UpdateTotal(int32_t soldierCount, int32_t leftToCeiling) {
    hud::SetText(currentTotal, hud::LocalizedFormat("total-soldier-num", {soldierCount}));
    hud::SetText(definitionText, hud::LocalizedFormat("left-ceiling-num", {leftToCeiling}));
    // The held dia is redrawn along with the counts, so a recruit paid in dia shows its effect
    // without a separate call.
    UpdateCurrency();
}

// Sets the same bar as UpdateCost, so whichever ran last decides whether it shows. After a cost
// update for a free draw has hidden it, a call with `show` true brings it back. The time is passed
// on only while it shows.
void ConvocationUniqueDetailUI::UpdateAdsCoolTime(bool show, int32_t leftMsecs) {
    if (!adsCoolTimeBarUI) return;
    hud::SetActiveIfDiffers(adsCoolTimeBarUI->gameObject(), show);
    if (show) adsCoolTimeBarUI->UpdateLeftTime(leftMsecs);
}

// Reads the held dia from the play record instead of having it pushed in. Before that record
// exists the text keeps what it last showed.
void ConvocationUniqueDetailUI::UpdateCurrency() {
    SaveManager* save = Mgr::SaveOrNull();
    if (!currencyUI || !save || !save->HasRecord(SaveRecordSlot::play)) return;
    currencyUI->UpdateUI(save->Get<PlayData>(SaveRecordSlot::play).dia);
}

void ConvocationUniqueDetailUI::OnBeforeShown() {
    // The texts are loaded after the scene is built; a language chosen since shows too.
    for (auto& [text, key] : labels) hud::SetText(text.get(), hud::Localized(key));
    // The amount may have changed while the screen was closed.
    UpdateCurrency();
}

// Stops whatever could still reach the screen: the looping sequence, the script offers with their
// plain pointers, and the registration through which others find it.
void ConvocationUniqueDetailUI::OnDestroy() {
    animSeq.Kill();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IConvocationUniqueDetailUI>(this);
}

// Builds the screen's objects, wires the components to each other and registers the screen. It
// returns null if the root row was not made. The callbacks are still empty at the end, and the
// portraits are made only when Setup runs.
ConvocationUniqueDetailUI* BuildConvocationUniqueDetailUI(engine::Transform* parent,
                                                          OverlayStackUI* stack) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kDetail, parent);
    engine::GameObject* root = DetailObject(objects, "ConvocationUniqueDetailUI");
    if (!root) return nullptr;
    // The shade takes every touch meant for what lies under the screen.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kDetailSortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    auto* screen = root->AddComponent<ConvocationUniqueDetailUI>();
    // Named with its class because this screen's own three-argument Setup hides the inherited one.
    if (stack) screen->OverlayUI::Setup(stack);

    // Centres a text and remembers its key. The words themselves are filled in by OnBeforeShown,
    // so a label stays without its localized text until the first showing.
    const auto label = [&](std::string_view name, const char* key) {
        engine::Text* text = DetailText(objects, name);
        if (!text) return;
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        screen->labels.emplace_back(text, key);
    };
    label("ConvocationTitle", "convocation-title");
    DetailText(objects, "ConvocationTitle")->SetFontSize(40);
    label("ConvocationBtnText", "bar-recruit-button");
    label("ConvocationFree", "bar-free-to-draw");
    label("ConvocationAdsText", "convocation-watch-ad");
    label("ConvocationSwitchOnText", "convocation-switch-pay-dia");
    label("ConvocationSwitchOffText", "convocation-switch-watch-ad");
    label("ConvocationCloseText", "convocation-close");

    // The component sits on the text's object, so cost->gameObject(), which UpdateCost turns on
    // and off, is the price text. That is why the cost icon is moved under it below; left beside
    // it, the icon would stay visible on a free draw.
    const auto currency = [&](std::string_view textName, std::string_view iconName) {
        auto* ui = DetailObject(objects, textName)->AddComponent<CurrencyUI>();
        ui->valueText = DetailText(objects, textName);
        ui->iconImage = DetailObject(objects, iconName)->GetComponent<engine::Image>();
        return ui;
    };
    screen->currencyUI = currency("ConvocationDia", "ConvocationDiaIcon");
    screen->cost = currency("ConvocationCost", "ConvocationCostIcon");
    DetailText(objects, "ConvocationCost")->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The cost's icon goes with its text.
    DetailObject(objects, "ConvocationCostIcon")
        ->transform()
        ->SetParent(DetailObject(objects, "ConvocationCost")->transform(), true);
    screen->convocationButton = MakeImageButton(DetailObject(objects, "ConvocationBtn"));
    screen->currentTotal = DetailText(objects, "ConvocationTotal");
    screen->definitionText = DetailText(objects, "ConvocationDefinition");
    screen->freeToDrawObj = DetailObject(objects, "ConvocationFree");
    DetailText(objects, "ConvocationFree")->SetAlignment(engine::TextAnchor::MiddleCenter);

    engine::GameObject* ads = DetailObject(objects, "ConvocationAds");
    screen->adsButton = ads->AddComponent<AdsButton>();
    // The button is made on the same object as the AdsButton, so hiding that object takes away the
    // picture and the press together.
    screen->adsButton->btn = MakeImageButton(ads);
    screen->adsButton->receiveTextUI = DetailText(objects, "ConvocationAdsText");

    engine::GameObject* cool = DetailObject(objects, "ConvocationCoolTime");
    screen->adsCoolTimeBarUI = cool->AddComponent<AdsCoolTimeBarUI>();
    screen->adsCoolTimeBarUI->leftTimeTextUI = DetailText(objects, "ConvocationCoolTime");
    DetailText(objects, "ConvocationCoolTime")->SetAlignment(engine::TextAnchor::MiddleCenter);

    engine::GameObject* toggle = DetailObject(objects, "ConvocationSwitch");
    screen->switchAdsButton = toggle->AddComponent<MyImageToggleButton>();
    screen->switchAdsButton->button = MakeImageButton(toggle);
    // On: paying dia instead of the ad; off: the ad.
    screen->switchAdsButton->onImg =
        DetailObject(objects, "ConvocationSwitchOn")->GetComponent<engine::Image>();
    screen->switchAdsButton->offImg =
        DetailObject(objects, "ConvocationSwitchOff")->GetComponent<engine::Image>();

    // The featured kinds: a portrait place and a figure each, the stage drawn between them.
    screen->charaMasterIndex = kFeaturedMasters;
    // A canvas of its own lifts the stage and the icons to 77, above the portraits at 76 although
    // they belong to the same screen.
    auto* front = DetailObject(objects, "ConvocationFront")->AddComponent<engine::Canvas>();
    front->SetOverrideSorting(true);
    front->SetSortingOrder(kDetailSortingOrder + 2);
    screen->frontCanvas = front;
    // The portraits stand in their window: what of them lies beyond it is not drawn.
    screen->mask = DetailObject(objects, "ConvocationMask")->AddComponent<engine::SpriteMask>();
    screen->mask->SetRange(kDetailSortingOrder + 1, kDetailSortingOrder + 2);
    // Each pass adds exactly one entry to the places, the figures and the icons. SetUpFeatured
    // depends on this, since it matches them by index with charaMasterIndex.
    for (std::size_t i = 0; i < kFeaturedMasters.size(); ++i) {
        const std::string n = std::to_string(i);
        auto* place = engine::GameObject::Create(
            "ConvocationPortrait" + n, DetailObject(objects, "ConvocationPortraits")->transform());
        hud::AnchoredRect(place, {0.5f, 0.5f}, {kDetailFeaturedX[i], kDetailPortraitY}, {10, 10});
        place->transform()->SetLocalScale({kDetailPortraitScale, kDetailPortraitScale, 1});
        screen->charaViewPlaces.push_back(place->transform());
        auto* stand = engine::GameObject::Create(
            "ConvocationFigurePlace" + n, DetailObject(objects, "ConvocationFigures")->transform());
        hud::AnchoredRect(stand, {0.5f, 0.5f}, {kDetailFeaturedX[i], 0}, {10, 10});
        screen->figureAnimations.emplace_back();
        screen->soldierViewUIs.push_back(
            MakeScreenFigure(stand->transform(), "ConvocationFigure" + n, kDetailFigureScale,
                             screen->figureAnimations.back()));
        // The icon stands on the stage beside its figure, over the portraits.
        auto* iconObject = engine::GameObject::Create("ConvocationIcon" + n, front->transform());
        // With the offset of 90 the icons stand at x -60 and 240, to the right of figures at -150
        // and 150.
        hud::AnchoredRect(iconObject, {0.5f, 0.5f}, {kDetailFeaturedX[i] + kDetailIconOffsetX, 0},
                          {kDetailIconSize, kDetailIconSize});
        auto* iconImage = iconObject->AddComponent<engine::Image>();
        auto* icon = iconObject->AddComponent<UniqueSoldierIconUI>();
        icon->iconImage = iconImage;
        icon->myButton = MakeImageButton(iconObject);
        screen->uniqueSoldierIconUIs.push_back(icon);
    }

    screen->closeButton = MakeImageButton(DetailObject(objects, "ConvocationClose"));
    // Holding the plain pointer works because the button lies under the screen's own root and goes
    // when it goes.
    screen->closeButton->onClick.AddListener([screen] { screen->SetVisible(false); });

    // Gives the controls one consistent state before any real price arrives: a price of 0, no ad
    // button, no switch and no free label, so the two overlapping buttons are never both on.
    screen->UpdateCost(0, false, false, false);
    // Registered while still hidden, so the screen can be found, set up and fed with numbers
    // before it is first shown.
    Screens::Set<IConvocationUniqueDetailUI>(screen);
    root->SetActive(false);
    return screen;
}

}  // namespace solvane

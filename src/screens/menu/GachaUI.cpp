/*
 * Shows the result of a soldier draw and turns its button presses into the caller's callbacks.
 * UpdateUI stores those callbacks and hands over to Draw, which fills the labels from one row of
 * the player table and sets which buttons show; the summon view and the way back from it go
 * through the same Draw. SetCanDrawMore has to come before UpdateUI for draw-again to appear,
 * because the test is asked while drawing. The OK, close, ad and draw-again handlers share one
 * press-per-frame check. BuildGachaUI makes the objects from the row table, wires them and
 * registers the screen hidden.
 */
#include "screens/menu/GachaUI.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/types/AttrType.h"
#include "masterdata/types/FighterType.h"
#include "masterdata/types/RarityType.h"
#include "modes/IGameMode.h"
#include "save/PlayData.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/units/UnitPopupsUI.h"
#include "ui/HudCommon.h"
#include "ui/InputWidgets.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

// Over the menu panels, under the popups (and under the rate table it can open over).
constexpr int kGachaSortingOrder = 84;
// The stars stand 26 apart, so the sixth is placed at 5 * 26 = 130, inside the 160 width of
// GachaStars.
constexpr int kGachaStarSlots = 6;

// clang-format off
const std::vector<SoldierScreenRow> kGachaRows = {
    // name              parent        part      anchor        position     size         colour
    {"GachaUI",          "",           P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, rp::kShade},
    {"GachaArea",        "GachaUI",    P::Panel, {0.5f, 0.5f}, {0, 0},      {660, 940},  rp::kBody},
    {"GachaClose",       "GachaArea",  P::Panel, {1, 1},       {-12, -12},  {64, 64},    rp::kGrey},
    {"GachaCloseText",   "GachaClose", P::Text,  {0.5f, 0.5f}, {0, 0},      {60, 60},    rp::kWhite},
    {"GachaIcon",        "GachaArea",  P::Panel, {0, 1},       {30, -40},   {180, 180},  rp::kWhite},
    {"GachaName",        "GachaArea",  P::Text,  {0, 1},       {230, -40},  {340, 50},   rp::kWhite},
    {"GachaNumber",      "GachaArea",  P::Text,  {0, 1},       {230, -92},  {340, 40},   rp::kWhite},
    {"GachaStars",       "GachaArea",  P::Group, {0, 1},       {230, -138}, {160, 26},   rp::kClear},
    {"GachaRarity",      "GachaArea",  P::Text,  {0, 1},       {400, -134}, {170, 34},   rp::kWhite},
    {"GachaFighter",     "GachaArea",  P::Text,  {0, 1},       {230, -176}, {340, 34},   rp::kWhite},
    {"GachaStatusHost",  "GachaArea",  P::Group, {0, 1},       {30, -240},  {600, 140},  rp::kClear},
    {"GachaSelfAttr",    "GachaArea",  P::Text,  {0, 1},       {30, -390},  {290, 34},   rp::kWhite},
    {"GachaAttackAttr",  "GachaArea",  P::Text,  {0, 1},       {340, -390}, {290, 34},   rp::kWhite},
    {"GachaSummon",      "GachaArea",  P::Panel, {0, 1},       {30, -436},  {90, 90},    rp::kGrey},
    {"GachaSummonIcon",  "GachaSummon", P::Panel, {0.5f, 0.5f}, {0, 0},     {80, 80},    rp::kWhite},
    {"GachaDesc",        "GachaArea",  P::Text,  {0, 1},       {140, -436}, {490, 200},  rp::kWhite},
    {"GachaRedrawRarity", "GachaArea", P::Text,  {0.5f, 0},    {-150, 150}, {280, 34},   rp::kWhite},
    {"GachaRedrawNum",   "GachaArea",  P::Text,  {0.5f, 0},    {-150, 120}, {280, 30},   rp::kWhite},
    {"GachaAds",         "GachaArea",  P::Panel, {0.5f, 0},    {-150, 30},  {260, 84},   rp::kAds},
    {"GachaAdsText",     "GachaAds",   P::Text,  {0.5f, 0.5f}, {0, 0},      {250, 74},   rp::kWhite},
    {"GachaOk",          "GachaArea",  P::Panel, {0.5f, 0},    {150, 30},   {260, 84},   rp::kOk},
    {"GachaOkText",      "GachaOk",    P::Text,  {0.5f, 0.5f}, {0, 0},      {250, 74},   rp::kWhite},
    {"GachaOkMore",      "GachaArea",  P::Panel, {0.5f, 0},    {150, 30},   {260, 84},   rp::kOk},
    {"GachaOkMoreText",  "GachaOkMore", P::Text, {0.5f, 0.5f}, {0, 0},      {250, 74},   rp::kWhite},
};
// clang-format on

const PlayerParamMaster* GachaRowAt(int32_t index) {
    // The index is a position in the table. A negative one, one past the end or absent master data
    // gives null, so the starting index of -1 simply finds no row.
    MasterManager* master = Mgr::MasterOrNull();
    if (!master || index < 0 || static_cast<std::size_t>(index) >= master->playerTable.rows.size())
        return nullptr;
    // This points into the table itself, so it should not be kept beyond the call; the summon
    // listener in Draw captures plain indices instead.
    return &master->playerTable.rows[static_cast<std::size_t>(index)];
}

// Null when there is no play record; the callers test for it and then treat the player as having
// no special rights.
PlayData* GachaPlayData() {
    return SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
}

void SetGachaGroup(MyButton* button, MyButton::SimultaneousGroup group) {
    if (button) button->simultaneousGroup = group;
}

}  // namespace

// Repeats the cleanup of OnDestroy, so that neither the script buttons nor the screen registry
// keeps a pointer to a deleted screen.
GachaUI::~GachaUI() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IGachaUI>(this);
}

// Draw-again and the ad button keep these listeners for good, while OK and close are rewired later
// through SetOkCallback. Old listeners are removed first, so a second call does not make one press
// fire twice.
void GachaUI::Setup() {
    SetOkCallback([this] { OnOk(); });
    if (okMoreButton) {
        okMoreButton->onClick.RemoveAllListeners();
        okMoreButton->onClick.AddListener([this] { OnOkMore(); });
    }
    if (adsButton) {
        adsButton->onClick.RemoveAllListeners();
        adsButton->onClick.AddListener([this] { OnClickReroll(); });
    }
}

// OK and close get the same action, because close stands in for OK while draw-again takes its
// place. The summon view uses this to turn both into a way back.
void GachaUI::SetOkCallback(std::function<void()> onOk) {
    for (MyButton* button : {okButton, closeButton}) {
        if (!button) continue;
        // Without this, OnOk would stay attached in the summon view and a press meant to go back
        // could decide the draw.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(onOk);
    }
}

// The test is kept, not its answer: each Draw asks it anew, so the answer follows what the player
// can pay at that time. Left unset, draw-again stays hidden.
void GachaUI::SetCanDrawMore(std::function<bool()> canDrawMore) {
    canDrawMore_ = std::move(canDrawMore);
}

void GachaUI::UpdateUI(int32_t playerIndex, int32_t number, bool canReroll, bool canRedraw,
                       RarityType rerollRarity, GachaCallbacks callbacks) {
    // The whole set is replaced, so a callback left empty by the caller makes its button do
    // nothing rather than run the one from the previous draw.
    callbacks_ = std::move(callbacks);
    // A new showing starts at the drawn kind, not at a summon looked at before.
    inSummonedSoldierView = false;
    // The last showing may have ended in the summon view, with OK still leading back to the old
    // summoner.
    SetOkCallback([this] { OnOk(); });
    Draw(playerIndex, number, canReroll, canRedraw, rerollRarity);
}

// Does not touch the callbacks or the OK listener; whoever calls it sets those. If the index finds
// no row, the texts and pictures stay as they were, but the buttons are still updated.
void GachaUI::Draw(int32_t playerIndex, int32_t number, bool canReroll, bool canRedraw,
                   RarityType rerollRarity) {
    // With ads removed the draw buttons may be pressed together with the other draw buttons.
    PlayData* play = GachaPlayData();
    const auto group = play && play->flag.IsAdsRemoved()
                           ? MyButton::SimultaneousGroup::PlayerGachaButton
                           : MyButton::SimultaneousGroup::None;
    SetGachaGroup(okMoreButton, group);
    SetGachaGroup(okButton, group);
    SetGachaGroup(adsButton, group);
    // These are kept for the log line in Show. In the summon view they describe the summon, with a
    // number of 1.
    index = playerIndex;
    number_ = number;
    canReroll_ = canReroll;
    const PlayerParamMaster* master = GachaRowAt(playerIndex);
    if (master) {
        if (iconImage) iconImage->SetSprite(SpriteLoader::Load(master->iconKey()));
        hud::SetText(nameText, master->name());
        // -1 stands for no known hero, either because heroIndex is unset or because no mode is
        // running. Only the kind whose own index equals the hero's gets an empty number text.
        const int32_t hero = heroIndex ? heroIndex() : -1;
        hud::SetText(numberText, master->index == hero
                                     ? std::string()
                                     : hud::LocalizedFormat("gacha-number", {number}));
        hud::SetText(rarityValueText, RarityTypeExtensions::LocalizedName(master->rarity));
        if (rarityStarUI) rarityStarUI->Setup(master->rarity);
        hud::SetText(fighterTypeText, FighterExtensions::LocalizedName(master->type));
        if (statusAreaUI) statusAreaUI->UpdateUI(StatusAreaValues::Of(*master));
        // The timing decides whether there is a summon at all: at 0 the summonIndex is not even
        // looked up. A timing other than 0 with an index outside the table also ends with the
        // summon box hidden.
        const bool summons = static_cast<int>(master->summonTiming) != 0;
        const PlayerParamMaster* summon = summons ? GachaRowAt(master->summonIndex) : nullptr;
        hud::SetActiveIfDiffers(summonObj, summon != nullptr);
        // Done for kinds without a summon too, otherwise the link of the kind drawn before would
        // remain on the button.
        if (summonBtn) summonBtn->onClick.RemoveAllListeners();
        if (summon) {
            if (summonIconImage) summonIconImage->SetSprite(SpriteLoader::Load(summon->iconKey()));
            const int32_t summonIndex = summon->index;
            // The summoner's values travel inside the listener, as the summon's own Draw
            // overwrites the members. For kind 12 with number 3, the summon is shown with number
            // 1, and its OK draws kind 12 with 3 again.
            const int32_t summoner = master->index;
            if (summonBtn)
                summonBtn->onClick.AddListener(
                    [this, summonIndex, summoner, number, canReroll, canRedraw] {
                        OnClickSummonChara(summonIndex, summoner, number, canReroll, canRedraw);
                    });
        }
        // The flight type follows the kind's own attribute after a space, and is left out
        // altogether when it is None.
        hud::SetText(selfAttrText,
                     AttrTypeExtensions::LocalizedName(master->attr) +
                         (master->flightType != AttrType::None
                              ? " " + AttrTypeExtensions::LocalizedName(master->flightType)
                              : std::string()));
        // None entries are skipped and the space is added only after a first name, so None, A, B
        // reads "A B". If all are None the text is emptied, which also removes the previous
        // kind's.
        std::string attack;
        for (AttrType attr : master->attackAttr)
            if (attr != AttrType::None)
                attack += (attack.empty() ? "" : " ") + AttrTypeExtensions::LocalizedName(attr);
        hud::SetText(attackAttrText, attack);
        hud::SetText(descText, master->desc());
    }
    // The button updates stand outside the row test, so they follow the arguments even when the
    // index finds no row.
    UpdateRerollBtn(canReroll, rerollRarity);
    UpdateRedrawButton(canRedraw);
    // While the screen is hidden nothing is offered here; Show does it then.
    if (IsShown()) OfferScriptButtons();
}

// Sets whether the ad button shows, its colour and the guaranteed rarity text. It hides the
// redraws-left label when no redraw is possible but never shows it: that is left to
// UpdateRerollNumText.
void GachaUI::UpdateRerollBtn(bool canReroll, RarityType rerollRarity) {
    hud::SetActiveIfDiffers(adsButton, canReroll);
    if (!canReroll) {
        hud::SetActiveIfDiffers(redrawNumTextUI, false);
        hud::SetActiveIfDiffers(redrawRarityText, false);
        return;
    }
    // Useful is the plain redraw, with the normal colour and no promise. The three high rarities
    // share the rare colour and name what is guaranteed. Any other value leaves colour and text as
    // they were.
    switch (rerollRarity) {
        case RarityType::Useful:
            if (adsButtonImage) adsButtonImage->SetColor(normalAdsBtnColour);
            hud::SetActiveIfDiffers(redrawRarityText, false);
            break;
        case RarityType::Legend:
        case RarityType::Illusion:
        case RarityType::God:
            if (adsButtonImage) adsButtonImage->SetColor(rareAdsBtnColour);
            hud::SetActiveIfDiffers(redrawRarityText, true);
            hud::SetText(
                redrawRarityText,
                hud::Localized(RarityTypeExtensions::RedrawRarityLocalizeKey(rerollRarity)));
            break;
        default:
            break;
    }
}

void GachaUI::UpdateRerollNumText(int32_t rerollNum) {
    // Stored before the early return, so the log line in Show has the number even when the label
    // is hidden.
    rerollNum_ = rerollNum;
    PlayData* play = GachaPlayData();
    // With the key the count is not shown, and the ad button's interactable state is left as it
    // is.
    if (play && play->hasMagickKey()) {
        hud::SetActiveIfDiffers(redrawNumTextUI, false);
        return;
    }
    hud::SetActiveIfDiffers(redrawNumTextUI, true);
    hud::SetText(redrawNumTextUI, hud::LocalizedFormat("redraw-rest-num", {rerollNum}));
    // Only a count of exactly 0 disables the button: 2 left keeps it pressable, 0 leaves it
    // visible but dead.
    if (adsButton) adsButton->SetInteractable(rerollNum != 0);
}

// Unlike the bool overload, which sets the take buttons, this one only passes on the number of
// redraws left; the rarity has no effect.
void GachaUI::UpdateRedrawButton(RarityType rarity, int32_t redrawNum) {
    (void)rarity;
    UpdateRerollNumText(redrawNum);
}

void GachaUI::UpdateRedrawButton(bool canRedraw) {
    // The draw-again test is asked only if the caller allows another draw. The summon view always
    // gives false, so the single OK that leads back is what shows there.
    const bool more = canRedraw && canDrawMore_ && canDrawMore_() && !inSummonedSoldierView;
    // The three switch together because OK and draw-again occupy the same place. Either draw-again
    // shows with close as the plain take, or OK shows alone.
    hud::SetActiveIfDiffers(okMoreButton, more);
    hud::SetActiveIfDiffers(closeButton, more);
    hud::SetActiveIfDiffers(okButton, !more);
}

// Afterwards OK merely hides the screen and the ad button does nothing.
void GachaUI::ClearCallbacks() {
    callbacks_.onDecide = nullptr;
    callbacks_.onAds = nullptr;
}

void GachaUI::OnClickSummonChara(int32_t summonIndex, int32_t summonerIndex, int32_t summonerNum,
                                 bool isReroll, bool isMoreBtn) {
    // Set before Draw, which reads it through UpdateRedrawButton; set later, draw-again would
    // still show over the summon.
    inSummonedSoldierView = true;
    // A summon is not itself a drawn result, so it has no ad redraw. The caller's isMoreBtn is
    // passed along but the flag overrules it.
    Draw(summonIndex, 1, false, isMoreBtn, RarityType::Useful);
    SetOkCallback([this, summonerIndex, summonerNum, isReroll, isMoreBtn] {
        OnSummonOk(summonerIndex, summonerNum, isReroll, isMoreBtn);
    });
}

void GachaUI::OnSummonOk(int32_t summonerIndex, int32_t summonerNum, bool isReroll,
                         bool isMoreBtn) {
    if (CheckExclusiveTouch()) return;
    // Cleared before Draw for the same reason it was set early: draw-again can return only once
    // the flag is down.
    inSummonedSoldierView = false;
    Draw(summonerIndex, summonerNum, isReroll, isMoreBtn, RarityType::Useful);
    // From here on OK decides the draw again instead of going back.
    SetOkCallback([this] { OnOk(); });
}

// The test also records the press, so a handler must call it once only. A press in frame 500 gives
// false and stores 500, a second in frame 500 gives true and is dropped, and one in frame 501
// passes. The starting -1 lets the first press through.
bool GachaUI::CheckExclusiveTouch() {
    const std::int64_t frame = engine::Time::frameCount();
    const bool again = buttonPressedFrame == frame;
    buttonPressedFrame = frame;
    return again;
}

void GachaUI::OnOk() {
    if (CheckExclusiveTouch()) return;
    // Named first: deciding may replace the callbacks.
    std::function<void()> decide = callbacks_.onDecide;
    // Runs while the screen is still shown; with no callback the press just closes it.
    if (decide) decide();
    Hide();
}

void GachaUI::OnClickReroll() {
    if (CheckExclusiveTouch()) return;
    // Copied because the callback may lead to UpdateUI, which would replace the stored function
    // while it is running. The screen stays open for the new result.
    std::function<void()> ads = callbacks_.onAds;
    if (ads) ads();
}

void GachaUI::OnOkMore() {
    if (CheckExclusiveTouch()) return;
    // Copied for the same reason as in OnClickReroll. Hiding is left to the callback, since
    // another draw follows.
    std::function<void()> more = callbacks_.onDecideAndDraw;
    if (more) more();
}

// Of this screen's buttons, only draw-again is updated from here.
void GachaUI::OnUpdate() {
    if (okMoreButton) okMoreButton->OnUpdate();
}

void GachaUI::Show() {
    const PlayerParamMaster* master = GachaRowAt(index);
    // For example "GachaUI: 12 Name x 3, redraws 2"; the last part appears only when a redraw is
    // possible, and the name is empty when the index finds no row.
    engine::Log::Info("GachaUI: " + std::to_string(index) + " " +
                      (master ? master->name() : std::string()) + " x " + std::to_string(number_) +
                      (canReroll_ ? ", redraws " + std::to_string(rerollNum_) : std::string()));
    // The labels resolve on showing: the screen is built before the texts are loaded.
    hud::SetText(okMoreText, hud::Localized("gacha-draw-more"));
    hud::SetText(okText, hud::Localized("gacha-decide"));
    hud::SetText(closeText, "X");
    hud::SetText(adsText, hud::Localized("gacha-redraw"));
    OverlayUI::Show();
    OfferScriptButtons();
}

// Runs on every Show and on every Draw while shown, so the earlier offers are withdrawn first and
// do not pile up.
void GachaUI::OfferScriptButtons() {
    ScriptButtons::WithdrawIfPlaying(this);
    // The actions look up their button when pressed, not when offered, so they follow a later
    // change between OK and draw-again.
    ScriptButtons::OfferIfPlaying(
        "gacha_decide",
        [this] {
            // The take button that shows: OK, or the close button beside draw-again.
            const bool okShown = okButton && okButton->gameObject()->activeSelf();
            PressIfShown(okShown ? okButton : closeButton);
        },
        this);
    ScriptButtons::OfferIfPlaying(
        "gacha_draw_more", [this] { PressIfShown(okMoreButton); }, this);
    ScriptButtons::OfferIfPlaying(
        "gacha_redraw", [this] { PressIfShown(adsButton); }, this);
    ScriptButtons::OfferIfPlaying(
        "gacha_close", [this] { PressIfShown(closeButton); }, this);
}

// A hidden screen lives on and can be shown again, so its script buttons have to go now rather
// than at destruction.
void GachaUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void GachaUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IGachaUI>(this);
}

GachaUI* BuildGachaUI(engine::Transform* parent, Main* main) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kGachaRows, parent);
    engine::GameObject* root = rp::Object(objects, "GachaUI");
    // The root covers the full 720 x 1280 area, so taking presses here keeps them from the menu
    // underneath.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kGachaSortingOrder);
    auto* ui = root->AddComponent<GachaUI>();
    // Appearing takes 0.15 seconds, while hiding is immediate.
    ui->showAnimationSecs = 0.15f;
    ui->hideAnimationSecs = 0;
    ui->iconImage = rp::Object(objects, "GachaIcon")->GetComponent<engine::Image>();
    ui->nameText = rp::CentredText(objects, "GachaName");
    ui->nameText->SetFontSize(34);
    ui->numberText = rp::CentredText(objects, "GachaNumber");
    ui->rarityValueText = rp::CentredText(objects, "GachaRarity");
    ui->fighterTypeText = rp::CentredText(objects, "GachaFighter");
    engine::GameObject* stars = rp::Object(objects, "GachaStars");
    ui->rarityStarUI = stars->AddComponent<RarityStarUI>();
    // Stars are added from left to right at 0, 26, 52 and so on, which makes the order of
    // starImages the order on screen.
    for (int i = 0; i < kGachaStarSlots; ++i) {
        auto* star =
            engine::GameObject::Create("GachaStar" + std::to_string(i), stars->transform());
        hud::AnchoredRect(star, {0, 0.5f}, {static_cast<float>(i) * 26, 0}, {22, 22});
        auto* image = star->AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        ui->rarityStarUI->starImages.push_back(image);
    }
    // The grid fits the panel's inner width, as wide as its host.
    ui->statusAreaUI =
        BuildStatusArea(rp::Object(objects, "GachaStatusHost")->transform(), "GachaStatus", 600);
    ui->selfAttrText = rp::CentredText(objects, "GachaSelfAttr");
    ui->attackAttrText = rp::CentredText(objects, "GachaAttackAttr");
    ui->summonObj = rp::Object(objects, "GachaSummon");
    ui->summonIconImage = rp::Object(objects, "GachaSummonIcon")->GetComponent<engine::Image>();
    ui->summonBtn = rp::Button(objects, "GachaSummon");
    ui->descText = rp::CentredText(objects, "GachaDesc");
    ui->descText->SetFontSize(20);
    ui->redrawRarityText = rp::CentredText(objects, "GachaRedrawRarity");
    ui->redrawNumTextUI = rp::CentredText(objects, "GachaRedrawNum");
    ui->adsButton = rp::Button(objects, "GachaAds");
    ui->adsButtonImage = rp::Object(objects, "GachaAds")->GetComponent<engine::Image>();
    ui->adsText = rp::CentredText(objects, "GachaAdsText");
    ui->okButton = rp::Button(objects, "GachaOk");
    ui->okText = rp::CentredText(objects, "GachaOkText");
    ui->okMoreButton = rp::Button(objects, "GachaOkMore");
    ui->okMoreText = rp::CentredText(objects, "GachaOkMoreText");
    ui->closeButton = rp::Button(objects, "GachaClose");
    ui->closeText = rp::CentredText(objects, "GachaCloseText");
    // Asked at each Draw, so it follows a change of mode. The pointer to main is captured and must
    // stay valid as long as the screen can draw.
    ui->heroIndex = [main]() -> int32_t {
        IGameMode* mode = main && main->world ? main->world->currentMode : nullptr;
        return mode ? mode->YouPlayerIndex() : -1;
    };
    // Has to follow the button assignments above, because it skips buttons that are null and they
    // would stay without listeners.
    ui->Setup();
    // The base version must be named, as this class's own Setup hides it.
    ui->OverlayUI::Setup(nullptr);
    // Switched off before it is registered, so whoever finds the screen gets it hidden.
    root->SetActive(false);
    Screens::SetUnlessFaked<IGachaUI>(ui);
    return ui;
}

}  // namespace solvane

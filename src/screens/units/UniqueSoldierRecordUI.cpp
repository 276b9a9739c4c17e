/*
 * Counts a fallen soldier's records up row by row, shows the total rank, then offers the choices:
 * bury, revive or a plain confirm. BuildUniqueSoldierRecordUI makes the objects hidden and
 * registers the screen; SetAction binds the callbacks, and UpdateUIAsync then runs the show as one
 * coroutine, awaiting the rows in turn before UpdateTicket and ShowChoices. rowIndex and isShowEnd
 * link that coroutine to OnClickNext, which completes the row now counting. The buttons pass the
 * stored soldier, the record and the payment flags to the bound callbacks. An await can outlast
 * the screen, so the coroutines hold weak references and check them on resuming.
 */
#include "screens/units/UniqueSoldierRecordUI.h"

#include <string>
#include <utility>
#include <vector>

#include "app/GameDisplay.h"
#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/RewardTables.h"
#include "masterdata/ShopTable.h"
#include "masterdata/types/BattleStatusType.h"
#include "masterdata/types/EvalRankType.h"
#include "presentation/CharaAnimation.h"
#include "save/ConsumeData.h"
#include "save/FlagType.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "screens/soldiers/UniqueSoldierViewUI.h"
#include "soldiers/UniqueAbilityLogic.h"
#include "ui/DetailIcons.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// Over the HUD and the soldier list (78), under the burial confirmation (82).
constexpr int kRecordSortingOrder = 80;
constexpr float kRecordFigureScale = 220;
// Measured down from the top edge of RecordArea: row i sits at -330 - 58 * i, so the ninth row is
// at -794 in an area 1060 high. Rows are 50 high, which leaves a gap of 8 between them.
constexpr float kRecordRowTop = -330;
constexpr float kRecordRowPitch = 58;

// The fourth number is the alpha: 0.7 lets the screens behind show through the shade, while the
// body at 0.98 nearly hides them.
constexpr engine::Color kRecordShade{0, 0, 0, 0.7f};
constexpr engine::Color kRecordBody{0.1f, 0.11f, 0.18f, 0.98f};
constexpr engine::Color kRecordRowBand{1, 1, 1, 0.06f};
constexpr engine::Color kRecordWhite{1, 1, 1, 1};
constexpr engine::Color kRecordGold{1, 0.86f, 0.45f, 1};
constexpr engine::Color kRecordBury{0.42f, 0.36f, 0.3f, 1};
constexpr engine::Color kRecordImmortal{0.62f, 0.42f, 0.8f, 1};
constexpr engine::Color kRecordAds{0.86f, 0.5f, 0.18f, 1};
constexpr engine::Color kRecordOk{0.24f, 0.6f, 0.32f, 1};
constexpr engine::Color kRecordClear{0, 0, 0, 0};

// The rows count in this order, top to bottom.
constexpr std::array<UniqueSoldierRecordType, 9> kRecordRowOrder = {
    UniqueSoldierRecordType::Level,        UniqueSoldierRecordType::Age,
    UniqueSoldierRecordType::MonsterKill,  UniqueSoldierRecordType::Damage,
    UniqueSoldierRecordType::BossDamage,   UniqueSoldierRecordType::TakenDamage,
    UniqueSoldierRecordType::MoveDistance, UniqueSoldierRecordType::HighestStatus,
    UniqueSoldierRecordType::SoulPoint,
};

// clang-format off
const std::vector<SoldierScreenRow> kRecordLayout = {
    // name                  parent            part      anchor        position     size         colour
    {"UniqueSoldierRecordUI", "",              P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, kRecordShade},
    {"RecordArea",           "UniqueSoldierRecordUI", P::Panel, {0.5f, 0.5f}, {0, -20}, {660, 1060}, kRecordBody},
    {"RecordFigurePlace",    "RecordArea",     P::Group, {0.5f, 1},    {0, -200},   {10, 10},    kRecordClear},
    {"RecordMsg",            "RecordArea",     P::Text,  {0.5f, 1},    {0, -230},   {600, 80},   kRecordWhite},
    {"RecordTotal",          "RecordArea",     P::Panel, {0.5f, 0},    {0, 150},    {300, 70},   kRecordRowBand},
    {"RecordTotalTitle",     "RecordTotal",    P::Text,  {0, 0.5f},    {16, 0},     {200, 60},   kRecordGold},
    {"RecordTotalRank",      "RecordTotal",    P::Panel, {1, 0.5f},    {-12, 0},    {60, 60},    kRecordWhite},
    {"RecordBury",           "RecordArea",     P::Panel, {0.5f, 0},    {0, 40},     {260, 90},   kRecordBury},
    {"RecordBuryText",       "RecordBury",     P::Text,  {0.5f, 0.5f}, {0, 0},      {250, 80},   kRecordWhite},
    {"RecordImmortal",       "RecordArea",     P::Panel, {0.5f, 0},    {143, 40},   {260, 90},   kRecordImmortal},
    {"RecordImmortalText",   "RecordImmortal", P::Text,  {0.5f, 1},    {0, -4},     {250, 44},   kRecordWhite},
    {"RecordImmortalIcon",   "RecordImmortal", P::Panel, {0.5f, 0},    {-44, 8},    {32, 32},    kRecordWhite},
    {"RecordImmortalPrice",  "RecordImmortal", P::Text,  {0.5f, 0},    {20, 4},     {180, 40},   kRecordGold},
    {"RecordAds",            "RecordArea",     P::Panel, {0.5f, 0},    {143, 40},   {260, 90},   kRecordAds},
    {"RecordAdsText",        "RecordAds",      P::Text,  {0.5f, 0.5f}, {0, 0},      {250, 80},   kRecordWhite},
    {"RecordOk",             "RecordArea",     P::Panel, {0.5f, 0},    {0, 40},     {260, 90},   kRecordOk},
    {"RecordOkText",         "RecordOk",       P::Text,  {0.5f, 0.5f}, {0, 0},      {250, 80},   kRecordWhite},
};
// clang-format on

bool RecordNobodyCanPress() {
    // True when there is neither a window to tap in nor a script button service to press through.
    // UpdateUIAsync then skips the counting, and ShowChoices may let the screen answer itself.
    return !GameDisplay::windowShown() && engine::Service<ScriptButtons>::Find() == nullptr;
}

void CentreText(engine::Text* text) {
    if (text) text->SetAlignment(engine::TextAnchor::MiddleCenter);
}

EvalRankIconUI* RankIcon(engine::GameObject* go) {
    // The object must already carry an Image, as the layout's rank panels do; the icon draws
    // through that one instead of making its own.
    auto* rank = go->AddComponent<EvalRankIconUI>();
    rank->icon = go->GetComponent<engine::Image>();
    return rank;
}

// Moves a component sideways and keeps its y, so one button can stand centred or aside in the same
// line of buttons.
void SetAnchoredX(engine::Component* c, float x) {
    if (!c) return;
    auto* rect = c->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

}  // namespace

// --- a record row ---

std::string UniqueSoldierRecordRowUI::UnitKey(UniqueSoldierRecordType type) {
    // Types without a case, such as Damage or SoulPoint, give an empty key, which UpdateUIAsync
    // reads as a plain number without a unit.
    switch (type) {
        case UniqueSoldierRecordType::Level:
            return "level-unit";
        case UniqueSoldierRecordType::Age:
            return "unique-chara-age";
        case UniqueSoldierRecordType::MonsterKill:
            return "kill-unit";
        case UniqueSoldierRecordType::MoveDistance:
            return "depth-unit";
        default:
            return "";
    }
}

// Any negative rank means no grade and shows as None; other values are cast straight to
// EvalRankType, so they must be valid members of it.
void UniqueSoldierRecordRowUI::ShowRank(int32_t rankType) {
    if (!rankIcon) return;
    rankIcon->UpdateUI(rankType < 0 ? EvalRankType::None : static_cast<EvalRankType>(rankType));
}

// Counts a number up and reveals the grade only when the count has ended, so the icon does not
// give the result away early.
engine::Task<> UniqueSoldierRecordRowUI::UpdateUIAsync(double num, int32_t rankType) {
    ShowRank(-1);
    const std::string unit = UnitKey(recordType);
    // Follows from the unit: Age has "unique-chara-age" and counts with UseUnit, Damage has none
    // and counts with Default. It is set before the base class takes over the counting.
    countUpType = unit.empty() ? ResultCountUptype::Default : ResultCountUptype::UseUnit;
    const std::string key = UniqueSoldierRecordTypeExtensions::ToLocalKey(recordType);
    // Taken before the await, because the row can be destroyed while it counts. After resuming,
    // the code goes through the checked pointer and no longer through this.
    engine::WeakRef<UniqueSoldierRecordRowUI> self = this;
    auto counting = ResultRowBase::UpdateUIAsync(key, num, unit);
    co_await counting;
    UniqueSoldierRecordRowUI* row = self.get();
    if (!row) co_return;
    row->ShowRank(rankType);
    row->isEnd_ = true;
}

// The variant for a row whose value is a word. There is nothing to count, so text and grade appear
// at once and the task returned is already complete, which lets the caller await both variants
// alike.
engine::Task<> UniqueSoldierRecordRowUI::UpdateUIAsync(const std::string& text, int32_t rankType) {
    ShowRank(-1);
    // Stops a count left from an earlier showing, which could otherwise go on writing over the new
    // text.
    if (tween_.IsActive()) tween_.Kill(false);
    UpdateCommonUI(UniqueSoldierRecordTypeExtensions::ToLocalKey(recordType));
    hud::SetText(value, text);
    ShowRank(rankType);
    isEnd_ = true;
    return engine::Tasks::CompletedTask();
}

// For a type without a graded record: the row keeps its place and title but shows "-" and no
// grade, and is marked as ended straight away.
void UniqueSoldierRecordRowUI::UpdateUI() {
    ShowRank(-1);
    if (tween_.IsActive()) tween_.Kill(false);
    gameObject()->SetActive(true);
    hud::SetText(title, hud::Localized(UniqueSoldierRecordTypeExtensions::ToLocalKey(recordType)));
    hud::SetText(value, "-");
    isEnd_ = true;
}

// Makes the row ready for the next soldier. The tween is stopped before the value is emptied, so
// that no late step fills it again.
void UniqueSoldierRecordRowUI::Clear() {
    if (tween_.IsActive()) tween_.Kill(false);
    hud::SetText(value, "");
    ShowRank(-1);
    isEnd_ = false;
    gameObject()->SetActive(false);
}

// --- the screen ---

void UniqueSoldierRecordUI::SetAction(Actions actions) {
    // The listeners read actions_ at the moment of the press. Old listeners are removed first
    // because this runs more than once: the builder calls it with empty actions, and binding the
    // real ones must not make a press fire twice.
    actions_ = std::move(actions);
    const auto bind = [](MyButton* button, std::function<void()> action) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
    };
    bind(buryButton, [this] { OnClickBuryButton(); });
    // Bury and confirm share one handler; the callback learns from hasBuryChoice, not from the
    // button, whether there was a burial choice.
    bind(okButton, [this] { OnClickBuryButton(); });
    bind(ticketButton, [this] { OnClickResuscitationButton(); });
    bind(adsButton, [this] { OnClickResuscitationAdsButton(); });
}

// Call this before showing another soldier. UpdateUIAsync does not hide the buttons itself, and
// the branches of ShowChoices that offer a revival leave okButton as it is, so a confirm button
// from the previous soldier would stay beside them.
void UniqueSoldierRecordUI::ClearUI() {
    for (UniqueSoldierRecordRowUI* row : rows)
        if (row) row->Clear();
    hud::SetActiveIfDiffers(buryButton, false);
    hud::SetActiveIfDiffers(resuscitationButton, false);
    hud::SetActiveIfDiffers(adsButton, false);
    hud::SetActiveIfDiffers(okButton, false);
    hud::SetActiveIfDiffers(totalRankObj, false);
    useImmortalPotion = false;
    isPayDia = false;
    rowIndex = 0;
    unwatched_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

engine::Task<> UniqueSoldierRecordUI::UpdateUIAsync(UniqueSoldierData& soldier,
                                                    const RecordData& record, bool canResuscitate,
                                                    bool buryChoice) {
    engine::Log::InfoF("UniqueSoldierRecordUI: id {}, total rank {}, {} records",
                       soldier.UniqueId(), record.totalRank, record.recordType2Eval.size());
    // Kept as a pointer: the soldier must stay alive until a choice has been pressed, since the
    // button handlers dereference it. The record is copied, so the caller's may go once this has
    // run up to its first await.
    uniqueSoldierData = &soldier;
    recordData = record;
    hasBuryChoice = buryChoice;
    // Lets OnClickNext work again; it stays false until the choices are about to appear.
    isShowEnd = false;
    const bool ageOver = UniqueAbilityLogic::IsLifeSpanOver(soldier);
    // A life span that has run out takes precedence over buryChoice. With both true the age
    // message shows; the yggdrasill message needs both to be false.
    const char* msgKey = ageOver      ? "unique-chara-record-age-msg"
                         : buryChoice ? "unique-chara-record-msg"
                                      : "unique-chara-record-yggdrasill-msg";
    hud::SetText(msgText, MasterText::Format(msgKey, {soldier.Name()}));
    engine::Log::Info("UniqueSoldierRecordUI: " + (msgText ? msgText->text() : std::string()));
    if (uniqueSoldierViewUI) {
        // One above the screen, or its panels would cover the figure. With the canvas at 80 the
        // figure gets 81, still under the burial confirmation at 82.
        uniqueSoldierViewUI->SetSortingOrder(SortingOrder() + 1);
        uniqueSoldierViewUI->UpdateUI(soldier, CharaAnimType::Idle);
        // Comes after UpdateUI, which sets the figure up for this soldier at idle; the death
        // motion is then played once on it.
        uniqueSoldierViewUI->PlayOnce(CharaAnimType::Die, 1.0f, false);
    }
    engine::WeakRef<UniqueSoldierRecordUI> self = this;
    // Read once, so the whole run either counts or skips, even if the answer would change between
    // two rows.
    const bool instant = RecordNobodyCanPress();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        UniqueSoldierRecordRowUI* row = rows[i];
        if (!row) continue;
        // Set before the row starts counting, so a tap during the await below reaches this row.
        rowIndex = static_cast<int32_t>(i);
        RecordEvalData& e = recordData.recordType2Eval[row->recordType];
        engine::Task<> counting = engine::Tasks::CompletedTask();
        if (row->recordType == UniqueSoldierRecordType::HighestStatus) {
            // This row shows the name of the soldier's highest status, not an amount, and
            // therefore uses the text variant.
            const std::string name =
                hud::Localized(BattleStatusTypeExtensions::ToLocalKey(e.battleStatusType));
            counting = row->UpdateUIAsync(name, e.rank);
        } else if (row->recordType == UniqueSoldierRecordType::SoulPoint || e.rank != -1) {
            // SoulPoint counts even without a grade. With rank -1 a Damage row falls through to
            // "-", while a SoulPoint row still shows its number, just without a rank icon.
            counting = row->UpdateUIAsync(e.value.Value(), e.rank);
        } else {
            row->UpdateUI();
        }
        // Has to come before the await: with nobody there to tap, the run would otherwise sit
        // through the full count of the row.
        if (instant) row->Skip();
        engine::Log::InfoF("UniqueSoldierRecordUI: row {} rank {}",
                           UniqueSoldierRecordTypeExtensions::ToLocalKey(row->recordType), e.rank);
        // Awaiting here is what makes the rows appear one after another. The screen may be gone
        // afterwards, so it is checked before the loop touches rows again.
        co_await counting;
        if (!self.get()) co_return;
    }
    totalRankIcon->UpdateUI(recordData.totalRank < 0
                                ? EvalRankType::None
                                : static_cast<EvalRankType>(recordData.totalRank));
    hud::SetActiveIfDiffers(totalRankObj, true);
    // Done before the delay, so that price, icon and payment flags are in place by the time
    // ShowChoices can reveal the button.
    UpdateTicket();
    co_await engine::Tasks::Delay(kChoiceDelayMs);
    if (!self.get()) co_return;
    isShowEnd = true;
    ShowChoices(canResuscitate);
}

// Works out how a revival would be paid: with a potion if one is held, otherwise with dia at the
// shop's price. Afterwards exactly one of useImmortalPotion and isPayDia is true.
void UniqueSoldierRecordUI::UpdateTicket() {
    const MasterManager* master = Mgr::MasterOrNull();
    const ShopMaster* shop =
        master ? master->GetShopMaster(SolvaneConst::shopIdImmortalPotion) : nullptr;
    const BigInteger price = shop ? shop->CalcPrice() : BigInteger(0);
    SaveManager* save = Mgr::SaveOrNull();
    // If either record is missing, the save counts as absent: no potions and no dia, rather than a
    // mix of real and empty amounts.
    if (save &&
        (!save->HasRecord(SaveRecordSlot::consume) || !save->HasRecord(SaveRecordSlot::play)))
        save = nullptr;
    int64_t potions = 0;
    if (save)
        potions = static_cast<int>(save->Get<ConsumeData>(SaveRecordSlot::consume).immortalPotion);
    const BigInteger dia = save ? save->Get<PlayData>(SaveRecordSlot::play).dia : BigInteger(0);
    useImmortalPotion = false;
    isPayDia = false;
    std::string priceText;
    // Example: with 0 potions, a price of 300 and 250 dia, the price shows but the button is
    // disabled; with 300 dia it can be pressed.
    if (potions < 1) {
        ticketCurrency = CurrencyType::Dia;
        ticketAmount = static_cast<int64_t>(price.Value());
        priceText = price.ToReadableString();
        // The shop is tested as well because a missing entry leaves the price at 0, which a player
        // with 0 dia would meet.
        if (ticketButton) ticketButton->SetInteractable(shop && dia >= price);
        // Says which way of paying applies, not that the player can afford it; that is carried by
        // the button's interactable state.
        isPayDia = true;
    } else {
        ticketCurrency = CurrencyType::ImmortalPotion;
        ticketAmount = 1;
        // The cost with the stock in brackets: holding 3 potions gives "1 (3)".
        priceText = "1 (" + std::to_string(potions) + ")";
        if (ticketButton) ticketButton->SetInteractable(true);
        useImmortalPotion = true;
    }
    // The currency shows as its icon beside the amount.
    const CurrencyMaster* currency =
        master ? master->FindCurrencyById(ticketCurrency, -1) : nullptr;
    if (ticketIcon) ticketIcon->SetSprite(currency ? currency->iconSprite() : nullptr);
    hud::SetText(ticketText, priceText);
}

// Picks one of three sets. Life span over: bury, plus the potion button if Tutorial_Immortal is
// set. Other deaths that allow revival: bury and the ads button. No revival: confirm alone. The
// potion and ads buttons share one spot in the layout, as do bury and confirm when bury is
// centred, so each branch must hide the rival button.
void UniqueSoldierRecordUI::ShowChoices(bool canResuscitate) {
    UniqueSoldierData* soldier = uniqueSoldierData;
    const bool ageOver = soldier && UniqueAbilityLogic::IsLifeSpanOver(*soldier);
    if (canResuscitate && ageOver) {
        hud::SetActiveIfDiffers(buryButton, true);
        const PlayData* play = hud::CurrentPlay();
        const bool tutorial = play && play->flag.IsTrue(FlagType::Tutorial_Immortal);
        // Bury moves aside only when the potion button stands next to it; alone, it is centred at
        // x 0.
        SetAnchoredX(buryButton, tutorial ? kBuryAsideX : 0);
        hud::SetActiveIfDiffers(resuscitationButton, tutorial);
        hud::SetActiveIfDiffers(adsButton, false);
    } else if (canResuscitate) {
        hud::SetActiveIfDiffers(buryButton, true);
        SetAnchoredX(buryButton, kBuryAsideX);
        hud::SetActiveIfDiffers(resuscitationButton, false);
        hud::SetActiveIfDiffers(adsButton, true);
        // This text is not among the labels that OnBeforeShown fills, so it is set here.
        hud::SetText(adsText, hud::Localized("btn-resuscitation"));
    } else {
        hud::SetActiveIfDiffers(buryButton, false);
        hud::SetActiveIfDiffers(resuscitationButton, false);
        hud::SetActiveIfDiffers(adsButton, false);
        hud::SetActiveIfDiffers(okButton, true);
    }
    engine::Log::InfoF("UniqueSoldierRecordUI: choices{}{}{}{}",
                       buryButton && buryButton->gameObject()->activeSelf() ? " bury" : "",
                       resuscitationButton && resuscitationButton->activeSelf() ? " immortal" : "",
                       adsButton && adsButton->gameObject()->activeSelf() ? " ads" : "",
                       okButton && okButton->gameObject()->activeSelf() ? " ok" : "");
    // Must follow the switching above, since it reads which buttons are active to decide which
    // names to offer.
    OfferScriptButtons(canResuscitate);
    if (answerWhenNobodyCan && RecordNobodyCanPress()) {
        // The timer can outlast the screen, so both callables hold a weak reference. The first
        // tells whether the screen still exists and is shown; the second answers with the bury
        // handler, which also serves confirm and so fits every set of choices.
        engine::WeakRef<UniqueSoldierRecordUI> self = this;
        unwatched_.Start(
            [self] {
                UniqueSoldierRecordUI* s = self.get();
                return s && s->IsShown();
            },
            [self] {
                if (UniqueSoldierRecordUI* s = self.get()) s->OnClickBuryButton();
            });
    }
}

void UniqueSoldierRecordUI::OfferScriptButtons(bool canResuscitate) {
    // Withdraws the names of an earlier call first, so that a script cannot press a choice that no
    // longer applies.
    ScriptButtons::WithdrawIfPlaying(this);
    if (canResuscitate) {
        ScriptButtons::OfferIfPlaying(
            "record_bury", [this] { PressIfShown(buryButton); }, this);
        // The potion and ads names are offered only while their button is active. Bury needs no
        // such test, because ShowChoices shows it whenever revival is possible.
        if (resuscitationButton && resuscitationButton->activeSelf())
            ScriptButtons::OfferIfPlaying(
                "record_immortal", [this] { PressIfShown(ticketButton); }, this);
        if (adsButton && adsButton->gameObject()->activeSelf())
            ScriptButtons::OfferIfPlaying(
                "record_revive", [this] { PressIfShown(adsButton); }, this);
    } else {
        ScriptButtons::OfferIfPlaying(
            "record_confirm", [this] { PressIfShown(okButton); }, this);
    }
}

void UniqueSoldierRecordUI::OnClickNext() {
    // Once the choices are up, a tap beside the buttons does nothing.
    if (isShowEnd) return;
    // ClearUI sets rowIndex to 0 whatever the number of rows, so the range is checked as well as
    // the pointer.
    if (rowIndex >= 0 && static_cast<std::size_t>(rowIndex) < rows.size() &&
        rows[static_cast<std::size_t>(rowIndex)])
        rows[static_cast<std::size_t>(rowIndex)]->Skip();
}

void UniqueSoldierRecordUI::OnClickBuryButton() {
    // Does nothing while no callback is bound or no soldier has been given. The same guard stands
    // in the two handlers below.
    if (actions_.bury && uniqueSoldierData)
        actions_.bury(*uniqueSoldierData, recordData, hasBuryChoice);
}

void UniqueSoldierRecordUI::OnClickResuscitationButton() {
    if (actions_.immortal && uniqueSoldierData)
        actions_.immortal(*uniqueSoldierData, useImmortalPotion, isPayDia);
}

void UniqueSoldierRecordUI::OnClickResuscitationAdsButton() {
    if (actions_.revive && uniqueSoldierData) actions_.revive(*uniqueSoldierData);
}

void UniqueSoldierRecordUI::OnBeforeShown() {
    // Looked up at each showing and not at build time, so the labels follow the language in use
    // when the screen opens.
    for (auto& [label, key] : labels) hud::SetText(label.get(), hud::Localized(key));
}

void UniqueSoldierRecordUI::OnHidden() {
    // Without this the timer or a script could still answer for a screen that is no longer
    // visible.
    unwatched_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

void UniqueSoldierRecordUI::OnDestroy() {
    // Repeats the steps of OnHidden, so the cleanup does not depend on the screen having been
    // hidden first.
    unwatched_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    // The figure points at this screen's flip book.
    if (uniqueSoldierViewUI) uniqueSoldierViewUI->flipAnimation = nullptr;
    Screens::Clear<IUniqueSoldierRecordUI>(this);
}

UniqueSoldierRecordUI* BuildUniqueSoldierRecordUI(engine::Transform* parent) {
    std::vector<SoldierScreenRow> layout = kRecordLayout;
    // The record rows: a band with the title, the value and the rank.
    std::vector<std::string> names;
    // The layout rows hold string views into these strings. Growing the vector would move the
    // strings and leave those views dangling, so room for all of them, 9 rows * 4 names = 36, is
    // reserved up front. Another name per row needs a larger factor here.
    names.reserve(kRecordRowOrder.size() * 4);
    for (std::size_t i = 0; i < kRecordRowOrder.size(); ++i) {
        const std::string row = "RecordRow" + std::to_string(i);
        const float y = kRecordRowTop - static_cast<float>(i) * kRecordRowPitch;
        names.push_back(row);
        // Views the stored string and not the local row, which ends with this pass of the loop
        // while the layout is read after it.
        const std::string_view rowName = names.back();
        layout.push_back(
            {rowName, "RecordArea", P::Panel, {0.5f, 1}, {0, y}, {600, 50}, kRecordRowBand});
        names.push_back(row + "Title");
        layout.push_back(
            {names.back(), rowName, P::Text, {0, 0.5f}, {16, 0}, {280, 46}, kRecordWhite});
        names.push_back(row + "Value");
        layout.push_back(
            {names.back(), rowName, P::Text, {1, 0.5f}, {-76, 0}, {240, 46}, kRecordWhite});
        names.push_back(row + "Rank");
        layout.push_back(
            {names.back(), rowName, P::Panel, {1, 0.5f}, {-12, 0}, {46, 46}, kRecordWhite});
    }
    const SoldierScreenObjects objects = BuildSoldierScreenRows(layout, parent);
    const auto text = [&](std::string_view name) {
        return objects.at(name)->GetComponent<engine::Text>();
    };
    engine::GameObject* root = objects.at("UniqueSoldierRecordUI");
    // The full-size shade takes the taps, which the tap button below needs and which keeps them
    // from the screens underneath.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Without the override the canvas would sort with its parent and the order 80 would have no
    // effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kRecordSortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    // A tap anywhere on the screen completes the counting row.
    auto* tap = root->AddComponent<MyButton>();
    tap->SetTargetGraphic(root->GetComponent<engine::Image>());
    auto* screen = root->AddComponent<UniqueSoldierRecordUI>();
    // The raw pointer is fine to capture because the tap button sits on the same object as the
    // screen and goes away with it.
    tap->onClick.AddListener([screen] { screen->OnClickNext(); });
    screen->uniqueSoldierViewUI =
        MakeScreenFigure(objects.at("RecordFigurePlace")->transform(), "RecordFigure",
                         kRecordFigureScale, screen->figureAnimation);
    screen->msgText = text("RecordMsg");
    CentreText(screen->msgText);
    for (std::size_t i = 0; i < kRecordRowOrder.size(); ++i) {
        const std::string name = "RecordRow" + std::to_string(i);
        auto* row = objects.at(name)->AddComponent<UniqueSoldierRecordRowUI>();
        // Row i of the layout gets type i of kRecordRowOrder. UpdateUIAsync finds the record by
        // this type, so changing the order there moves title, value and grade together.
        row->recordType = kRecordRowOrder[i];
        row->title = text(name + "Title");
        row->value = text(name + "Value");
        if (row->value) row->value->SetAlignment(engine::TextAnchor::MiddleRight);
        row->rankIcon = RankIcon(objects.at(name + "Rank"));
        screen->rows.push_back(row);
    }
    screen->totalRankObj = objects.at("RecordTotal");
    screen->totalRankIcon = RankIcon(objects.at("RecordTotalRank"));
    screen->buryButton = MakeImageButton(objects.at("RecordBury"));
    // The same object is held twice: resuscitationButton to show or hide it, ticketButton to press
    // it or disable it.
    screen->resuscitationButton = objects.at("RecordImmortal");
    screen->ticketButton = MakeImageButton(objects.at("RecordImmortal"));
    screen->ticketText = text("RecordImmortalPrice");
    screen->ticketIcon = objects.at("RecordImmortalIcon")->GetComponent<engine::Image>();
    // The icon lies on top of the button and would otherwise catch the taps meant for it.
    screen->ticketIcon->SetRaycastTarget(false);
    screen->adsButton = MakeImageButton(objects.at("RecordAds"));
    screen->adsText = text("RecordAdsText");
    screen->okButton = MakeImageButton(objects.at("RecordOk"));
    for (const char* name : {"RecordBuryText", "RecordImmortalText", "RecordImmortalPrice",
                             "RecordAdsText", "RecordOkText", "RecordTotalTitle"})
        CentreText(text(name));
    screen->labels.emplace_back(text("RecordBuryText"), "unique-record-bury");
    screen->labels.emplace_back(text("RecordImmortalText"), "unique-record-immortal");
    screen->labels.emplace_back(text("RecordOkText"), "unique-record-ok");
    screen->labels.emplace_back(text("RecordTotalTitle"), "unique-record-total");
    // Until the use case binds its actions the buttons do nothing.
    screen->SetAction({});
    // Needs the rows and buttons assigned above; it hides them all, so the first showing starts
    // from the same state as later ones.
    screen->ClearUI();
    root->SetActive(false);
    // Registered last, so whoever looks the screen up finds it complete and hidden.
    Screens::Set<IUniqueSoldierRecordUI>(screen);
    return screen;
}

}  // namespace solvane

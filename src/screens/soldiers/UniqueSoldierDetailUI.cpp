/*
 * Builds and runs the detail screen of one soldier: a standing picture behind a menu with three
 * tabs for the overview, the statuses and the abilities. BuildUniqueSoldierDetailUI makes the
 * objects from one row table, wires the taps and registers the screen hidden; Setup must then hand
 * over the callbacks before UpdateUI fills the tabs from a soldier, and Show comes last. Taps that
 * spend points go out through the callbacks, and UpdateStatusRow, UpdateStatusPoint,
 * UpdateAbilityPoint and Refresh redraw parts from the same soldier afterwards. The soldier and
 * its computed parameters are borrowed by pointer, shared by these methods and dropped in
 * OnHidden, which then runs the exit actions.
 */
#include "screens/soldiers/UniqueSoldierDetailUI.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/DefineManager.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_ViewUniqueSoldierDetail.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/ObjectPool.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/AbilityServiceTables.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RewardBase.h"
#include "masterdata/StoryViews.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueSoldierAbilityTable.h"
#include "masterdata/types/AttackTargetType.h"
#include "masterdata/types/FaceType.h"
#include "masterdata/types/FighterType.h"
#include "masterdata/types/ParameterType.h"
#include "presentation/CharaAnimation.h"
#include "save/ConfigData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "screens/soldiers/StatusRadarUI.h"
#include "screens/soldiers/UniqueSoldierViewUI.h"
#include "screens/units/PlayerAbilityUI.h"
#include "screens/units/UnitPopupsUI.h"
#include "soldiers/SoldierAbilityLogic.h"
#include "soldiers/UniqueLevelLogic.h"
#include "soldiers/UniquePlayerParams.h"
#include "story/talk/TalkUI.h"
#include "ui/Badges.h"
#include "ui/CostButtons.h"
#include "ui/CurrencyUI.h"
#include "ui/DetailIcons.h"
#include "ui/HudCommon.h"
#include "ui/LoopScrollUI.h"
#include "ui/MyButton.h"
#include "ui/ParameterDetailUI.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// Over the soldier list (78) and under the confirmations (82); the party screens' stand-ins
// (80) open it from their grid.
constexpr int kSoldierDetailSortingOrder = 81;
// The key of the ability reset's row in the reset-ability table.
constexpr int32_t kResetAbilityIndex = 1000;
// A row is 56 high, so a pitch of 62 leaves 6 between rows. The eleven rows span 10 * 62 + 56 =
// 676 of the panel's 940, which leaves room for the points above and the reset row below.
constexpr float kStatusRowPitch = 62;
// Handed to the recycling list as its row height. The list is 870 high, so with the list at its
// top six rows of 160 cover the view and the sixth is cut off.
constexpr float kAbilityRowPitch = 160;
constexpr int32_t kAbilityPool = 6;
// A figure's unit is 140 screen pixels: it stands inside the facts panel.
constexpr float kOverviewFigureScale = 140;
// The figure draws over the standing picture (the canvas + 1) and the menu's canvas (+ 2).
constexpr int kOverviewFigureOrderAboveCanvas = 3;
// Two cells 46 wide and 50 apart take 96 of the attribute panel's 108, so another cell needs a
// wider panel row in the table.
constexpr int32_t kOverviewAttrCells = 2;

constexpr engine::Color kDetailShade{0, 0, 0, 0.7f};
// Nearly solid by itself; on the overview the panel's canvas group multiplies it by 0.8, so there
// it ends at about 0.78 and the picture shows through.
constexpr engine::Color kDetailBody{0.12f, 0.13f, 0.2f, 0.97f};
constexpr engine::Color kDetailRow{0.2f, 0.22f, 0.32f, 1};
constexpr engine::Color kDetailWhite{1, 1, 1, 1};
constexpr engine::Color kDetailTitle{1, 0.85f, 0.4f, 1};
// OnToggled paints each tab with this colour or the next one, so the colour a tab gets from the
// row table lasts just until the first toggle.
constexpr engine::Color kDetailTab{0.25f, 0.45f, 0.75f, 1};
constexpr engine::Color kDetailTabOn{0.95f, 0.75f, 0.25f, 1};
constexpr engine::Color kDetailGrey{0.4f, 0.4f, 0.45f, 1};
constexpr engine::Color kDetailGaugeBack{0.06f, 0.07f, 0.1f, 1};
constexpr engine::Color kDetailClear{0, 0, 0, 0};

// clang-format off
const std::vector<SoldierScreenRow> kDetailRows = {
    // name                     parent                  part      anchor        position     size         colour
    {"UniqueSoldierDetailUI",   "",                     P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, kDetailShade},
    {"DetailPlace",             "UniqueSoldierDetailUI", P::Group, {0.5f, 0.5f}, {0, 120},   {400, 600},  kDetailClear},
    {"DetailNameArea",          "UniqueSoldierDetailUI", P::Panel, {0, 1},      {20, -30},   {300, 64},   kDetailBody},
    {"DetailName",              "DetailNameArea",       P::Text,  {0, 0.5f},    {20, 0},     {600, 56},   kDetailTitle},
    {"DetailFavorite",          "UniqueSoldierDetailUI", P::Panel, {1, 1},      {-110, -34}, {56, 56},    kDetailGrey},
    {"DetailFavoriteOn",        "DetailFavorite",       P::Panel, {0.5f, 0.5f}, {0, 0},      {48, 48},    kDetailWhite},
    {"DetailCharaShow",         "UniqueSoldierDetailUI", P::Panel, {1, 1},      {-30, -34},  {56, 56},    kDetailTab},
    {"DetailMenu",              "UniqueSoldierDetailUI", P::Group, {0.5f, 0},   {0, 0},      {720, 1140}, kDetailClear},
    {"DetailTab0",              "DetailMenu",           P::Panel, {0, 1},       {20, -10},   {220, 64},   kDetailTab},
    {"DetailTab0Text",          "DetailTab0",           P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 56},   kDetailWhite},
    {"DetailTab1",              "DetailMenu",           P::Panel, {0, 1},       {250, -10},  {220, 64},   kDetailTab},
    {"DetailTab1Text",          "DetailTab1",           P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 56},   kDetailWhite},
    {"DetailTab1Badge",         "DetailTab1",           P::Panel, {1, 1},       {6, 6},      {26, 26},    kDetailWhite},
    {"DetailTab2",              "DetailMenu",           P::Panel, {0, 1},       {480, -10},  {220, 64},   kDetailTab},
    {"DetailTab2Text",          "DetailTab2",           P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 56},   kDetailWhite},
    {"DetailTab2Badge",         "DetailTab2",           P::Panel, {1, 1},       {6, 6},      {26, 26},    kDetailWhite},
    // the overview: the picture shows above its facts
    {"DetailOverview",          "DetailMenu",           P::Panel, {0.5f, 0},    {0, 110},    {680, 340},  kDetailBody},
    {"DetailLevel",             "DetailOverview",       P::Text,  {0, 1},       {20, -20},   {300, 44},   kDetailWhite},
    {"DetailFighterType",       "DetailOverview",       P::Text,  {0, 1},       {20, -74},   {300, 44},   kDetailWhite},
    {"DetailAge",               "DetailOverview",       P::Text,  {0, 1},       {20, -128},  {300, 44},   kDetailWhite},
    {"DetailImmortal",          "DetailOverview",       P::Panel, {1, 1},       {-20, -20},  {48, 48},    kDetailWhite},
    {"DetailHumanType",         "DetailOverview",       P::Panel, {1, 1},       {-80, -20},  {48, 48},    kDetailWhite},
    // the own attribute and flight type under the two marks
    {"DetailSelfAttr",          "DetailOverview",       P::Panel, {1, 1},       {-20, -80},  {108, 52},   kDetailRow},
    // the battle figure, on the facts' right beside the figures
    {"DetailFigure",            "DetailOverview",       P::Group, {1, 1},       {-255, -162}, {120, 120}, kDetailClear},
    {"DetailStatusToggle",      "DetailOverview",       P::Panel, {1, 1},       {-160, -20}, {180, 48},   kDetailTab},
    {"DetailStatusToggleText",  "DetailStatusToggle",   P::Text,  {0.5f, 0.5f}, {0, 0},      {170, 44},   kDetailWhite},
    // the talk status block, above the facts beside the picture
    {"DetailTalkStatus",        "DetailOverview",       P::Group, {1, 1},       {-10, 330},  {300, 320},  kDetailClear},
    {"DetailTalkStatusName",    "DetailTalkStatus",     P::Text,  {0.5f, 1},    {0, 0},      {290, 40},   kDetailWhite},
    {"DetailTalkStatusRadar",   "DetailTalkStatus",     P::Group, {0.5f, 1},    {0, -40},    {300, 140},  kDetailClear},
    // the statuses
    {"DetailStatus",            "DetailMenu",           P::Panel, {0.5f, 0},    {0, 110},    {680, 940},  kDetailBody},
    {"DetailStatusPoints",      "DetailStatus",         P::Text,  {0, 1},       {20, -10},   {400, 44},   kDetailTitle},
    {"DetailStatusReset",       "DetailStatus",         P::Panel, {0, 0},       {10, 10},    {660, 64},   kDetailRow},
    {"DetailStatusResetText",   "DetailStatusReset",    P::Text,  {0, 0.5f},    {14, 0},     {400, 56},   kDetailWhite},
    // the abilities
    {"DetailAbility",           "DetailMenu",           P::Panel, {0.5f, 0},    {0, 110},    {680, 940},  kDetailBody},
    {"DetailAbilityPoints",     "DetailAbility",        P::Text,  {0, 1},       {20, -10},   {400, 44},   kDetailTitle},
    {"DetailAbilityList",       "DetailAbility",        P::Group, {0.5f, 0},    {0, 10},     {680, 870},  kDetailClear},
    {"DetailAbilityContent",    "DetailAbilityList",    P::Group, {0.5f, 1},    {0, 0},      {680, 870},  kDetailClear},
    {"DetailClose",             "DetailMenu",           P::Panel, {0.5f, 0},    {0, 24},     {240, 70},   kDetailGrey},
    {"DetailCloseText",         "DetailClose",          P::Text,  {0.5f, 0.5f}, {0, 0},      {230, 60},   kDetailWhite},
};
// clang-format on

engine::GameObject* DetailPart(const SoldierScreenObjects& objects, std::string_view name) {
    // A name that no row made gives null. The builder itself tests for this at the root and at the
    // tab badges and uses the other parts straight away, so a row renamed in the table must be
    // renamed in the builder too.
    auto found = objects.find(name);
    return found == objects.end() ? nullptr : found->second;
}
// Null both when the object is missing and when it carries no text component, so it suits the text
// rows of the table and not the panels or groups around them.
engine::Text* DetailTextOf(const SoldierScreenObjects& objects, std::string_view name) {
    engine::GameObject* go = DetailPart(objects, name);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

// The text takes no raycasts, so a tap on a label lands on the button or row behind it. Callers
// that need another size or colour change it on the returned component.
engine::Text* DetailAddText(engine::GameObject* parent, const std::string& name,
                            engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                            engine::TextAnchor align = engine::TextAnchor::MiddleLeft) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    hud::AnchoredRect(go, anchor, at, size);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(22);
    text->SetColor(kDetailWhite);
    text->SetAlignment(align);
    text->SetRaycastTarget(false);
    return text;
}

// Takes no raycasts, like the texts, so that icons and gauges do not swallow taps meant for what
// lies behind them. An image that is to be tapped has to switch them on again, as the attribute
// cells do in the builder.
engine::Image* DetailAddImage(engine::GameObject* parent, const std::string& name,
                              engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                              engine::Color colour = kDetailWhite) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    hud::AnchoredRect(go, anchor, at, size);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    return image;
}

// A cost button with its three looks, its text over a currency icon and a badge.
CostButton* DetailCostButton(engine::GameObject* parent, const std::string& name,
                             engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    hud::AnchoredRect(go, anchor, at, size);
    // Held, it reinforces again and again while the screen ticks it.
    auto* cost = CostButton::AddTo(go, go->AddComponent<engine::Image>());
    // The label is 40 narrower than the button and moved 14 to the right to clear the currency
    // icon at the left edge: a button of 200 by 48 gets a label of 160 by 40.
    cost->text = DetailAddText(go, name + "Text", {0.5f, 0.5f}, {14, 0}, {size.x - 40, size.y - 8},
                               engine::TextAnchor::MiddleCenter);
    cost->currencyUI = go->AddComponent<CurrencyUI>();
    // The button and its currency part share this one text, so a price written through either of
    // them lands in the same place.
    cost->currencyUI->valueText = cost->text;
    cost->currencyUI->iconImage =
        DetailAddImage(go, name + "Currency", {0, 0.5f}, {8, 0}, {28, 28});
    // Added after the label and the icon, so it draws over them; its offset of 8 lets it stick out
    // of the button's top right corner.
    auto* badge = DetailAddImage(go, name + "Badge", {1, 1}, {8, 8}, {26, 26});
    auto* switcher = badge->gameObject()->AddComponent<BadgeSwitcher>();
    switcher->icon = badge;
    switcher->badgeSprs = {SpriteLoader::Load("ui/badge-new"), SpriteLoader::Load("ui/badge-info"),
                           SpriteLoader::Load("ui/badge-ok")};
    cost->badge = badge->gameObject();
    cost->badgeSwitcher = switcher;
    // Starts hidden, because whether there is anything to announce is known first when a soldier
    // has been set.
    badge->gameObject()->SetActive(false);
    return cost;
}

// Gives style 0 when there is no save manager yet or the save holds no configuration record, so a
// picture can be made before any settings exist.
int32_t DetailArtStyle() {
    SaveManager* save = Mgr::SaveOrNull();
    if (!save || !save->HasRecord(SaveRecordSlot::config)) return 0;
    return static_cast<int32_t>(save->Get<ConfigData>(SaveRecordSlot::config).elieArtStyle);
}

// Builds one row of the status tab. The index sets the height, for example index 3 lies at -60 -
// 62 * 3 = -246, and the builder stores the row under the same index, which later stands for its
// status type.
UniqueSoldierAbilityBasicStatusRowUI* BuildStatusRow(engine::GameObject* parent, int32_t index) {
    const std::string name = "DetailStatusRow" + std::to_string(index);
    auto* go = engine::GameObject::Create(name, parent->transform());
    hud::AnchoredRect(go, {0.5f, 1}, {0, -60 - kStatusRowPitch * static_cast<float>(index)},
                      {660, 56});
    go->AddComponent<engine::Image>()->SetColor(kDetailRow);
    auto* row = go->AddComponent<UniqueSoldierAbilityBasicStatusRowUI>();
    engine::Image* icon = DetailAddImage(go, name + "Icon", {0, 0.5f}, {8, 0}, {40, 40});
    row->battleStatusIconUI = icon->gameObject()->AddComponent<BattleStatusIconUI>();
    row->battleStatusIconUI->icon = icon;
    row->statusNameText = DetailAddText(go, name + "Name", {0, 0.5f}, {56, 8}, {170, 36});
    row->statusValueText = DetailAddText(go, name + "Value", {0, 0.5f}, {226, 8}, {150, 36});
    engine::Image* rank = DetailAddImage(go, name + "Rank", {0, 0.5f}, {380, 0}, {40, 40});
    row->evalRankIconUI = rank->gameObject()->AddComponent<EvalRankIconUI>();
    row->evalRankIconUI->icon = rank;
    // The gauge is three images on the same rectangle, and the order of creation is the order of
    // drawing: the dark strip, then the full gauge of the rank below, then the current rank's
    // gauge on top.
    DetailAddImage(go, name + "Gauge", {0, 0}, {56, 6}, {320, 12}, kDetailGaugeBack);
    row->fillBarBgImage = DetailAddImage(go, name + "GaugeBack", {0, 0}, {56, 6}, {320, 12});
    // UpdateValue moves both gauges through their fill amount, which needs the filled image type;
    // the dark strip beneath keeps its full length.
    row->fillBarBgImage->SetType(engine::Image::Type::Filled);
    row->fillBarImage = DetailAddImage(go, name + "GaugeFill", {0, 0}, {56, 6}, {320, 12});
    row->fillBarImage->SetType(engine::Image::Type::Filled);
    row->costButton = DetailCostButton(go, name + "Cost", {1, 0.5f}, {-8, 0}, {200, 48});
    // The handler is set once and reads the row's own type and callback at tap time, so a later
    // SetType or Setup needs no new wiring here.
    row->costButton->onClick([row] { row->OnReinforceClicked(); });
    return row;
}

}  // namespace

// --- UniqueSoldierAbilityBasicStatusRowUI ---

void UniqueSoldierAbilityBasicStatusRowUI::SetType(BattleStatusType type) {
    // Must come before UpdateValue, which is not told the type and takes the name and the number
    // format from this field.
    statusType = type;
    if (battleStatusIconUI) battleStatusIconUI->UpdateUI(type);
}

// Fills the row for one value. The fill is the part of the current rank already reached, not of
// the whole scale, and the evaluation rank picks the icon and both gauge sprites.
void UniqueSoldierAbilityBasicStatusRowUI::UpdateValue(const BigInteger& value,
                                                       EvalRankType rankType, float fill,
                                                       bool isEmployDisp) {
    if (evalRankIconUI) evalRankIconUI->UpdateUI(rankType);
    hud::SetText(statusNameText,
                 hud::Localized(BattleStatusTypeExtensions::ToLocalKey(statusType)));
    hud::SetText(statusValueText, UniqueLevelLogic::GetStatusString(statusType, value));
    const DefineManager* define = Mgr::DefineOrNull();
    if (fillBarImage) {
        if (define) fillBarImage->SetSprite(define->GetEvalRankBarSprite(rankType));
        fillBarImage->SetFillAmount(fill);
    }
    // A rank's gauge fills over the full gauge of the rank below.
    if (fillBarBgImage) {
        // With rank 3 and a fill of 0.4 the front gauge is rank 3's at 0.4 and the back one is
        // rank 2's at full length. Rank 0 has none below it, so the back gauge is emptied and the
        // dark strip shows; without this a row reused for a weaker soldier would keep the old one.
        const int rank = static_cast<int>(rankType);
        if (rank >= 1) {
            if (define)
                fillBarBgImage->SetSprite(
                    define->GetEvalRankBarSprite(static_cast<EvalRankType>(rank - 1)));
            fillBarBgImage->SetFillAmount(1);
        } else {
            fillBarBgImage->SetFillAmount(0);
        }
    }
    // A candidate for employment cannot be reinforced yet, so its row ends here without a price or
    // a currency icon.
    if (isEmployDisp) {
        HideCostButton();
        return;
    }
    // Needed on each update, since the button may still be hidden from a candidate shown before.
    // UpdateBasicRowUI may hide it again after this call, so that check has to stay behind
    // UpdateValue.
    ShowCostButton();
    if (costButton && costButton->currencyUI)
        costButton->currencyUI->UpdateCurrency(CurrencyType::StatusPoint);
}

// Switches between the plain look and the red one with its own label, which announces that the
// next reinforcement crosses into a new rank. The flag is kept even when the row has no button.
void UniqueSoldierAbilityBasicStatusRowUI::UpdateCostBtn(bool isRankUp) {
    rankUp_ = isRankUp;
    if (!costButton) return;
    if (isRankUp)
        costButton->UpdateRed();
    else
        costButton->UpdateNormal();
    costButton->UpdateText(hud::Localized(isRankUp ? "btn-reinforce-2" : "btn-reinforce"));
}

// Spends nothing itself: it reports the type and passes the row along, so that the receiver can
// act on the very row that was tapped.
void UniqueSoldierAbilityBasicStatusRowUI::OnReinforceClicked() {
    if (onBasicReinforced) onBasicReinforced(statusType, *this);
}

void UniqueSoldierAbilityBasicStatusRowUI::PlayVfx() {
    if (costButton) costButton->PlayVfx();
}

void UniqueSoldierAbilityBasicStatusRowUI::ShowBadge() {
    if (costButton) costButton->ShowBadge(BadgeSwitcher::BadgeType::Normal);
}

void UniqueSoldierAbilityBasicStatusRowUI::HideBadge() {
    if (costButton) costButton->HideBadge();
}

void UniqueSoldierAbilityBasicStatusRowUI::ShowCostButton() {
    if (costButton) hud::SetActiveIfDiffers(costButton->gameObject(), true);
}

void UniqueSoldierAbilityBasicStatusRowUI::HideCostButton() {
    if (costButton) hud::SetActiveIfDiffers(costButton->gameObject(), false);
}

// The tick is what repeats a held button. A button on a closed tab, or one hidden for a candidate,
// is inactive in the hierarchy and gets no tick, so a hold cannot go on spending points out of
// sight.
void UniqueSoldierAbilityBasicStatusRowUI::OnUpdate() {
    if (costButton && costButton->gameObject()->activeInHierarchy()) costButton->OnUpdate();
}

// --- UniqueSoldierBaseStatusUI ---

void UniqueSoldierBaseStatusUI::Setup(
    std::function<void(BattleStatusType, UniqueSoldierAbilityBasicStatusRowUI&)> onBasicReinforced,
    std::function<void(const RewardBase&)> onClickStatusReset) {
    // Row i serves the status type whose value is i. UpdateBasicRowUI and GetBasicRowUI index by
    // the same rule, so a change in the order of the enum also moves the rows.
    for (std::size_t i = 0; i < basicRows.size(); ++i) {
        if (!basicRows[i]) continue;
        basicRows[i]->SetType(static_cast<BattleStatusType>(i));
        basicRows[i]->onBasicReinforced = onBasicReinforced;
    }
    onClickStatusReset_ = std::move(onClickStatusReset);
    // The reward is looked up at the tap and not when the handler is set, so UpdateUI can exchange
    // it for each soldier. With no reward the tap does nothing.
    if (statusResetButton)
        statusResetButton->onClick([this] {
            if (onClickStatusReset_ && statusResetReward) onClickStatusReset_(*statusResetReward);
        });
}

// Keeps a pointer to the soldier and to the reward instead of copies, because the badges and the
// reset tap read them later; both must outlive that use.
void UniqueSoldierBaseStatusUI::UpdateUI(UniqueSoldierData& targetData, bool employDisp,
                                         const RewardBase* reward, int32_t resetPrice) {
    statusResetReward = reward;
    // Has to be set before the rows are updated, since UpdateAllBasicRowUI reads the field, and
    // before UpdateBadge, which keeps a candidate's badges off.
    isEmployDisp = employDisp;
    targetUniqueSoldierData = &targetData;
    UpdateAllBasicRowUI(targetData, targetData.Master());
    // The reset is offered for an owned soldier with a reward to reset by; a candidate or a null
    // reward hides the whole row together with its button.
    hud::SetActiveIfDiffers(statusResetRow, !employDisp && reward != nullptr);
    if (statusResetButton && !employDisp) {
        if (statusResetButton->currencyUI)
            statusResetButton->currencyUI->UpdateCurrency(CurrencyType::Dia);
        statusResetButton->UpdateUI(BigInteger(resetPrice));
    }
    hud::SetText(statusPointUI, hud::LocalizedFormat("unique-detail-status-points",
                                                     {targetData.uniqueStatus.GetPoint()}));
    UpdateBadge();
}

// Asks the soldier's status data afresh at each call, so the answer follows points spent since the
// last UpdateUI. A candidate gives false whatever points it has.
bool UniqueSoldierBaseStatusUI::IsShowBadge() const {
    if (isEmployDisp || !targetUniqueSoldierData) return false;
    return targetUniqueSoldierData->uniqueStatus.CanConsumePoint();
}

// One answer serves all the rows: they carry the badge together as long as points can be spent,
// whichever status the points might go to.
void UniqueSoldierBaseStatusUI::UpdateBadge() {
    const bool show = IsShowBadge();
    for (UniqueSoldierAbilityBasicStatusRowUI* row : basicRows) {
        if (!row) continue;
        if (show)
            row->ShowBadge();
        else
            row->HideBadge();
    }
}

void UniqueSoldierBaseStatusUI::UpdateBasicRowUI(UniqueSoldierData& targetData,
                                                 BattleStatusType statusType,
                                                 const UniquePlayerParamMaster* master,
                                                 bool employDisp) {
    // A type without a row stops with an exception that names it, because writing to another row
    // would show wrong figures under a valid name. A row that is merely not built is skipped.
    const int index = static_cast<int>(statusType);
    if (index < 0 || index >= static_cast<int>(basicRows.size()))
        throw std::out_of_range("status type " + std::to_string(index) +
                                " has no row on the status tab");
    UniqueSoldierAbilityBasicStatusRowUI* row = basicRows[static_cast<std::size_t>(index)];
    if (!row) return;
    const UniqueStatusData& status = targetData.uniqueStatus;
    // The total level is a fraction and everything in the row comes from it: the value, the rank
    // and the share of the rank's gauge.
    const float level = status.GetTotalLevel(statusType);
    row->UpdateValue(BigInteger(UniqueLevelLogic::CalcBasicStatusValue(statusType, level)),
                     UniqueLevelLogic::EvaluationStatusRank(level),
                     UniqueLevelLogic::GetEvaluationStatusRankFillRatio(level), employDisp);
    const float step = UniqueLevelLogic::CalcBasicStatusLevelUp(
        statusType, status.GetInitialLevel(statusType), level);
    // The fraction is cut off, not rounded, and the button turns red at the last whole level
    // before the next ten. Level 19.4 gives 19 and a remainder of 9, so it is red if the step
    // passes CheckLevelUp; 18.9 gives 18 and 20.1 gives 20, and both stay normal.
    const auto whole = static_cast<int64_t>(level);
    row->UpdateCostBtn(whole % 10 == 9 && status.CheckLevelUp(statusType, step));
    // A single-target soldier cannot reinforce its area range.
    if (statusType == BattleStatusType::MultipleRange && master &&
        master->attackTargetType == AttackTargetType::Single)
        row->HideCostButton();
}

// Takes the candidate flag from the last UpdateUI, unlike the single row method, which is given it
// by the caller.
void UniqueSoldierBaseStatusUI::UpdateAllBasicRowUI(UniqueSoldierData& targetData,
                                                    const UniquePlayerParamMaster* master) {
    for (std::size_t i = 0; i < basicRows.size(); ++i)
        UpdateBasicRowUI(targetData, static_cast<BattleStatusType>(i), master, isEmployDisp);
}

// The text shows the number handed in, while the badges read the soldier's own data, so the points
// must already be spent there before this call.
void UniqueSoldierBaseStatusUI::UpdateStatusPointUI(int32_t point) {
    hud::SetText(statusPointUI, hud::LocalizedFormat("unique-detail-status-points", {point}));
    UpdateBadge();
}

UniqueSoldierAbilityBasicStatusRowUI* UniqueSoldierBaseStatusUI::GetBasicRowUI(
    BattleStatusType statusType) const {
    // A negative value would become a huge index, so the one comparison covers both ends. Unlike
    // UpdateBasicRowUI this answers an unknown type with null, which the scripted buttons rely on.
    const auto index = static_cast<std::size_t>(statusType);
    return index < basicRows.size() ? basicRows[index] : nullptr;
}

void UniqueSoldierBaseStatusUI::OnUpdate() {
    for (UniqueSoldierAbilityBasicStatusRowUI* row : basicRows)
        if (row) row->OnUpdate();
}

// --- UniqueSoldierAbilityUI ---

void UniqueSoldierAbilityUI::UpdateUI(
    UniqueSoldierData& targetData, bool train,
    const std::vector<const UniqueSoldierAbilityMaster*>& abilities, bool employDisp) {
    // The fields come first because UpdateBadge and ResetRow work from them and take no soldier of
    // their own. A missing kind row leaves the list without abilities.
    targetUniqueSoldierData = &targetData;
    playerMaster = targetData.Master();
    canTrain = train;
    isEmployDisp = employDisp;
    masters = abilities;
    hud::SetText(currencyUI,
                 hud::LocalizedFormat("unique-detail-ability-points",
                                      {static_cast<int32_t>(targetData.soldierData.Ap())}));
    // Marks are keyed by ability index, so those of the previous soldier are dropped first.
    // UpdateBadge must then run before ResetRow, since drawing the rows reads the marks.
    isShowBadges.clear();
    UpdateBadge();
    ResetRow(false);
}

// Works out a mark for each ability and, in the same pass, the single flag behind the tab's badge:
// one ability that can be levelled is enough to set it. Without the right to train or without the
// rule set in Setup, the marks are all false.
void UniqueSoldierAbilityUI::UpdateBadge() {
    isShowBadge = false;
    for (const UniqueSoldierAbilityMaster* ability : masters) {
        if (!ability) continue;
        const bool can = canTrain && targetUniqueSoldierData && canAbilityLevelUp &&
                         canAbilityLevelUp(*ability, targetUniqueSoldierData->soldierData);
        isShowBadges[ability->Index()] = can;
        if (can) isShowBadge = true;
    }
}

// Renews the number and the marks but does not draw the list, so rows already on screen keep their
// old badge until they are next provided.
void UniqueSoldierAbilityUI::UpdatePointUI(int32_t point) {
    hud::SetText(currencyUI, hud::LocalizedFormat("unique-detail-ability-points", {point}));
    UpdateBadge();
}

// Called when the screen has been shown and when the ability tab opens. A list that was set up
// while it could not draw gets its rows here, and one that already has contents is left alone.
void UniqueSoldierAbilityUI::OnOverlayShown() {
    if (loopScrollUI && !loopScrollUI->HasContents()) ReDraw();
}

// Numbers the list's rows from scratch. Hidden abilities take no number, so the rows stay without
// gaps: of three abilities with the second hidden, the first gets row 0 and the third row 1, the
// reset row follows as 2 and the count is 3; a candidate has no reset row and counts 2.
void UniqueSoldierAbilityUI::ResetRow(bool isRefresh) {
    rowIndexToNormalAbilityDictionary.clear();
    int32_t next = 0;
    if (targetUniqueSoldierData && playerMaster) {
        SoldierData& data = targetUniqueSoldierData->soldierData;
        for (std::size_t k = 0; k < masters.size(); ++k) {
            const UniqueSoldierAbilityMaster* ability = masters[k];
            if (!ability) continue;
            const int32_t level = data.GetAbilityLevelInt(ability->rewardId);
            const AbilityStatusType status = checkFound
                                                 ? checkFound(*ability, *playerMaster, data, level)
                                                 : AbilityStatusType::CanLevelUp;
            if (status == AbilityStatusType::Hidden) continue;
            rowIndexToNormalAbilityDictionary[next++] = {static_cast<int32_t>(k), ability, status};
        }
    }
    // No list row has the number -1, so a candidate's list cannot match the reset row by accident.
    resetPickRowIndex = -1;
    resetAbilityMaster = nullptr;
    if (!isEmployDisp && targetUniqueSoldierData) {
        const MasterManager* master = Mgr::MasterOrNull();
        resetAbilityMaster = master ? master->resetAbilityTable.Find(kResetAbilityIndex) : nullptr;
        resetPickRowIndex = next++;
    }
    rowCount_ = next;
    if (!loopScrollUI) return;
    // The count and the provider go in before either kind of redraw, because drawing calls back
    // into ProvideData with the new row numbers.
    loopScrollUI->SetUp(
        next, [this](engine::Transform* cell, int32_t index) { ProvideData(cell, index); });
    if (isRefresh)
        loopScrollUI->Refresh();
    else
        loopScrollUI->ReDraw();
}

// Fills one list cell. Cells are recycled between rows, so the name, the contents and the tap
// handler are all set again for the row that the cell now stands for.
void UniqueSoldierAbilityUI::ProvideData(engine::Transform* cell, int32_t index) {
    auto* row = cell ? cell->gameObject()->GetComponent<PlayerAbilityRowUI>() : nullptr;
    if (!row) return;
    row->NameAfterRow(index);
    bool filled = false;
    if (auto found = rowIndexToNormalAbilityDictionary.find(index);
        found != rowIndexToNormalAbilityDictionary.end() && targetUniqueSoldierData &&
        playerMaster) {
        const UniqueSoldierAbilityMaster& ability = *found->second.ability;
        // A level below 0 is raised to 0 before it reaches the status check and the row's own
        // texts.
        const int32_t level =
            std::max(0, targetUniqueSoldierData->GetAbilityLevel(ability.rewardId));
        // Worked out again instead of using the status stored by ResetRow, since training may have
        // found or finished the ability in the meantime; the row number alone comes from the
        // stored entry.
        const AbilityStatusType status =
            checkFound
                ? checkFound(ability, *playerMaster, targetUniqueSoldierData->soldierData, level)
                : AbilityStatusType::CanLevelUp;
        switch (status) {
            case AbilityStatusType::Hidden:
                break;
            case AbilityStatusType::NotFound:
                // Not found yet: its name (or the unknown one) and how this soldier finds it.
                row->UpdateNotFoundUI(ability, ability, *playerMaster);
                break;
            case AbilityStatusType::CanLevelUp:
            case AbilityStatusType::MaxLevel: {
                row->UpdateUI(ability, level, canTrain, isEmployDisp);
                auto badge = isShowBadges.find(ability.Index());
                hud::SetActiveIfDiffers(row->badge, badge != isShowBadges.end() && badge->second);
                break;
            }
            default:
                // A status added to the enum without a case here stops at once with its number
                // instead of leaving a row that looks valid.
                throw std::out_of_range("ability status " +
                                        std::to_string(static_cast<int32_t>(status)));
        }
        filled = true;
    }
    if (!filled && !isEmployDisp && index == resetPickRowIndex && resetAbilityMaster)
        row->UpdateResetAbilityUI(*resetAbilityMaster, canTrain);
    // Set for ability rows and the reset row alike. The handler Setup installs tells them apart by
    // the master row that the tapped row carries.
    row->onCostClick = [this](PlayerAbilityRowUI& clicked) {
        if (onClicked) onClicked(clicked);
    };
}

// --- UniqueSoldierDetailUI ---

UniqueSoldierDetailUI::~UniqueSoldierDetailUI() = default;

// Prepares the screen for a new opening and must come before UpdateUI: without the rules set here
// each ability would count as found and none would get a badge. It also empties the exit actions,
// so AddOnExit belongs after it.
void UniqueSoldierDetailUI::Setup(Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    onExit_.clear();
    // The shared tooltip stays hidden (inactive) under the root until an icon opens it.
    if (!detailUI) detailUI = engine::Object::FindObjectOfType<ParameterDetailUI>(true);
    if (selfAttrPanel) selfAttrPanel->Setup(detailUI);
    if (immortalIconUI) immortalIconUI->Setup(detailUI);
    if (humanTypeIconUI) humanTypeIconUI->Setup(detailUI);
    if (statusUI)
        statusUI->Setup(
            [this](BattleStatusType type, UniqueSoldierAbilityBasicStatusRowUI&) {
                // Called through a local copy, because the receiver may hide this screen or set it
                // up anew, which replaces the stored callbacks while this one is still running.
                // The other callbacks are copied for the same reason.
                std::function<void(BattleStatusType)> reinforce = callbacks_.onStatusReinforce;
                if (reinforce) reinforce(type);
            },
            [this](const RewardBase& row) {
                std::function<void(const RewardBase&)> reset = callbacks_.onStatusReset;
                if (reset) reset(row);
            });
    if (abilityUI) {
        abilityUI->checkFound = [](const ISoldierAbility& ability,
                                   const PlayerParamMasterBase& player, ISoldierData& data,
                                   int32_t level) {
            return SoldierAbilityLogic::CheckFound(ability, player, data, level);
        };
        // The detail use case's own rule of when an ability can be levelled now.
        abilityUI->canAbilityLevelUp = [](const UniqueSoldierAbilityMaster& ability,
                                          SoldierData& data) {
            return UseCase_ViewUniqueSoldierDetail::CanAbilityLevelUp(ability, data);
        };
        abilityUI->onClicked = [this](PlayerAbilityRowUI& row) {
            std::function<void(const RewardBase&)> train = callbacks_.onAbilityTrain;
            if (train && row.master) train(*row.master);
        };
    }
    for (engine::GameObject* panel : panels) hud::SetActiveIfDiffers(panel, false);
    // With no previous tab, OnToggled has no old panel to close and does not mistake the first tab
    // for one that is already open.
    prevPanelNo = -1;
    OnToggled(0);
    for (engine::GameObject* badge : badges) hud::SetActiveIfDiffers(badge, false);
    // Must follow OnToggled: if the menu was hidden when the screen last closed, the toggle leaves
    // the panel hidden and just notes its number, and this call then opens the menu with that
    // panel.
    ShowInner();
}

// Fills every tab for one soldier. The soldier and the parameters must stay alive until OnHidden.
// Null parameters mean that no computed figures exist, and a null reset row means that no status
// reset is offered.
void UniqueSoldierDetailUI::UpdateUI(UniqueSoldierData& soldier, const UniquePlayerParams* params,
                                     bool employment, const RewardBase* resetRow,
                                     int32_t resetPrice) {
    soldier_ = &soldier;
    params_ = params;
    // Each opening starts on the computed figures, as a fresh screen would.
    statusToggleOn = true;
    employment_ = employment;
    hud::SetText(nameText, soldier.Name());
    // Measured after the name is set, since the width depends on it. The 40 is the text's inset of
    // 20 on the left and as much on the right: a name 160 wide gives a panel of 200.
    if (nameArea && nameText) {
        const engine::Vector2 size = nameArea->sizeDelta();
        nameArea->SetSizeDelta({nameText->preferredWidth() + 40, size.y});
    }
    const std::vector<const UniqueSoldierAbilityMaster*> abilities = soldier.GetCapableAbilities();
    // Null when the kind's row is missing. The level, age and own status levels still come from
    // the soldier, while the parts that need the row fall back or are hidden below.
    const UniquePlayerParamMaster* master = soldier.Master();
    UpdateOverviewStatus();
    hud::SetText(levelText, hud::LocalizedFormat("unit-job-level", {soldier.Level()}));
    // A party member's computed parameters give its type and attributes; otherwise its kind's
    // (also for parameters of a place whose soldier could not be read: they have no row).
    if (params && params->hasMaster()) {
        hud::SetText(fighterTypeText, FighterExtensions::LocalizedName(params->type()));
        if (selfAttrPanel) selfAttrPanel->UpdateUIAsSelf(params->attr(), params->flightType());
    } else {
        hud::SetText(fighterTypeText, master ? FighterExtensions::LocalizedName(master->type) : "");
        if (selfAttrPanel && master)
            selfAttrPanel->UpdateUIAsSelf(master->attr, master->flightType);
    }
    // Hidden when neither source exists, as the panel would otherwise go on showing the attributes
    // of the soldier before.
    hud::SetActiveIfDiffers(selfAttrPanel ? selfAttrPanel->gameObject() : nullptr,
                            (params && params->hasMaster()) || master != nullptr);
    if (playerViewUI) playerViewUI->UpdateUI(soldier, CharaAnimType::Idle);
    hud::SetText(ageText,
                 hud::LocalizedFormat("unique-chara-age", {soldier.Age().ToReadableString()}));
    hud::SetActiveIfDiffers(immortalIcon, soldier.IsImmortal());
    if (humanTypeIconUI) humanTypeIconUI->UpdateUI(soldier.HumanType());
    // Without a row there is no picture to choose, so the one left from the previous soldier is
    // taken away.
    if (master)
        ShowStandingPicture(*master);
    else if (currentCharaView)
        currentCharaView->Hide();
    // The facts and the talk status stand over the picture, a little see-through.
    if (panelUICanvasGroup) panelUICanvasGroup->SetAlpha(0.8f);
    if (statusUICanvasGroup) statusUICanvasGroup->SetAlpha(0.75f);
    if (talkStatusUI) talkStatusUI->UpdateUI(soldier);
    if (statusUI) statusUI->UpdateUI(soldier, employment, resetRow, resetPrice);
    if (abilityUI) abilityUI->UpdateUI(soldier, !employment, abilities, employment);
    hud::SetActiveIfDiffers(favoriteOn, soldier.IsFavorite());
    if (favoriteToggle) {
        // This method runs for each soldier on the same button, so the old handler has to go. With
        // two of them one tap would switch the mark on and straight off again.
        favoriteToggle->onClick.RemoveAllListeners();
        favoriteToggle->onClick.AddListener([this] {
            if (!soldier_) return;
            // The new state is the opposite of the mark on screen. The mark changes at once and
            // the receiver is told the new state, so storing it is left to the receiver.
            const bool on = !(favoriteOn && favoriteOn->activeSelf());
            hud::SetActiveIfDiffers(favoriteOn, on);
            engine::Log::InfoF("UniqueSoldierDetailUI: id {} favourite {}", soldier_->UniqueId(),
                               on ? "on" : "off");
            std::function<void(bool)> favourite = callbacks_.onFavorite;
            if (favourite) favourite(on);
        });
    }
    // The two tab badges read results of the status and ability parts, so they come after both
    // have been updated.
    UpdateStatusBadge();
    UpdateAbilityBadgeUI();
    engine::Log::InfoF("UniqueSoldierDetailUI: id {} {} Lv.{}, {} status points{}",
                       soldier.UniqueId(), soldier.Name(), soldier.Level(),
                       soldier.uniqueStatus.GetPoint(), employment ? ", a candidate" : "");
}

// Hides the current picture and shows the one of this kind, made at the first request and kept by
// the kind's index. Two soldiers of one kind therefore share a picture.
void UniqueSoldierDetailUI::ShowStandingPicture(const UniquePlayerParamMaster& master) {
    if (currentCharaView) currentCharaView->Hide();
    currentCharaView = nullptr;
    auto found = uniqueCharaViews.find(master.index);
    if (found == uniqueCharaViews.end()) {
        // Counts pictures made, not shown: opening kinds 5, 7 and 5 again adds 2. The art style
        // and the sorting order are read at this moment and stay with the picture, and a null
        // result is stored too, so that kind is not tried again.
        ++pictureLoads;
        IStoryCharaView* made =
            MakeStandingPicture(master, DetailArtStyle(), place, SortingOrder() + 1,
                                {master.storyViewOffsetX, master.storyViewOffsetY, 0});
        found = uniqueCharaViews.emplace(master.index, made).first;
    }
    currentCharaView = found->second;
    if (currentCharaView) currentCharaView->Show(FaceType::Normal);
}

// Chooses between the computed figures and the soldier's own. The computed ones need both the
// parameters and the toggle on; without parameters the toggle button goes away and the own figures
// show, whatever the toggle says.
void UniqueSoldierDetailUI::UpdateOverviewStatus() {
    if (!soldier_) return;
    hud::SetActiveIfDiffers(statusToggle, params_ != nullptr);
    if (statusToggleText)
        hud::SetText(statusToggleText,
                     hud::Localized(statusToggleOn ? "unique-detail-figures-computed"
                                                   : "unique-detail-figures-own"));
    if (!statusAreaUI) return;
    if (params_ && statusToggleOn) {
        statusAreaUI->UpdateUI(StatusAreaValues::Of(*params_));
        return;
    }
    // A soldier whose kind's row is missing still shows its own levels' figures.
    static const ParamMasterBase kNoRow{};
    const UniquePlayerParamMaster* master = soldier_->Master();
    statusAreaUI->UpdateUI(StatusAreaValues::Of(
        master ? static_cast<const ParamMasterBase&>(*master) : kNoRow, soldier_->uniqueStatus));
}

void UniqueSoldierDetailUI::UpdateSoldierLayer(int order) {
    if (playerViewUI) playerViewUI->SetSortingOrder(order);
}

void UniqueSoldierDetailUI::PlayLevelUp() {
    if (playerViewUI) playerViewUI->PlayOnce(CharaAnimType::Attack, 0.75f, true);
}

// The choice is kept even when there are no computed figures; the log therefore also looks at the
// parameters and names the figures that are really shown.
void UniqueSoldierDetailUI::OnChangeToggle(bool isOn) {
    statusToggleOn = isOn;
    UpdateOverviewStatus();
    if (soldier_)
        engine::Log::InfoF("UniqueSoldierDetailUI: id {} figures {}", soldier_->UniqueId(),
                           isOn && params_ ? "computed" : "own");
}

// For use after one status was reinforced: redraws that row and the overview, which shows the same
// statuses. The points and badges are not touched here and need UpdateStatusPoint.
void UniqueSoldierDetailUI::UpdateStatusRow(BattleStatusType type) {
    if (statusUI && soldier_)
        statusUI->UpdateBasicRowUI(*soldier_, type, soldier_->Master(), employment_);
    UpdateOverviewStatus();
}

void UniqueSoldierDetailUI::UpdateStatusPoint(int32_t points) {
    if (statusUI) statusUI->UpdateStatusPointUI(points);
    UpdateStatusBadge();
}

// The order matters: UpdatePointUI works out the flag again, and the tab's badge then just reads
// it.
void UniqueSoldierDetailUI::UpdateAbilityPoint(int32_t ap) {
    if (abilityUI) abilityUI->UpdatePointUI(ap);
    UpdateAbilityBadgeUI();
}

// Draws the present soldier again after larger changes, and does nothing once the screen has been
// hidden. The status points' text and the badges on the status rows are left to UpdateStatusPoint.
void UniqueSoldierDetailUI::Refresh() {
    if (!soldier_) return;
    if (statusUI) statusUI->UpdateAllBasicRowUI(*soldier_, soldier_->Master());
    UpdateOverviewStatus();
    if (abilityUI) abilityUI->Refresh();
    UpdateStatusBadge();
    UpdateAbilityBadgeUI();
}

// Actions run once, in the order added, at the next hiding, and are then forgotten. An empty one
// is dropped here.
void UniqueSoldierDetailUI::AddOnExit(std::function<void()> onExit) {
    if (onExit) onExit_.push_back(std::move(onExit));
}

// The base class goes first, because OfferScriptButtons offers nothing while the screen does not
// count as shown.
void UniqueSoldierDetailUI::Show() {
    OverlayUI::Show();
    OfferScriptButtons();
}

void UniqueSoldierDetailUI::OnUpdate() {
    if (statusUI && IsShown()) statusUI->OnUpdate();
}

// Opens a tab and closes the previous one; a number outside the tabs is ignored. While the menu is
// hidden the panel stays closed, but the number and the tab colours are still taken over, so
// ShowInner opens the right one.
void UniqueSoldierDetailUI::OnToggled(int32_t no) {
    if (no < 0 || no >= kTabs) return;
    if (prevPanelNo >= 0 && prevPanelNo < kTabs)
        hud::SetActiveIfDiffers(panels[static_cast<std::size_t>(prevPanelNo)], false);
    hud::SetActiveIfDiffers(panels[static_cast<std::size_t>(no)], isShowInner);
    // Compares with the old number, so it has to stand before the assignment; a second tap on the
    // open tab is not logged.
    if (prevPanelNo != no && IsShown()) engine::Log::InfoF("UniqueSoldierDetailUI: tab {}", no);
    prevPanelNo = no;
    for (int32_t i = 0; i < kTabs; ++i)
        if (engine::Image* tab = tabImages[static_cast<std::size_t>(i)])
            tab->SetColor(i == no ? kDetailTabOn : kDetailTab);
    if (no == 2 && abilityUI) abilityUI->OnOverlayShown();
}

void UniqueSoldierDetailUI::ShowInner() {
    isShowInner = true;
    if (charaShowButton) hud::SetActiveIfDiffers(charaShowButton->gameObject(), true);
    hud::SetActiveIfDiffers(menu, true);
    if (prevPanelNo >= 0 && prevPanelNo < kTabs)
        hud::SetActiveIfDiffers(panels[static_cast<std::size_t>(prevPanelNo)], true);
}

// Clears the view for the picture: the menu goes with its tabs and close button, while the name
// and the favourite mark stay because they hang under the root. The show button hides itself as
// well, so the way back is a tap on the background. The tab number is kept for ShowInner.
void UniqueSoldierDetailUI::HideInner() {
    isShowInner = false;
    if (charaShowButton) hud::SetActiveIfDiffers(charaShowButton->gameObject(), false);
    if (prevPanelNo >= 0 && prevPanelNo < kTabs)
        hud::SetActiveIfDiffers(panels[static_cast<std::size_t>(prevPanelNo)], false);
    hud::SetActiveIfDiffers(menu, false);
}

void UniqueSoldierDetailUI::OnClickCharaShowButton() {
    if (isShowInner)
        HideInner();
    else
        ShowInner();
}

// A tap beside the menu just brings a hidden menu back; it does not close the screen and is
// ignored while the menu is open.
void UniqueSoldierDetailUI::OnClickBackground() {
    if (!isShowInner) ShowInner();
}

void UniqueSoldierDetailUI::UpdateStatusBadge() {
    hud::SetActiveIfDiffers(badges[1], statusUI && statusUI->IsShowBadge());
}

void UniqueSoldierDetailUI::UpdateAbilityBadgeUI() {
    hud::SetActiveIfDiffers(badges[2], abilityUI && abilityUI->isShowBadge);
}

// Names the buttons for scripted play. Earlier offers are withdrawn first, so showing the screen
// twice does not offer them twice. The actions hold this screen's pointer, which is why OnHidden
// and OnDestroy withdraw them too.
void UniqueSoldierDetailUI::OfferScriptButtons() {
    ScriptButtons::WithdrawIfPlaying(this);
    if (!IsShown()) return;
    for (int32_t s = 0; s < 11; ++s) {
        ScriptButtons::OfferIfPlaying(
            "detail_status_" + std::to_string(s),
            [this, s] {
                // Looked up when pressed and not when offered, so a row that does not exist makes
                // the press do nothing.
                UniqueSoldierAbilityBasicStatusRowUI* row =
                    statusUI ? statusUI->GetBasicRowUI(static_cast<BattleStatusType>(s)) : nullptr;
                if (row && row->costButton) PressIfShown(row->costButton->button);
            },
            this);
    }
    for (int32_t t = 0; t < kTabs; ++t)
        ScriptButtons::OfferIfPlaying(
            "detail_tab_" + std::to_string(t),
            [this, t] { PressIfShown(tabButtons[static_cast<std::size_t>(t)]); }, this);
    ScriptButtons::OfferIfPlaying(
        "detail_reset",
        [this] {
            if (statusUI && statusUI->statusResetButton)
                PressIfShown(statusUI->statusResetButton->button);
        },
        this);
    ScriptButtons::OfferIfPlaying(
        "detail_favorite", [this] { PressIfShown(favoriteToggle); }, this);
    ScriptButtons::OfferIfPlaying(
        "detail_status_toggle", [this] { PressIfShown(statusToggleButton); }, this);
    ScriptButtons::OfferIfPlaying(
        "detail_close", [this] { PressIfShown(closeButton); }, this);
}

void UniqueSoldierDetailUI::OnAfterShown() {
    // The fixed texts are translated at each showing and not when built, so they follow the
    // language in use at that time.
    for (auto& [text, key] : labels) hud::SetText(text.get(), hud::Localized(key));
    UpdateSoldierLayer(SortingOrder() + kOverviewFigureOrderAboveCanvas);
    if (abilityUI) abilityUI->OnOverlayShown();
}

void UniqueSoldierDetailUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
    // The tooltip an icon of this screen opened must not stay over the screen below.
    if (detailUI) detailUI->Hide();
    // The callbacks and exit actions are moved out and the soldier is dropped before anything is
    // called. A receiver may open this screen again at once, and clearing afterwards would wipe
    // the soldier and the exit actions it has just set.
    std::function<void()> hidden = callbacks_.onHidden;
    std::vector<std::function<void()>> exits = std::move(onExit_);
    onExit_.clear();
    soldier_ = nullptr;
    params_ = nullptr;
    if (hidden) hidden();
    for (const auto& exit : exits)
        if (exit) exit();
}

void UniqueSoldierDetailUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    // Takes back the registration made by the builder, so a later lookup does not reach a
    // destroyed screen.
    Screens::Clear<IUniqueSoldierDetailUI>(this);
}

// Makes the whole screen once, hidden, and gives null if the root row was not made. The screen
// holds no soldier and no callbacks until Setup and UpdateUI have run.
UniqueSoldierDetailUI* BuildUniqueSoldierDetailUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kDetailRows, parent);
    engine::GameObject* root = DetailPart(objects, "UniqueSoldierDetailUI");
    if (!root) return nullptr;
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Without the override this nested canvas would sort with its parent's, and the order set next
    // would have no effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSoldierDetailSortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    auto* screen = root->AddComponent<UniqueSoldierDetailUI>();
    // The root itself is the background button: taps that no part in front of it catches end here.
    screen->backgroundButton = MakeImageButton(root);
    screen->backgroundButton->onClick.AddListener([screen] { screen->OnClickBackground(); });
    screen->place = DetailPart(objects, "DetailPlace")->transform();
    screen->nameArea = DetailPart(objects, "DetailNameArea")->GetComponent<engine::RectTransform>();
    screen->nameText = DetailTextOf(objects, "DetailName");
    screen->nameText->SetFontSize(34);
    screen->favoriteToggle = MakeImageButton(DetailPart(objects, "DetailFavorite"));
    screen->favoriteOn = DetailPart(objects, "DetailFavoriteOn");
    screen->favoriteOn->GetComponent<engine::Image>()->SetSprite(
        SpriteLoader::Load("ui/soldier/favorite"));
    screen->charaShowButton = MakeImageButton(DetailPart(objects, "DetailCharaShow"));
    screen->charaShowButton->onClick.AddListener([screen] { screen->OnClickCharaShowButton(); });
    screen->menu = DetailPart(objects, "DetailMenu");
    const char* tabKeys[] = {"unique-detail-tab-overview", "unique-detail-tab-status",
                             "unique-detail-tab-ability"};
    // The names, the text keys and the tab numbers run in parallel: entry 2 is the ability tab,
    // which OnToggled and the badge methods address by that number.
    const char* panelNames[] = {"DetailOverview", "DetailStatus", "DetailAbility"};
    for (int32_t t = 0; t < UniqueSoldierDetailUI::kTabs; ++t) {
        const std::string tab = "DetailTab" + std::to_string(t);
        const auto at = static_cast<std::size_t>(t);
        screen->tabButtons[at] = MakeImageButton(DetailPart(objects, tab));
        screen->tabButtons[at]->onClick.AddListener([screen, t] { screen->OnToggled(t); });
        screen->tabImages[at] = DetailPart(objects, tab)->GetComponent<engine::Image>();
        engine::Text* label = DetailTextOf(objects, tab + "Text");
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        screen->labels.emplace_back(label, tabKeys[t]);
        screen->panels[at] = DetailPart(objects, panelNames[t]);
        // The table has no badge row for tab 0, so the overview's entry stays empty.
        if (engine::GameObject* badge = DetailPart(objects, tab + "Badge")) {
            badge->GetComponent<engine::Image>()->SetSprite(SpriteLoader::Load("ui/badge-new"));
            screen->badges[at] = badge;
        }
    }
    // The overview.
    screen->levelText = DetailTextOf(objects, "DetailLevel");
    screen->fighterTypeText = DetailTextOf(objects, "DetailFighterType");
    screen->ageText = DetailTextOf(objects, "DetailAge");
    screen->immortalIcon = DetailPart(objects, "DetailImmortal");
    screen->immortalIcon->GetComponent<engine::Image>()->SetSprite(
        SpriteLoader::Load("ui/soldier/immortal"));
    screen->immortalIconUI = screen->immortalIcon->AddComponent<ImmortalIconUI>();
    screen->immortalIconUI->icon = screen->immortalIcon->GetComponent<engine::Image>();
    screen->immortalIconUI->btn = MakeImageButton(screen->immortalIcon);
    screen->immortalIconUI->detailParent = screen->immortalIcon->transform();
    engine::GameObject* human = DetailPart(objects, "DetailHumanType");
    screen->humanTypeIconUI = human->AddComponent<HumanTypeIconUI>();
    screen->humanTypeIconUI->icon = human->GetComponent<engine::Image>();
    screen->humanTypeIconUI->btn = MakeImageButton(human);
    screen->humanTypeIconUI->detailParent = human->transform();
    // The own attribute: a tap on the panel names the parameter, a tap on a cell tells the
    // attribute.
    engine::GameObject* attr = DetailPart(objects, "DetailSelfAttr");
    screen->selfAttrPanel = attr->AddComponent<AttrStatusPanel>();
    screen->selfAttrPanel->parameterType = ParameterType::SelfAttr;
    screen->selfAttrPanel->btn = MakeImageButton(attr);
    screen->selfAttrPanel->detailParent = attr->transform();
    for (int32_t i = 0; i < kOverviewAttrCells; ++i) {
        engine::Image* image =
            DetailAddImage(attr, "DetailSelfAttrCell" + std::to_string(i), {0, 0.5f},
                           {6 + 50 * static_cast<float>(i), 0}, {46, 46});
        // DetailAddImage leaves images deaf to taps, and a cell needs its own taps so that they do
        // not fall through to the panel's button.
        image->SetRaycastTarget(true);
        auto* cell = image->gameObject()->AddComponent<AttrCellUI>();
        cell->icon = image;
        cell->btn = MakeImageButton(image->gameObject());
        cell->detailParent = image->transform();
        cell->isSelf = true;
        screen->selfAttrPanel->cells.push_back(cell);
    }
    // The battle figure draws through its own sprite and flip book; under the overview it
    // shows and hides with the tab and with the menu.
    screen->playerViewUI =
        MakeScreenFigure(DetailPart(objects, "DetailFigure")->transform(), "DetailFigureView",
                         kOverviewFigureScale, screen->figureAnimation);
    screen->statusToggle = DetailPart(objects, "DetailStatusToggle");
    screen->statusToggleButton = MakeImageButton(screen->statusToggle);
    // Reads the toggle at the tap, because UpdateUI switches it back on for each soldier.
    screen->statusToggleButton->onClick.AddListener(
        [screen] { screen->OnChangeToggle(!screen->statusToggleOn); });
    screen->statusToggleText = DetailTextOf(objects, "DetailStatusToggleText");
    screen->statusToggleText->SetAlignment(engine::TextAnchor::MiddleCenter);
    screen->statusToggleText->SetFontSize(22);
    screen->statusAreaUI =
        BuildStatusArea(DetailPart(objects, "DetailOverview")->transform(), "DetailStatusArea");
    screen->panelUICanvasGroup =
        DetailPart(objects, "DetailOverview")->AddComponent<engine::CanvasGroup>();
    engine::GameObject* talk = DetailPart(objects, "DetailTalkStatus");
    screen->statusUICanvasGroup = talk->AddComponent<engine::CanvasGroup>();
    screen->talkStatusUI = talk->AddComponent<BarTalkStatusUI>();
    screen->talkStatusUI->name = DetailTextOf(objects, "DetailTalkStatusName");
    screen->talkStatusUI->name->SetAlignment(engine::TextAnchor::MiddleCenter);
    screen->talkStatusUI->radarUI =
        BuildStatusRadarUI(DetailPart(objects, "DetailTalkStatusRadar")->transform());
    screen->talkStatusUI->Setup();
    if (auto* area = screen->statusAreaUI->GetComponent<engine::RectTransform>())
        area->SetAnchoredPosition({10, -184});
    // The statuses.
    engine::GameObject* statusPanel = DetailPart(objects, "DetailStatus");
    screen->statusUI = statusPanel->AddComponent<UniqueSoldierBaseStatusUI>();
    // The number of rows has to agree with the size of basicRows and with the loop in
    // OfferScriptButtons.
    for (int32_t s = 0; s < 11; ++s)
        screen->statusUI->basicRows[static_cast<std::size_t>(s)] = BuildStatusRow(statusPanel, s);
    screen->statusUI->statusPointUI = DetailTextOf(objects, "DetailStatusPoints");
    screen->statusUI->statusResetRow = DetailPart(objects, "DetailStatusReset");
    screen->labels.emplace_back(DetailTextOf(objects, "DetailStatusResetText"),
                                "unique-detail-status-reset");
    screen->statusUI->statusResetButton = DetailCostButton(
        screen->statusUI->statusResetRow, "DetailStatusResetCost", {1, 0.5f}, {-8, 0}, {200, 52});
    // The abilities: a recycling list of the unit screens' rows.
    engine::GameObject* abilityPanel = DetailPart(objects, "DetailAbility");
    screen->abilityUI = abilityPanel->AddComponent<UniqueSoldierAbilityUI>();
    screen->abilityUI->currencyUI = DetailTextOf(objects, "DetailAbilityPoints");
    engine::GameObject* list = DetailPart(objects, "DetailAbilityList");
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    // The list object serves as its own viewport: it is the frame the content scrolls in and,
    // through the mask below, the edge at which rows are cut off.
    scroll->SetViewport(list->GetComponent<engine::RectTransform>());
    scroll->SetContent(
        DetailPart(objects, "DetailAbilityContent")->GetComponent<engine::RectTransform>());
    scroll->SetHorizontal(false);
    // The mask cuts by the graphic on its own object, and a drag between two rows needs something
    // to land on, so the list carries an image that is almost but not fully clear.
    list->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.01f});
    list->AddComponent<engine::Mask>();
    auto* loop = list->AddComponent<engine::LoopScrollRect>();
    loop->scrollRect = scroll;
    loop->rowHeight = kAbilityRowPitch;
    auto* poolGo = engine::GameObject::Create("DetailAbilityPool", root->transform());
    // Kept inactive until the size and the template are set, so the pool cannot start up without
    // them.
    poolGo->SetActive(false);
    auto* pool = poolGo->AddComponent<ObjectPool>();
    pool->poolSize = kAbilityPool;
    pool->template_ = engine::Template("DetailAbilityRow",
                                       [] { return BuildPlayerAbilityRow(nullptr)->gameObject(); });
    poolGo->SetActive(true);
    auto* loopUI = list->AddComponent<LoopScrollUI>();
    loopUI->loopScrollRect = loop;
    loopUI->rowObjectPool = pool;
    screen->abilityUI->loopScrollUI = loopUI;
    // The close button.
    screen->closeButton = MakeImageButton(DetailPart(objects, "DetailClose"));
    // Closing goes through Hide, so that OnHidden runs the callbacks and exit actions just as when
    // the screen is hidden from elsewhere.
    screen->closeButton->onClick.AddListener([screen] { screen->Hide(); });
    engine::Text* close = DetailTextOf(objects, "DetailCloseText");
    close->SetAlignment(engine::TextAnchor::MiddleCenter);
    screen->labels.emplace_back(close, "unique-list-close");
    Screens::Set<IUniqueSoldierDetailUI>(screen);
    root->SetActive(false);
    return screen;
}

}  // namespace solvane

/*
 * Shows one limited boss at a time, from a title-data row that the caller supplies. The builder
 * makes the object tree once from a table of rectangles, leaves it hidden and wires two buttons to
 * it. The fill methods then write the boss, mission and drops into those parts, and Show opens the
 * page, logs it and offers the scripted buttons. The row is held by pointer and shared by the
 * receive button and the log line, so UpdateUI has to come before either has anything to work on.
 * Mission progress is kept as text, so that Show can log what an earlier call filled in.
 */
#include "screens/menu/LimitedBossInfoUI.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/DateTime.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/FlipAnimation.h"
#include "foundation/scene/LocalizedComponents.h"
#include "items/RewardSampler.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MissionBase.h"
#include "masterdata/MonsterParamTable.h"
#include "presentation/CharaAnimation.h"
#include "presentation/CharacterViewUI.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/menu/MissionPanelUI.h"
#include "server/TitleData.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

constexpr int kLimitedBossSortingOrder = 86;
constexpr float kLimitedBossIconSize = 100;
// The scale goes on the holder object, not on the root given to the view, so the enlargement stays
// apart from the transform the view works with.
constexpr float kLimitedBossFigureScale = 1.6f;
constexpr engine::Color kLimitedBossFrame{0.2f, 0.24f, 0.34f, 1};

// clang-format off
const std::vector<SoldierScreenRow> kLimitedBossRows = {
    // name                     parent                 part      anchor        position      size         colour
    {"LimitedBossInfoUI",       "",                    P::Panel, {0.5f, 0.5f}, {0, 0},       {720, 1280}, rp::kShade},
    {"LimitedBossArea",         "LimitedBossInfoUI",   P::Panel, {0.5f, 0.5f}, {0, 0},       {680, 1120}, rp::kBody},
    {"LimitedBossTitle",        "LimitedBossArea",     P::Text,  {0.5f, 1},    {0, -20},     {620, 60},   rp::kWhite},
    {"LimitedBossName",         "LimitedBossArea",     P::Text,  {0.5f, 1},    {0, -90},     {620, 56},   rp::kWhite},
    {"LimitedBossFigureFrame",  "LimitedBossArea",     P::Panel, {0.5f, 1},    {0, -156},    {300, 240},  kLimitedBossFrame},
    {"LimitedBossFigure",       "LimitedBossFigureFrame", P::Group, {0.5f, 0}, {0, 20},      {200, 200},  rp::kClear},
    {"LimitedBossFlavor",       "LimitedBossArea",     P::Text,  {0.5f, 1},    {0, -410},    {620, 110},  rp::kWhite},
    {"LimitedBossPeriod",       "LimitedBossArea",     P::Text,  {0, 1},       {30, -530},   {300, 110},  rp::kWhite},
    {"LimitedBossDepth",        "LimitedBossArea",     P::Text,  {1, 1},       {-30, -530},  {300, 110},  rp::kWhite},
    {"LimitedBossDropTitle",    "LimitedBossArea",     P::Text,  {0.5f, 1},    {0, -660},    {620, 44},   rp::kWhite},
    {"LimitedBossDrops",        "LimitedBossArea",     P::Group, {0.5f, 1},    {0, -712},    {240, 110},  rp::kClear},
    {"LimitedBossMission",      "LimitedBossArea",     P::Group, {0.5f, 1},    {0, -840},    {660, 90},   rp::kClear},
    {"LimitedBossClose",        "LimitedBossArea",     P::Panel, {0.5f, 0},    {0, 30},      {240, 80},   rp::kGrey},
    {"LimitedBossCloseText",    "LimitedBossClose",    P::Text,  {0.5f, 0.5f}, {0, 0},       {230, 70},   rp::kWhite},
};
// clang-format on

// A fixed label, in the language of the moment whenever it shows.
void LabelLimitedBoss(engine::Text* text, const char* key) {
    if (text) text->gameObject()->AddComponent<LocalizedText>()->key = key;
}

// Builds three nested objects: a holder for the scale, a root for the view and a sprite with its
// renderer and frame driver. The animation object is handed back through the reference because the
// view and its parts hold only a raw pointer to it. The caller must keep it alive as long as the
// view can play.
MonsterViewUI* MakeLimitedBossFigure(engine::Transform* place,
                                     std::unique_ptr<CharaFlipAnimation>& animation) {
    auto* holder = engine::GameObject::Create("LimitedBossMonster", place);
    holder->transform()->SetLocalScale({kLimitedBossFigureScale, kLimitedBossFigureScale, 1});
    auto* root = engine::GameObject::Create("LimitedBossMonsterRoot", holder->transform());
    auto* sprite = engine::GameObject::Create("LimitedBossMonsterSprite", root->transform());
    auto* renderer = sprite->AddComponent<engine::SpriteRenderer>();
    auto* driver = sprite->AddComponent<DraviUtils::FlipAnimSprRenderer>();
    driver->sprRenderer = renderer;
    // The driver advances its frames by itself, as no code of the page ticks it.
    driver->autoUpdate = true;
    auto* view = holder->AddComponent<MonsterViewUI>();
    view->root = root->transform();
    view->spriteRenderer = renderer;
    animation = std::make_unique<CharaFlipAnimation>();
    animation->animator = driver;
    view->flipAnimation = animation.get();
    return view;
}

}  // namespace

// Constructor and destructor are defined here, not in the header, because the header only
// forward-declares CharaFlipAnimation and the unique_ptr member needs the full type to delete it.
LimitedBossInfoUI::LimitedBossInfoUI() = default;

LimitedBossInfoUI::~LimitedBossInfoUI() {
    // Repeats the cleanup of OnDestroy, so the script buttons, whose callbacks capture this, and
    // the screen registration are also dropped when the object goes without that call.
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<ILimitedBossInfoUI>(this);
}

void LimitedBossInfoUI::OnBtnPressed(
    std::function<void(const OneLimitedSecretBossTitleData&)> onPressed) {
    onPressed_ = std::move(onPressed);
}

void LimitedBossInfoUI::OnReceiveClicked() {
    // Does nothing until both a handler is set and a boss was filled in. The mission's status is
    // not tested here; whether anything is paid is up to the handler.
    if (onPressed_ && currentOneTitleData) onPressed_(*currentOneTitleData);
}

std::string LimitedBossInfoUI::DepthList(const OneLimitedSecretBossTitleData& row) {
    std::string list;
    // The stage index counts from 0 in steps of 30 depths: index 0 gives 30, index 2 gives 90. An
    // empty list of masters gives an empty string.
    for (const LimitedStageBossMaster& boss : row.masters)
        list += hud::LocalizedFormat("depth-unit", {boss.stageIndex * 30 + 30}) + " ";
    return list;
}

std::string LimitedBossInfoUI::PeriodText(const OneLimitedSecretBossTitleData& row) {
    const std::string title = hud::Localized("limited-period");
    const std::optional<DateTime> start = row.StartDate();
    const std::optional<DateTime> end = row.EndDate();
    // One missing date is enough for the dashes; a half-open period is not shown.
    if (!start || !end) return title + "\n<color=yellow>---</color>";
    return title + "\n<color=yellow>" + start->ToString("d") + "～" + end->ToString("d") +
           "</color>";
}

std::string LimitedBossInfoUI::DepthText(const OneLimitedSecretBossTitleData& row) {
    std::string title = hud::Localized("limited-depth");
    // The first master decides for the whole list, and the empty test must come first because
    // front() needs an element.
    if (!row.masters.empty() && row.masters.front().dungeonId == kHardModeDungeonId)
        title += " (" + hud::Localized("hard-mode-label") + ")";
    return title + "\n<color=yellow>" + DepthList(row);
}

// Fills the boss part only; mission and drops have their own calls. Without master data, or with a
// key the monster table lacks, the name falls back to the raw boss key and the story is emptied.
void LimitedBossInfoUI::UpdateUI(const OneLimitedSecretBossTitleData& row) {
    // Keeps the address, not a copy: the row must stay alive and in place until another one is
    // filled in or the page is gone.
    currentOneTitleData = &row;
    const MasterManager* master = Mgr::MasterOrNull();
    const MonsterParamMaster* monster = master ? master->monsterTable.Get(row.bossKey) : nullptr;
    if (monster && monsterViewUI) monsterViewUI->UpdateUI(monster->index, CharaAnimType::Idle);
    hud::SetText(nameText, monster ? MonsterParamMaster::GetName(row.bossKey) : row.bossKey);
    hud::SetText(flavorText, monster ? hud::Localized(monster->descKey()) : std::string());
    hud::SetText(periodText, PeriodText(row));
    hud::SetText(depthText, DepthText(row));
}

// Takes a null mission as "could not be read": the row then shows its error value, while the
// status is still applied. The status and text are remembered even without a row, for the log.
void LimitedBossInfoUI::UpdateMissionRow(const MissionBase* mission, double value, int32_t status) {
    status_ = status;
    if (missionRow) {
        if (mission) {
            missionRow->UpdateUI(*mission);
            missionRow->UpdateValue(BigInteger(value), mission->value);
        } else {
            missionRow->UpdateValueAsError();
        }
        missionRow->UpdateStatus(static_cast<MissionStatusType>(status));
    }
    // The progress is cut to a whole number, so a value of 12.7 against a goal of 50 is logged as
    // "12/50".
    mission_ =
        mission ? std::to_string(static_cast<int64_t>(value)) + "/" + std::to_string(mission->value)
                : std::string("no mission");
    // A change while the page is open, such as a new status, gets its own log line; when hidden,
    // the next Show logs it.
    if (IsShown()) LogShown();
}

void LimitedBossInfoUI::UpdateRewardInfo(RewardSampler* sampler) {
    // A named empty list gives the reference below something to point at for the whole loop when
    // there is no sampler.
    const std::vector<int32_t> none;
    const std::vector<int32_t>& ids = sampler ? sampler->OtherRewardIds() : none;
    for (std::size_t i = 0; i < rareDropIcons.size(); ++i) {
        ItemIconUI* icon = rareDropIcons[i];
        if (!icon) continue;
        // Icons without an id get -1 and are hidden. With the ids {12}, the first icon shows item
        // 12 and the second goes away; ids beyond the last icon are ignored.
        const int32_t id = i < ids.size() ? ids[i] : -1;
        hud::SetActiveIfDiffers(icon->gameObject(), id != -1);
        if (id != -1) icon->Setup(id, true);
    }
}

void LimitedBossInfoUI::LogShown() const {
    if (currentOneTitleData)
        engine::Log::Info("LimitedBossInfoUI: " + currentOneTitleData->key + " " + mission_ +
                          " status " + std::to_string(status_));
}

void LimitedBossInfoUI::Show() {
    OverlayUI::Show();
    LogShown();
    // Withdrawing first keeps a second Show on an open page from offering the same names twice.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "limited_boss_receive",
        [this] {
            // The script presses the real button instead of calling the handler, so it takes the
            // same path as a player's press.
            if (missionRow) PressIfShown(missionRow->rewardBtn);
        },
        this);
    ScriptButtons::OfferIfPlaying(
        "limited_boss_close", [this] { PressIfShown(closeButton); }, this);
}

void LimitedBossInfoUI::Close() {
    Hide();
}

void LimitedBossInfoUI::OnActivated() {
    // The figure is a sprite renderer with its own sorting order, so it is put one above the
    // page's; otherwise the page's panels could cover it.
    if (monsterViewUI) monsterViewUI->SetSortingOrder(SortingOrder() + 1);
}

void LimitedBossInfoUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void LimitedBossInfoUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<ILimitedBossInfoUI>(this);
}

// Creates the tree, fills the component's fields from it, then adds the listeners, and hides the
// root last, once everything is in place.
LimitedBossInfoUI* BuildLimitedBossInfoUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kLimitedBossRows, parent);
    engine::GameObject* root = rp::Object(objects, "LimitedBossInfoUI");
    rp::OwnLayer(root, kLimitedBossSortingOrder);
    auto* ui = root->AddComponent<LimitedBossInfoUI>();
    ui->showAnimationSecs = 0.15f;
    ui->hideAnimationSecs = 0.15f;
    ui->canBack = true;
    LabelLimitedBoss(rp::CentredText(objects, "LimitedBossTitle"), "limited-boss-title");
    ui->nameText = rp::CentredText(objects, "LimitedBossName");
    ui->flavorText = rp::CentredText(objects, "LimitedBossFlavor");
    ui->periodText = rp::CentredText(objects, "LimitedBossPeriod");
    ui->depthText = rp::CentredText(objects, "LimitedBossDepth");
    LabelLimitedBoss(rp::CentredText(objects, "LimitedBossDropTitle"), "limited-boss-drops");
    // The page's own member receives the animation, which ties its lifetime to the page that shows
    // the figure.
    ui->monsterViewUI = MakeLimitedBossFigure(rp::Object(objects, "LimitedBossFigure")->transform(),
                                              ui->monsterAnimation);
    engine::Transform* drops = rp::Object(objects, "LimitedBossDrops")->transform();
    for (int i = 0; i < LimitedBossInfoUI::kRareDrops; ++i) {
        auto* icon =
            engine::Object::Instantiate<ItemIconUI>(ItemIconTemplate(kLimitedBossIconSize), drops);
        if (!icon) continue;
        icon->gameObject()->SetName("LimitedBossDrop" + std::to_string(i));
        if (auto* rect = icon->gameObject()->GetComponent<engine::RectTransform>()) {
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
            rect->SetPivot({0.5f, 0.5f});
            // Two icons of size 100 centred at -60 and 60 leave a gap of 20 between them. The
            // positions are written for exactly two drops; a third would land on the second.
            rect->SetAnchoredPosition({i == 0 ? -60.0f : 60.0f, 0});
        }
        // Hidden until UpdateRewardInfo has an id for it.
        icon->gameObject()->SetActive(false);
        ui->rareDropIcons.push_back(icon);
    }
    ui->missionRow = BuildMissionRowUI("LimitedBossMissionRow",
                                       rp::Object(objects, "LimitedBossMission")->transform(), 0);
    ui->closeButton = rp::Button(objects, "LimitedBossClose");
    LabelLimitedBoss(rp::CentredText(objects, "LimitedBossCloseText"), "mission-close");
    // The listeners hold a weak reference, so a click that arrives after the page was destroyed
    // finds null and does nothing.
    engine::WeakRef<LimitedBossInfoUI> self = ui;
    ui->missionRow->rewardBtn->onClick.AddListener([self] {
        if (LimitedBossInfoUI* s = self.get()) s->OnReceiveClicked();
    });
    ui->closeButton->onClick.AddListener([self] {
        if (LimitedBossInfoUI* s = self.get()) s->Close();
    });
    ui->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    Screens::SetUnlessFaked<ILimitedBossInfoUI, LimitedBossInfoUI>(ui);
    return ui;
}

}  // namespace solvane

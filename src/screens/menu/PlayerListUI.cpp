/*
 * Builds and refreshes the menu's list of soldier kinds, the party's unique soldiers and the shop
 * rows that sell a kind's unlock, with a draw button on the same panel. BuildPlayerListUI creates
 * and registers the panel; Setup later makes the rows, wires their buttons to one shared set of
 * callbacks and runs the two visibility passes. After that, callers push levels, prices and badges
 * into single rows by index, and the rows read the rest from the current mode, the save and the
 * master table. Refreshes that depend on the mode call SyncMode first, since the world may have
 * changed it. Stacking reads the rows' active flags, so visibility has to be settled before it.
 */
#include "screens/menu/PlayerListUI.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "actions/ActionRecords.h"
#include "app/DefineManager.h"
#include "app/Main.h"
#include "app/UIManager.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CollectionExtensions.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "foundation/scene/SpriteLoader.h"
#include "growth/CharaManager.h"
#include "growth/PlayerLevelLogic.h"
#include "growth/PlayerParams.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/ShopTable.h"
#include "save/CharaData.h"
#include "save/ConfigData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "screens/menu/MenuUI.h"
#include "screens/menu/ShopRows.h"
#include "soldiers/UniquePlayerParams.h"
#include "ui/HudCommon.h"
#include "ui/ParameterDetailUI.h"

namespace solvane {

using hud::SetActiveIfDiffers;
using hud::SetText;

namespace {

// The vector belongs to the master manager and is borrowed here. A kind's number is its position
// in this table, and the list's rows, focus targets and saved levels use the same number.
const std::vector<PlayerParamMaster>* KindRows() {
    MasterManager* master = Mgr::MasterOrNull();
    return master ? &master->playerTable.rows : nullptr;
}

// Callers test for null, which covers a missing table as well as an index without a row.
const PlayerParamMaster* KindRow(int32_t index) {
    const std::vector<PlayerParamMaster>* rows = KindRows();
    return rows ? ArrayExtensions::AtOrNull(*rows, index) : nullptr;
}

// Points into the mode's run data. It is looked up again on each use and not stored, because the
// mode, and the run with it, can change between calls.
CharaData* RunChara(IGameMode* mode) {
    OnePlayData* one = mode ? mode->one() : nullptr;
    return one ? &one->chara : nullptr;
}

// An unknown kind, a negative index and a missing run all give 0, the same as a kind not yet
// levelled. UpdateCanReinforce shows the lock for any level below 1, so these cases look locked.
int32_t KindLevel(IGameMode* mode, int32_t kind) {
    const CharaData* chara = RunChara(mode);
    if (!chara || kind < 0 || static_cast<std::size_t>(kind) >= chara->playerLevels.size())
        return 0;
    return chara->playerLevels[static_cast<std::size_t>(kind)];
}

int32_t KindsHeld(IGameMode* mode, int32_t kind) {
    const CharaData* chara = RunChara(mode);
    return chara ? chara->GetPlayerSize(kind) : 0;
}

// This answer splits the list into two layouts: modes that hire one by one show a hire button on
// each row, while the others show the speed panel, the unlock shop rows and a live draw button.
bool ShowsHireButtons(const IGameMode* mode) {
    return mode && mode->ShowHireButton();
}

bool FlagSet(const PlayData* play, FlagType flag) {
    return play && play->flag.IsTrue(flag);
}

// A kind without a required flag passes even with no save loaded; one with a flag fails until the
// save exists and has it set.
bool RequiredFlagMet(const PlayData* play, const PlayerParamMaster& master) {
    return !master.HasRequireFlag() || FlagSet(play, master.requiredFlagType);
}

const ConfigData* ListConfigData() {
    return SavedRecordOrNull<ConfigData>(SaveRecordSlot::config);
}

// Right inset of a row's middle block, chosen to clear the buttons. The cost button sits at -6 and
// is 165 wide, so it reaches -171; the hire button at -175 with 90 reaches -265. Change these
// together with the button sizes in MakeKindRow.
constexpr float kCenterRightWithSpeed = -175;
constexpr float kCenterRightWithHire = -270;
constexpr engine::Color kPanelWhite{1, 1, 1, 1};
constexpr engine::Color kPanelUp{0.45f, 1, 0.45f, 1};

// Falls back to the constant when no DefineManager exists, so rows can be painted without one.
engine::Color WhiteColour() {
    const DefineManager* define = Mgr::DefineOrNull();
    return define ? define->whiteColor : kPanelWhite;
}

engine::Color UpColour() {
    const DefineManager* define = Mgr::DefineOrNull();
    return define ? define->upColor : kPanelUp;
}

// The shown rows one under the other, each as tall as it is (the unlock shop rows are taller
// than the kinds'), and the content as tall as they are.
void StackSoldierRows(engine::Transform* content, const std::vector<engine::GameObject*>& rows) {
    // y runs downwards from the content's top, starting with a margin of 8. With two rows 50 high
    // and a gap of 4 it goes -8, -62, -116, and the content becomes 116 high, last gap included.
    float y = -8;
    for (engine::GameObject* row : rows) {
        // A hidden row takes no space, which is why callers set the active flags before stacking.
        if (!row || !row->activeSelf()) continue;
        auto* rt = row->GetComponent<engine::RectTransform>();
        if (!rt) continue;
        // Both anchors are pinned to the same top centre point, so y counts from the content's top
        // edge and sizeDelta is the row's actual size.
        rt->SetAnchorMin({0.5f, 1});
        rt->SetAnchorMax({0.5f, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetAnchoredPosition({0, y});
        y -= rt->sizeDelta().y + (kListRowStep - kListRowHeight);
    }
    if (auto* rt = content ? content->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
        rt->SetSizeDelta({rt->sizeDelta().x, -y});
}

// A fighter type without a picture shows no empty square.
void ShowFighterIcon(FighterIconUI* icon, FighterType type) {
    if (!icon) return;
    // The update comes first: the sprite it leaves on the icon decides whether the icon is shown.
    icon->UpdateUI(type);
    SetActiveIfDiffers(icon->icon, icon->icon && icon->icon->sprite() != nullptr);
}

// Makes the widgets of one kind's row without any data in them. Child names are built from the
// row's name, so they stay distinct between rows. The caller still has to run Setup, bind the
// buttons and call UpdateUI.
PlayerRowUI* MakeKindRow(const std::string& name, engine::Transform* content, int32_t slot) {
    engine::GameObject* root = MakeListRow(name, content, slot);
    auto* row = root->AddComponent<PlayerRowUI>();
    engine::Transform* t = root->transform();
    row->iconImage = ListImage(name + "Icon", t, {0, 0.5f}, {8, 0}, {44, 44}, {1, 1, 1, 1});
    row->iconButton = row->iconImage->gameObject()->AddComponent<MyButton>();
    row->iconButton->SetTargetGraphic(row->iconImage);
    row->iconBadge = ListImage(name + "Badge", row->iconImage->transform(), {1, 1}, {-6, -6},
                               {14, 14}, {0.95f, 0.25f, 0.2f, 1})
                         ->gameObject();
    row->iconBadge->SetActive(false);
    row->lockImage = MakeRowLock(name + "Lock", t, {12, 0}, nullptr, 0);
    // The middle block: name and count over level, hit points, attack and speed.
    auto* center = engine::GameObject::Create(name + "Center", t);
    row->center = center->AddComponent<engine::RectTransform>();
    row->center->SetAnchorMin({0, 0});
    row->center->SetAnchorMax({1, 1});
    row->center->SetPivot({0, 0.5f});
    row->center->SetOffsetMin({58, 0});
    // Starts with the layout that shows speed; PlayerRowUI::Setup narrows the block when the mode
    // hires.
    row->center->SetOffsetMax({kCenterRightWithSpeed, 0});
    engine::Transform* c = center->transform();
    row->nameText =
        ListText(name + "Name", c, {0, 1}, {0, -2}, {250, 24}, engine::TextAnchor::MiddleLeft);
    row->levelText =
        ListText(name + "Level", c, {0, 1}, {255, -2}, {100, 24}, engine::TextAnchor::MiddleLeft);
    auto* fighter = ListImage(name + "Fighter", c, {0, 1}, {360, -2}, {24, 24}, {1, 1, 1, 1});
    row->fightherIconUI = fighter->gameObject()->AddComponent<FighterIconUI>();
    row->fightherIconUI->icon = fighter;
    row->hpPanel = MakeRowStatus(name + "Hp", c, {0, 0}, {0, 2}, 96, 17, ParameterType::Hp);
    row->atkPanel = MakeRowStatus(name + "Atk", c, {0, 0}, {100, 2}, 96, 17, ParameterType::Atk);
    row->spdPanel =
        MakeRowStatus(name + "Spd", c, {0, 0}, {200, 2}, 96, 17, ParameterType::WalkSpd);
    row->summonImage = ListImage(name + "Summon", c, {0, 0}, {300, 2}, {24, 24}, {1, 1, 1, 1});
    // A fully transparent image of the same place and size as the summon picture, made after it so
    // that it lies on top. It serves as the press area for switching between the kind and its
    // summon.
    auto* summon = ListImage(name + "SummonParam", c, {0, 0}, {300, 2}, {24, 24}, {1, 1, 1, 0});
    row->summonParamButton = summon->gameObject()->AddComponent<MyButton>();
    row->summonParamButton->SetTargetGraphic(summon);
    row->costButton = MakeRowCostButton(name + "Cost", t, {-6, 0}, {165, 44});
    row->hireButton = MakeRowCostButton(name + "Hire", t, {-175, 0}, {90, 44});
    row->hireButton->UpdateText(hud::Localized("btn-hire"));
    row->hireButton->hideFill = true;
    return row;
}

}  // namespace

// --- GachaButton -------------------------------------------------------------------------------

void GachaButton::Setup(std::function<void()> onIconClicked) {
    if (!iconButton) return;
    // Old listeners go first, so that a second Setup replaces the icon's action and one press does
    // not run it twice.
    iconButton->onClick.RemoveAllListeners();
    iconButton->onClick.AddListener([f = std::move(onIconClicked)] {
        // Calling an empty std::function throws, hence the test.
        if (f) f();
    });
}

void GachaButton::UpdateTotal(int32_t total) {
    SetText(currentTotal, hud::LocalizedFormat("total-soldier-num", {total}));
}

// Swaps price and label for the cap text. The cap text's active flag is also the record of being
// at the cap: OnItemOrCurrencyChanged reads it back, so it must not be toggled for other reasons.
void GachaButton::UpdateMaxSoldierUI(bool isMax) {
    if (button) {
        SetActiveIfDiffers(button->currencyUI, !isMax);
        SetActiveIfDiffers(button->text, !isMax);
    }
    SetActiveIfDiffers(maxText, isMax);
}

// --- PlayerRowUI -------------------------------------------------------------------------------

void PlayerRowUI::Setup(IGameMode* mode, ParameterDetailUI* detail) {
    currentMode = mode;
    detailUI = detail;
    const bool hire = ShowsHireButtons(mode);
    // The hire button and the speed panel compete for the same width, so exactly one of them is
    // asked to show, and the middle block's right edge moves to match.
    SetActiveIfDiffers(hireButton, hire);
    SetActiveIfDiffers(spdPanel, !hire);
    if (center) center->SetOffsetMax({hire ? kCenterRightWithHire : kCenterRightWithSpeed, 0});
    if (fightherIconUI) fightherIconUI->Setup(detailUI);
}

// The level passed in drives price, fill and label, while UpdateParameter reads the displayed
// level from the save. An unknown kind leaves the row as it was.
void PlayerRowUI::UpdateUI(int32_t kind, int32_t currentLv) {
    const PlayerParamMaster* master = KindRow(kind);
    if (!master) return;
    kindIndex = kind;
    // With the summon view switched on, name, picture and stats are the summon's, but the prices
    // below still belong to the kind itself, since that is what gets levelled or hired.
    UpdateParameter(showSummonParam ? master->summonIndex : kind);
    const LevelCost cost = CalcSoldierCostInCurrentMode(kind, currentLv);
    UpdateCost(cost.currency, cost.amount);
    if (ShowsHireButtons(currentMode) && hireButton) {
        const HireCost hire = currentMode->CalcSoldierHireCost(*master);
        hireButton->UpdateUI(hire.first, hire.second);
    }
    if (costButton) costButton->UpdateFillAmount(CostFill(currentLv));
    UpdateCostText(currentLv);
}

// Prices the whole step that LevelUpNumAt gives for this level, which may be more than one level.
// Without a mode or a table row it returns zero coins and the level unchanged.
LevelCost PlayerRowUI::CalcSoldierCostInCurrentMode(int32_t kind, int32_t currentLv) const {
    const PlayerParamMaster* master = KindRow(kind);
    if (!currentMode || !master) return LevelCost{CurrencyType::Coin, BigInteger(0), currentLv};
    return currentMode->CalcSoldierCost(*master, currentLv, LevelUpNumAt(currentLv));
}

void PlayerRowUI::UpdateCost(CurrencyType costType, const BigInteger& cost) {
    // The last amount is remembered to skip redrawing the button for an unchanged price.
    // prevCostValue starts out empty, so the first price is drawn even when it is 0.
    if (prevCostValue && prevCostValue->Value() == cost.Value()) return;
    prevCostValue = cost;
    if (costButton) costButton->UpdateUI(costType, cost);
}

// Repaints the row's identity and stats for the given kind, which is the summon's index while the
// summon view is on. It does not touch kindIndex, so the row still knows which kind it stands for.
void PlayerRowUI::UpdateParameter(int32_t kind) {
    const PlayerParamMaster* master = KindRow(kind);
    if (!master) return;
    fighterType = master->type;
    UpdateNameAndNumber(master->name(), KindsHeld(currentMode, kind), kind);
    if (iconImage) iconImage->SetSprite(SpriteLoader::Load(master->iconKey()));
    SetText(levelText, LevelText(KindLevel(currentMode, kind)));
    ShowFighterIcon(fightherIconUI, master->type);
    if (atkPanel) atkPanel->UpdateIcon(master->attackViewType);
    // White also clears the raised colour that UpdateLevelUpUI leaves on the level and the stats.
    if (CharaManager* charas = Mgr::CharaOrNull())
        ShowParams(charas->GetPlayerParam(kind), WhiteColour());
    // A kind without a summon leaves the small picture alone; ShowSummonParameter sets it to the
    // summoner afterwards.
    const PlayerParamMaster* summoned =
        master->summonIndex != -1 ? KindRow(master->summonIndex) : nullptr;
    if (summonImage && summoned) summonImage->SetSprite(SpriteLoader::Load(summoned->iconKey()));
}

// Takes the interface and not a concrete type, so it serves a kind's stored stats as well as the
// preview passed in at a level-up. The name keeps its colour.
void PlayerRowUI::ShowParams(const IParams& params, engine::Color colour) {
    if (hpPanel) hpPanel->UpdateText(params.maxHp().ToReadableString());
    if (atkPanel) atkPanel->UpdateText(params.atk().ToReadableString());
    if (spdPanel) spdPanel->UpdateText(WalkSpeedText(params.walkSpd()));
    if (levelText) levelText->SetColor(colour);
    for (StatusPanel* panel : {hpPanel, atkPanel, spdPanel})
        if (panel) panel->UpdateTextColor(colour);
}

// Flips the row between a kind and its summon, rebinding the button each time with the arguments
// swapped. For kind 3 with summon 9, the first press shows 9 and binds (3, 9); the next shows 3
// and binds (9, 3) again.
void PlayerRowUI::ShowSummonParameter(int32_t summonIndex, int32_t summonerIndex) {
    showSummonParam = !showSummonParam;
    UpdateParameter(summonIndex);
    if (summonParamButton) {
        summonParamButton->onClick.RemoveAllListeners();
        summonParamButton->onClick.AddListener([this, summonIndex, summonerIndex] {
            ShowSummonParameter(summonerIndex, summonIndex);
        });
    }
    // The small picture shows the one of the pair that is not on display, as a hint of what a
    // press leads to. This comes after UpdateParameter, which may have set the same image.
    if (const PlayerParamMaster* summoner = KindRow(summonerIndex); summoner && summonImage)
        summonImage->SetSprite(SpriteLoader::Load(summoner->iconKey()));
    if (detailUI) detailUI->Hide();
}

void PlayerRowUI::UpdateNameAndNumber(const std::string& name, int32_t newNumber, int32_t kind) {
    // The hero and the one kind that only ever stands alone show no count.
    const bool alone = (currentMode && kind == currentMode->YouPlayerIndex()) || kind == 14;
    // A kind held three times reads "name x3", and a count of zero is still written as "x0".
    SetText(nameText, alone ? name : name + " x" + std::to_string(newNumber));
}

// Shows the level and stats handed in, not those in the save, in the raised colour. They stay that
// way until the next UpdateParameter. If the summon view is on but no summon stats are given, the
// kind's own are shown.
void PlayerRowUI::UpdateLevelUpUI(int32_t level, const IParams& newParam,
                                  const IParams* newSummonParam) {
    SetText(levelText, LevelText(level));
    const IParams& shown = showSummonParam && newSummonParam ? *newSummonParam : newParam;
    ShowParams(shown, UpColour());
}

void PlayerRowUI::UpdateCostText(int32_t currentLv) {
    if (!costButton) return;
    // The hundreds are tested first because 99 also ends in 9. Level 99 or 199 gives the third
    // label, 19 or 109 the second, and 20 the plain one.
    const char* key = currentLv % 100 == 99 ? "btn-reinforce-3"
                      : currentLv % 10 == 9 ? "btn-reinforce-2"
                                            : "btn-reinforce";
    costButton->UpdateText(hud::Localized(key));
}

// Refreshes the lock, the hire button and the cost button's enabled state. The result says whether
// the price can be paid and nothing about the level: a kind at level 0 can return true while its
// cost button is disabled.
bool PlayerRowUI::UpdateCanReinforce(int32_t kind) {
    const PlayerParamMaster* master = KindRow(kind);
    if (!master || !currentMode) return false;
    const int32_t currentLv = KindLevel(currentMode, kind);
    const LevelCost cost =
        currentMode->CalcSoldierCost(*master, currentLv, LevelUpNumAt(currentLv));
    const bool canPay = Utils::CheckIfIsEnough(currentMode, cost.currency, cost.amount);
    SetActiveIfDiffers(lockImage, currentLv < 1);
    if (ShowsHireButtons(currentMode) && hireButton) {
        const HireCost hire = currentMode->CalcSoldierHireCost(*master);
        // A hire price of exactly zero hides the button, so nothing further about it needs
        // updating.
        const bool free = hire.second.Value() == 0.0;
        SetActiveIfDiffers(hireButton, !free);
        if (!free) {
            const CharaData* chara = RunChara(currentMode);
            // Hiring needs both the money and a free place. With a cap of 50, a total of 49 still
            // allows it and 50 does not. Without run data the button stays disabled.
            const bool enabled = Utils::CheckIfIsEnough(currentMode, hire.first, hire.second) &&
                                 chara &&
                                 static_cast<int32_t>(chara->totalNumber) <
                                     PlayerLevelLogic::GetCurrentMaxSoldierNum();
            hireButton->UpdateEnableUI(enabled);
            if (enabled)
                hireButton->UpdateYellow(true, BadgeSwitcher::BadgeType::Normal);
            else
                hireButton->UpdateNormal();
        }
    } else {
        SetActiveIfDiffers(hireButton, false);
    }
    // A kind at level 0 has to be obtained before it can be reinforced, so money alone does not
    // enable the button.
    if (costButton) costButton->UpdateEnableUI(currentLv > 0 && canPay);
    return canPay;
}

void PlayerRowUI::SetIconBadge(bool value) {
    // Kept besides the badge object because PlayerListUI::OnUpdate gathers the rows' flags into
    // one answer.
    hasBadge = value;
    SetActiveIfDiffers(iconBadge, value);
}

// --- PlayerListUI ------------------------------------------------------------------------------

bool PlayerListUI::isOpen() const {
    // Counts the parents too: an active panel under a hidden parent is not open.
    return gameObject()->activeInHierarchy();
}

int32_t PlayerListUI::LevelOf(int32_t kind) const {
    return KindLevel(currentMode, kind);
}

// Null means either an index outside the list or a kind for which Setup made no row; callers need
// not tell them apart.
PlayerRowUI* PlayerListUI::GetRow(int32_t index) {
    PlayerRowUI** row = ArrayExtensions::AtOrNull(rows, index);
    return row ? *row : nullptr;
}

// True says the party slot exists, not that it has a row. An empty slot gives true with a null
// row, so callers test both.
bool PlayerListUI::TryGetUniqueRow(int32_t index, UniquePlayerRowUI*& row) {
    row = nullptr;
    if (index < 0 || static_cast<std::size_t>(index) >= uniquePlayerRows.size()) return false;
    row = uniquePlayerRows[static_cast<std::size_t>(index)];
    return true;
}

// Takes down the rows of the previous set-up and forgets each pointer to them. The per-slot lists
// are refilled with empty entries at full party size so that slot numbers are valid indexes at
// once; the per-kind lists get their size in Setup.
void PlayerListUI::Reset() {
    // Hidden at once: the rows made next take the same names, and scripts find shown objects.
    const auto drop = [](engine::Component* row) {
        if (!row) return;
        row->gameObject()->SetActive(false);
        engine::Object::Destroy(row->gameObject());
    };
    for (PlayerRowUI* row : rows) drop(row);
    for (UniquePlayerRowUI* row : uniquePlayerRows) drop(row);
    for (auto& [id, row] : shopRows) drop(row);
    rows.clear();
    uniquePlayerRows.assign(SolvaneConst::MaxFormingSoldierNum, nullptr);
    shopRows.clear();
    focus_.clear();
    uniqueFocus_.assign(SolvaneConst::MaxFormingSoldierNum, FocusTarget{});
}

// The world's mode wins whenever a world exists, even if it is null; the mode given to Setup
// counts only without a world. Rows hold their own copy of the pointer, so a change, null
// included, is passed on to them and none keeps the old mode.
void PlayerListUI::SyncMode() {
    World* world = world_.get();
    IGameMode* live = world ? world->currentMode : givenMode_;
    if (live == currentMode) return;
    currentMode = live;
    for (PlayerRowUI* row : rows)
        if (row) row->currentMode = live;
    for (UniquePlayerRowUI* row : uniquePlayerRows)
        if (row) row->currentMode = live;
}

// May be called again: the first step drops the previous rows. The mode has to be settled before
// any row is made, because the layout, the party's soldiers and the shop rows depend on it.
void PlayerListUI::Setup(IGameMode* mode, PlayerListCallbacks callbacks) {
    Reset();
    givenMode_ = mode;
    // Looked up once: the world stays while its modes come and go.
    world_ = World::Exists() ? World::Instance() : nullptr;
    currentMode = world_.get() ? world_->currentMode : mode;
    // The view BuildPlayerListUI made is reused; building one here is for a list that came about
    // without it.
    if (!list.content) {
        list = MakeListView(gameObject(), "SoldierRow");
        scrollRects = {list.scrollRect};
    }
    const std::vector<PlayerParamMaster>* masters = KindRows();
    const std::size_t n = masters ? masters->size() : 0;
    // Rows are stored by kind number but created in display order, so an index from a callback or
    // caller finds its row without a search.
    rows.assign(n, nullptr);
    focus_.assign(n, FocusTarget{});
    sortedMasters.clear();
    // These point into the master table and are kept for DisplayOrder, so the table must not be
    // reallocated while the list is in use.
    for (std::size_t i = 0; i < n; ++i) sortedMasters.push_back(&(*masters)[i]);
    // Stable, so that kinds with an equal order value keep their table order and do not change
    // places between set-ups.
    std::stable_sort(
        sortedMasters.begin(), sortedMasters.end(),
        [](const PlayerParamMaster* a, const PlayerParamMaster* b) { return a->order < b->order; });
    // The callbacks are shared by every row of this set-up.
    auto shared = std::make_shared<PlayerListCallbacks>(std::move(callbacks));
    int32_t slot = 0;
    for (const PlayerParamMaster* master : sortedMasters) {
        const int32_t i = master->index;
        // An index that does not fit the table would write outside rows and focus_ below.
        if (i < 0 || static_cast<std::size_t>(i) >= n) continue;
        PlayerRowUI* row = MakeKindRow("SoldierRow" + std::to_string(i), list.content, slot++);
        row->Setup(currentMode, nullptr);
        row->kindIndex = i;
        // Each listener owns a share of the callbacks, so they outlive this call and are released
        // with the last listener. i is copied, as the loop variable is gone by the time of a
        // press.
        row->costButton->onPointerDown = [shared, i] {
            if (shared->onPointerDown) shared->onPointerDown(i);
        };
        row->costButton->onPointerUp = [shared, i] {
            if (shared->onPointerUp) shared->onPointerUp(i);
        };
        row->costButton->onClick([shared, i] {
            if (shared->onClick) shared->onClick(i);
        });
        row->hireButton->onClick([shared, i] {
            if (shared->onHireClick) shared->onHireClick(i);
        });
        row->iconButton->onClick.AddListener([shared, i] {
            if (shared->onIconClick) shared->onIconClick(i, false);
        });
        const int32_t summon = master->summonIndex;
        SetActiveIfDiffers(row->summonParamButton, summon != -1);
        SetActiveIfDiffers(row->summonImage, summon != -1);
        if (summon != -1)
            row->summonParamButton->onClick.AddListener([this, row, summon, i] {
                // The row takes counts and levels from its own mode pointer, so that is brought up
                // to date before it repaints.
                SyncMode();
                row->ShowSummonParameter(summon, i);
            });
        focus_[static_cast<std::size_t>(i)].button = MakeFocusButton(row->gameObject(), i, false);
        rows[static_cast<std::size_t>(i)] = row;
        // Fills the row with the saved level once its widgets and mode are in place.
        row->UpdateUI(i, LevelOf(i));
    }
    // The party's unique soldiers, by slot.
    CharaData* chara = RunChara(currentMode);
    // Unique rows need this record to look the soldiers up by id. While it is absent the pointer
    // stays null and the loop below makes no rows.
    UniqueSoldierIndexData* index = nullptr;
    if (SaveManager* save = Mgr::SaveOrNull();
        save && save->HasRecord(SaveRecordSlot::uniqueSoldierIndex))
        index = &save->Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    // A slot is skipped if it is empty or its soldier is not in the index. Its entry then stays
    // null, so the position in uniquePlayerRows remains the party slot: with slots 0 and 2 filled,
    // slot 1 is null.
    for (int32_t f = 0; f < SolvaneConst::MaxFormingSoldierNum; ++f) {
        const auto at = static_cast<std::size_t>(f);
        if (!chara || !index || at >= chara->uniquePlayers.size() || !chara->uniquePlayers[at] ||
            !chara->uniquePlayers[at]->isExist())
            continue;
        UniqueSoldierIndexData::Entry entry;
        if (!index->TryGetUniqueSoldierIndexDataIndex(chara->uniquePlayers[at]->uniqueId, entry))
            continue;
        UniquePlayerRowUI* row =
            MakeUniquePlayerRow("SoldierUniqueRow" + std::to_string(f), list.content, slot++);
        row->Setup(currentMode, nullptr);
        row->SetAction([shared] {
            if (shared->onClickUniqueCost) shared->onClickUniqueCost();
        });
        row->iconButton->onClick.AddListener([shared, f] {
            if (shared->onIconClick) shared->onIconClick(f, true);
        });
        SetActiveIfDiffers(row->summonParamButton, false);
        uniqueFocus_[at].button = MakeFocusButton(row->gameObject(), f, true);
        uniquePlayerRows[at] = row;
    }
    // The shop rows that sell a kind's unlock, in modes that do not hire one by one.
    UIManager* ui = Mgr::UIOrNull();
    MasterManager* masterManager = Mgr::MasterOrNull();
    if (!ShowsHireButtons(currentMode) && ui && ui->shopUICreator && masterManager) {
        for (const ShopMaster* shop : masterManager->characterUnlockShopTable) {
            if (!shop) continue;
            ShopRowUI* row = ui->shopUICreator->CreateRow(*shop, list.content,
                                                          [shared](const ShopMaster* pressed) {
                                                              if (pressed && shared->onPurchase)
                                                                  shared->onPurchase(*pressed);
                                                          });
            // Stored by shop id, the key UpdateLock uses to find the row again.
            if (row) shopRows[shop->shopId] = row;
        }
    }
    // Set once the rows exist. OnActive tests it, since the panel can be shown before the first
    // Setup.
    setUp_ = true;
    UpdateUnlock();
    UpdateLock();
}

// Decides which kind rows show, then restacks. Without a save no kind counts as unlocked, so they
// are all hidden; without config data no kind counts as locked by it.
void PlayerListUI::UpdateUnlock() {
    SyncMode();
    const std::vector<PlayerParamMaster>* masters = KindRows();
    if (!masters) return;
    const PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    const ConfigData* config = ListConfigData();
    const bool hire = ShowsHireButtons(currentMode);
    for (std::size_t j = 0; j < rows.size() && j < masters->size(); ++j) {
        if (!rows[j]) continue;
        const PlayerParamMaster& master = (*masters)[j];
        const auto kind = static_cast<int32_t>(j);
        const bool unlocked = play && play->flag.IsCharacterUnlocked(kind);
        bool visible = false;
        // A hiring mode shows unlocked kinds that can be hired, plus the hero. Other modes also
        // apply the config lock, the required flag and the mode's own rule.
        if (hire)
            visible = unlocked &&
                      (master.CanHire() || (currentMode && kind == currentMode->YouPlayerIndex()));
        else
            visible = unlocked && !(config && config->IsCharacterLocked(kind)) &&
                      RequiredFlagMet(play, master) && currentMode &&
                      currentMode->CanUseCharacter(master);
        SetActiveIfDiffers(rows[j]->gameObject(), visible);
    }
    StackSoldierRows(list.content, DisplayOrder());
}

// The counterpart of UpdateUnlock for the shop rows. One shows while its kind is locked, so given
// the same save and config a kind's own row and its unlock row are not visible together.
void PlayerListUI::UpdateLock() {
    SyncMode();
    if (ShowsHireButtons(currentMode)) return;
    MasterManager* masters = Mgr::MasterOrNull();
    if (!masters) return;
    const PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    const ConfigData* config = ListConfigData();
    // Used as a bit set below. A shop row with routes 3 passes for a mode with route 2, since 3 &
    // 2 is 2; one with route 1 gives 0 and stays hidden.
    const auto route =
        static_cast<int>(currentMode ? currentMode->routeType() : AcquisitionRouteType::None);
    for (const ShopMaster* shop : masters->characterUnlockShopTable) {
        if (!shop) continue;
        auto it = shopRows.find(shop->shopId);
        if (it == shopRows.end() || !it->second) continue;
        // The remainder of the shop id is the kind's number. Were the constant 1000, id 1007 would
        // sell kind 7.
        const int32_t kind = shop->shopId % SolvaneConst::shopIdUnlockCharacter;
        const PlayerParamMaster* master = KindRow(kind);
        const bool locked = (config && config->IsCharacterLocked(kind)) ||
                            !(play && play->flag.IsCharacterUnlocked(kind));
        // A kind missing from the table has no flag to check, so the route and the lock decide
        // alone.
        const bool visible = (static_cast<int>(shop->routeType) & route) != 0 && locked &&
                             (!master || RequiredFlagMet(play, *master));
        SetActiveIfDiffers(it->second->gameObject(), visible);
    }
    StackSoldierRows(list.content, DisplayOrder());
}

// The hero first (shown or not, it keeps its place), the kinds held at least once, the party's
// unique soldiers, then the kinds held zero times; the unlock shop rows after them.
std::vector<engine::GameObject*> PlayerListUI::DisplayOrder() {
    SyncMode();
    std::vector<engine::GameObject*> order;
    std::vector<PlayerRowUI*> placed;
    // Without a mode the hero is -1, which matches no row.
    const int32_t hero = currentMode ? currentMode->YouPlayerIndex() : -1;
    for (const PlayerParamMaster* master : sortedMasters) {
        PlayerRowUI* row = GetRow(master->index);
        if (!row) continue;
        const bool active = row->gameObject()->activeSelf();
        if (master->index == hero || (active && KindsHeld(currentMode, master->index) > 0))
            placed.push_back(row);
    }
    // Marks where the unique soldiers go in. With hero 0, kind 1 held twice, kind 2 held zero
    // times and one unique soldier U, placed is 0, 1, 2 and this is 2, giving the order 0, 1, U,
    // 2.
    const std::size_t heldCount = placed.size();
    for (const PlayerParamMaster* master : sortedMasters) {
        PlayerRowUI* row = GetRow(master->index);
        // Leaves out rows the first pass has placed; otherwise they would be listed twice.
        if (!row || std::find(placed.begin(), placed.end(), row) != placed.end()) continue;
        if (row->gameObject()->activeSelf()) placed.push_back(row);
    }
    for (std::size_t i = 0; i < heldCount; ++i) order.push_back(placed[i]->gameObject());
    for (UniquePlayerRowUI* row : uniquePlayerRows)
        if (row && row->gameObject()->activeSelf()) order.push_back(row->gameObject());
    for (std::size_t i = heldCount; i < placed.size(); ++i)
        order.push_back(placed[i]->gameObject());
    // Hidden shop rows are listed as well. Stacking skips them, so they take a position but no
    // space.
    for (auto& [id, row] : shopRows)
        if (row) order.push_back(row->gameObject());
    return order;
}

void PlayerListUI::UpdateVisibleIndex() {
    const std::vector<engine::GameObject*> order = DisplayOrder();
    // Positions shown to rows count from 1, sibling indexes from 0, hence the subtraction below.
    // Hidden entries use up a position too.
    int32_t position = 1;
    std::string shown;
    for (engine::GameObject* object : order) {
        // The rows before this one are placed already, so moving it up disturbs none of them.
        object->transform()->SetSiblingIndex(position - 1);
        if (auto* row = object->GetComponent<PlayerRowUI>()) row->SetIndex(position);
        ++position;
        // Each name brings its own leading space, so the logged line reads like "PlayerListUI:
        // SoldierRow0 SoldierRow3".
        if (object->activeSelf()) shown += " " + object->name();
    }
    StackSoldierRows(list.content, order);
    // Scripted runs read the order; it is logged when it changes.
    if (shown != loggedOrder_) {
        loggedOrder_ = shown;
        engine::Log::Info("PlayerListUI:" + shown);
    }
}

void PlayerListUI::UpdateUI(int32_t index, int32_t level) {
    SyncMode();
    if (PlayerRowUI* row = GetRow(index)) row->UpdateUI(index, level);
}

void PlayerListUI::UpdateLevelUpUI(int32_t index, int32_t newLevel, const PlayerParams& params,
                                   const PlayerParams* summonParams) {
    SyncMode();
    if (PlayerRowUI* row = GetRow(index)) row->UpdateLevelUpUI(newLevel, params, summonParams);
}

// The one per-frame and after-draw check the use case makes: the red look of a level that
// completes a step comes with it.
void PlayerListUI::UpdateCanReinforce(int32_t index) {
    UpdateCanReinforceAt(index);
}

void PlayerListUI::UpdateCanReinforceAt(int32_t index) {
    SyncMode();
    PlayerRowUI* row = GetRow(index);
    if (!row || !row->costButton) return;
    // Runs before the colour is chosen, because it both sets the button's enabled state and
    // reports whether the price can be paid.
    const bool canPay = row->UpdateCanReinforce(index);
    // Level 19 is one short of 20, so an affordable button turns red there; at 18, or without the
    // money, it goes back to normal. With hideFill set, the look is left as it is.
    if (LevelOf(index) % 10 == 9 && canPay) {
        if (!row->costButton->hideFill) row->costButton->UpdateRed();
    } else {
        row->costButton->UpdateNormal();
    }
}

void PlayerListUI::PlayCostVfx(int32_t index) {
    if (PlayerRowUI* row = GetRow(index)) row->costButton->PlayVfx();
}

void PlayerListUI::UpdateUniqueRowUI(int32_t formingIndex, const UniquePlayerParams& params) {
    SyncMode();
    UniquePlayerRowUI* row = nullptr;
    if (!TryGetUniqueRow(formingIndex, row) || !row) return;
    // A soldier without saved data is shown at level 0.
    const int32_t level =
        params.oneUniqueData ? static_cast<int32_t>(params.oneUniqueData->level) : 0;
    row->UpdateUI(params, level);
    UniqueSoldierData* soldier = params.soldierData();
    // Applied after the refresh, on top of the values just written.
    if (soldier && !soldier->Alive()) row->UpdateUniqueSoldierDead();
}

// The level and the unspent coins come from the caller, while the stats that set the price are
// looked up by party slot. If either the row or the stats are absent, nothing changes.
void PlayerListUI::UpdateUniqueCost(int32_t formingIndex, int32_t level,
                                    const BigInteger& unUsedCoin) {
    SyncMode();
    UniquePlayerRowUI* row = nullptr;
    CharaManager* charas = Mgr::CharaOrNull();
    UniquePlayerParams* params = nullptr;
    if (!TryGetUniqueRow(formingIndex, row) || !row || !charas ||
        !charas->TryGetUniquePlayerParam(formingIndex, params) || !params)
        return;
    const LevelCost cost = row->CalcSoldierCostInCurrentMode(*params, level);
    row->UpdateCost(cost.currency, cost.amount, unUsedCoin);
}

// Searches by the soldier's id because the row's position is a party slot, which the caller does
// not supply.
void PlayerListUI::UpdateUniqueSoldierDead(int32_t uniqueId) {
    for (UniquePlayerRowUI* row : uniquePlayerRows)
        if (row && row->UniqueId() == uniqueId) row->UpdateUniqueSoldierDead();
}

void PlayerListUI::UpdateUniqueSoldierRevive(const UniquePlayerParams& params) {
    SyncMode();
    const int32_t id = params.uniqueId();
    for (UniquePlayerRowUI* row : uniquePlayerRows) {
        if (!row || row->UniqueId() != id) continue;
        row->UpdateUniqueSoldierRevive();
        const int32_t level =
            params.oneUniqueData ? static_cast<int32_t>(params.oneUniqueData->level) : 0;
        // Revival also prices the row anew from the soldier's current level. Missing saved data
        // counts as level 0 with no unspent coins.
        const LevelCost cost = row->CalcSoldierCostInCurrentMode(params, level);
        row->UpdateCost(cost.currency, cost.amount,
                        params.oneUniqueData ? params.oneUniqueData->unUsedCoin : BigInteger(0));
    }
}

// The flag picks what the index means, a party slot or a kind. Slot 2 and kind 2 are different
// rows.
void PlayerListUI::SetIconBadge(int32_t index, bool unique, bool on) {
    if (unique) {
        UniquePlayerRowUI* row = nullptr;
        if (TryGetUniqueRow(index, row) && row) row->SetIconBadge(on);
        return;
    }
    if (PlayerRowUI* row = GetRow(index)) row->SetIconBadge(on);
}

void PlayerListUI::UpdateGachaButton(bool enabled, const BigInteger& cost, int32_t total,
                                     bool atCap, CurrencyType currency) {
    if (!gachaButton || !gachaButton->button) return;
    CostButton& button = *gachaButton->button;
    // Being at the cap disables the button however much money there is.
    button.UpdateEnableUI(enabled && !atCap);
    if (button.currencyUI) {
        button.currencyUI->UpdateCurrency(currency, -1);
        button.currencyUI->UpdateUI(cost);
    }
    gachaButton->UpdateTotal(total);
    // Also stores the cap state for OnItemOrCurrencyChanged, through the visibility of the cap
    // text.
    gachaButton->UpdateMaxSoldierUI(atCap);
    SetText(gachaButton->maxText, hud::LocalizedFormat("gacha-button-max", {total}));
    // The label carries the price and the soldiers held, as scripts read it.
    button.UpdateText(hud::LocalizedFormat("gacha-button", {cost.ToReadableString(), total}));
}

// Only stored here. The button's listener is bound once at build time and calls ClickGacha, so the
// action can be set or replaced later without rebinding.
void PlayerListUI::SetOnGachaClick(std::function<void()> onClick) {
    onGachaClick_ = std::move(onClick);
}

void PlayerListUI::SetOnGachaIconClick(std::function<void()> onClick) {
    onGachaIconClick_ = std::move(onClick);
}

void PlayerListUI::ClickGacha() {
    // Until an action is set, a press does nothing.
    if (onGachaClick_) onGachaClick_();
}

void PlayerListUI::ClickGachaIcon() {
    if (onGachaIconClick_) onGachaIconClick_();
}

void PlayerListUI::SetGachaButtonActive(bool active) {
    if (gachaButton) SetActiveIfDiffers(gachaButton->gameObject(), active);
}

engine::RectTransform* PlayerListUI::CostButtonRect(int32_t index) {
    PlayerRowUI* row = GetRow(index);
    return row && row->costButton
               ? row->costButton->gameObject()->GetComponent<engine::RectTransform>()
               : nullptr;
}

// Renumbers the rows as well as scrolling back. UpdateUnlock and UpdateLock move rows to their
// places but leave sibling order and shown positions alone, so those are brought in line here.
void PlayerListUI::ResetScrollRectPosition() {
    MenuPanelBase::ResetScrollRectPosition();
    UpdateVisibleIndex();
}

// The pointer leads into a vector that Setup refills, so it is for immediate use and not for
// keeping.
PlayerListUI::FocusTarget* PlayerListUI::Focus(int32_t index, bool unique) {
    std::vector<FocusTarget>& targets = unique ? uniqueFocus_ : focus_;
    return ArrayExtensions::AtOrNull(targets, index);
}

engine::GameObject* PlayerListUI::MakeFocusButton(engine::GameObject* row, int32_t index,
                                                  bool unique) {
    auto* image = ListImage(row->name() + "Focus", row->transform(), {0, 0}, {2, 2}, {22, 22},
                            {0.45f, 0.75f, 0.55f, 1});
    auto* button = image->gameObject()->AddComponent<MyButton>();
    button->SetTargetGraphic(image);
    // Captures the index and not the target itself, because the target's vector can be reassigned
    // while the button exists.
    button->onClick.AddListener([this, index, unique] { PressFocus(index, unique); });
    // Hidden until SetTargetFighter binds a fighter to it.
    image->gameObject()->SetActive(false);
    return image->gameObject();
}

// Binding and releasing go through the same call: an empty handle drops the callback and hides the
// button.
void PlayerListUI::SetTargetFighter(int32_t index, bool unique, PlayerViewHandle target,
                                    std::function<void(PlayerView&)> onFocus) {
    FocusTarget* focus = Focus(index, unique);
    if (!focus || !focus->button) return;
    const bool bound = static_cast<bool>(target);
    focus->view = target;
    focus->onFocus = bound ? std::move(onFocus) : nullptr;
    SetActiveIfDiffers(focus->button, bound);
}

bool PlayerListUI::PressFocus(int32_t index, bool unique) {
    FocusTarget* focus = Focus(index, unique);
    if (!focus) return false;
    // The handle is resolved at the press, not at binding, because the fighter may have gone in
    // between.
    PlayerView* view = focus->view.get();
    if (!view || !focus->onFocus) {
        // The fighter left the lane (its view may serve another one now): nothing to point at.
        focus->view = {};
        focus->onFocus = nullptr;
        SetActiveIfDiffers(focus->button, false);
        return false;
    }
    // True tells the caller that the view was handed on; the failing path above has unbound the
    // target and returned false.
    focus->onFocus(*view);
    return true;
}

// Brings visibility and the draw button up to date with whatever changed while the panel was
// hidden.
void PlayerListUI::OnActive() {
    if (!setUp_) return;
    UpdateUnlock();
    UpdateLock();
    OnItemOrCurrencyChanged();
}

void PlayerListUI::OnDeactive() {}

bool PlayerListUI::OnItemOrCurrencyChanged() {
    SyncMode();
    if (ShowsHireButtons(currentMode) || !gachaButton || !gachaButton->button) return false;
    const CharaData* chara = RunChara(currentMode);
    if (!currentMode || !chara) return false;
    const BigInteger cost =
        currentMode->CalcGachaCost(-1, static_cast<int32_t>(chara->totalNumber));
    const bool canPay =
        Utils::CheckIfIsEnough(currentMode, currentMode->GetGachaCurrencyType(), cost);
    // This call is not told about the cap, so it takes it from the cap text UpdateGachaButton last
    // showed or hid. Money gained while at the cap therefore does not enable the button.
    gachaButton->button->UpdateEnableUI(
        canPay && !(gachaButton->maxText && gachaButton->maxText->gameObject()->activeSelf()));
    return false;
}

bool PlayerListUI::OnUpdate() {
    bool badge = false;
    for (PlayerRowUI* row : rows) {
        if (!row) continue;
        // Each cost button needs its own update, so the loop runs to the end even after a badge is
        // found. Badges on hidden rows count as well.
        if (row->costButton) row->costButton->OnUpdate();
        badge = badge || row->hasBadge;
    }
    for (UniquePlayerRowUI* row : uniquePlayerRows) badge = badge || (row && row->hasBadge);
    return badge;
}

void PlayerListUI::OnDestroy() {
    // Withdraws the registration made in BuildPlayerListUI, so that later lookups are not handed a
    // destroyed list.
    Screens::Clear<IPlayerListUI>(this);
}

// --- building ----------------------------------------------------------------------------------

GachaButton* MakeGachaButton(PlayerListUI& list, engine::Transform* panel) {
    auto* go = engine::GameObject::Create("GachaButtonRoot", panel);
    hud::AnchoredRect(go, {0.5f, 0}, {0, 6}, {680, 56});
    auto* gacha = go->AddComponent<GachaButton>();
    engine::Transform* t = go->transform();
    // The draw button keeps its script name; its label "GachaButtonText".
    gacha->button = MakeRowCostButton("GachaButton", t, {-70, 0}, {540, 52});
    gacha->button->hideFill = true;
    SetActiveIfDiffers(gacha->button->fill, false);
    gacha->button->onClick([&list] { list.ClickGacha(); });
    gacha->cost = gacha->button->currencyUI;
    gacha->currentTotal = ListText("GachaButtonTotal", t, {0, 0.5f}, {4, 0}, {130, 24},
                                   engine::TextAnchor::MiddleLeft);
    gacha->currentTotal->SetFontSize(15);
    // The offset is half of 540 by 52, which lays the text over the whole draw button it is a
    // child of.
    gacha->maxText = ListText("GachaButtonMax", gacha->button->transform(), {0.5f, 0.5f},
                              {-270, -26}, {540, 52}, engine::TextAnchor::MiddleCenter);
    gacha->maxText->gameObject()->SetActive(false);
    auto* icon =
        ListImage("GachaRateButton", t, {1, 0.5f}, {-6, 0}, {52, 52}, {0.85f, 0.75f, 0.95f, 1});
    icon->SetSprite(SpriteLoader::Load("ui/button"));
    gacha->iconButton = icon->gameObject()->AddComponent<MyButton>();
    gacha->iconButton->SetTargetGraphic(icon);
    gacha->Setup([&list] { list.ClickGachaIcon(); });
    return gacha;
}

void BuildPlayerListUI(Main* main) {
    (void)main;
    // The menu has to be registered before this runs; without it, or without its panel object,
    // nothing is built.
    auto* menu = dynamic_cast<MenuUI*>(Screens::Find<MainMenuUI>());
    if (!menu || !menu->playerListUI.object) return;
    engine::GameObject* panel = menu->playerListUI.object;
    auto* list = panel->AddComponent<PlayerListUI>();
    // The viewport's bottom inset of 66 follows from the draw button's root, which starts at 6 and
    // is 56 high: it ends at 62 and leaves 4 between.
    list->list = MakeListView(panel, "SoldierRow");
    // The rows stop above the draw button.
    if (engine::ScrollRect* scroll = list->list.scrollRect)
        if (engine::RectTransform* viewport = scroll->viewport()) viewport->SetOffsetMin({0, 66});
    // Set here because Setup fills scrollRects only when it has to make the view itself.
    list->scrollRects = {list->list.scrollRect};
    list->gachaButton = MakeGachaButton(*list, panel->transform());
    // Makes the party slots valid indexes before Setup has run, each of them empty.
    list->uniquePlayerRows.assign(SolvaneConst::MaxFormingSoldierNum, nullptr);
    panel->SetActive(false);
    menu->playerListUI.screen = list;
    // Registered last, when the panel, the view and the draw button are all in place.
    Screens::Set<IPlayerListUI>(list);
}

}  // namespace solvane

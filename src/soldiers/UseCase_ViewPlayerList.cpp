// The soldier panel: level-ups by batch, the coin pass-on to unique soldiers, hiring, the icon
// taps and badges and the level-up tutorial guide.
#include "app/usecases/UseCase_ViewPlayerList.h"

#include <cstddef>
#include <utility>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/MenuScreens.h"
#include "app/screens/Screens.h"
#include "app/screens/UniqueSoldierScreens.h"
#include "app/usecases/UseCase_DrawGacha.h"
#include "app/usecases/UseCase_HandleMenu.h"
#include "app/usecases/UseCase_PowerUp.h"
#include "app/usecases/UseCase_Purchase.h"
#include "app/usecases/UseCase_TapPlayer.h"
#include "app/usecases/UseCase_TapUnit.h"
#include "app/usecases/UseCase_ViewPlayerAbility.h"
#include "app/usecases/UseCase_ViewTapGuide.h"
#include "app/usecases/UseCase_ViewTutorial.h"
#include "battle/CharaViews.h"
#include "battle/PlayerPools.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "growth/CharaManager.h"
#include "growth/PlayerParams.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/ShopTable.h"
#include "modes/IGameMode.h"
#include "save/CachedData.h"
#include "save/CharaData.h"
#include "save/ConfigData.h"
#include "save/FlagType.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SoldierData.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "soldiers/UniquePlayerParams.h"

namespace solvane {

namespace {

ConfigData* ListConfig() {
    return SavedRecordOrNull<ConfigData>(SaveRecordSlot::config);
}

// The number of levels one tap buys for a soldier at this level. With no config record it falls
// back to 1, so buying still works one level at a time. The tap, the press preview and the
// tutorial check share this helper, so they price the same batch.
int32_t BatchSize(int32_t level) {
    ConfigData* config = ListConfig();
    return config ? config->CalcLevelUpNum(level) : 1;
}

bool IsMultipleOfTen(int32_t level) {
    return level % 10 == 0;
}

}  // namespace

UseCase_ViewPlayerList::UseCase_ViewPlayerList() = default;
UseCase_ViewPlayerList::~UseCase_ViewPlayerList() = default;

// May run more than once on the same object. The panel is looked up anew, while the two parameter
// sets are kept once made, since OnPointerDown writes its previews into them. A missing panel is
// allowed: SetupCurrentMode and Reload then do nothing.
void UseCase_ViewPlayerList::Setup(Main* mainRoot) {
    main = mainRoot;
    playerListUI = Screens::Find<IPlayerListUI>();
    if (!newParams) newParams = std::make_unique<PlayerParams>();
    if (!newSummonParams) newSummonParams = std::make_unique<PlayerParams>();
    // A new day may bring a free ability draw back: the badges are looked at again.
    if (!subscribedToDate_ && main && main->useCase) {
        // Raised with the first subscription, so a later Setup does not add a second handler that
        // would redraw the badges twice per date change.
        subscribedToDate_ = true;
        main->useCase->checkChangeDate.onChangedDate.Subscribe(
            [this, life = std::weak_ptr<int>(life_)] {
                // The handler holds a plain this, so it first tests the weak pointer taken from
                // life_; after that has expired the object must not be touched.
                if (!life.expired()) SetIconBadges();
            });
    }
}

IGameMode* UseCase_ViewPlayerList::currentMode() const {
    return main && main->world ? main->world->currentMode : nullptr;
}

// Points into the running record of the current mode, so callers fetch it when they need it
// instead of storing it: after a mode change a stored pointer would still refer to the former
// record. Null means there is no world, mode or running play.
CharaData* UseCase_ViewPlayerList::chara() const {
    IGameMode* mode = currentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    return one ? &one->chara : nullptr;
}

bool UseCase_ViewPlayerList::isPanelOpen() const {
    return playerListUI && playerListUI->isOpen();
}

// Null stands for a missing master as well as for an index out of range, so callers need one test.
// With 5 rows, index 4 is found while 5 and -1 give null. The pointer leads into the table itself,
// not to a copy.
const PlayerParamMaster* UseCase_ViewPlayerList::Row(int32_t index) const {
    MasterManager* master = Mgr::MasterOrNull();
    if (!master || index < 0 || static_cast<std::size_t>(index) >= master->playerTable.rows.size())
        return nullptr;
    return &master->playerTable.rows[static_cast<std::size_t>(index)];
}

int32_t UseCase_ViewPlayerList::TypeCount() const {
    MasterManager* master = Mgr::MasterOrNull();
    return master ? static_cast<int32_t>(master->playerTable.rows.size()) : 0;
}

// Level 0 means the soldier is not there yet, which OnClick answers with the not-found toast. An
// index past the end of the saved list also reads as 0, so a short list needs no filling up before
// it is read.
int32_t UseCase_ViewPlayerList::LevelOf(int32_t index) const {
    const CharaData* c = chara();
    if (!c || index < 0 || static_cast<std::size_t>(index) >= c->playerLevels.size()) return 0;
    return c->playerLevels[static_cast<std::size_t>(index)];
}

// Grows the saved list as far as the index needs and fills the gap with 0. With 3 levels saved and
// index 5, the list becomes 6 long, entries 3 and 4 read as level 0 and entry 5 takes the new
// level. The negative test comes first because the cast would turn such an index into a huge size.
void UseCase_ViewPlayerList::SetLevel(int32_t index, int32_t level) {
    CharaData* c = chara();
    if (!c || index < 0) return;
    if (c->playerLevels.size() <= static_cast<std::size_t>(index))
        c->playerLevels.resize(static_cast<std::size_t>(index) + 1, CryptoInt(0));
    c->playerLevels[static_cast<std::size_t>(index)] = level;
}

// The handlers capture this directly, so the panel must not call them once this object is gone.
// The panel is set up for the mode before the badges, the visible order and the fighter bindings
// are written to its rows.
void UseCase_ViewPlayerList::SetupCurrentMode(World* world) {
    if (!playerListUI) return;
    PlayerListCallbacks callbacks;
    callbacks.onPointerDown = [this](int32_t i) { OnPointerDown(i); };
    callbacks.onPointerUp = [this](int32_t i) { OnPointerUp(i); };
    callbacks.onClick = [this](int32_t i) { OnClick(i); };
    callbacks.onHireClick = [this](int32_t i) { OnHireClick(i); };
    callbacks.onIconClick = [this](int32_t i, bool unique) { OnIconClick(i, unique); };
    callbacks.onClickUniqueCost = [this] { OnClickUniqueCost(); };
    callbacks.onPurchase = [this](const ShopMaster& shop) { OnPurchase(shop); };
    playerListUI->Setup(currentMode(), std::move(callbacks));
    SetIconBadges();
    playerListUI->UpdateVisibleIndex();
    BindRowsToFighters(world);
}

// Links rows to fighters in the battle so that a press can move the camera to them. Types with the
// PortalKeeper strategy lead to the hero's own view, and unique rows to the view the pool holds
// for their unique id. Other types get no binding here.
void UseCase_ViewPlayerList::BindRowsToFighters(World* world) {
    UseCase_TapPlayer* tap = main && main->useCase ? &main->useCase->tapPlayer : nullptr;
    // The camera focus of a row: the tap flow's, looked up when pressed (none: nothing happens).
    auto onFocus = [tap](PlayerView& view) {
        if (tap) tap->FocusFighter(view);
    };
    Fighter* you = world ? world->You() : nullptr;
    // The handle may be empty: with no world, no hero or a view that is not a PlayerView, the
    // result is null and the rows are bound without a fighter.
    PlayerViewHandle hero(you ? dynamic_cast<PlayerView*>(you->view) : nullptr);
    for (int32_t i = 0; i < TypeCount(); ++i) {
        const PlayerParamMaster* master = Row(i);
        if (master && master->strategy == FighterStrategy::PortalKeeper)
            playerListUI->SetTargetFighter(i, false, hero, onFocus);
    }
    const CharaData* c = chara();
    SaveManager* save = Mgr::SaveOrNull();
    if (!c || !save) return;
    const auto& index = save->Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    for (int32_t f = 0; f < SolvaneConst::MaxFormingSoldierNum; ++f) {
        const auto at = static_cast<std::size_t>(f);
        // The saved slot list can be shorter than the forming limit and a slot can be empty, so
        // both are tested before the slot is read. The row number stays the slot number: if slot 0
        // is empty, the soldier in slot 1 still belongs to row 1.
        if (at >= c->uniquePlayers.size() || !c->uniquePlayers[at]) continue;
        const int32_t uniqueId = c->uniquePlayers[at]->uniqueId;
        UniqueSoldierIndexData::Entry entry;
        if (!index.TryGetUniqueSoldierIndexDataIndex(uniqueId, entry)) continue;
        UniquePlayerView* view =
            world && world->uniquePlayerPool ? world->uniquePlayerPool->Find(uniqueId) : nullptr;
        // Called even when the pool has no view for this id, so the row gets an empty handle
        // instead of keeping the fighter of an earlier binding.
        playerListUI->SetTargetFighter(f, true, PlayerViewHandle(view), onFocus);
    }
}

// Redraws the rows in one go from the saved levels, where OnUpdate touches a single row per call.
// A unique row needs both a filled slot and parameters held by the CharaManager; without them it
// is left as it was drawn.
void UseCase_ViewPlayerList::Reload() {
    if (!playerListUI) return;
    for (int32_t i = 0; i < TypeCount(); ++i) {
        playerListUI->UpdateUI(i, LevelOf(i));
        playerListUI->UpdateCanReinforce(i);
    }
    CharaData* c = chara();
    CharaManager* charas = Mgr::CharaOrNull();
    if (!c || !charas) return;
    for (int32_t f = 0; f < SolvaneConst::MaxFormingSoldierNum; ++f) {
        if (static_cast<std::size_t>(f) >= c->uniquePlayers.size() ||
            !c->uniquePlayers[static_cast<std::size_t>(f)])
            continue;
        UniquePlayerParams* params = nullptr;
        if (charas->TryGetUniquePlayerParam(f, params) && params)
            playerListUI->UpdateUniqueRowUI(f, *params);
    }
}

// The guide check runs even while the panel is closed. It handles one direction, a guide still
// showing although the batch can no longer be paid; OnCoinChanged handles the other, a batch that
// has become payable with no guide up. Once the tutorial flag is set, both stop at the flag test.
void UseCase_ViewPlayerList::OnUpdate() {
    if (isPanelOpen()) UpdateIndividually();
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    if (!play || play->flag.IsTrue(FlagType::Tutorial_LevelUp) || !main || !main->useCase) return;
    if (main->useCase->viewTapGuide.IsShowing(FlagType::Tutorial_LevelUp) && !CanLevelUpSwordsman())
        main->useCase->handleMenu.UpdateTapGuide();
}

// Spreads the refresh out by handling one row per call, so 20 types take 20 calls to go round.
// OnUpdate has already checked that the panel is open, which is why playerListUI is used here
// without a test.
void UseCase_ViewPlayerList::UpdateIndividually() {
    const CharaData* c = chara();
    // The master table does not change while the game runs: counted once.
    if (typeCount_ == 0) typeCount_ = TypeCount();
    const int32_t types = typeCount_;
    if (!c || types == 0 || currentRowIndex < 0 ||
        static_cast<std::size_t>(currentRowIndex) >= c->playerLevels.size())
        return;
    playerListUI->UpdateCanReinforce(currentRowIndex);
    ConfigData* config = ListConfig();
    // With the batch setting at -1 the row's level display is redrawn on its turn too. With other
    // settings this pass updates just the can-reinforce state, and the rest waits for an explicit
    // redraw such as a level-up, a Reload or a released press.
    if (config && static_cast<int32_t>(config->levelUpNum) == -1)
        playerListUI->UpdateUI(currentRowIndex, LevelOf(currentRowIndex));
    // The remainder leads back to the first row: with 5 types, row 4 is followed by (4 + 1) % 5 =
    // 0.
    currentRowIndex = (currentRowIndex + 1) % types;
}

void UseCase_ViewPlayerList::OnCoinChanged() {
    if (playerListUI) playerListUI->OnItemOrCurrencyChanged();
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    if (!play || play->flag.IsTrue(FlagType::Tutorial_LevelUp) || !main || !main->useCase) return;
    if (!main->useCase->viewTapGuide.IsShowing(FlagType::Tutorial_LevelUp) && CanLevelUpSwordsman())
        main->useCase->handleMenu.UpdateTapGuide();
}

void UseCase_ViewPlayerList::SetIconBadges() {
    if (!playerListUI) return;
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    CachedData* cached = SavedRecordOrNull<CachedData>(SaveRecordSlot::cache);
    const bool training = play && play->flag.IsTrue(FlagType::TrainingSoldier);
    const bool freeDrawLeft = cached && !cached->dailyData.drawnFreeAbility;
    for (int32_t i = 0; i < TypeCount(); ++i) {
        SoldierData* data = nullptr;
        if (!play || !play->TryGetSoldierData(i, data) || !data) continue;
        // A type's badge needs the TrainingSoldier flag, an unused free draw for the day and a
        // soldier whose random abilities are not all at their maximum. Types without saved soldier
        // data were skipped above, so their badge is not touched.
        playerListUI->SetIconBadge(i, false,
                                   training && freeDrawLeft && !data->IsRandomAbilityAllMax());
    }
    // A unique row's badge: points to spend on its statuses or abilities.
    const CharaData* c = chara();
    SaveManager* save = Mgr::SaveOrNull();
    for (int32_t f = 0; f < SolvaneConst::MaxFormingSoldierNum; ++f) {
        // Starts as false and is written even for an empty slot, so a row loses the badge of a
        // soldier who has left it.
        bool badge = false;
        const auto at = static_cast<std::size_t>(f);
        if (c && save && main && main->useCase && at < c->uniquePlayers.size() &&
            c->uniquePlayers[at] && c->uniquePlayers[at]->isExist()) {
            UniqueSoldierData* soldier = nullptr;
            if (save->Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex)
                    .TryLoadSoldierData(c->uniquePlayers[at]->uniqueId, soldier) &&
                soldier)
                badge = main->useCase->viewUniqueSoldierDetail.GetHasBadge(*soldier);
        }
        playerListUI->SetIconBadge(f, true, badge);
    }
}

// Row 1 is the row whose cost button ShowTapGuide hands to the guide. The test mirrors OnClick: a
// level above 0, enough currency for the whole batch and a price other than 0. Keep the two in
// step, or the guide will invite a tap that ends in a toast.
bool UseCase_ViewPlayerList::CanLevelUpSwordsman() const {
    const PlayerParamMaster* master = Row(1);
    IGameMode* mode = currentMode();
    const int32_t level = LevelOf(1);
    if (!master || !mode || level == 0) return false;
    const LevelCost cost = mode->CalcSoldierCost(*master, level, BatchSize(level));
    return Utils::CheckIfIsEnough(mode, cost.currency, cost.amount) && cost.amount.Value() != 0.0;
}

// ShowIfNeed decides whether a guide is made, but the list's scroll position is reset whichever
// way it decides.
void UseCase_ViewPlayerList::ShowTapGuide() {
    if (!playerListUI || !main || !main->useCase) return;
    main->useCase->viewTapGuide.ShowIfNeed(FlagType::Tutorial_LevelUp,
                                           playerListUI->CostButtonRect(1));
    playerListUI->ResetScrollRectPosition();
}

void UseCase_ViewPlayerList::SortPlayerListUI() {
    if (playerListUI) playerListUI->UpdateVisibleIndex();
}

// Refreshes the cached parameters first and draws second, so the row is filled from the refreshed
// values. A slot without parameters ends the call before either step.
void UseCase_ViewPlayerList::ReloadUniqueSoldierAndUpdateUI(int32_t formingIndex) {
    CharaManager* charas = Mgr::CharaOrNull();
    UniquePlayerParams* params = nullptr;
    if (!charas || !charas->TryGetUniquePlayerParam(formingIndex, params) || !params) return;
    charas->UpdateUniqueCache(formingIndex);
    if (playerListUI) playerListUI->UpdateUniqueRowUI(formingIndex, *params);
}

// Buys one batch for a soldier type. The price, its currency and the level reached come from a
// single CalcSoldierCost result, so what is checked is also what is paid. The amount is then
// credited again to unique soldiers of the same type.
void UseCase_ViewPlayerList::OnClick(int32_t index) {
    const PlayerParamMaster* master = Row(index);
    IGameMode* mode = currentMode();
    if (!master || !mode) return;
    const int32_t level = LevelOf(master->index);
    if (level == 0) {
        ShowToast(MasterText::Get("toast-not-found-chara"));
        return;
    }
    const LevelCost cost = mode->CalcSoldierCost(*master, level, BatchSize(level));
    // A price of exactly 0 is refused like a missing balance and shows the same message, so a row
    // without a real price cannot be levelled for free.
    if (!Utils::CheckIfIsEnough(mode, cost.currency, cost.amount) || cost.amount.Value() == 0.0) {
        ShowToast(CurrencyTypeExtensions::GetInsufficientMessage(cost.currency));
        return;
    }
    // Marks the tutorial as done besides closing the guide. This happens before the coins change,
    // so the guide checks in OnUpdate and OnCoinChanged already find the flag set.
    if (main && main->useCase)
        main->useCase->viewTapGuide.HideIfNeed(FlagType::Tutorial_LevelUp, true);
    LevelUp(*master, cost.currency, cost.amount, cost.level);
    PassOnToUniqueSoldiers(*master, cost.amount);
}

// Expects a current mode and a price that the caller has already found payable; neither is tested
// again here. The saved level is set before the cache is refreshed, and the displays come last, so
// they read the new level and the reduced balance.
void UseCase_ViewPlayerList::LevelUp(const PlayerParamMaster& master, CurrencyType currency,
                                     const BigInteger& cost, int32_t newLevel) {
    IGameMode* mode = currentMode();
    CharaManager* charas = Mgr::CharaOrNull();
    SetLevel(master.index, newLevel);
    Utils::Consume(mode, currency, cost);
    if (charas) charas->UpdateCache(master.index);
    if (OnePlayData* one = mode->one())
        one->statistics.UpdateMaxValue(OnePlayStatsCategory::MaxSolderLevel, newLevel);
    // A type that brings a summon shares its level with it: the summon's own entry is set to the
    // same number and its cache refreshed, at no further cost. A summonIndex of -1 means there is
    // none.
    if (master.summonIndex != -1) {
        SetLevel(master.summonIndex, newLevel);
        if (charas) charas->UpdateCache(master.summonIndex);
    }
    // The sound looks at the level reached, not at the levels passed. A batch from 8 to 12 plays
    // the plain sound although it crosses 10, while one from 15 to 20 plays the special one.
    PlaySE(IsMultipleOfTen(newLevel) ? "se/lvup-10" : "se/lvup");
    if (playerListUI) {
        playerListUI->PlayCostVfx(master.index);
        playerListUI->UpdateUI(master.index, newLevel);
        playerListUI->UpdateCanReinforce(master.index);
    }
    mode->OnCurrencyChanged(currency);
    if (playerListUI) playerListUI->OnItemOrCurrencyChanged();
    if (MainMenuUI* menu = Screens::Find<MainMenuUI>())
        if (MenuPanel* quest = menu->panel(MenuType::Quest)) quest->OnItemOrCurrencyChanged();
    if (main && main->useCase) {
        main->useCase->tapUnit.Reload();
        main->useCase->powerUp.Reload();
    }
}

// Credits the batch price to unique soldiers of the levelled type and turns it into levels at
// once. The price is not divided: with two matching soldiers and a batch of 100, each receives
// 100.
void UseCase_ViewPlayerList::PassOnToUniqueSoldiers(const PlayerParamMaster& master,
                                                    const BigInteger& batchCost) {
    CharaData* c = chara();
    IGameMode* mode = currentMode();
    CharaManager* charas = Mgr::CharaOrNull();
    if (!c || !mode) return;
    for (std::size_t f = 0; f < c->uniquePlayers.size(); ++f) {
        std::optional<OnePlayUniqueSoldierData>& slot = c->uniquePlayers[f];
        if (!slot || static_cast<int32_t>(slot->uniqueId) == -1 || slot->type != master.type)
            continue;
        // The coins are credited before the soldier's state is looked at. One who is dead or has
        // no parameters keeps them as unused, and they count towards his levels at a later
        // pass-on.
        slot->unUsedCoin += batchCost;
        UniquePlayerParams* params = nullptr;
        if (!charas || !charas->TryGetUniquePlayerParam(static_cast<int32_t>(f), params) || !params)
            continue;
        const UniqueSoldierData* soldier = params->soldierData();
        if (!soldier || !soldier->Alive()) continue;
        // Buys single levels until the next one costs more than what is left. With 250 unused
        // coins and prices of 100, 120 and 150, two levels are bought, usedCoin grows by 220 and
        // 30 stay unused. The price is asked anew on each round because it depends on the level
        // just reached, and the sum of used and unused coins does not change.
        while (true) {
            const LevelCost one = mode->CalcUniqueSoldierCost(*params, slot->level, 1);
            if (one.amount.Value() - slot->unUsedCoin.Value() > 0) break;
            // A level that costs nothing would be bought forever.
            if (one.amount.Value() <= 0) {
                if (!loggedFreeUniqueLevel)
                    engine::Log::Warning(
                        "a unique soldier's level costs nothing; the coins "
                        "passed on stay unused");
                loggedFreeUniqueLevel = true;
                break;
            }
            slot->level = one.level;
            slot->usedCoin += one.amount;
            slot->unUsedCoin -= one.amount;
        }
        if (playerListUI)
            playerListUI->UpdateUniqueCost(static_cast<int32_t>(f), slot->level, slot->unUsedCoin);
        UpdateUniqueSoldier(static_cast<int32_t>(f), *params);
    }
}

// Brings cache, row, statistics and unit display up to date after a unique soldier's level has
// changed. The highest-level statistic is the same one that ordinary soldiers feed in LevelUp, so
// it holds the maximum over both kinds.
void UseCase_ViewPlayerList::UpdateUniqueSoldier(int32_t formingIndex, UniquePlayerParams& params) {
    if (CharaManager* charas = Mgr::CharaOrNull()) charas->UpdateUniqueCache(formingIndex);
    if (playerListUI) playerListUI->UpdateUniqueRowUI(formingIndex, params);
    CharaData* c = chara();
    IGameMode* mode = currentMode();
    if (c && mode && mode->one() &&
        static_cast<std::size_t>(formingIndex) < c->uniquePlayers.size())
        if (const auto& slot = c->uniquePlayers[static_cast<std::size_t>(formingIndex)])
            mode->one()->statistics.UpdateMaxValue(OnePlayStatsCategory::MaxSolderLevel,
                                                   static_cast<int32_t>(slot->level));
    if (main && main->useCase) main->useCase->tapUnit.Reload();
}

// Previews the batch while the row is held down. The parameters for the target level are worked
// out in newParams and newSummonParams, which are scratch objects, so neither the saved level nor
// the coins change. OnPointerUp takes the preview off again.
void UseCase_ViewPlayerList::OnPointerDown(int32_t index) {
    const PlayerParamMaster* master = Row(index);
    IGameMode* mode = currentMode();
    CharaManager* charas = Mgr::CharaOrNull();
    if (!master || !mode || !charas || !playerListUI) return;
    const int32_t level = LevelOf(index);
    const LevelCost cost = mode->CalcSoldierCost(*master, level, BatchSize(level));
    if (cost.level == 1) return;
    const bool summons = master->summonIndex != -1;
    if (summons) charas->UpdateParam(*newSummonParams, master->summonIndex, cost.level);
    charas->UpdateParam(*newParams, index, cost.level);
    // The summon's set is passed only when this type has one; otherwise newSummonParams may still
    // hold the values of a row pressed earlier.
    playerListUI->UpdateLevelUpUI(index, cost.level, *newParams,
                                  summons ? newSummonParams.get() : nullptr);
}

// Draws the saved level over the preview. This fits both endings: after a purchase it shows the
// new level, and after a press that bought nothing the old one.
void UseCase_ViewPlayerList::OnPointerUp(int32_t index) {
    if (playerListUI && Row(index)) playerListUI->UpdateUI(index, LevelOf(index));
}

// Only checks that the hiring price can be paid and is not 0, then hands over to the draw flow.
// Nothing is deducted in this method.
void UseCase_ViewPlayerList::OnHireClick(int32_t index) {
    const PlayerParamMaster* master = Row(index);
    IGameMode* mode = currentMode();
    if (!master || !mode) return;
    const HireCost cost = mode->CalcSoldierHireCost(*master);
    if (Utils::CheckIfIsEnough(mode, cost.first, cost.second) && cost.second.Value() != 0.0) {
        if (main && main->useCase)
            main->useCase->drawGacha.OnDrawGacha(index, -1, RarityType::Trash);
        return;
    }
    ShowToast(CurrencyTypeExtensions::GetInsufficientMessage(cost.first));
}

// The index has two meanings: for a unique row it is the forming slot, for the others the soldier
// type. The flag must therefore match the row that was tapped.
void UseCase_ViewPlayerList::OnIconClick(int32_t index, bool unique) {
    if (unique) {
        const CharaData* c = chara();
        // Stays at -1 when the slot is out of range or empty, and an empty record may hold -1
        // itself, so the one test below catches these cases.
        int32_t id = -1;
        if (c && index >= 0 && static_cast<std::size_t>(index) < c->uniquePlayers.size() &&
            c->uniquePlayers[static_cast<std::size_t>(index)])
            id = c->uniquePlayers[static_cast<std::size_t>(index)]->uniqueId;
        if (id == -1) {
            engine::Log::Error("不正な uniqueId です: " + std::to_string(id));
            return;
        }
        if (main && main->useCase)
            main->useCase->viewUniqueSoldierDetail.OpenAbilityUI(id, index, nullptr);
        return;
    }
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    // With the TrainingSoldier flag set the icon opens the ability screen; before that it shows
    // the soldier's plain draw view with the number currently owned.
    if (play && play->flag.IsTrue(FlagType::TrainingSoldier) && main && main->useCase) {
        main->useCase->viewPlayerAbility.OpenPlayerAbility(index);
        return;
    }
    if (main && main->useCase && chara())
        main->useCase->drawGacha.ShowPlain(index, chara()->GetPlayerSize(index));
}

void UseCase_ViewPlayerList::OnClickUniqueCost() {
    if (main && main->useCase && uniqueCostTutorialPamphlet)
        main->useCase->viewTutorial.ViewTutorialAsync(*uniqueCostTutorialPamphlet, false).Forget();
}

void UseCase_ViewPlayerList::OnPurchase(const ShopMaster& shop) {
    if (!main || !main->useCase) return;
    // Copied out of the shop row because the callback runs after the purchase has been decided,
    // when the reference may no longer be valid.
    const int32_t rewardId = shop.rewardId;
    main->useCase->purchase.OnPurchaseClickedWithCallback(&shop, [this, rewardId](bool bought) {
        if (!bought) return;
        if (auto* menu = Screens::Find<MainMenuUI>())
            if (MenuPanel* panel = menu->panel(MenuType::Soldier)) panel->OnActive();
        // A reward that does not map to a saved soldier level is filtered out by the range test
        // below, so no row is redrawn for it.
        const int32_t index = Utils::ToIndexFromRewardId(rewardId);
        const CharaData* c = chara();
        if (!playerListUI || !c || index < 0 ||
            static_cast<std::size_t>(index) >= c->playerLevels.size())
            return;
        playerListUI->UpdateUI(index, c->playerLevels[static_cast<std::size_t>(index)]);
        playerListUI->UpdateVisibleIndex();
    });
}

}  // namespace solvane

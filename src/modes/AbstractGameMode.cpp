/*
 * Carries one dungeon run from load to result and answers the questions that battle and menus ask
 * about it. OnDataLoad builds the tables, the level calculator and the run record, and must come
 * before anything that uses them; OnStart then opens the run for updates, and OnFinish closes it
 * and deletes its file. State sits in two places: the run record owned here and the player record
 * held by the save manager, with some chest counts copied between them on load and save. Cost and
 * growth questions mostly go to the calculator, while the derived mode supplies tables, start
 * values and its own steps through hooks.
 */
#include "modes/AbstractGameMode.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UseCases.h"
#include "app/screens/ReturnResultUI.h"
#include "app/screens/Screens.h"
#include "battle/BattleLogic.h"
#include "battle/Fighter.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "foundation/FloatToInt.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "growth/PlayerLevelLogic.h"
#include "masterdata/ChestSampleTable.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MainGoalTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "masterdata/StageTable.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "modes/RebirthRewards.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/ElapsedTime.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"

namespace solvane {

namespace {

// Gives null while there is no save manager, so callers test the result before use. The record
// belongs to the save manager, and the pointer is only borrowed.
PlayData* FindPlay() {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? &save->Get<PlayData>(SaveRecordSlot::play) : nullptr;
}

UniqueSoldierIndexData* FindUniqueIndex() {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? &save->Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex) : nullptr;
}

// The chest kinds whose counts the run record keeps (they go back with the run, not the player).
template <class F>
void ForEachVolatileChest(F&& f) {
    const ChestSampleTable& table = MasterManager::Current().chestSampleTable;
    // Both limits are needed: a table with fewer rows than ChestTypeNumber ends the loop early,
    // and extra rows are ignored.
    for (int t = 0; t < SolvaneConst::ChestTypeNumber && t < table.Count(); ++t)
        if (table.rows[static_cast<std::size_t>(t)].volatileReturn) f(static_cast<std::size_t>(t));
}

// Called with a limit of 0, this moves only counters that have already started: 500 with 2000 ms
// away becomes 2500, while 0 stays 0 and does not begin to run.
void AddIfAbove(CryptoInt& counter, int32_t above, int32_t milliSec) {
    if (static_cast<int32_t>(counter) > above) AddClampedMillisecs(counter, milliSec);
}

}  // namespace

// The world pointer is copied once here, so a world that the main object gets later is not picked
// up by itself. A null main object leaves both pointers null, and the methods that use them check
// for that.
AbstractGameMode::AbstractGameMode(Main* mainRoot) : main(mainRoot) {
    world = mainRoot ? mainRoot->world : nullptr;
}

// The pointer comparison matters: if another mode has already registered its own record, that one
// stays registered. The body runs before the members are destroyed, so one_ is still valid here.
AbstractGameMode::~AbstractGameMode() {
    // A mode replaced without finishing (a mode change reloads the scene) must not leave the
    // save set holding its freed run record.
    if (SaveManager* save = Mgr::SaveOrNull(); save && one_ && save->one() == one_.get())
        save->UnRegisterOnePlayData();
}

const MainGoalTable& AbstractGameMode::mainGoalTable() const {
    return mainGoalTable_ ? *mainGoalTable_ : IGameMode::mainGoalTable();
}

int32_t AbstractGameMode::maxDepth() const {
    // A missing or empty table gives depth 0; back() on an empty row list would be undefined.
    if (!stageTable_ || stageTable_->Count() == 0) return 0;
    return stageTable_->rows.back().end;
}

// Usable only after OnDataLoad has built the calculator. Every cost or growth method that forwards
// here throws a logic_error when called earlier.
AbstractLevelCalc& AbstractGameMode::levelCalc() const {
    if (!levelCalc_) throw std::logic_error("the game mode has not loaded its data yet");
    return *levelCalc_;
}

// --- life cycle ---------------------------------------------------------------------------------

bool AbstractGameMode::OnDataLoad(Main*, bool forceInitialize) {
    stageTable_ = LoadStageTable();
    mainGoalTable_ = LoadMainGoalTable();
    levelCalc_ = ConstructLevelCalculator();
    one_ = ConstructOnePlayData();
    one_->Setup();
    one_->Validate();

    // Stays true for a mode that cannot resume, so such a mode starts afresh on each load. For the
    // others it turns false only when the stored run was loaded or restored.
    bool needsInit = true;
    if (CanResume()) {
        std::string error;
        SaveMethodType method{};
        needsInit = !SaveManager::TryLoadAndRestoreIfFailed(*one_, error, method);
    }
    bool initialized = false;
    // A forced start comes here even after a successful load. Start values are set before the
    // party is filled from the formation, and the new run is written at once only if the mode can
    // resume. The returned flag tells the caller that a new run was set up.
    if (forceInitialize || needsInit) {
        SetupOnOneDataInitialized(*one_);
        OnFirstLaunched();
        if (CanResume()) one_->Save(true);
        engine::Log::Info("初回 OnePlayData ロード時");
        initialized = true;
    }

    // Party slots whose soldier is gone are emptied.
    if (UniqueSoldierIndexData* index = FindUniqueIndex()) {
        for (auto& slot : one_->chara.uniquePlayers) {
            if (!slot || !slot->isExist()) continue;
            UniqueSoldierData* data = nullptr;
            if (!index->TryLoadSoldierData(slot->uniqueId, data) || !data) slot->Reset();
        }
    }
    // The run's counts replace the player's for these chest kinds, the reverse of the copy in
    // SaveModeData. With 2 in the run record and 5 in the player record, the player is back at 2.
    // Where the run has no counts, the player's stay as they are.
    if (PlayData* play = FindPlay()) {
        auto& runCounts = one_->item.chestType2Number;
        ForEachVolatileChest([&](std::size_t t) {
            if (runCounts && t < runCounts->size() && t < play->chestType2Number.size())
                play->chestType2Number[t] = (*runCounts)[t];
        });
    }
    OnDataLoadInner(*one_);
    return initialized;
}

// Each party slot is emptied first and then filled from the formation position with the same
// number. Positions past the end of the formation, or holding -1, therefore leave an empty slot
// and not a soldier from an earlier run.
void AbstractGameMode::OnFirstLaunched() {
    UniqueSoldierFormingData* forming = CurrentModeFormingData();
    UniqueSoldierIndexData* index = FindUniqueIndex();
    auto& slots = one_->chara.uniquePlayers;
    for (int i = 0; i < SolvaneConst::MaxFormingSoldierNum; ++i) {
        if (static_cast<std::size_t>(i) < slots.size() && slots[static_cast<std::size_t>(i)])
            slots[static_cast<std::size_t>(i)]->Reset();
        if (!forming || !index || i >= forming->Count()) continue;
        const int32_t id = (*forming)[i];
        if (id == -1) continue;
        UniqueSoldierData* data = nullptr;
        // The formation names a soldier who can no longer be loaded. Writing -1 clears the
        // position in the formation itself, so the next new run finds it empty.
        if (!index->TryLoadSoldierData(id, data) || !data) {
            forming->Set(i, -1);
            continue;
        }
        if (static_cast<std::size_t>(i) >= slots.size()) continue;
        auto& slot = slots[static_cast<std::size_t>(i)];
        if (!slot) slot.emplace();
        slot->currentHp = BigInteger(1);
        slot->uniqueId = id;
        slot->level = 1;
        slot->elapsedTime = -1.0f;
        if (const UniquePlayerParamMaster* row =
                MasterManager::Current().uniquePlayerTable.At(data->MasterIndex()))
            slot->type = row->type;
    }
}

bool AbstractGameMode::OnStart(Main* mainRoot) {
    OnStartInner(mainRoot);
    // Set after OnStartInner, so the mode's own start code still sees the earlier status.
    modeStatus_ = GameModeStatus::OnUpdate;
    Fighter* you = world ? world->You() : nullptr;
    // A hero who is already dead once the start code has run goes through the death handling and
    // the death event straight away. False tells the caller that the run did not start with a
    // living hero.
    if (you && you->isDead()) {
        you->ExecuteDead();
        BattleLogic::onFighterDead().Invoke(*you);
        return false;
    }
    return true;
}

// The order counts: the mode's own finishing step still finds the record registered, then the
// record is unregistered, and only then is its file removed. The Finished status makes
// CanSaveModeData refuse from here on. The record object itself stays in one_, so its values can
// still be read.
void AbstractGameMode::OnFinish(Main*) {
    OnFinishInner(main);
    // A finished run is saved no more: a later save would bring back the file removed here.
    if (SaveManager* save = Mgr::SaveOrNull(); save && one_ && save->one() == one_.get())
        save->UnRegisterOnePlayData();
    if (one_ && one_->isSetup()) one_->RemoveSaveFile();
    modeStatus_ = GameModeStatus::Finished;
}

// Needs a loaded run. The rewards are held by reference across the wait, so the caller must keep
// them alive until the task ends. The run's statistics are updated before the screen is looked up,
// so they are current even when there is no screen to show.
engine::Task<> AbstractGameMode::ShowResultAsync(RebirthRewards& rewards) {
    OnePlayData& run = *one_;
    run.statistics.UpdateMaxValue(MaxDepthCategory(), run.dungeon.Depth());
    int32_t maxLevel = 0;
    for (const CryptoInt& level : run.chara.playerLevels)
        maxLevel = std::max(maxLevel, static_cast<int32_t>(level));
    run.statistics.UpdateMaxValue(OnePlayStatsCategory::MaxSolderLevel, maxLevel);
    run.statistics.UpdateMaxValue(OnePlayStatsCategory::SolderNum, run.chara.totalNumber);
    // Added up as a double, so that the sum of many int32 counts cannot overflow.
    double cooked = 0;
    for (const CryptoInt& n : run.cooking.cookingIndex2total) cooked += static_cast<int32_t>(n);
    run.statistics.UpdateMaxValue(OnePlayStatsCategory::CookingNum, cooked);

    IReturnResultUI* screen = Screens::Find<IReturnResultUI>();
    if (!screen) co_return;
    // Clearing resets the header, so the header is set after it.
    screen->Clear();
    screen->SetHeaderText("return-result-title");
    screen->ResetRows();
    for (const auto& [rewardId, amount] : rewards.rewardIds)
        if (amount > 0.0) screen->AddRow(rewardId, amount);
    engine::Task<bool> shown =
        screen->UpdateUIAsync(*this, rewards.firstRebirth, main, false, nullptr);
    (void)co_await shown;
}

// --- lane and battle ----------------------------------------------------------------------------

float AbstractGameMode::PlayerFighterMaxX(const Fighter&) const {
    // Without a run the index counts as -1, no boss defeated, which gives a limit of 29.999. With
    // defeatBossIndex 0 it is (0 + 2) * 30 - 1 + 0.999 = 59.999, so each defeated boss opens 30
    // more units.
    const int32_t defeated = one_ ? static_cast<int32_t>(one_->dungeon.defeatBossIndex) : -1;
    return static_cast<float>((defeated + 2) * 30 - 1) + 0.999f;
}

int32_t AbstractGameMode::ToBossIndex(const MonsterFighter& monster) const {
    // Integer division groups the areas: 0 to 8 give 0, since (8 + 1) * 3 / 30 rounds down, and
    // area 9 is the first to give 1.
    return (monster.currentAreaIndex + 1) * 3 / 30;
}

bool AbstractGameMode::CanTapMonster(const MonsterFighter& monster) const {
    // Monsters beyond the next area cannot be tapped, and without a run none can.
    return one_ && one_->dungeon.nextAreaIndex() >= monster.currentAreaIndex;
}

double AbstractGameMode::GetStatisticsValue(OnePlayStatsCategory category) const {
    if (!one_) return 0;
    // Callers may ask for MaxDepth in any mode; it is redirected to the category under which this
    // mode keeps its own depth.
    if (category == OnePlayStatsCategory::MaxDepth) category = MaxDepthCategory();
    return one_->statistics.GetValue(category);
}

bool AbstractGameMode::IsFirstDefeat(int32_t stageIndex) const {
    PlayData* play = FindPlay();
    return play && play->flag.IsFirstDefeat(stageIndex, routeType());
}

bool AbstractGameMode::SetFirstDefeat(int32_t bossIndex) {
    PlayData* play = FindPlay();
    // False means that there is no player record or that the flag was not set, and then nothing is
    // written. A flag that was set is saved at once.
    if (!play || !play->flag.SetFirstDefeat(bossIndex, routeType(), true)) return false;
    play->Save(true);
    return true;
}

std::pair<float, float> AbstractGameMode::CameraMusicVolumes(float x, float bossX) {
    constexpr float Pi = 3.14159265358979f;
    // Scales the distance so that h is 0 at the boss and one step is 3 units. At 4 units before
    // the boss h is about -1.33 and w is 0.5, used for the normal music; at 2 units before it h is
    // about -0.67 and w is again 0.5, now for the boss music. At exactly 3 units both are silent.
    // The pattern repeats every 30 units ahead.
    const float h = std::fmod((x - 15.0f + (30.0f - bossX)) / 3.0f, 10.0f) - 5.0f;
    const float w = std::max(std::min(std::cos(h * Pi) + 1.0f, 1.0f), 0.0f);
    if (h < -2.0f || h > 2.0f) return {1.0f, 0.0f};
    if (std::fabs(h) > 1.0f) return {w, 0.0f};
    return {0.0f, w};
}

// --- saving and time away -----------------------------------------------------------------------

void AbstractGameMode::SavePlayingData() {
    SaveManager& save = Mgr::Save();
    // After a fatal load error the records in memory do not hold the player's stored progress, and
    // saving them would overwrite it.
    if (save.fatalErrorOnLoad()) {
        engine::Log::Info(
            "致命的なエラーでロードに失敗している状態なので SaveAll 処理をスキップします.");
        return;
    }
    // A refusal inside SaveModeData does not stop the player's data from being saved on the next
    // line.
    SaveModeData();
    save.SavePlayAndCacheData(true);
}

// Finished is excluded because OnFinish has removed the file, and another save would create it
// again.
bool AbstractGameMode::CanSaveModeData() const {
    return modeStatus_ != GameModeStatus::Finished && CanResume() && one_ && one_->isSetup();
}

void AbstractGameMode::SaveModeData() {
    if (!CanSaveModeData()) return;
    OnePlayData& run = *one_;
    // Positions and chest counts must be in the record before run.Save, or the file would hold
    // their older values.
    SaveLanePositions(run);
    if (PlayData* play = FindPlay()) {
        auto& runCounts = run.item.chestType2Number;
        ForEachVolatileChest([&](std::size_t t) {
            if (runCounts && t < runCounts->size() && t < play->chestType2Number.size())
                (*runCounts)[t] = play->chestType2Number[t];
        });
    }
    run.Save(true);
}

engine::Task<> AbstractGameMode::ReceiveLogoutBonus(TimeSpan span) {
    // The int32 result can hold at most about 24.8 days of milliseconds. Only the timers use it;
    // the reward below is given the full span.
    const int32_t ms = ClampedMillisecs(TruncateToLong(span.TotalMilliseconds()));
    if (ms < 0 || !ExistsLogoutBonus()) co_return;
    // Shared timers advance first, then the mode's own, then the reward is given if the absence
    // was long enough. A short absence still moves the timers.
    CalcServerTimeDiffCommon(ms);
    CalcServerTimeDiff(ms);
    if (span.TotalSeconds() >= SolvaneConst::MinReturnBonusInterval && main && main->useCase) {
        co_await main->useCase->returnBonus.ReceiveLogoutReward(span);
        main->useCase->returnBonus.SetNextMaxReturnBonus();
    }
}

// Needs a loaded run. The paired lists are walked only as far as the shorter one reaches, and
// entries that are not cooling down or running keep their time.
void AbstractGameMode::CalcServerTimeDiffCommon(int32_t milliSec) {
    OnePlayData& run = *one_;
    StatsData& stats = run.stats;
    for (std::size_t i = 0; i < stats.skillStatus.size() && i < stats.skillEndTime.size(); ++i)
        if (stats.skillStatus[i] == SkillStatus::InCool)
            AddClampedMillisecs(stats.skillEndTime[i], milliSec);
    EncryptedQuestData& quest = run.enQuest;
    for (std::size_t i = 0;
         i < quest.questIndex2running.size() && i < quest.questIndex2endTime.size(); ++i)
        if (quest.questIndex2running[i]) AddClampedMillisecs(quest.questIndex2endTime[i], milliSec);
    CookingData& cooking = run.cooking;
    for (std::size_t i = 0;
         i < cooking.cookingIndex2running.size() && i < cooking.cookingIndex2endTime.size(); ++i)
        if (cooking.cookingIndex2running[i])
            AddClampedMillisecs(cooking.cookingIndex2endTime[i], milliSec);
    if (PlayData* play = FindPlay()) {
        for (CryptoInt& elapsed : play->skillId2elapsedMillisecs) AddIfAbove(elapsed, 0, milliSec);
        AddIfAbove(play->questElapsedMillisec, 0, milliSec);
        AddIfAbove(play->uniqueReviveMilliSec, 0, milliSec);
        AddIfAbove(play->uniqueSortieMilliSec, 0, milliSec);
    }
    if (stats.sortieStatus == SkillStatus::InCool)
        AddClampedMillisecs(stats.sortieCoolTime, milliSec);
    // Time away counts as play time too, so it also lowers the time part of a depth event score.
    AddClampedMillisecs(run.statistics.playMilisec, milliSec);
}

// --- unlocks and costs --------------------------------------------------------------------------

bool AbstractGameMode::CheckIfCanUnlockQuest(const QuestMaster& master) const {
    return one_ && QuestMaster::IsSatisfiedDepth(one_->dungeon.Depth(), master.requiredDepth);
}

bool AbstractGameMode::CheckIfCanUnlockPowerUp(const PowerUpMaster& master) const {
    return one_ && master.IsSatisfiedDepth(one_->dungeon.Depth());
}

LevelCost AbstractGameMode::CalcQuestCost(const QuestMaster& quest, int32_t level,
                                          int32_t levelUpNum) const {
    return levelCalc().CalcQuestCost(quest, level, levelUpNum);
}

LevelCost AbstractGameMode::CalcPowerUpCost(const PowerUpMaster& powerUp, int32_t level,
                                            int32_t levelUpNum) const {
    return levelCalc().CalcPowerUpCost(powerUp, level, levelUpNum);
}

LevelCost AbstractGameMode::CalcSoldierCost(const PlayerParamMaster& master, int32_t currentLv,
                                            int32_t levelUpNum) const {
    return levelCalc().CalcSoldierCost(master, currentLv, levelUpNum);
}

LevelCost AbstractGameMode::CalcUniqueSoldierCost(const UniquePlayerParams& param,
                                                  int32_t currentLv, int32_t levelUpNum) const {
    return levelCalc().CalcUniqueSoldierCost(param, currentLv, levelUpNum);
}

bool AbstractGameMode::CanDrawSoldier(const PlayerParamMaster& master) const {
    // Two records decide: the character must be unlocked in the player record and not locked in
    // the configuration.
    SaveManager* save = Mgr::SaveOrNull();
    if (!save) return false;
    return save->Get<PlayData>(SaveRecordSlot::play).flag.IsCharacterUnlocked(master.index) &&
           !save->Get<ConfigData>(SaveRecordSlot::config).IsCharacterLocked(master.index);
}

// --- growth -------------------------------------------------------------------------------------

BigInteger AbstractGameMode::CalcPlayerParam(const BigInteger& val, int32_t level) const {
    return levelCalc().CalcPlayerParam(val, level);
}

void AbstractGameMode::CalcMonsterParam(MonsterParams& mParam, int32_t level,
                                        const MonsterParamMaster& master) const {
    levelCalc().CalcMonsterParam(mParam, level, master);
}

BigInteger AbstractGameMode::CalcCoin(int32_t level) const {
    return levelCalc().CalcCoin(level);
}

BigInteger AbstractGameMode::CalcPowerUpValue(int32_t firstValue, int32_t up, int32_t level,
                                              PowerUpType type) const {
    // Tap goes through the level formula; the other types grow in equal steps, so a first value of
    // 10 with 5 per level gives 10 + 5 * 2 = 20 at level 3. That sum is done in int32 and has to
    // fit there before it becomes a BigInteger.
    if (type == PowerUpType::Tap)
        return PlayerLevelLogic::Calc1(BigInteger(firstValue), BigInteger(up), level);
    return BigInteger(static_cast<int32_t>(firstValue + up * (level - 1)));
}

BigInteger AbstractGameMode::CalcQuestReward(double baseReward, double rewardUp,
                                             int32_t level) const {
    return levelCalc().CalcQuestReward(baseReward, rewardUp, level);
}

BigInteger AbstractGameMode::CalcGachaCost(int32_t drawIndex, int32_t num) const {
    return levelCalc().CalcGachaCost(drawIndex, num);
}

CurrencyType AbstractGameMode::GetGachaCurrencyType() const {
    return levelCalc().GetGachaCurrencyType();
}

// --- soldiers, events and results ---------------------------------------------------------------

std::vector<UniqueSoldierData*> AbstractGameMode::GetAbilityUniqueSoldier() const {
    // Empty slots and soldiers that fail to load are left out, so a position in the list is not a
    // slot number.
    std::vector<UniqueSoldierData*> list;
    UniqueSoldierIndexData* index = FindUniqueIndex();
    if (!one_ || !index) return list;
    for (const auto& slot : one_->chara.uniquePlayers) {
        if (!slot || !slot->isExist()) continue;
        UniqueSoldierData* data = nullptr;
        if (index->TryLoadSoldierData(slot->uniqueId, data) && data) list.push_back(data);
    }
    return list;
}

bool AbstractGameMode::CanUseCharacter(const PlayerParamMaster& master) const {
    return !master.unique || master.index == YouPlayerIndex();
}

void AbstractGameMode::OnCurrencyChanged(CurrencyType currencyType) {
    SolvaneUI* ui = main ? main->ui : nullptr;
    if (!ui) return;
    const PlayData* play = FindPlay();
    // Coins belong to the run and the other three currencies to the player, so each is read from
    // its own record. Other types leave the header unchanged.
    switch (currencyType) {
        case CurrencyType::Coin:
            if (one_) ui->UpdateHeaderCurrency(currencyType, one_->stats.coin);
            break;
        case CurrencyType::Gem:
            if (play) ui->UpdateHeaderCurrency(currencyType, play->gem);
            break;
        case CurrencyType::Dia:
            if (play) ui->UpdateHeaderCurrency(currencyType, play->dia);
            break;
        case CurrencyType::Emerald:
            if (play) ui->UpdateHeaderCurrency(currencyType, play->emerald);
            break;
        default:
            break;
    }
}

int32_t AbstractGameMode::GetFinalEventScoreValue(const GameEventMaster& eventMaster,
                                                  const RebirthRewards& rebirthRewards) const {
    if (eventMaster.scoreType == EventScoreType::ClearCount) {
        PlayData* play = FindPlay();
        int32_t count = 0;
        if (eventMaster.eventId >= 0 && play &&
            static_cast<std::size_t>(eventMaster.eventId) < play->eventId2data.size())
            count = play->eventId2data[static_cast<std::size_t>(eventMaster.eventId)].clearCount;
        // This run's clear is added to the stored count before the cap: 3 stored clears plus this
        // one with a maximum of 3 still give 3. A maximum of -1 means no cap.
        if (rebirthRewards.modeClear) count += 1;
        if (eventMaster.maxClearCount != -1) count = std::min(count, eventMaster.maxClearCount);
        return count;
    }
    if (eventMaster.scoreType == EventScoreType::Depth && one_) {
        // Depth outweighs time: depth 120 after 45 minutes scores 120 * 100000 + 99954 = 12099954,
        // and one more depth beats any saving in minutes. Holding depth to 9999 keeps the largest
        // score at 999999999, which fits in int32.
        const int32_t depth = std::clamp(one_->dungeon.Depth(), 0, 9999);
        const float minutesF =
            static_cast<float>(static_cast<int64_t>(one_->statistics.playMilisec)) / 60.0f /
            1000.0f;
        const int32_t minutes = TruncateToInt(static_cast<double>(minutesF));
        return depth * 100000 + std::clamp(99999 - minutes, 0, 99999);
    }
    return 0;
}

bool AbstractGameMode::IsImmortal(const UniqueSoldierData* data) const {
    // The player-wide switch (an ability that avoids battle deaths) covers every soldier.
    if (!data) return false;
    const bool allImmortal = main && main->useCase && main->useCase->battleUnique.allImmortal;
    return allImmortal || data->IsImmortal();
}

UniqueSoldierFormingData* AbstractGameMode::CurrentModeFormingData() const {
    UniqueSoldierIndexData* index = FindUniqueIndex();
    if (!index) return nullptr;
    // Normal and hard share the main formation even if they carry an event id; other modes with an
    // event id use that event's own. Positions cleared by OnFirstLaunched are cleared in whichever
    // one is returned here.
    if (EventId() == -1 || GameModeTypeExtensions::IsNormalOrHard(type()))
        return &index->GetMainFormingData();
    return &index->GetEventFormingData(EventId());
}

int32_t AbstractGameMode::CalcAging() const {
    return 0;
}

}  // namespace solvane

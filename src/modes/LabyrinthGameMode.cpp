/*
 * Runs a dungeon event as a game mode, plus a boss variant built on a single area whose level
 * climbs with time. CheckValidation copies the event's row into eventMaster; table paths, starting
 * coins and monster values are then read from that copy, so it has to come first. Loading data
 * ties the session's event index to the saved records, and finishing spends a ticket and clears
 * the cached event. The boss variant keeps its level in currentLevel, which OnUpdate raises and
 * the monster and coin formulas read. Results are gathered into one map from reward id to amount.
 */
#include "modes/LabyrinthGameMode.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/screens/ModeScreens.h"
#include "app/screens/Screens.h"
#include "battle/DungeonArea.h"
#include "battle/Fighter.h"
#include "battle/IParams.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "growth/AbilityManager.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/types/ChestSampleType.h"
#include "modes/EventAssets.h"
#include "modes/EventModeSeams.h"
#include "modes/LabyrinthLevelCalc.h"
#include "modes/RebirthRewards.h"
#include "save/CachedData.h"
#include "save/GameEventData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"

namespace solvane {

namespace {

PlayData* FindPlay() {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? &save->Get<PlayData>(SaveRecordSlot::play) : nullptr;
}

// Gives null for a negative index, an index past the stored records or a game without saves, so
// callers test the pointer instead of checking the range themselves.
GameEventData* EventDataAt(int32_t index) {
    PlayData* play = FindPlay();
    if (!play || index < 0 || static_cast<std::size_t>(index) >= play->eventId2data.size())
        return nullptr;
    return &play->eventId2data[static_cast<std::size_t>(index)];
}

// The ability counts as a percentage on top of 100: a value of 200 with an ability of 50 becomes
// 200 * 150 / 100 = 300, and an ability of 0 leaves the value as it is.
BigInteger WithAbility(const BigInteger& value, AbilityType type) {
    return value * (static_cast<float>(Mgr::Ability().Get(type)) + 100.0f) / 100;
}

void SetCachedEvent(int32_t eventIndex) {
    SaveManager* save = Mgr::SaveOrNull();
    if (!save) return;
    CachedData& cached = save->Get<CachedData>(SaveRecordSlot::cache);
    // An unchanged index returns before the write, so loading the same event again costs no save.
    if (static_cast<int32_t>(cached.currentEventId) == eventIndex) return;
    cached.currentEventId = eventIndex;
    cached.Save(true);
}

// Single-precision power, widened, times the event's value.
double Scaled(double eventValue, float base, int32_t exponent) {
    // An exponent of 0 gives a factor of 1, so a player without clears meets the event's own
    // values.
    return eventValue * static_cast<double>(std::pow(base, static_cast<float>(exponent)));
}

// The position in the list is the chest kind. Kinds with no chests, or with no reward id (-1), get
// no entry, so the result holds positive counts only.
void AddChests(RebirthRewards& rewards, const std::vector<int32_t>& chests) {
    for (std::size_t i = 0; i < chests.size(); ++i) {
        if (chests[i] <= 0) continue;
        const int32_t id = ChestSampleTypeExtensions::ToRewardId(
            static_cast<ChestSampleType>(static_cast<int>(i)));
        if (id == -1) continue;
        rewards.rewardIds[id] = BigInteger(chests[i]);
    }
}

}  // namespace

// Only the index is stored here; eventMaster holds no event row until CheckValidation has
// succeeded.
LabyrinthGameMode::LabyrinthGameMode(Main* mainRoot, int32_t eventIndex)
    : AbstractGameMode(mainRoot), eventId(eventIndex) {}

GameEventData* LabyrinthGameMode::EventData() const {
    return EventDataAt(eventId);
}

// --- life cycle ---------------------------------------------------------------------------------

bool LabyrinthGameMode::CheckValidation() {
    const GameEventTable& table = MasterManager::Current().gameEventTable;
    if (eventId < 0 || eventId >= table.Count()) {
        engine::Log::Error("不正な eventId です: " + std::to_string(eventId));
        return false;
    }
    // A copy, not a reference into the table. CanResume, the table loaders and the initial values
    // all read it from here on.
    eventMaster = table.rows[static_cast<std::size_t>(eventId)];
    return true;
}

std::unique_ptr<AbstractLevelCalc> LabyrinthGameMode::ConstructLevelCalculator() {
    return std::make_unique<LabyrinthLevelCalc>(this);
}

std::unique_ptr<OnePlayData> LabyrinthGameMode::ConstructOnePlayData() {
    // The record takes its event id from the session, not from eventId; the reward key later
    // prefers the id kept in this record.
    auto record = std::make_unique<OnePlayDataEvent>(
        static_cast<int32_t>(SessionData::Current().currentEventIndex));
    // Ownership goes to the caller with the return; oneEvent merely points at the record and is
    // valid as long as the caller keeps it.
    oneEvent = record.get();
    return record;
}

const StageTable* LabyrinthGameMode::LoadStageTable() {
    const std::string path = eventMaster.stageTablePath();
    // The table is held in stages_ because the caller receives a plain pointer into it, which
    // lasts only while this mode lives and the table is not loaded again.
    stages_ = EventAssets::LoadStageTable(path);
    if (!stages_) throw std::runtime_error("イベント用の StageTable が存在しません: " + path);
    return &*stages_;
}

const MainGoalTable* LabyrinthGameMode::LoadMainGoalTable() {
    const std::string path = eventMaster.mainGoalTablePath();
    goals_ = EventAssets::LoadMainGoalTable(path);
    if (!goals_) throw std::runtime_error("イベント用の MainGoal が存在しません: " + path);
    return &*goals_;
}

void LabyrinthGameMode::SetupOnOneDataInitialized(OnePlayData& onePlayData) {
    // The two abilities compound instead of adding up: 1000 coins with 10 and 10 become 1100, then
    // 1210, not 1200.
    const BigInteger coins = WithAbility(InitialCoin(), AbilityType::ReturnCoinUp);
    onePlayData.stats.coin = WithAbility(coins, AbilityType::ReturnCoinUp2p);
}

void LabyrinthGameMode::OnDataLoadInner(OnePlayData& onePlayData) {
    // A run that resumes is saved like the normal run (its depth, its kills, the periodic
    // save); one that starts again every launch keeps no file.
    if (CanResume()) Mgr::Save().RegisterOnePlayData(&onePlayData);
    const int32_t current = SessionData::Current().currentEventIndex;
    SetCachedEvent(current);
    // Validation needs the event row and the main goals, so both must be loaded by now. Without a
    // saved record for the event it is skipped.
    if (GameEventData* data = EventDataAt(current)) data->Validate(eventMaster, mainGoalTable());
    const std::string path = eventMaster.monsterCreationTunerPath();
    // Unlike the stage and goal tables, a missing tuner does not stop the load: it is logged and
    // monsterTuner stays as it was.
    if (auto tuner = EventAssets::LoadMonsterCreationTuner(path))
        monsterTuner = std::move(*tuner);
    else
        engine::Log::Error("the event's monster creation tuner is missing: " + path);
}

void LabyrinthGameMode::OnStartInner(Main*) {
    // The goal text, the footer locks and the header displays refresh themselves with the HUD.
}

void LabyrinthGameMode::OnFinishInner(Main*) {
    SessionData& session = SessionData::Current();
    if (session.IsInEvent()) {
        // The ticket is taken when the run finishes, not when it starts, and a count of 0 is left
        // alone so it cannot go negative.
        if (GameEventData* data = EventDataAt(session.currentEventIndex);
            data && static_cast<int32_t>(data->ticket) > 0) {
            // Compared before the decrement: the elapsed time restarts only when the count leaves
            // its maximum, while spending a further ticket keeps the time already gathered.
            if (static_cast<int32_t>(data->ticket) == SolvaneConst::MaxEventTicket)
                data->ResetGemElapsedMillisecs();
            data->ticket = static_cast<int32_t>(data->ticket) - 1;
        }
    }
    if (SaveManager* save = Mgr::SaveOrNull()) {
        CachedData& cached = save->Get<CachedData>(SaveRecordSlot::cache);
        // -1 marks that no event is cached. It is written even when the session is no longer in an
        // event.
        cached.currentEventId = -1;
        cached.Save(true);
    }
}

// --- lane ---------------------------------------------------------------------------------------

std::vector<MonsterCreator> LabyrinthGameMode::ChooseMonsterCreator(DungeonArea& nextDungeon) {
    return monsterTuner.chooseMonsterCreators(nextDungeon.stageIndex());
}

std::pair<std::vector<int32_t>, BigInteger> LabyrinthGameMode::CalculateReturnChestNumbers(
    int32_t depth) const {
    auto result = stageTable() ? stageTable()->CalculateReturnChestNumbers(this, depth)
                               : std::pair<std::vector<int32_t>, BigInteger>{};
    // Pads the list to one slot per chest kind, so callers can index it by kind even when there is
    // no stage table.
    result.first.resize(static_cast<std::size_t>(SolvaneConst::ChestTypeNumber), 0);
    return result;
}

bool LabyrinthGameMode::IsFirstDefeat(int32_t bossIndex) const {
    const GameEventData* data = EventData();
    return data && data->IsFirstDefeat(bossIndex);
}

bool LabyrinthGameMode::SetFirstDefeat(int32_t bossIndex) {
    GameEventData* data = EventData();
    // A repeated defeat or a missing record ends here, so the play data is saved only when
    // something new was recorded.
    if (!data || !data->SetFirstDefeat(bossIndex, true)) return false;
    if (PlayData* play = FindPlay()) play->Save(false);
    return true;
}

RebirthRewards LabyrinthGameMode::CalculateResultRewards(int32_t depth, bool) {
    RebirthRewards rewards;
    // Needs a loaded run: one() is dereferenced without a test.
    const OnePlayData& run = *one();
    // The count is tested first because back() on an empty table is undefined. The run counts as
    // cleared once its last defeated boss reaches the boss index of the final row.
    if (stageTable() && stageTable()->Count() > 0)
        rewards.modeClear = static_cast<int32_t>(run.dungeon.defeatBossIndex) >=
                            stageTable()->rows.back().bossIndex;
    auto [chests, gems] = CalculateReturnChestNumbers(depth);
    // The single-precision factor is widened to double, which makes it a hair above 1.2; writing
    // 1.2 instead could change results for large amounts.
    if (run.stats.isShowReturnGemAds) gems = gems * static_cast<double>(1.2f);
    // The event-gem entry is there even when the run earned none.
    const int32_t eventIndex = oneEvent ? static_cast<int32_t>(oneEvent->eventId) : eventId;
    // Each event has its own gem id, counted up from a common base: event 3 pays 105000003.
    rewards.rewardIds[105000000 + eventIndex] = gems;
    AddChests(rewards, chests);
    return rewards;
}

// --- boss labyrinth -----------------------------------------------------------------------------

std::unique_ptr<AbstractLevelCalc> LabyrinthBossGameMode::ConstructLevelCalculator() {
    return std::make_unique<LabyrinthBossLevelCalc>(this);
}

void LabyrinthBossGameMode::OnDataLoadInner(OnePlayData& onePlayData) {
    // The base step runs first because it validates the saved record whose clear count is read
    // below.
    LabyrinthGameMode::OnDataLoadInner(onePlayData);
    onePlayData.dungeon.SetInitialDepth(29);
    const GameEventData* data = EventData();
    storedClearCount_ = data ? static_cast<int32_t>(data->clearCount) : 0;
    // The capped count drives level and strength: 50 stored clears count as 48, while
    // storedClearCount_ keeps 50 for choosing the reward.
    const int32_t a = std::clamp(storedClearCount_, 0, MaxCountedClears);
    clearCount = a;
    // Five levels per counted clear: 2 clears start at level 10, 48 clears at 240. initialLevel
    // keeps this start while currentLevel goes on rising.
    initialLevel = currentLevel = 5 * a;
    initialMonsterAtk = Scaled(eventMaster.initialMonsterAtk, 1.35f, 3 * a);
    // The boss grows from the same monster value with twice the exponent. With 2 clears monsters
    // get 1.35 to the 6th and the boss 1.35 to the 12th; with none both start equal.
    initialBossAtk = Scaled(eventMaster.initialMonsterAtk, 1.35f, 6 * a);
    initialMonsterHp = Scaled(eventMaster.initialMonsterHp, 1.3585f, 3 * a);
    initialBossHp = Scaled(eventMaster.initialMonsterHp, 1.3585f, 6 * a);
    initialMonsterCoin = Scaled(eventMaster.initialMonsterCoin, 1.336f, 3 * a);
    // The first interval is counted from data load, not from OnStartInner.
    nextLevelUpTime = engine::Time::time() + static_cast<float>(LevelUpSecs);
}

// Positions 0 to 8 in the area list are null, so code walking the list in this mode has to test
// each entry. InitializeDungeon relies on the enemyDungeon pointer set here.
void LabyrinthBossGameMode::SetupDungeon(DungeonManager& manager) {
    // The boss area stands where a stage's last area would; the nine before it stay empty.
    for (int i = 0; i < 9; ++i) manager.areas.push_back(nullptr);
    enemyDungeon = &manager.AddDungeon(9, 0);
}

void LabyrinthBossGameMode::InitializeDungeon(DungeonManager& manager) {
    if (!enemyDungeon) return;
    manager.SetCurrentDungeon(enemyDungeon);
    enemyDungeon->SetActive(true);
    enemyDungeon->SetCompleted(false);
    enemyDungeon->InstantiateDefaultBoss();
    // The activation goes to the mode the world holds, and to this object only when the world or
    // its mode is not set.
    IGameMode* current = world && world->currentMode ? world->currentMode : this;
    current->OnActivateNextDungeon(*enemyDungeon);
}

void LabyrinthBossGameMode::OnStartInner(Main* mainRoot) {
    LabyrinthGameMode::OnStartInner(mainRoot);
    if (ICautionUI* caution = Screens::Find<ICautionUI>()) caution->Play();
    OnePlayData& run = *one();
    // Every start gives 30 medals, a resumed run's too.
    run.stats.medal = BigInteger(30);
    // The HUD may be absent; the run then starts without it. What is changed here is undone in
    // OnFinishInner.
    if (IDefendModeUI* hud = FindDefendModeUI()) {
        hud->SetShown(true);
        hud->SetWaveShown(false);
        hud->ShowFood(run.stats.food);
        hud->ShowMedal(run.stats.medal);
    }
    ModeMusic::PlayLoop("bgm/boss3");
}

void LabyrinthBossGameMode::OnFinishInner(Main* mainRoot) {
    LabyrinthGameMode::OnFinishInner(mainRoot);
    if (IDefendModeUI* hud = FindDefendModeUI()) {
        // The wave display is switched back on before the HUD is hidden, so its next user does not
        // inherit the hidden state.
        hud->SetWaveShown(true);
        hud->SetShown(false);
    }
    ModeMusic::FadeOutAll(5.0f);
}

void LabyrinthBossGameMode::OnUpdate() {
    AbstractGameMode::OnUpdate();
    const float now = engine::Time::time();
    if (!(now > nextLevelUpTime)) return;
    currentLevel += 1;
    // Counted from now, not from the missed deadline: with a deadline of 10.0 and an update at
    // 10.3 the next rise is due after 20.3. One call raises the level by at most one, even after a
    // long frame.
    nextLevelUpTime = now + static_cast<float>(LevelUpSecs);
    // The creators were chosen for the previous level, so they are replaced on each rise.
    if (enemyDungeon)
        enemyDungeon->SetMonsterCreator(monsterTuner.chooseMonsterCreators(currentLevel), 0);
    // The area's chests drop again at the new level.
    one()->dungeon.maxDropChestAreaIndex = -1;
}

void LabyrinthBossGameMode::OnMonsterDefeat(MonsterFighter&) {
    OnePlayData& run = *one();
    run.stats.medal += 1;
    if (IDefendModeUI* hud = FindDefendModeUI()) hud->ShowMedal(run.stats.medal);
}

void LabyrinthBossGameMode::CalcMonsterParam(MonsterParams& mParam, int32_t,
                                             const MonsterParamMaster& master) const {
    levelCalc().CalcMonsterParam(mParam, currentLevel, master);
}

BigInteger LabyrinthBossGameMode::CalcCoin(int32_t) const {
    // currentLevel is read at the moment of the call, so coins worked out after a rise already use
    // the new level.
    return levelCalc().CalcCoin(currentLevel);
}

std::string LabyrinthBossGameMode::GetBossName(const MonsterFighter& boss) const {
    const std::string name = MonsterParamName(boss);
    if (clearCount < 1) return name;
    // The number is the coming clear, from the capped count: one earlier clear shows LV.2, and the
    // highest shown is LV.49.
    return name + " LV." + std::to_string(clearCount + 1);
}

std::pair<std::vector<int32_t>, BigInteger> LabyrinthBossGameMode::CalculateReturnChestNumbers(
    int32_t, bool clear) const {
    std::vector<int32_t> chests(static_cast<std::size_t>(SolvaneConst::ChestTypeNumber), 0);
    // A kind outside the list yields a spare integer, so writing to it leaves the returned chests
    // unchanged instead of running past the end.
    auto at = [&](ChestSampleType t) -> int32_t& {
        static int32_t none = 0;
        const auto i = static_cast<std::size_t>(t);
        return i < chests.size() ? chests[i] : none;
    };
    if (!clear) {
        at(ChestSampleType::AFNormalEvent1) = 1;
        return {chests, BigInteger(1000)};
    }
    // The stored count decides the row: a player past the event's maximum (no maximum: -1)
    // gets the repeat reward, however far the level cap stopped the count.
    if (!eventMaster.IsOverClearCount(storedClearCount_)) {
        at(ChestSampleType::AFNormalEvent1) = 30;
        at(ChestSampleType::AFUncommonEvent1) = 5;
        at(ChestSampleType::AFRareEvent1) = 1;
        // The gems grow with the capped count: 100000 on the first clear, 160000 after 3 clears,
        // and 1060000 at the cap of 48.
        return {chests, BigInteger(100000.0 + 20000.0 * clearCount)};
    }
    at(ChestSampleType::AFNormalEvent1) = 10;
    at(ChestSampleType::AFUncommonEvent1) = 5;
    return {chests, BigInteger(30000)};
}

RebirthRewards LabyrinthBossGameMode::CalculateResultRewards(int32_t, bool) {
    RebirthRewards rewards;
    const OnePlayData& run = *one();
    if (stageTable() && stageTable()->Count() > 0)
        rewards.modeClear = static_cast<int32_t>(run.dungeon.defeatBossIndex) >=
                            stageTable()->rows.back().bossIndex;
    // This two-argument form is separate from the base class's virtual one, and picks the row by
    // the clear flag; the level passed here does not affect the result.
    auto [chests, gems] = CalculateReturnChestNumbers(currentLevel, rewards.modeClear);
    if (rewards.modeClear) {
        const RewardBase* reward =
            MasterManager::Current().FindRewardById(eventMaster.clearRewardId);
        // The cast gives null for an unknown id as well as for a reward that is not an artifact,
        // so one test below covers both.
        const auto* artifact = dynamic_cast<const ArtifactMaster*>(reward);
        PlayData* play = FindPlay();
        // The clear artifact is granted one at a time and no longer once the player's amount has
        // reached its maximum level.
        if (artifact && play && play->GetSize(eventMaster.clearRewardId) < artifact->maxLevel)
            rewards.rewardIds[eventMaster.clearRewardId] = BigInteger(1);
    }
    if (gems.Value() > 0) {
        const int32_t eventIndex = oneEvent ? static_cast<int32_t>(oneEvent->eventId) : eventId;
        // An event may name its own gem reward; otherwise the id is formed from the event index as
        // in the plain labyrinth.
        const int32_t key =
            eventMaster.HasOverrideGem() ? eventMaster.overrideGemRewardId : 105000000 + eventIndex;
        rewards.rewardIds[key] = gems;
    }
    AddChests(rewards, chests);
    return rewards;
}

}  // namespace solvane

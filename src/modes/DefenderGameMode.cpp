/*
 * Handles the wave-defence run from its setup to its payout. The constructor builds the run state
 * in one_, the cost curves in levelCalc and the two monster pools; the other methods use one_ and
 * levelCalc without a null check. OnDataLoad puts the formed party into the run, and OnStart then
 * looks up the event, gives the starting food and medals and passes the event to levelCalc, to
 * which most cost and growth queries are forwarded. At the end, CalculateResultRewards fills the
 * rewards, ShowResultAsync shows them and may multiply the event gems, and OnFinish takes one
 * ticket. Rewards must be calculated before OnFinish: with the last ticket gone they come back
 * empty.
 */
#include "modes/DefenderGameMode.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/Main.h"
#include "app/ResourceManager.h"
#include "app/screens/ReturnResultUI.h"
#include "app/screens/RewardGetUI.h"
#include "app/screens/Screens.h"
#include "app/screens/UniqueSoldierScreens.h"
#include "app/screens/WorldCamera.h"
#include "battle/DungeonArea.h"
#include "battle/Fighter.h"
#include "battle/IParams.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "foundation/FloatToInt.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/WAM.h"
#include "growth/AbilityManager.h"
#include "growth/PlayerLevelLogic.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/RewardTables.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/types/RewardType.h"
#include "modes/EventModeSeams.h"
#include "modes/RebirthRewards.h"
#include "save/GameEventData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "soldiers/UniqueLevelLogic.h"

namespace solvane {

namespace {

// Null when there is no save manager. Callers then treat the party as not formed instead of
// failing.
UniqueSoldierIndexData* FindUniqueIndex() {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? &save->Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex) : nullptr;
}

// The saved record of the running event, or null outside an event, without a save manager, or when
// the event index lies outside the saved list. The pointer leads into the play data itself, so a
// change made through it, such as the ticket taken in OnFinish, needs no copying back.
GameEventData* CurrentEventData() {
    SessionData& session = SessionData::Current();
    SaveManager* save = Mgr::SaveOrNull();
    if (!session.IsInEvent() || !save) return nullptr;
    PlayData& play = save->Get<PlayData>(SaveRecordSlot::play);
    const int32_t i = session.currentEventIndex;
    if (i < 0 || static_cast<std::size_t>(i) >= play.eventId2data.size()) return nullptr;
    return &play.eventId2data[static_cast<std::size_t>(i)];
}

// Sorted by strength, equal strengths kept in table order so a seed replays the same waves.
void SortByStrength(std::vector<MonsterCreation>& list) {
    std::stable_sort(
        list.begin(), list.end(),
        [](const MonsterCreation& a, const MonsterCreation& b) { return a.strength < b.strength; });
}

}  // namespace

DefenderGameMode::DefenderGameMode(Main* mainRoot) : main(mainRoot) {
    // A null main leaves world null too, which is why later uses of world test it first.
    world = mainRoot ? mainRoot->world : nullptr;
    // The event forming data is read before the start names the event, so the event is taken
    // from the launch state now (the value the start then sets).
    eventId = SessionData::Current().currentEventIndex;
    levelCalc = std::make_unique<DefendLevelCalc>(this);
    one_ = std::make_unique<OneDefendPlayData>();
    one_->Setup();
    one_->Validate();
    one_->dungeon.SetInitialDepth(300);

    const MasterManager& master = MasterManager::Current();
    auto& levels = one_->chara.playerLevels;
    const int32_t soldierRows = master.playerTable.Count();
    // The list is only ever grown here, never cut, so the loop below can index each soldier row.
    if (static_cast<int32_t>(levels.size()) < soldierRows)
        levels.resize(static_cast<std::size_t>(soldierRows), 0);
    // A soldier kind without a medal price starts at level 1, as already hired. One with a price
    // starts at 0, and CanDrawSoldier refuses it until its level rises.
    for (int32_t i = 0; i < soldierRows; ++i)
        levels[static_cast<std::size_t>(i)] =
            master.playerTable.rows[static_cast<std::size_t>(i)].unlockMedal != 0 ? 0 : 1;

    // Ordinary defence monsters come in all three sizes; defence bosses only as bosses.
    for (const MonsterParamMaster& row : master.monsterTable.rows) {
        // The loop goes by reference because each MonsterCreation is handed the address of its
        // row; the address of a loop copy would be invalid after the iteration. One ordinary row
        // makes three entries and a boss row one, so 10 ordinary rows and 2 boss rows give 30
        // monsters and 2 bosses.
        if (!row.defendPop) continue;
        if (row.isBoss) {
            bosses.emplace_back(&row, FighterVariationType::None, true);
            continue;
        }
        for (FighterVariationType v : {FighterVariationType::None, FighterVariationType::Giant,
                                       FighterVariationType::SuperGiant})
            monsters.emplace_back(&row, v, false);
    }
    SortByStrength(monsters);
    SortByStrength(bosses);
}

DefenderGameMode::~DefenderGameMode() = default;

// --- life cycle ---------------------------------------------------------------------------------

bool DefenderGameMode::OnDataLoad(Main*, bool) {
    // Neither parameter has an effect: the party is rebuilt from the forming data at each load,
    // whether or not a fresh start is asked for, and the result is true in each case.
    stageTable_ = &MasterManager::Current().GetStageTable(AcquisitionRouteType::None);
    OnFirstLaunched();
    return true;
}

// Rebuilds the run's unique soldiers from the saved forming data. The forming data is chosen by
// eventId, so eventId must be set before this runs.
void DefenderGameMode::OnFirstLaunched() {
    UniqueSoldierFormingData* forming = CurrentModeFormingData();
    UniqueSoldierIndexData* index = FindUniqueIndex();
    auto& slots = one_->chara.uniquePlayers;
    for (int i = 0; i < SolvaneConst::MaxFormingSoldierNum; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Old slots are reset before the checks that may skip the rest, so a missing save or a
        // shorter formation leaves the slot reset and not filled with the last party's soldier.
        if (at < slots.size() && slots[at]) slots[at]->Reset();
        if (!forming || !index || i >= forming->Count() || at >= slots.size()) continue;
        const int32_t id = (*forming)[i];
        // An id of -1 marks a place in the formation with no soldier.
        if (id == -1) continue;
        UniqueSoldierData* data = nullptr;
        // A slot whose soldier does not load keeps its id.
        if (!index->TryLoadSoldierData(id, data) || !data) continue;
        auto& slot = slots[at];
        if (!slot) slot.emplace();
        slot->currentHp = BigInteger(1);
        slot->uniqueId = id;
        slot->elapsedTime = -1.0f;
        slot->level = 1;
        // The type comes from the master table by the soldier's master index. Without a row the
        // slot is still filled and its type is left untouched.
        if (const UniquePlayerParamMaster* row =
                MasterManager::Current().uniquePlayerTable.At(data->MasterIndex()))
            slot->type = row->type;
    }
}

bool DefenderGameMode::OnStart(Main*) {
    SessionData& session = SessionData::Current();
    eventId = session.currentEventIndex;
    eventInfo = MasterManager::Current().gameEventTable.Find(eventId);
    StatsData& stats = one_->stats;
    stats.food = BigInteger(100);
    // The run opens with 3 medals plus the event ability: an ability value of 2 gives 5.
    stats.medal = BigInteger(static_cast<double>(
        3 + Mgr::Ability().GetEventAbility(eventId, AbilityType::MedalUpStart)));
    // Has to follow the assignment of eventId and come before costs are asked for. Until this call
    // the two cost-down fields of levelCalc are 0, so quest and tap prices would carry no
    // discount.
    levelCalc->PrepareAbilityValueAndSetEventId(eventId);
    // No soldier is drawn here: the gacha button waits for the run to end.
    if (auto* list = Screens::Find<IPlayerListUI>()) list->SetGachaButtonActive(false);
    // The hidden power-up rows and the footer locks come with the menus.
    if (IDefendModeUI* hud = FindDefendModeUI()) {
        // Shown after the ability has been added to the medals, so the first display already has
        // the full starting amount.
        hud->ShowFood(stats.food);
        hud->ShowMedal(stats.medal);
        hud->Setup(MasterManager::Current().FindCurrencyById(CurrencyType::Medal, eventId));
    }
    view = world && world->bgManager ? world->bgManager->defendView() : nullptr;
    if (view) view->SetBloodMoon(false);
    ModeMusic::PlayLoop("bgm/boss1");
    // modeStatus_ follows the life cycle of the mode, while currentStatus follows the phase of the
    // waves. Only the first changes here; OnFinish sets both.
    modeStatus_ = GameModeStatus::OnUpdate;
    return true;
}

void DefenderGameMode::OnFinish(Main*) {
    // Undoes the hiding done in OnStart; without it the button would stay hidden after the run.
    if (auto* list = Screens::Find<IPlayerListUI>()) list->SetGachaButtonActive(true);
    if (GameEventData* data = CurrentEventData(); data && static_cast<int32_t>(data->ticket) > 0) {
        // Only a drop from the full count resets the elapsed time; below the maximum it is left as
        // it is. The test must precede the decrement, since the count could not equal the maximum
        // afterwards.
        if (static_cast<int32_t>(data->ticket) == SolvaneConst::MaxEventTicket)
            data->ResetGemElapsedMillisecs();
        data->ticket = static_cast<int32_t>(data->ticket) - 1;
    }
    ModeMusic::FadeOutAll(5.0f);
    modeStatus_ = GameModeStatus::Finished;
    currentStatus = Status::Finish;
}

// Rewards depend on the wave reached and the kill counts alone; both parameters are ignored.
// Without event data or with no ticket left the result has no entries at all.
RebirthRewards DefenderGameMode::CalculateResultRewards(int32_t, bool) {
    RebirthRewards rewards;
    const GameEventData* data = CurrentEventData();
    if (!data || static_cast<int32_t>(data->ticket) == 0) return rewards;

    const int32_t w = one_->wave;
    const double kills = one_->statistics.GetValue(OnePlayStatsCategory::MonsterKill);
    const double bossKills = one_->statistics.GetValue(OnePlayStatsCategory::BossKill);
    double points = 0;
    // The division k / 5 is in whole numbers, so waves 1 to 4 give 50 points each, 5 to 9 give 100
    // and 10 to 14 give 150. Reaching wave 10 makes 200 + 500 + 150 = 850.
    for (int32_t k = 1; k <= w; ++k) points += 50.0 + 50.0 * (k / 5);
    // Kills give 10 points each and boss kills 100 each. Both sums are held between 0 and a cap
    // that is reached at 10,000 kills of the kind.
    points += std::min(std::max(10.0 * TruncateToInt(kills), 0.0), 100000.0);
    points += std::min(std::max(100.0 * TruncateToInt(bossKills), 0.0), 1000000.0);

    const float up =
        static_cast<float>(Mgr::Ability().GetEventAbility(eventId, AbilityType::EventGemUp));
    // The ability is a percentage on top of the points: 850 points with an ability of 20 become
    // 850 x 120 / 100 = 1020 gems.
    const BigInteger gems = BigInteger(points) * (up + 100.0f) / 100;
    const int32_t current = SessionData::Current().currentEventIndex;
    // This id is the fallback. The currency row's own reward id replaces it when the row exists;
    // when it does not, the error is logged and the gems are still paid under the fallback.
    int32_t gemId = RewardTypeExtensions::ToRewardId(RewardType::EventGem, current);
    if (const CurrencyMaster* currency =
            MasterManager::Current().FindCurrencyById(CurrencyType::EventGem, current))
        gemId = currency->rewardId;
    else
        engine::Log::ErrorF("event {}: no event gem currency row", current);
    // The entry is written even when the amount is 0, so readers of rewardIds must test the amount
    // and not just the presence of an id.
    rewards.rewardIds[gemId] = gems;

    const WAM draw{0.5f, 0.4f, 0.1f};
    auto add = [&](ChestSampleType type) {
        rewards.rewardIds[ChestSampleTypeExtensions::ToRewardId(type)] += 1;
    };
    for (int32_t k = 1; k <= w; ++k) {
        // Tested before the multiple of 5, because each multiple of 30 is one too and would
        // otherwise get the poorer draw. A thirtieth wave always yields a chest; another fifth
        // wave yields none when the draw is 0, which carries half the weight. Wave 30 thus means
        // five ordinary draws, for waves 5 to 25, and one big one.
        if (k % 30 == 0) {
            const int d = draw.SelectOne();
            add(d == 0   ? ChestSampleType::AFNormal
                : d == 1 ? ChestSampleType::AFUncommon
                         : ChestSampleType::AFRare);
        } else if (k % 5 == 0) {
            const int d = draw.SelectOne();
            if (d == 1) add(ChestSampleType::AFNormal);
            if (d == 2) add(ChestSampleType::AFUncommon);
        }
    }
    // One chest is certain from wave 5 on, however the draws above went.
    if (w >= 5) add(ChestSampleType::AFNormal);
    return rewards;
}

int32_t DefenderGameMode::DrawResultMultiplier() {
    static const int32_t mults[] = {2, 3, 5, 10};
    const WAM draw{0.5f, 0.4f, 0.09f, 0.01f};
    // With these weights the multiplier averages 1 + 1.2 + 0.45 + 0.1 = 2.75. An index outside the
    // table falls back to 2.
    const int d = draw.SelectOne();
    return d >= 0 && d < 4 ? mults[d] : 2;
}

void DefenderGameMode::MultiplyEventGems(RebirthRewards& rewards, int32_t mult) {
    // Works in place, so a second call on the same rewards multiplies the gems again.
    for (auto& [rewardId, amount] : rewards.rewardIds)
        if (RewardTypeExtensions::ToRewardType(rewardId) == RewardType::EventGem)
            amount = amount * mult;
}

// The rewards are held by reference across the waits, so the caller must keep them alive until the
// task ends. A watched ad changes them, and the caller then sees the multiplied gems.
engine::Task<> DefenderGameMode::ShowResultAsync(RebirthRewards& rewards) {
    currentStatus = Status::ShowResult;
    OnePlayStatsData& stats = one_->statistics;
    int32_t maxLevel = 0;
    for (const CryptoInt& level : one_->chara.playerLevels)
        maxLevel = std::max(maxLevel, static_cast<int32_t>(level));
    // The statistics are brought up to date before the screen is looked at, so they are complete
    // even when there is no screen to show.
    stats.UpdateMaxValue(OnePlayStatsCategory::MaxSolderLevel, maxLevel);
    stats.UpdateMaxValue(OnePlayStatsCategory::SolderNum, one_->chara.totalNumber);
    stats.UpdateValue(OnePlayStatsCategory::DefenderLeftTime, GetLeftTime());

    IReturnResultUI* screen = Screens::Find<IReturnResultUI>();
    const SessionData& session = SessionData::Current();
    const GameEventMaster* event =
        session.IsInEvent()
            ? MasterManager::Current().gameEventTable.Find(session.currentEventIndex)
            : nullptr;
    std::string header = "return-result-title";
    if (event) {
        header = event->resultHeaderKey();
        // The event's own result layout, when it has one, belongs to the screens; the rows and
        // the ad go through the same screen either way.
        if (ResourceManager* res = Mgr::ResOrNull())
            (void)res->Loader().LoadTemplate<engine::Template>(event->resultUITemplateKey());
    }
    // An entry may hold 0, as the gem entry does for a run without points. Such a run counts as
    // unrewarded: no multiplier is drawn and no ad is offered.
    bool hasReward = false;
    for (const auto& [rewardId, amount] : rewards.rewardIds)
        if (amount.Value() > 0) hasReward = true;
    int32_t mult = 1;
    if (hasReward) mult = DrawResultMultiplier();
    // Stored before the return below, so the drawn value can be read even without a screen.
    lastResultMultiplier = mult;
    if (!screen) co_return;
    // Clearing resets the header, so the header is set after it.
    screen->Clear();
    screen->SetHeaderText(header);
    screen->ResetRows();
    for (const auto& [rewardId, amount] : rewards.rewardIds)
        if (amount.Value() > 0) screen->AddRow(rewardId, amount);
    if (hasReward && screen->hasAdsButton()) {
        screen->SetAdsButtonText("ads_receive", mult);
    }
    engine::Task<bool> shown =
        screen->UpdateUIAsync(*this, rewards.firstRebirth, main, hasReward, event);
    const bool watched = co_await shown;
    // Without a watched ad the amounts stay as they were first shown.
    if (!hasReward || !watched) co_return;
    // Done before the popup is looked up: the gems are multiplied even if there is no popup to
    // show them.
    MultiplyEventGems(rewards, mult);
    // The reward popup again, with the multiplied event gems.
    IRewardGetUI* popup = Screens::Find<IRewardGetUI>();
    if (!popup) co_return;
    popup->ClearUI();
    for (const auto& [rewardId, amount] : rewards.rewardIds)
        if (RewardTypeExtensions::ToRewardType(rewardId) == RewardType::EventGem &&
            amount.Value() > 0)
            popup->AddReward(rewardId, amount);
    popup->Show();
    // A named local lives in the coroutine's frame, so the condition stays valid through the whole
    // wait. The task ends only once the popup is closed.
    const std::function<bool()> open = [popup] { return popup->IsShown(); };
    co_await engine::Tasks::WaitWhile(open);
}

// --- lane and battle ----------------------------------------------------------------------------

float DefenderGameMode::PlayerFighterMaxX(const Fighter& fighter) const {
    // A wider attack radius stops a soldier further left: a radius of 2 gives 14.8 - 1 = 13.8.
    return 14.8f - 0.5f * fighter.attackRadius();
}

float DefenderGameMode::MonsterFighterKnockBackMinX(const Fighter&) const {
    // Monsters cannot be knocked back past the area they come from; before SetupDungeon has run
    // the limit is 0.
    return enemyDungeon ? enemyDungeon->x : 0.0f;
}

int32_t DefenderGameMode::ToBossIndex(const MonsterFighter& monster) const {
    return monster.isBoss ? one_->dungeon.currentBossIndex() : -1;
}

double DefenderGameMode::GetStatisticsValue(OnePlayStatsCategory category) const {
    return one_->statistics.GetValue(category);
}

void DefenderGameMode::SetupDungeon(DungeonManager& manager) {
    // Four null entries go in ahead of the one real area, so code that walks manager.areas has to
    // accept null. enemyDungeon only points at the area it gets back and does not own it.
    for (int i = 0; i < 4; ++i) manager.areas.push_back(nullptr);
    enemyDungeon = &manager.AddDungeon(4, 0);
}

void DefenderGameMode::InitializeDungeon(DungeonManager& manager) {
    // Relies on SetupDungeon having run; without an enemy area nothing is activated.
    if (!enemyDungeon) return;
    manager.SetCurrentDungeon(enemyDungeon);
    enemyDungeon->SetActive(true);
    enemyDungeon->SetCompleted(false);
    // The notice goes to the world's current mode, which may be a different object from this one;
    // this mode is used only when the world names none.
    IGameMode* current = world && world->currentMode ? world->currentMode : this;
    current->OnActivateNextDungeon(*enemyDungeon);
}

void DefenderGameMode::CheckCameraMax() {
    if (world && world->draggableCam) world->draggableCam->maxDistance = 14.4f;
}

engine::Task<> DefenderGameMode::ReceiveLogoutBonus(TimeSpan) {
    // Time away earns nothing in this event. The bare co_return makes this a coroutine, so callers
    // still get a task they can await.
    co_return;
}

void DefenderGameMode::SavePlayingData() {
    if (SaveManager* save = Mgr::SaveOrNull()) save->SavePlayAndCacheData(true);
}

// --- unlocks and costs --------------------------------------------------------------------------

LevelCost DefenderGameMode::CalcQuestCost(const QuestMaster& quest, int32_t level,
                                          int32_t levelUpNum) const {
    // Quests and power-ups mark the first purchase differently. A quest passes the level to be
    // reached, so 1 is the unlock; a power-up passes its present level, so 0 is.
    if (level == 1) return levelCalc->CalcQuestUnlockCost(quest, 1, levelUpNum);
    return levelCalc->CalcQuestLevelUpCost(quest, level, levelUpNum);
}

LevelCost DefenderGameMode::CalcPowerUpCost(const PowerUpMaster& powerUp, int32_t level,
                                            int32_t levelUpNum) const {
    if (level == 0) return levelCalc->CalcPowerUpUnlockCost(powerUp, level, levelUpNum);
    return levelCalc->CalcPowerUpLevelUpCost(powerUp, level, levelUpNum);
}

LevelCost DefenderGameMode::CalcSoldierCost(const PlayerParamMaster& master, int32_t currentLv,
                                            int32_t levelUpNum) const {
    return levelCalc->CalcSoldierCost(master, currentLv, levelUpNum);
}

LevelCost DefenderGameMode::CalcUniqueSoldierCost(const UniquePlayerParams& param,
                                                  int32_t currentLv, int32_t levelUpNum) const {
    return levelCalc->CalcUniqueSoldierCost(param, currentLv, levelUpNum);
}

HireCost DefenderGameMode::CalcSoldierHireCost(const PlayerParamMaster& master) const {
    // Hiring has a flat medal price straight from the soldier's row and does not pass through the
    // level curves.
    return {CurrencyType::Medal, BigInteger(master.unlockMedal)};
}

bool DefenderGameMode::CanDrawSoldier(const PlayerParamMaster& master) const {
    const auto& levels = one_->chara.playerLevels;
    const auto at = static_cast<std::size_t>(master.index);
    // The negative index is ruled out first, because the cast above turns it into a huge position.
    // A soldier must have a level in this run and also be unlocked in the saved play data; without
    // a save nothing can be drawn.
    if (master.index < 0 || at >= levels.size() || static_cast<int32_t>(levels[at]) <= 0)
        return false;
    SaveManager* save = Mgr::SaveOrNull();
    return save && save->Get<PlayData>(SaveRecordSlot::play).flag.IsCharacterUnlocked(master.index);
}

// --- ability effects ----------------------------------------------------------------------------

int64_t DefenderGameMode::AffectAbilityValue(int64_t value) const {
    // log10 is taken of at least 1: a value of -9 or less gives the curve's floor, -10, instead
    // of a logarithm that is not a number.
    const float arg = std::max(static_cast<float>(value + 10), 1.0f);
    // The fraction is dropped at the end: a value of 5 gives log10(15) x 10 - 10, about 1.76, and
    // so 1. The cap of 100 is reached only near a value of 10^11.
    const float curve = std::min(std::log10(arg) * 10.0f - 10.0f, 100.0f);
    return TruncateToLong(static_cast<double>(curve));
}

int64_t DefenderGameMode::AffectCoinUp(int64_t value) const {
    return AffectAbilityValue(value);
}

int64_t DefenderGameMode::AffectWalkUp(int64_t value) const {
    // Only the upper end is limited; negative values pass through unchanged.
    return std::min<int64_t>(value, 100);
}

int32_t DefenderGameMode::AffectSkillUp(int32_t value) const {
    return std::min(value, 100);
}

int32_t DefenderGameMode::AffectSkillCoolTime(int32_t value, int32_t) const {
    // Cool time shrinks to three fifths, rounded down: 10 becomes 6 and 7 becomes 4. The product
    // is taken in 64 bits because three times a large value would overflow 32.
    return static_cast<int32_t>(static_cast<int64_t>(value) * 3 / 5);
}

int32_t DefenderGameMode::AffectSkillFxTime(int32_t value, int32_t) const {
    return value / 2;
}

int32_t DefenderGameMode::AffectQuestTime(int32_t value, int32_t) const {
    // Quest time shrinks to seven ninths, so 90 becomes 70. The multiplication comes first, since
    // dividing first would lose the remainder: 10 gives 70 / 9 = 7.
    return static_cast<int32_t>(static_cast<int64_t>(value) * 7 / 9);
}

// --- growth -------------------------------------------------------------------------------------

BigInteger DefenderGameMode::CalcPlayerParam(const BigInteger& val, int32_t level) const {
    return levelCalc->CalcPlayerParam(val, level);
}

void DefenderGameMode::CalcMonsterParam(MonsterParams& mParam, int32_t level,
                                        const MonsterParamMaster& master) const {
    levelCalc->CalcMonsterParam(mParam, level, master);
}

BigInteger DefenderGameMode::CalcCoin(int32_t level) const {
    return levelCalc->CalcCoin(level);
}

BigInteger DefenderGameMode::CalcPowerUpValue(int32_t firstValue, int32_t up, int32_t level,
                                              PowerUpType type) const {
    // Tap power-ups follow the curve of PlayerLevelLogic. The others grow in a straight line from
    // level 1: a first value of 10 with 5 per level gives 10 + 5 x 2 = 20 at level 3. Working in
    // double keeps large products from overflowing an int.
    if (type == PowerUpType::Tap)
        return PlayerLevelLogic::Calc1(BigInteger(firstValue), BigInteger(up), level);
    return BigInteger(static_cast<double>(firstValue) +
                      static_cast<double>(up) * static_cast<double>(level - 1));
}

BigInteger DefenderGameMode::CalcQuestReward(double baseReward, double rewardUp,
                                             int32_t level) const {
    return levelCalc->CalcQuestReward(baseReward, rewardUp, level);
}

BigInteger DefenderGameMode::CalcGachaCost(int32_t drawIndex, int32_t num) const {
    return levelCalc->CalcGachaCost(drawIndex, num);
}

CurrencyType DefenderGameMode::GetGachaCurrencyType() const {
    return levelCalc->GetGachaCurrencyType();
}

// --- soldiers, events and results ---------------------------------------------------------------

bool DefenderGameMode::CanUseCharacter(const PlayerParamMaster& master) const {
    // Of the unique soldiers only the one at index 0 may be used.
    return !master.unique || master.index == 0;
}

void DefenderGameMode::OnCurrencyChanged(CurrencyType currencyType) {
    IDefendModeUI* hud = FindDefendModeUI();
    if (!hud) return;
    // The amount is read from the run's stats, not passed in, so the stats must be changed before
    // this is called.
    if (currencyType == CurrencyType::Food) hud->ShowFood(one_->stats.food);
    if (currencyType == CurrencyType::Medal) hud->ShowMedal(one_->stats.medal);
    // The coin header belongs to the normal HUD, which refreshes itself.
}

std::string DefenderGameMode::GetBossName(const MonsterFighter& boss) const {
    return MonsterParamName(boss);
}

float DefenderGameMode::GetLeftTime() const {
    return one_->totalWaveSecs;
}

int32_t DefenderGameMode::GetFinalEventScoreValue(const GameEventMaster&,
                                                  const RebirthRewards&) const {
    const double maxWave = one_->statistics.GetValue(OnePlayStatsCategory::MaxWave);
    // The wave time in hundredths, halves away from zero (rounding to two decimals first would
    // let 3.46 x 100 fall just below 346).
    const double hundredths = std::round(static_cast<double>(GetLeftTime()) * 100.0);
    // The wave weighs 10,000 and the time fills the digits below it: wave 12 with 34.56 seconds
    // scores 120000 + 3456 = 123456.
    return TruncateToInt(maxWave * 10000.0 + static_cast<double>(TruncateToInt(hundredths)));
}

bool DefenderGameMode::IsImmortal(const UniqueSoldierData* data) const {
    return data && data->IsImmortal();
}

UniqueSoldierFormingData* DefenderGameMode::CurrentModeFormingData() const {
    UniqueSoldierIndexData* index = FindUniqueIndex();
    if (!index) return nullptr;
    // An eventId of -1 selects the main formation and other ids that event's own. The constructor
    // therefore sets eventId early: its default of 0 would pick the formation of event 0.
    if (eventId == -1) return &index->GetMainFormingData();
    return &index->GetEventFormingData(eventId);
}

int32_t DefenderGameMode::CalcAging() const {
    return UniqueLevelLogic::CalcDefenderModeAging(*one_);
}

}  // namespace solvane

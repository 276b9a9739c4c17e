// The secret and limited boss fights: choosing the boss, the fight's clock, the loss popup with
// its one retry, and the end of the fight.
#include "app/usecases/UseCase_BattleSecretBoss.h"

#include <string>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/BattleScreens.h"
#include "app/screens/Screens.h"
#include "battle/DungeonArea.h"
#include "battle/Fighter.h"
#include "battle/IParams.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "growth/AbilityManager.h"
#include "masterdata/GameConfig.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/types/MissionCategory.h"
#include "modes/AbstractGameMode.h"
#include "modes/IGameMode.h"
#include "run/RunFlowSeams.h"
#include "save/BookData.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/LimitedBossData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "server/ServerManager.h"

namespace solvane {

namespace {

// The power-up row a fight hides (the portal, which would end the fight's run).
constexpr int32_t HiddenPowerUpRow = 6;
// The reward id base of a stage's secret-boss definition item.
constexpr int32_t SecretBossDefRewardBase = 706000000;

// Returns null both when there is no save manager and when the stored record is not a T, since
// dynamic_cast on a pointer yields null. Callers must test the result before use.
template <class T>
T* SavedRecord(SaveDataType type) {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? dynamic_cast<T*>(save->Find(type)) : nullptr;
}

// Does nothing without a save manager, so the flows below can ask for a save without checking
// first.
void Save(SaveDataType type) {
    if (SaveManager* save = Mgr::SaveOrNull()) save->SaveIfCan(type, false);
}

// Looked up anew at each use instead of being kept, because the screen may come or go during a
// fight, above all across a co_await. Callers treat null as having no display and still run the
// fight's logic.
SecretBossParts* Parts() {
    return Screens::Find<SecretBossParts>();
}

// A missing ability manager counts as 0 points, which leaves the time limit and the appearance
// rates at their base values.
int64_t Ability(AbilityType type) {
    const AbilityManager* ability = Mgr::AbilityOrNull();
    return ability ? ability->Get(type) : 0;
}

// The same zero fallback as Ability, but for the bonus of one stage of one mode; ChooseSecretBoss
// adds two of these to get its base chance.
int64_t StageAbility(GameModeType mode, int32_t stageIndex, AbilityType type) {
    const AbilityManager* ability = Mgr::AbilityOrNull();
    return ability ? ability->GetStageAbility(mode, stageIndex, type) : 0;
}

const MonsterParamMaster* MonsterRow(const std::string& key) {
    return MasterManager::Current().monsterTable.Get(key);
}

// A world lock released on every way out of the flow that took it, also when the world has gone
// with its scene meanwhile.
struct WorldLock {
    // With no world the id is -1 and the weak reference is empty, so the destructor never passes
    // that -1 to Unlock.
    explicit WorldLock(World* w) : world(w), id(w ? w->Lock() : -1) {}
    ~WorldLock() {
        if (World* w = world.get()) w->Unlock(id);
    }
    // A copy would hold the same id and unlock it a second time, so copying is ruled out.
    WorldLock(const WorldLock&) = delete;
    WorldLock& operator=(const WorldLock&) = delete;
    engine::WeakRef<World> world;
    int id;
};

}  // namespace

// Each ability point adds ExtendMilisecsPerPoint, so 3 points give the base limit plus three times
// that amount. Starting and resuming a fight store the result in
// secretBattleTotalMilisecsPlusAbility, and OnUpdate compares against that stored value, so points
// gained in mid-fight do not move the running limit.
int32_t UseCase_BattleSecretBoss::LimitWithAbility() {
    return SecretBattleTotalMilisecs +
           ExtendMilisecsPerPoint *
               static_cast<int32_t>(Ability(AbilityType::ExtendSecretBossTime));
}

// Drops the limited bosses received so far; none can be chosen again until SetLimitedBosses fills
// the list. The current mode is left to SetupNewMode.
void UseCase_BattleSecretBoss::Setup(Main* mainRoot) {
    currentState = State::None;
    main = mainRoot;
    validLimitedSecretBossList.clear();
}

// Binds the mode whose one-run data the rest of the class reads. With a null world or a mode
// without that data, OnUpdate, OnLoseAsync and FinishAsync return without doing anything. A fight
// stored as running goes straight to InBattle, which is what lets OnUpdate count its clock.
void UseCase_BattleSecretBoss::SetupNewMode(World* world) {
    currentMode = world ? world->currentMode : nullptr;
    OnePlayData* one = currentMode ? currentMode->one() : nullptr;
    if (one && one->dungeon.inSecretBattle) {
        if (auto* parts = Parts()) {
            parts->ShowTimer(SecretBattleTotalMilisecs,
                             static_cast<int32_t>(one->dungeon.secretBattleMilisec));
            parts->SetPowerUpRowVisible(HiddenPowerUpRow, false);
        }
        currentState = State::InBattle;
    } else {
        currentState = State::None;
    }
}

// An entry without data is handed on as an empty list, so it clears the bosses just as a failed
// request does.
void UseCase_BattleSecretBoss::OnServerTitleDataReceived(
    const TitleDataEntry<LimitedSecretBossTitleData>& entry) {
    SetLimitedBosses(entry.code.value(),
                     entry.data ? entry.data->rows : std::vector<OneLimitedSecretBossTitleData>{});
}

// Replaces the list instead of merging into it: any code other than 0 leaves it empty, and rows
// that fail their validation are dropped. Row pointers handed out earlier by ChooseSecretBoss
// point into this list and are no longer valid after this call.
void UseCase_BattleSecretBoss::SetLimitedBosses(int32_t code,
                                                std::vector<OneLimitedSecretBossTitleData> rows) {
    validLimitedSecretBossList.clear();
    if (code != 0) return;
    for (auto& row : rows)
        if (row.CheckValidation()) validLimitedSecretBossList.push_back(std::move(row));
}

// Picks the boss in a fixed order: a limited boss first, then the stage's secret boss by chance,
// else the regular one. The call has side effects, as it can spend a held item, mark a monster as
// found and save both, so it must run once per boss and not as a query. The second pointer is set
// only for a limited boss.
std::pair<const StageBossMaster*, const OneLimitedSecretBossTitleData*>
UseCase_BattleSecretBoss::ChooseSecretBoss(const StageMaster& stage) {
    // Index 0 of a stage's bosses is the regular one and index 1 the secret one. A stage without
    // bosses makes the fallback null, which the caller has to handle.
    const StageBossMaster* regular = stage.HasBoss() ? &stage.bosses[0] : nullptr;
    const std::pair<const StageBossMaster*, const OneLimitedSecretBossTitleData*> fallback{regular,
                                                                                           nullptr};
    IGameMode* mode =
        currentMode ? currentMode : (main && main->world ? main->world->currentMode : nullptr);
    // A null mode also gives null here, so the test below covers both a missing mode and one of
    // another kind, and mode can be used freely after it.
    auto* dungeonMode = dynamic_cast<AbstractGameMode*>(mode);
    PlayData* play = SavedRecord<PlayData>(SaveDataType::Play);
    if (!dungeonMode || dungeonMode->IsFirstDefeat(stage.index) || (play && play->inTimeAttackMode))
        return fallback;

    // Ends the life of the master returned by an earlier choice; pointers to it must not be used
    // past this point.
    currentLimitedBossMaster.reset();
    auto* cached = SavedRecord<CachedData>(SaveDataType::Cached);
    const GameModeType modeType = mode->type();
    // Without cached data no item counts as held, which leaves the way open for a limited boss.
    const int held = cached ? cached->GetSecretBossDefSize(modeType, stage.index, -1) : 0;
    const auto* config = SavedRecord<ConfigData>(SaveDataType::Config);

    const OneLimitedSecretBossTitleData* row = nullptr;
    const LimitedStageBossMaster* found = nullptr;
    // A held item on a stage with a secret boss skips the limited bosses, so that the item goes to
    // the boss it is for. The order of the tests matters: found is set only once
    // TryChooseLimitedBoss has succeeded. A limited boss whose monster is not in the table is
    // passed over, and the choice goes on to the secret boss.
    if ((held < 1 || !stage.HasSecretBoss()) && (!config || config->appearLimitedBoss) &&
        TryChooseLimitedBoss(stage.index, row, found) && MonsterRow(found->bossKey)) {
        // Copied into the member because found points into the list, which a new answer from the
        // server replaces. The returned pointer refers to the copy and holds until the member is
        // reset; the row still points into the list and should be read at once.
        currentLimitedBossMaster = *found;
        return {&*currentLimitedBossMaster, row};
    }

    // A missing config counts as allowing secret bosses, as it does for limited ones above.
    if ((config && !config->appearSecretBoss) || !stage.HasSecretBoss()) return fallback;
    const StageBossMaster& secret = stage.bosses[1];
    const MonsterParamMaster* monster = MonsterRow(secret.bossKey);
    auto* book = SavedRecord<BookData>(SaveDataType::Book);
    const int monsterIndex = monster ? monster->index : -1;

    // The two stage bonuses are added and the two general ones multiply the sum as percentages.
    // With 10 + 20 = 30, SecretBossUp3 at 50 and SecretBossUpUnique at 20, r goes 30, 45, 54,
    // which is a chance of 5.4 percent.
    int64_t r = StageAbility(modeType, stage.index, AbilityType::SecretBossUp1) +
                StageAbility(modeType, stage.index, AbilityType::SecretBossUp2);
    if (r >= 1) {
        // Integer division drops the rest at each step: 3 with a bonus of 50 becomes 450 / 100 =
        // 4.
        r = r * (100 + Ability(AbilityType::SecretBossUp3)) / 100;
        if (r >= 1) r = r * (100 + Ability(AbilityType::SecretBossUpUnique)) / 100;
    }
    bool firstFound = false;
    bool spendItem = false;
    // The first meeting with a monster is made certain by adding 1000, or 100 percent, but only
    // where the stage already has some chance. It is tested before the held item, so a first
    // meeting does not cost one. The item, in contrast, works even when r is 0.
    if (r >= 1 && book && monsterIndex >= 0 && !book->IsMonsterFound(monsterIndex)) {
        r += 1000;
        firstFound = true;
    } else if (held > 0) {
        r += 1000;
        spendItem = true;
    }
    if (r == 0) return fallback;
    // r is in tenths of a percent.
    const float p = static_cast<float>(r) / 10.0f;
    // From 100 percent up no number is drawn. Below that, a draw equal to p already fails, because
    // the comparison is strict.
    if (p < 100.0f && !(engine::Random::Range(0.0f, 100.0f) < p)) return fallback;

    // The item is taken only after the choice has succeeded. usedDefStone remembers the spending,
    // and a lost fight reads it to decide on the reward given for failing.
    if (spendItem && cached) {
        cached->DecreaseSecretBossDef(modeType, stage.index, -1);
        Save(SaveDataType::Cached);
        if (OnePlayData* one = mode->one()) one->dungeon.usedDefStone = true;
        if (auto* parts = Parts())
            parts->UpdateShowHeldRowUI(SecretBossDefRewardBase +
                                       Utils::ToDungeonAndStageIndex(modeType, stage.index, -1));
    }
    // The monster is marked when it is chosen, not when it is beaten, so the first-meeting bonus
    // is not given again after a lost fight.
    if (firstFound && book) {
        book->SetMonsterFound(monsterIndex);
        Save(SaveDataType::Book);
    }
    return {&secret, nullptr};
}

// Tries the entries in list order and stops at the first success, so earlier entries have the
// better chance when several match the same stage. Each match gets its own draw. On false both
// outputs are null; on true they point into validLimitedSecretBossList.
bool UseCase_BattleSecretBoss::TryChooseLimitedBoss(int32_t stageIndex,
                                                    const OneLimitedSecretBossTitleData*& row,
                                                    const LimitedStageBossMaster*& master) {
    row = nullptr;
    master = nullptr;
    IGameMode* mode =
        currentMode ? currentMode : (main && main->world ? main->world->currentMode : nullptr);
    if (!mode) return false;
    const int dungeonId = Utils::ToDungeonId(mode->type(), -1);
    const auto up3 = static_cast<float>(Ability(AbilityType::SecretBossUp3));
    const auto upUnique = static_cast<float>(Ability(AbilityType::SecretBossUpUnique));
    // A limited boss runs by the backend's clock; without it none comes.
    const ServerManager* server = Mgr::ServerOrNull();
    if (!server || !server->hasServerTimeFetched()) return false;
    const DateTime now = server->serverTimeNow();
    for (const auto& candidate : validLimitedSecretBossList) {
        if (!candidate.CheckLimitedPeriod(now)) continue;
        for (const auto& m : candidate.masters) {
            if (m.dungeonId != dungeonId || m.stageIndex != stageIndex) continue;
            // Both abilities raise the rate as percentages, multiplied together: a rate of 10 with
            // 50 and 20 gives 10 * 1.5 * 1.2 = 18.
            const float q =
                m.appearanceRate * (up3 + 100.0f) / 100.0f * (upUnique + 100.0f) / 100.0f;
            if (Utils::BinaryChoose1A(q)) {
                row = &candidate;
                master = &m;
                return true;
            }
        }
    }
    return false;
}

// Writes the whole state of a new fight into the one-run data but does not save it; TryCheckBossHp
// does that afterwards, together with the boss's hit points. The row is read only during this
// call, its key being copied.
void UseCase_BattleSecretBoss::StartSecretBoss(const StageBossMaster& stageBoss,
                                               const OneLimitedSecretBossTitleData* row) {
    secretBattleTotalMilisecsPlusAbility = LimitWithAbility();
    if (auto* parts = Parts()) {
        parts->ShowTimer(secretBattleTotalMilisecsPlusAbility, 0);
        parts->SetPowerUpRowVisible(HiddenPowerUpRow, false);
        parts->SetOddPostProcessing(true);
    }
    OnePlayData* one = currentMode ? currentMode->one() : nullptr;
    if (one) {
        DungeonData& d = one->dungeon;
        d.secretBossIndex = stageBoss.index;
        d.isLimitedSecretBattle = stageBoss.IsLimited();
        d.limitedSecretBossKey = row ? std::optional<std::string>(row->key) : std::nullopt;
        d.secretBattleMilisec = 0;
        d.inSecretBattle = true;
        // Clearing the flag gives each new fight its one retry; OnLoseAsync sets it when the retry
        // is taken.
        d.retrySecretBattle = false;
    }
    currentState = State::InBattle;
}

// Takes up a stored fight with its elapsed time kept, whereas StartSecretBoss sets it to 0. The
// limit is worked out again here because it lives in this object and not in the one-run data.
void UseCase_BattleSecretBoss::ResumeSecretBoss() {
    secretBattleTotalMilisecsPlusAbility = LimitWithAbility();
    OnePlayData* one = currentMode ? currentMode->one() : nullptr;
    if (auto* parts = Parts()) {
        parts->ShowTimer(secretBattleTotalMilisecsPlusAbility,
                         one ? static_cast<int32_t>(one->dungeon.secretBattleMilisec) : 0);
        parts->SetPowerUpRowVisible(HiddenPowerUpRow, false);
        parts->SetOddPostProcessing(true);
    }
    currentState = State::InBattle;
}

// Drops a fight without result, reward or save, unlike FinishAsync. The caller restores the boss's
// hit points and sees to saving.
void UseCase_BattleSecretBoss::ExitSecretBattle() {
    if (OnePlayData* one = currentMode ? currentMode->one() : nullptr) {
        DungeonData& d = one->dungeon;
        d.secretBattleMilisec = 0;
        d.inSecretBattle = false;
        d.usedDefStone = false;
        d.isLimitedSecretBattle = false;
        d.limitedSecretBossKey = std::string();
    }
    currentLimitedBossMaster.reset();
    if (auto* parts = Parts()) {
        parts->HideTimer();
        parts->SetPowerUpRowVisible(HiddenPowerUpRow, true);
        parts->SetOddPostProcessing(false);
    }
    currentState = State::None;
}

// May return null, for an area without a stage or a stage without bosses. For a limited boss the
// pointer refers to currentLimitedBossMaster and ends with its reset, so it should not be kept
// across the end of a fight.
const StageBossMaster* UseCase_BattleSecretBoss::GetBoss(int32_t secretBossIndex, DungeonArea& area,
                                                         bool isLimitedSecretBattle) const {
    const StageMaster* stage = area.stage;
    if (isLimitedSecretBattle) {
        if (currentLimitedBossMaster) return &*currentLimitedBossMaster;
        // The chosen limited boss is not kept over a restart: the stage's own boss comes back.
        return stage && stage->HasBoss() ? &stage->GetDefaultBossMaster() : nullptr;
    }
    if (!stage || !stage->HasBoss()) return nullptr;
    return &stage->GetBoss(secretBossIndex);
}

// Both outputs are null on false, and area is set only after a boss has been found, so callers can
// use the two without further checks on true.
bool UseCase_BattleSecretBoss::TryGetCurrentBoss(int32_t currentBossIndex, int32_t secretBossIndex,
                                                 bool isLimitedSecretBossBattle,
                                                 const StageBossMaster*& boss,
                                                 DungeonArea*& area) const {
    boss = nullptr;
    area = nullptr;
    World* world = main ? main->world : nullptr;
    DungeonManager* manager = world ? world->dungeon : nullptr;
    const int32_t a = Utils::ToAreaIndexFromBossIndex(currentBossIndex);
    // The range is checked before the cast to size_t, where a negative index would turn into a
    // huge one.
    if (!manager || a < 0 || a >= manager->AreasCount()) return false;
    DungeonArea* found = manager->areas[static_cast<std::size_t>(a)].get();
    if (!found || !found->assignedBoss) return false;
    boss = GetBoss(secretBossIndex, *found, isLimitedSecretBossBattle);
    if (!boss) return false;
    area = found;
    return true;
}

// The clock stands still while the world is stopped and in every state but InBattle, so the time
// spent in the loss popup does not count.
void UseCase_BattleSecretBoss::OnUpdate() {
    OnePlayData* one = currentMode ? currentMode->one() : nullptr;
    World* world = main ? main->world : nullptr;
    if (!one || !one->dungeon.inSecretBattle || (world && world->IsStopped()) ||
        currentState != State::InBattle)
        return;
    DungeonData& d = one->dungeon;
    // Time is added in whole milliseconds: a frame of 0.25 seconds adds 250. The sum is kept in
    // the one-run data, from which a resumed fight continues.
    d.secretBattleMilisec = static_cast<int32_t>(d.secretBattleMilisec) +
                            static_cast<int32_t>(engine::Time::deltaTime() * 1000.0f);
    const int32_t elapsed = d.secretBattleMilisec;
    if (auto* parts = Parts()) parts->ShowTimer(secretBattleTotalMilisecsPlusAbility, elapsed);
    if (elapsed >= secretBattleTotalMilisecsPlusAbility) OnLoseAsync().Forget();
}

// Shows the loss popup and then either grants the retry or finishes the fight as lost. The check
// of the state lets only one call through per loss.
engine::Task<> UseCase_BattleSecretBoss::OnLoseAsync() {
    if (currentState != State::InBattle) co_return;
    OnePlayData* one = currentMode ? currentMode->one() : nullptr;
    if (!one) co_return;
    DungeonData& d = one->dungeon;
    const StageBossMaster* boss = nullptr;
    DungeonArea* area = nullptr;
    // Without the boss's area there is nothing to show: the fight ends as lost.
    if (!TryGetCurrentBoss(d.currentBossIndex(), d.secretBossIndex,
                           static_cast<bool>(d.isLimitedSecretBattle), boss, area)) {
        currentState = State::LoseResult;
        FinishAsync(false).Forget();
        co_return;
    }
    // Must be set before the popup is awaited: it stops OnUpdate from counting on and from asking
    // for a second popup in the next frame.
    currentState = State::LoseResult;
    const int32_t retryMinutes = LimitWithAbility() / ExtendMilisecsPerPoint;
    // A reward for failing is offered only if an item was spent on this fight; -1 stands for none.
    const int32_t failedReward = d.usedDefStone ? currentMode->FailedSecretChestId() : -1;
    // GiveUp is the default, so a loss with no screen to ask on ends the fight instead of leaving
    // it in LoseResult.
    SecretBossLoseChoice choice = SecretBossLoseChoice::GiveUp;
    {
        // The block ends the lock before the choice is acted on, so the world runs again by the
        // time the fight resumes or finishes.
        WorldLock lock(main ? main->world : nullptr);
        if (auto* parts = Parts())
            choice = co_await parts->ShowLoseAsync(boss->bossKey, !d.retrySecretBattle,
                                                   failedReward, retryMinutes);
    }
    if (choice == SecretBossLoseChoice::PlayAdsSuccess) {
        // The retry gives the full limit again. The flag is saved with it, so that a restart does
        // not bring back a second retry; the next popup is then shown without the offer.
        d.secretBattleMilisec = 0;
        d.retrySecretBattle = true;
        Save(SaveDataType::One);
        currentState = State::InBattle;
        if (auto* parts = Parts())
            parts->ShowMiddleToast("secret-boss-put-off", std::to_string(retryMinutes), 2.0f);
    } else {
        FinishAsync(false).Forget();
    }
}

// Ends the fight once, won or lost: a second call finds the state at Finish or None, or
// inSecretBattle off, and returns. The stored fight is cleared and saved before the result is
// shown, so leaving during the banner does not bring the fight back.
engine::Task<> UseCase_BattleSecretBoss::FinishAsync(bool defeatBoss) {
    OnePlayData* one = currentMode ? currentMode->one() : nullptr;
    if (!one || !one->dungeon.inSecretBattle || currentState == State::None ||
        currentState == State::Finish)
        co_return;
    currentState = State::Finish;
    DungeonData& d = one->dungeon;
    // Copied before the fields are cleared below, because ShowResultAsync still needs to know
    // which boss was fought.
    const int32_t secretIndex = d.secretBossIndex;
    const int32_t elapsed = d.secretBattleMilisec;
    const bool limited = static_cast<bool>(d.isLimitedSecretBattle);
    // Has to come before the clearing too, since the mission is counted under
    // limitedSecretBossKey.
    if (defeatBoss && limited) {
        if (auto* limitedData = SavedRecord<LimitedBossData>(SaveDataType::LimitedBoss)) {
            limitedData->IncrementMissionValue(d.limitedSecretBossKey.value_or(""),
                                               MissionCategory::LimitedDefeatBoss, 1);
            Save(SaveDataType::LimitedBoss);
        }
    }
    d.secretBattleMilisec = 0;
    d.inSecretBattle = false;
    d.secretBossIndex = 0;
    d.isLimitedSecretBattle = false;
    d.limitedSecretBossKey = std::string();
    if (!defeatBoss) {
        const StageBossMaster* regular = nullptr;
        DungeonArea* area = nullptr;
        // After a loss the regular boss, index 0, takes the place of the secret one and gets its
        // full hit points. Without this the stored hit points would still be those left to the
        // secret boss.
        if (TryGetCurrentBoss(d.currentBossIndex(), 0, false, regular, area)) {
            MonsterFighter* boss = area->InstantiateAndReplaceBoss(*regular);
            if (boss && boss->param) d.currentBossHp = boss->param->maxHp();
        }
        // Reads usedDefStone, which is why that flag is cleared only after this block and not with
        // the others above.
        if (d.usedDefStone && currentMode->FailedSecretChestId() != -1 && main && main->useCase)
            main->useCase->receiveReward.ReceiveReward(currentMode->FailedSecretChestId(),
                                                       BigInteger(1), true);
    }
    d.usedDefStone = false;
    Save(SaveDataType::One);
    World* world = main ? main->world : nullptr;
    DungeonArea* current = world && world->dungeon ? world->dungeon->currentDungeon() : nullptr;
    // Puts the mode's own choice of monsters back, since TryCheckBossHp may have set special ones
    // for the secret boss.
    if (current && dynamic_cast<AbstractGameMode*>(currentMode))
        current->SetMonsterCreator(currentMode->ChooseMonsterCreator(*current), 0);
    if (auto* parts = Parts()) {
        parts->HideTimer();
        parts->SetPowerUpRowVisible(HiddenPowerUpRow, true);
    }
    co_await ShowResultAsync(elapsed, limited, defeatBoss, secretIndex);
}

// Shows the win banner or the failure message while the world is locked. Only here is
// currentLimitedBossMaster given up after a finished fight, because TryGetCurrentBoss needs it to
// name a beaten limited boss.
engine::Task<> UseCase_BattleSecretBoss::ShowResultAsync(int32_t leftSeconds,
                                                         bool isLimitedSecretBattle, bool defeat,
                                                         int32_t currentSecretIndex) {
    (void)leftSeconds;
    World* world = main ? main->world : nullptr;
    auto* defeatParts = Screens::Find<BossDefeatParts>();
    // The locks and the state go back on every way out; a fight abandoned with its scene (a
    // reload, or the program ending during the win banner) finds them gone with it.
    struct Release {
        UseCase_BattleSecretBoss* self;
        BossDefeatParts* parts;
        engine::WeakRef<Main> scene;
        bool hadScene;
        ~Release() {
            // hadScene tells a scene that has gone from one that was never there. In the first
            // case neither self nor parts is touched, as they may have gone with it.
            if (hadScene && !scene) return;
            self->currentLimitedBossMaster.reset();
            self->currentState = State::None;
            if (parts) parts->LockStageDisp(false);
        }
    };
    {
        WorldLock lock(world);
        // Declared after the lock and therefore destroyed first: the state is back to None before
        // the world runs again. It also stands before LockStageDisp(true), so that lock is undone
        // on every way out.
        Release release{this, defeatParts, main, main != nullptr};
        if (defeatParts) defeatParts->LockStageDisp(true);
        OnePlayData* one = currentMode ? currentMode->one() : nullptr;
        if (defeat && one) {
            const StageBossMaster* boss = nullptr;
            DungeonArea* area = nullptr;
            auto* book = SavedRecord<BookData>(SaveDataType::Book);
            const MonsterParamMaster* monster = nullptr;
            if (TryGetCurrentBoss(one->dungeon.currentBossIndex(), currentSecretIndex,
                                  isLimitedSecretBattle, boss, area))
                monster = MonsterRow(boss->bossKey);
            // Only the first win over a monster gets the banner. The count must already include
            // this win when the code gets here; at 0 or at 2 nothing is shown.
            if (monster && book && book->GetDefeatSize(monster->index) == 1 && defeatParts)
                co_await defeatParts->ShowWinAsync(monster->index, area->Depth(), true);
        } else if (!defeat) {
            if (auto* parts = Parts())
                parts->ShowMiddleToast("failed-to-defeat-secret-boss", "", 2.0f);
            const StageBossMaster* stageBoss = nullptr;
            // Called for its effects as well: it draws the hit point bar again, now for the
            // regular boss, and returns that boss for its music. FinishAsync has already cleared
            // inSecretBattle, so this does not resume the fight.
            if (main && main->useCase && main->useCase->progressDepth.TryCheckBossHp(stageBoss) &&
                stageBoss)
                if (auto* parts = Parts()) parts->SetBossBgm(stageBoss->bossBgmKey, true);
        }
    }
    // The screen is looked up again, because the banner awaited above may have outlasted the
    // earlier one.
    if (auto* parts = Parts()) parts->SetOddPostProcessing(false);
}

void UseCase_BattleSecretBoss::Test_FinishTimeAttack() {
    const GameConfig* config = Mgr::ConfigOrNull();
    // A missing config counts as not being in development, so the method then does nothing.
    if (!config || !config->development) return;
    if (OnePlayData* one = currentMode ? currentMode->one() : nullptr)
        one->dungeon.secretBattleMilisec = SecretBattleTotalMilisecs;
}

}  // namespace solvane

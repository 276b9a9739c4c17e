// The battle handler of the run: bookkeeping and rewards of hits, defences, deaths and summons.
#include "app/usecases/UseCase_Battle.h"

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/BattleScreens.h"
#include "app/screens/Screens.h"
#include "app/screens/WorldVfx.h"
#include "app/usecases/UseCase_BattleSecretBoss.h"
#include "app/usecases/UseCase_ProgressDepth.h"
#include "battle/BattleLogic.h"
#include "battle/CharaViews.h"
#include "battle/DepthChecker.h"
#include "battle/DungeonArea.h"
#include "battle/Fighter.h"
#include "battle/IParams.h"
#include "battle/IVisualParams.h"
#include "battle/MonsterParams.h"
#include "battle/PlayerPools.h"
#include "battle/UniquePlayerFighter.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "growth/AbilityManager.h"
#include "growth/LevelLogic.h"
#include "masterdata/ChestSampleTable.h"
#include "masterdata/MainGoalTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/StageTable.h"
#include "modes/IGameMode.h"
#include "platform/AnalyticsManager.h"
#include "platform/VendorManagers.h"
#include "run/KillPay.h"
#include "run/RunFlowSeams.h"
#include "save/BookData.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "save/SoldierData.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"

namespace solvane {

namespace {

// Gives null when there is no save manager, no such record, or a record of another class than T,
// so callers test the result before use.
template <class T>
T* SavedRecord(SaveDataType type) {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? dynamic_cast<T*>(save->Find(type)) : nullptr;
}

// Looks up a service that may not be registered; the callers here test for null and skip that
// step.
template <class T>
T* Seam() {
    return engine::Service<T>::Find();
}

// Grows a per-kind counter list to hold index i.
template <class V>
auto& At(std::vector<V>& list, int32_t i) {
    // i must not be negative, since the cast would turn it into a huge index. For a list of 2 and
    // i = 4, the list grows to 5 with zeros in slots 2 to 4. The returned reference holds only
    // until the list grows again.
    const auto n = static_cast<std::size_t>(i);
    if (list.size() <= n) list.resize(n + 1, V(0));
    return list[n];
}

}  // namespace

// The subscribed lambdas capture this, so they must be gone from the static events before the
// object is.
UseCase_Battle::~UseCase_Battle() {
    Teardown();
}

// Null when main, its world or the mode is absent. The handlers that need the run's data then
// return early or skip that part.
IGameMode* UseCase_Battle::currentMode() const {
    return main && main->world ? main->world->currentMode : nullptr;
}

// Hooks this object to the battle events, from which attacks, defences, deaths, summons and the
// per-second update reach their handlers. A second call is ignored, since it would overwrite the
// tokens and leave the first subscriptions impossible to remove; a new Main is taken only after
// Teardown.
void UseCase_Battle::Setup(Main* mainRoot) {
    if (isSetup) return;
    main = mainRoot;
    tokens_[0] = BattleLogic::onFighterAttack().Subscribe(
        [this](Fighter& a, Fighter& d, BigInteger damage) { OnFighterAttack(a, d, damage); });
    tokens_[1] = BattleLogic::onFighterDefend().Subscribe(
        [this](Fighter& d, const DefendInfo& info) { OnFighterDefend(d, info); });
    tokens_[2] = BattleLogic::onFighterDead().Subscribe([this](Fighter& f) { OnFighterDefeat(f); });
    tokens_[3] = BattleLogic::onSummon().Subscribe([this](Fighter& f) { OnSummon(f); });
    tokens_[4] =
        BattleLogic::onFighterSecUpdate().Subscribe([this](Fighter& f) { OnFighterSecUpdate(f); });
    isSetup = true;
}

// Each token slot must go back to the event it came from in Setup, so the two lists have to change
// together. The flag makes a repeated call harmless, as when the destructor follows an explicit
// Teardown.
void UseCase_Battle::Teardown() {
    if (!isSetup) return;
    BattleLogic::onFighterAttack().Unsubscribe(tokens_[0]);
    BattleLogic::onFighterDefend().Unsubscribe(tokens_[1]);
    BattleLogic::onFighterDead().Unsubscribe(tokens_[2]);
    BattleLogic::onSummon().Unsubscribe(tokens_[3]);
    BattleLogic::onFighterSecUpdate().Unsubscribe(tokens_[4]);
    isSetup = false;
}

namespace {

// A unique soldier's lifetime battle records (none when its record cannot be loaded).
UniqueAnalyticsData* UniqueRecords(const UniquePlayerFighter& fighter) {
    SaveManager* save = Mgr::SaveOrNull();
    if (!save) return nullptr;
    auto* index = dynamic_cast<UniqueSoldierIndexData*>(save->Find(SaveDataType::UniqueIndex));
    UniqueSoldierData* data = nullptr;
    if (!index || !index->TryLoadSoldierData(fighter.UniqueId(), data) || !data) return nullptr;
    return &data->analyticsData;
}

// A fighter without visual parameters counts as a damage dealer, so its hits go into the lifetime
// damage records.
AttackType AttackTypeOf(const Fighter& fighter) {
    const IVisualParams* visual = fighter.visualParams();
    return visual ? visual->attackType() : AttackType::Damage;
}

}  // namespace

void UseCase_Battle::OnFighterSecUpdate(Fighter& fighter) {
    if (!fighter.IsPlayer()) return;
    DepthChecker* checker = main ? main->depthChecker : nullptr;
    // Only a walking soldier may warp, so one that is fighting or escaping is not pulled out of
    // its state.
    if (fighter.currentState() == CharaViewState::Walk && checker &&
        checker->hasCurrentMaxPlayer() && fighter.param) {
        // With direction 1, attack radius 2 and the leader at 12, a soldier at 10 qualifies (12 >=
        // 2 + 10) while one at 10.5 does not. The draw on warpProp comes last, after the distance
        // tests have passed.
        const Fighter& leader = checker->currentMaxPlayer->fighter();
        const float d = fighter.Direction();
        // A soldier left a whole attack radius behind the leader may catch up at once.
        if (fighter.x < leader.x && leader.x * d >= fighter.attackRadius() + fighter.x * d &&
            Utils::BinaryChoose100A(fighter.param->warpProp())) {
            // The landing point is the soldier's own attack range short of the leader, not the
            // leader's position.
            fighter.Warp(leader.x - fighter.param->atkRange());
            if (auto* hud = Screens::Find<BattleHud>()) hud->PlayWarp(fighter);
        }
    }
    // This part runs for unique soldiers whether or not a warp took place. It hands over the whole
    // walked distance rather than the step since the last call, hence Update and not Increment as
    // for damage.
    auto* unique = dynamic_cast<UniquePlayerFighter*>(&fighter);
    if (unique && (fighter.currentState() == CharaViewState::Walk ||
                   fighter.currentState() == CharaViewState::Escape))
        if (UniqueAnalyticsData* records = UniqueRecords(*unique))
            records->UpdateUniqueAnalytics(
                UniqueSoldierRecordType::MoveDistance,
                BigInteger(static_cast<double>(unique->totalWalkDistance)));
}

// Books one hit on both sides: run counters live in the mode's one record and lifetime counters of
// unique soldiers in their own save. Without a run nothing is booked, and the tap tutorial is not
// reached either.
void UseCase_Battle::OnFighterAttack(Fighter& attacker, Fighter& defender,
                                     const BigInteger& damage) {
    IGameMode* mode = currentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    if (!one) return;
    CharaData& chara = one->chara;
    if (attacker.IsPlayer() && attacker.masterIndex != -1) {
        // Unique soldiers are counted by their place in the formation and the others by
        // masterIndex, in separate lists, so this branch must return before the ordinary counters.
        if (auto* unique = dynamic_cast<UniquePlayerFighter*>(&attacker)) {
            const int32_t f = unique->formedIndex;
            At(chara.uniqueCharaDamages, f) += damage;
            UniqueAnalyticsData* records = UniqueRecords(*unique);
            // The kill goes to the attacker whose hit finds the defender dead, so this relies on
            // the event being raised after the damage has been applied.
            if (defender.isDead()) {
                if (records)
                    records->IncrementUniqueAnalytics(UniqueSoldierRecordType::MonsterKill,
                                                      BigInteger(1));
                At(chara.uniqueCharaKills, f) += 1;
            }
            // Healers and attack-speed buffers get no lifetime damage, though the run counter
            // above has already taken the amount. A hit on a boss goes to BossDamage instead of
            // Damage, not to both.
            const AttackType kind = AttackTypeOf(attacker);
            if (records && kind != AttackType::Heal && kind != AttackType::BuffAtkSpdUp)
                records->IncrementUniqueAnalytics(defender.IsBoss()
                                                      ? UniqueSoldierRecordType::BossDamage
                                                      : UniqueSoldierRecordType::Damage,
                                                  damage);
            return;
        }
        const int32_t i = attacker.masterIndex;
        At(chara.charaDamages, i) += damage;
        if (defender.isDead()) At(chara.charaKills, i) += 1;
        // HelpedByHero reads this flag when a boss falls: once the hero has hit a boss, a victory
        // by damage-dealing soldiers no longer counts as alone.
        if (i == mode->YouPlayerIndex() && defender.IsBoss()) chara.isYouBossAttack = true;
        return;
    }
    if (!attacker.isMonster()) return;
    // The run lists count the number of hits taken, while the lifetime record of a unique soldier
    // adds up the damage.
    if (defender.IsPlayer() && defender.masterIndex != -1) {
        if (auto* unique = dynamic_cast<UniquePlayerFighter*>(&defender)) {
            if (UniqueAnalyticsData* records = UniqueRecords(*unique))
                records->IncrementUniqueAnalytics(UniqueSoldierRecordType::TakenDamage, damage);
            At(chara.uniqueCharaAttacked, unique->formedIndex) += 1;
        } else {
            At(chara.charaAttacked, defender.masterIndex) += 1;
        }
    }
    // The member caches the saved tutorial flag, so later monster attacks skip the lookup in the
    // save.
    if (cachedTapMonsterFlag) return;
    auto* play = SavedRecord<PlayData>(SaveDataType::Play);
    if (!play) return;
    cachedTapMonsterFlag = play->flag.IsTrue(FlagType::Tutorial_TapMonster);
    if (cachedTapMonsterFlag) return;
    // Both flags are set before the HUD is looked up, so the help is spent even when no HUD is
    // open to show it.
    cachedTapMonsterFlag = true;
    play->flag.SetOn(FlagType::Tutorial_TapMonster);
    if (auto* hud = Screens::Find<BattleHud>()) hud->PlayMonsterTapHelp(attacker);
}

void UseCase_Battle::OnFighterDefend(Fighter& defender, const DefendInfo& info) {
    IGameMode* mode = currentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    if (!one || !defender.isMonster()) return;
    // Healing is kept out of the damage totals, but the boss health below is still copied, since a
    // heal changes it too. A tap counts in both TotalDamage and TapDamage.
    if (info.effectType != DamageEffectType::Heal) {
        const double v = info.damage.Value();
        if (auto* play = SavedRecord<PlayData>(SaveDataType::Play))
            play->playStats.IncreaseValue(PlayStatsCategory::TotalDamage, v);
        one->statistics.IncreaseValue(OnePlayStatsCategory::TotalDamage, v);
        if (info.damageType == DamageType::Tap)
            one->statistics.IncreaseValue(OnePlayStatsCategory::TapDamage, v);
    }
    // The run keeps the health of one boss, the one currentBossHpIndex points at. The area
    // comparison stops a hit on another boss from overwriting it.
    auto* boss = dynamic_cast<MonsterFighter*>(&defender);
    if (boss && boss->isBoss && boss->area &&
        boss->area->areaIndex() ==
            Utils::ToAreaIndexFromBossIndex(static_cast<int>(one->dungeon.currentBossHpIndex)))
        one->dungeon.currentBossHp = boss->hp;
}

void UseCase_Battle::OnFighterDefeat(Fighter& fighter) {
    if (fighter.isMonster())
        OnMonsterDefeat(fighter);
    else
        OnPlayerDefeat(fighter);
}

// Counts the death for the lifetime and the run, then handles the first death ever and the end of
// the hero.
void UseCase_Battle::OnPlayerDefeat(Fighter& fighter) {
    IGameMode* mode = currentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    auto* play = SavedRecord<PlayData>(SaveDataType::Play);
    if (play) play->playStats.IncreaseValue(PlayStatsCategory::PlayerDead, 1);
    if (one) one->statistics.IncreaseValue(OnePlayStatsCategory::PlayerDead, 1);
    // The flag is set on the first death whatever the army size, so the help is seen only if that
    // very death comes with totalNumber at 1.
    if (play && play->flag.IsFalse(FlagType::FirstDead)) {
        if (one && static_cast<int>(one->chara.totalNumber) == 1)
            if (auto* hud = Screens::Find<BattleHud>()) hud->ShowFirstDeadHelp();
        play->flag.SetOn(FlagType::FirstDead);
    }
    // The return flow is started last, after the death has been counted.
    if (fighter.param && fighter.param->isYouPlayer())
        if (auto* end = Seam<UseCase_Return_OnYouDead>()) end->OnYouDead(false, false);
}

// Pays out a kill in a fixed order: choose chests, calculate the pay, tell the mode, book coins
// and experience, store chests, handle boss extras, then refresh the HUD. The HUD part comes after
// the booking because it shows the new totals. For a boss the defeat flow starts at the very end,
// when the rewards are already in the records.
void UseCase_Battle::OnMonsterDefeat(Fighter& fighter) {
    // isMonster() and the actual class are separate facts; when they disagree the kill is logged
    // as an error and pays nothing.
    auto* monster = dynamic_cast<MonsterFighter*>(&fighter);
    if (!monster) {
        engine::Log::Error(
            "不正なモンスター: fighter.isMonster == true かつ fighter is not MonsterFighter");
        return;
    }
    IGameMode* mode = currentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    if (!one) return;
    StatsData& stats = one->stats;

    const DroppedChests chests = mode->CheckDropChest(*monster);

    KillPayInput in;
    const auto* mParam = dynamic_cast<const MonsterParams*>(monster->param);
    // A monster whose parameters are not MonsterParams enters the formula with a base experience
    // of 0 rather than stopping the payout.
    in.exp = LevelLogic::CalcMonsterExp(mParam ? mParam->exp() : 0, monster->level);
    const SessionData& session = SessionData::Current();
    in.exp2Times = session.IsInEvent() && session.currentEventCampaign == CampaignType::Exp2Times;
    AbilityManager* ability = Mgr::AbilityOrNull();
    // The ability bonus is already inside the coin amount given to KillPayCalc, while the skill
    // and the luck values are passed beside it.
    in.coin = ability ? ability->ApplyCoinUp(monster->coin) : monster->coin;
    // Slot 3 holds the state of the coin skill. The size test covers a run whose list is still
    // shorter than four entries.
    in.coinSkillInUse = stats.skillStatus.size() > 3 && stats.skillStatus[3] == SkillStatus::InUse;
    if (auto* skill = Seam<UseCase_UseSkill_Coin>()) in.coinSkillPercent = skill->skill3();
    if (ability) {
        in.coinUp3 = ability->Get(AbilityType::MonsterCoinUp3);
        in.coinUp10 = ability->Get(AbilityType::MonsterCoinUp10);
    }
    const KillPay pay = KillPayCalc::Calc(in);
    BattleHud* hud = Screens::Find<BattleHud>();
    if (ICoinVfx* coins = main && main->world ? main->world->coinEffect : nullptr;
        coins && monster->view) {
        // The luck drawn inside KillPayCalc decides both the amount and the effect, so the effect
        // must use this same result and not a second draw.
        if (pay.luck == CoinLuck::Times3) coins->PlayCoinEffect3(*monster->view);
        if (pay.luck == CoinLuck::Times10) coins->PlayCoinEffect10(*monster->view);
    }

    mode->OnMonsterDefeat(*monster);
    stats.coin += pay.coin;
    stats.totalExp = static_cast<int>(static_cast<int64_t>(stats.totalExp) + pay.exp);

    auto* play = SavedRecord<PlayData>(SaveDataType::Play);
    if (play) play->playStats.IncreaseValue(PlayStatsCategory::MonsterKill, 1);
    one->statistics.IncreaseValue(OnePlayStatsCategory::MonsterKill, 1);

    // Without the play record the dropped chests are not stored anywhere.
    if (chests && play) {
        const ChestSampleTable& table = MasterManager::Current().chestSampleTable;
        for (const ChestSampleType t : *chests) {
            const int ti = static_cast<int>(t);
            // AddChest stands first on purpose: the chest goes into the play record even when the
            // mode cannot save its data, and only the copy into the run is skipped then.
            if (!play->AddChest(ti, 1) || !mode->CanSaveModeData()) continue;
            if (ti < 0 || ti >= table.Count() ||
                !table.rows[static_cast<std::size_t>(ti)].volatileReturn)
                continue;
            // The list of the run is created with the first chest that needs it, so a run without
            // such chests keeps it empty.
            if (!one->item.chestType2Number) one->item.chestType2Number.emplace();
            // The run receives the current total, not an increment: if the play record holds 3 of
            // this kind after the drop, the run's entry becomes 3.
            if (static_cast<std::size_t>(ti) < play->chestType2Number.size())
                At(*one->item.chestType2Number, ti) =
                    play->chestType2Number[static_cast<std::size_t>(ti)];
        }
    }
    if (auto* book = SavedRecord<BookData>(SaveDataType::Book))
        if (monster->param) book->IncreaseMonsterDefeat(monster->param->masterIndex(), 1);

    if (monster->isBoss) {
        // A boss without an area gets -1, which matches neither of the special stages below.
        const int32_t stageIndex = monster->area ? monster->area->stageIndex() : -1;
        if (auto* board = Seam<UseCase_ViewLeaderboard_Achievement>())
            board->UpdateAchievementOnBossDefeat(*mode, stageIndex);
        // The chest count is checked as well as the flag, so a chest of this kind that is still
        // unopened, or was dropped by this very kill, prevents a second one.
        if (play && stageIndex == 2 && play->flag.IsFalse(FlagType::TrainingSoldier) &&
            play->GetChestNumber(ChestSampleType::TrainingSoldier) == 0)
            play->AddChest(static_cast<int>(ChestSampleType::TrainingSoldier), 1);
        if (play && stageIndex == 4 && play->flag.IsFalse(FlagType::Memory)) {
            // The flag is set together with the chest, so later defeats of this boss give no more
            // of them.
            play->flag.SetOn(FlagType::Memory);
            play->AddChest(static_cast<int>(ChestSampleType::Memory), 1);
        }
        if (play && monster->area && monster->area->stage)
            CheckLoneVictory(*monster->area->stage, *play);
        if (hud) hud->HideBossHp();
        one->statistics.IncreaseValue(OnePlayStatsCategory::BossKill, 1);
    }

    if (hud) {
        hud->OnKillShown(stats.coin, one->dungeon.Depth());
        if (chests && !chests->empty()) hud->UpdateRewardButtons();
    }
    // Experience is animated only alongside a coin gain: a kill that pays 0 coins shows neither
    // animation, though its experience has been booked.
    if (pay.coin.Value() > 0 && hud) {
        hud->OnCoinChanged();
        const auto* config = SavedRecord<ConfigData>(SaveDataType::Config);
        // Without a configuration record both gains are shown.
        const bool showCoin = config ? config->showCoinGain : true;
        const bool showExp = config ? config->showExpGain : true;
        if (showCoin) hud->PlayCoinGetAnim(*monster, pay.coin);
        if (showExp) {
            // The unlocked state is remembered once it is true, so later kills do not ask the flag
            // again.
            if (!isSoldierTrainingUnlocked && play)
                isSoldierTrainingUnlocked = play->flag.IsTrue(FlagType::TrainingSoldier);
            if (isSoldierTrainingUnlocked) hud->PlayExpGetAnim(*monster, pay.exp, showCoin);
        }
    }

    if (monster->isBoss) {
        // The task is detached, so this method does not wait for the banner or the story.
        OnNextStoryBossDefeatAsync(*monster).Forget();
        // The turn is taken before the backup service is looked up, so it is asked for on a boss
        // kill even when no service is registered.
        if (KillPayCalc::TakeBossBackupTurn(SessionData::Current(),
                                            engine::Time::realtimeSinceStartup()))
            if (auto* backup = Seam<UseCase_BackupAndRestore_Backup>()) backup->BackupAsync(false);
    }
}

namespace {

// Turns an index outside the table, including -1, into null, so callers can pass on unchecked
// values.
const PlayerParamMaster* KindRow(int32_t playerIndex) {
    const PlayerParamTable& table = MasterManager::Current().playerTable;
    if (playerIndex < 0 || playerIndex >= table.Count()) return nullptr;
    return &table.rows[static_cast<std::size_t>(playerIndex)];
}

// A kind the hero helped: the hero hit the boss and the kind deals damage (a healer or buffer
// beside the hero still counts as alone).
bool HelpedByHero(const CharaData& chara, int32_t playerIndex) {
    // A kind without a table row counts as not helped.
    const PlayerParamMaster* row = KindRow(playerIndex);
    return chara.isYouBossAttack && row && row->attackType == AttackType::Damage;
}

// Lone victories are limited to the normal and hard modes, and one unique soldier in the field
// rules them out. With no world present there is nothing to rule them out.
bool LoneVictoryAllowed(const IGameMode& mode, const Main* main) {
    if (!GameModeTypeExtensions::IsNormalOrHard(mode.type())) return false;
    const World* world = main ? main->world : nullptr;
    return !(world && world->IsAnyUniqueSoldierSortie());
}

}  // namespace

// Tests for the strictest case: the hero with no soldiers, or exactly one soldier. It returns
// whose record is concerned and whether this boss beats it, or an empty result.
LoneVictory UseCase_Battle::CheckSoloMission(const StageMaster& stage, PlayData& play) {
    IGameMode* mode = currentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    if (!one || !LoneVictoryAllowed(*mode, main)) return {};
    const CharaData& chara = one->chara;
    const int32_t total = static_cast<int32_t>(chara.totalNumber);
    SoldierData* data = nullptr;
    // For the hero the record is only compared here; CheckLoneVictory writes it when isNew is set.
    if (total == 0 && play.TryGetSoldierData(mode->YouPlayerIndex(), data))
        return {true, static_cast<int32_t>(data->soloReachBossIndex) < stage.bossIndex,
                mode->YouPlayerIndex(), data};
    const int32_t k = chara.FirstIndex();
    // k > 0 turns away index 0 as well as a negative result, so the single soldier must be of
    // another kind.
    if (total == 1 && k > 0 && !HelpedByHero(chara, k) && play.TryGetSoldierData(k, data)) {
        // With a record of 3 and boss 5 the record becomes 5 and isNew is true. Beating boss 5
        // again finds 5 < 5 false, so the victory is found but not new.
        if (static_cast<int32_t>(data->soloReachBossIndex) < stage.bossIndex) {
            data->soloReachBossIndex = stage.bossIndex;
            return {true, true, k, data};
        }
        return {true, false, k, data};
    }
    return {};
}

// The wider case: any number of soldiers as long as they are all of one kind.
LoneVictory UseCase_Battle::CheckOnlyMission(const StageMaster& stage, PlayData& play) {
    IGameMode* mode = currentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    if (!one || !LoneVictoryAllowed(*mode, main)) return {};
    const CharaData& chara = one->chara;
    const int32_t total = static_cast<int32_t>(chara.totalNumber);
    auto raise = [&](int32_t playerIndex, SoldierData* data) {
        // The comparison has to be taken before the write in the next step, or a new record would
        // look like an old one.
        const bool isNew = static_cast<int32_t>(data->onlyDefeatBossIndex) < stage.bossIndex;
        if (isNew) data->onlyDefeatBossIndex = stage.bossIndex;
        return LoneVictory{true, isNew, playerIndex, data};
    };
    SoldierData* data = nullptr;
    if (total == 0 && play.TryGetSoldierData(mode->YouPlayerIndex(), data))
        return raise(mode->YouPlayerIndex(), data);
    const int32_t k = chara.FirstIndex();
    // With 5 soldiers in total and 5 of kind k the army is of one kind; with 4 of kind k it is
    // not.
    if (k >= 1 && total == chara.GetPlayerSize(k) && !HelpedByHero(chara, k) &&
        play.TryGetSoldierData(k, data))
        return raise(k, data);
    return {};
}

// Tries the solo case first and falls back to the single-kind case only if that finds nothing,
// because one lone soldier would satisfy both and should get the solo message.
void UseCase_Battle::CheckLoneVictory(const StageMaster& stage, PlayData& play) {
    bool solo = true;
    LoneVictory v = CheckSoloMission(stage, play);
    if (v.found) {
        SoldierData& d = *v.data;
        if (v.isNew) {
            d.soloReachBossIndex = stage.bossIndex;
            d.onlyDefeatBossIndex = stage.bossIndex;
        } else if (static_cast<int32_t>(d.onlyDefeatBossIndex) <
                       static_cast<int32_t>(d.soloReachBossIndex) &&
                   static_cast<int32_t>(d.onlyDefeatBossIndex) < stage.bossIndex) {
            // The only-kind record never goes down, even when the solo record is higher.
            d.onlyDefeatBossIndex = stage.bossIndex;
        }
    } else {
        solo = false;
        v = CheckOnlyMission(stage, play);
        // When neither case applies, nothing is saved and no message appears.
        if (!v.found) return;
        if (v.isNew) v.data->onlyDefeatBossIndex = stage.bossIndex;
    }
    // Saving and the message follow for a repeated victory too, not just for a new record.
    if (SaveManager* save = Mgr::SaveOrNull()) save->SaveIfCan(SaveDataType::Play, false);
    const PlayerParamMaster* row = KindRow(v.playerIndex);
    // A healer or buffer can win with the hero at its side, so such a kind gets its own wording: a
    // solo win then uses "toast-solo-defeat-boss-with-you".
    const bool withYou = row && row->attackType != AttackType::Damage;
    const std::string key =
        std::string(solo ? "toast-solo-defeat-boss" : "toast-only-defeat-boss") +
        (withYou ? "-with-you" : "");
    if (auto* hud = Screens::Find<BattleHud>())
        hud->ShowLoneVictoryToast(key, row ? row->name() : std::string(),
                                  "monster-name-" + stage.GetDefaultBossKey());
}

void UseCase_Battle::OnSummon(Fighter& summoner) {
    // A summonIndex of -1 means the fighter summons nothing, so there is no sound either.
    if (!summoner.param || summoner.param->summonIndex() == -1) return;
    const int32_t kind = summoner.param->summonIndex();
    World* world = main ? main->world : nullptr;
    const PlayerParamMaster* row = KindRow(kind);
    // A monster, or a kind without a table row, adds no soldier here, but the sound below is still
    // played. The row is needed because the variation is chosen from it.
    if (!summoner.isMonster() && world && world->playerPool && row) {
        // The mask lets just the Elite bit of the summoner through; its other variation bits are
        // dropped and the new soldier's own choice is merged in afterwards.
        const auto elite =
            static_cast<FighterVariationType>(static_cast<int32_t>(summoner.variationType) &
                                              static_cast<int32_t>(FighterVariationType::Elite));
        const auto variation = static_cast<FighterVariationType>(
            static_cast<int32_t>(PlayerPool::ChooseVariation(*row)) | static_cast<int32_t>(elite));
        world->playerPool->AddPlayer(kind, summoner.x + 0.1f, &summoner, variation, false);
    }
    if (auto* hud = Screens::Find<BattleHud>()) hud->PlaySummonSound(summoner);
}

namespace {

// What the flow keeps of the boss, read at the kill (the fighter goes back to its pool).
struct DefeatedBoss {
    int32_t areaIndex = -1;
    int32_t monsterIndex = -1;
};

// The stage-display lock and the world lock of the staged path, released however it ends. A
// path abandoned with its scene (a reload, or the program ending during the win banner) finds
// the world and the HUD gone with it: nothing is left to release then.
struct StagedLocks {
    // The two locks are taken here and given back in reverse order by Release.
    StagedLocks(Main* m, World* w, BossDefeatParts* p)
        : scene(m), hadScene(m != nullptr), world(w), parts(p) {
        if (parts) parts->LockStageDisp(true);
        if (world) id = world->Lock();
    }
    ~StagedLocks() { Release(); }
    // A copy would carry the same lock id and release it a second time.
    StagedLocks(const StagedLocks&) = delete;
    StagedLocks& operator=(const StagedLocks&) = delete;
    void Release() {
        // Lets the flow release early by hand while the destructor still runs later without
        // effect.
        if (released) return;
        released = true;
        // hadScene tells a Main that has since been destroyed from one that was null from the
        // start. In the first case the raw world and parts pointers are stale and must not be
        // touched; in the second the locks still have to be released.
        if (hadScene && !scene) return;
        if (world) world->Unlock(id);
        if (parts) parts->LockStageDisp(false);
    }
    engine::WeakRef<Main> scene;
    bool hadScene;
    World* world;
    BossDefeatParts* parts;
    int id = -1;
    bool released = false;
};

void SaveRecord(SaveDataType type) {
    if (SaveManager* save = Mgr::SaveOrNull()) save->SaveIfCan(type, false);
}

}  // namespace

// Starts the defeat flow without waiting and reports whether there was a boss. OnMonsterDefeat
// starts the same flow itself, so calling this for a kill it has handled would run the flow twice.
bool UseCase_Battle::CheckBoss(MonsterFighter& monster) {
    if (!monster.isBoss) return false;
    OnNextStoryBossDefeatAsync(monster).Forget();
    return true;
}

// Marks the boss as beaten in the run and clears any secret boss, saves the run, and then tells
// the mode.
void UseCase_Battle::SaveDefeatBossIndex(int32_t stageBossIndex) {
    IGameMode* mode = currentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    if (!one) return;
    one->dungeon.defeatBossIndex = stageBossIndex;
    one->dungeon.secretBossIndex = -1;
    SaveRecord(SaveDataType::One);
    mode->SetFirstDefeat(stageBossIndex);
}

void UseCase_Battle::LogBossDefeatEvent(int32_t nextMainGoalIndex) {
    // One goal stands for 30 of depth: goal index 10 is logged as 300 and 20 as 600, which are
    // also the two exact values that trigger the attribution events below.
    if (auto* analytics = Mgr::AnalyticsOrNull())
        analytics->LogReachDepthEvent(static_cast<int64_t>(nextMainGoalIndex) * 30);
    AttributionManager* attribution = Mgr::AttributionOrNull();
    if (!attribution) return;
    if (nextMainGoalIndex == 20) attribution->FireEvent(AttributionManager::EventToken_depth_600);
    if (nextMainGoalIndex == 10) attribution->FireEvent(AttributionManager::EventToken_depth_300);
}

// Runs from the kill to the next goal. Secret battles and bosses with neither goal nor story take
// the quiet path, which just saves and restores the view; the others go through locks, banner and
// story.
engine::Task<> UseCase_Battle::OnNextStoryBossDefeatAsync(MonsterFighter& boss) {
    IGameMode* mode = currentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    if (!one) co_return;
    // The boss may return to its pool during a wait, so what is needed later is copied now. No
    // line after the first co_await may read boss.
    DefeatedBoss defeated;
    defeated.areaIndex = boss.currentAreaIndex;
    defeated.monsterIndex = boss.param ? boss.param->masterIndex() : -1;

    PlayData* play = SavedRecord<PlayData>(SaveDataType::Play);
    const MainGoalMaster* goal = play ? play->GetCurrentGoal(*mode) : nullptr;
    // Decided now, before the goal is advanced further down; the same test afterwards would
    // compare against the next goal.
    const bool isMainGoal =
        goal && goal->areaIndex() == defeated.areaIndex && goal->routeType == mode->routeType();
    const StageTable* stages = mode->stageTable();
    // The multiplication comes before the integer division on purpose. If areas were 10 wide and
    // boss spans 30, area 7 would give 70 / 30 = 2, while dividing first would give 0.
    const StageMaster* stage = stages
                                   ? stages->Get(defeated.areaIndex * SolvaneConst::AreaWidthInt /
                                                 SolvaneConst::BossWidthInt)
                                   : nullptr;
    // The fallback reads the boss, so it too must stay ahead of the first wait.
    if (!stage && boss.area) stage = boss.area->stage;
    if (!stage) co_return;
    const int32_t stageBossIndex = stage->bossIndex;
    BossDefeatParts* parts = Screens::Find<BossDefeatParts>();

    // Time attack ends when the deepest point reached is exactly the end of this stage. The depth
    // is reported first, then the closing scene is awaited.
    if (play && play->inTimeAttackMode && mode->maxDepth() == stage->end) {
        if (main && main->useCase)
            main->useCase->progressDepth.OnDepthUpdated(mode->maxDepth(), false);
        if (parts) co_await parts->EndTimeAttackAsync();
    }

    const std::string storyKey = parts ? parts->ChooseBossDefeatStory(stageBossIndex) : "";
    const bool hasStory = !storyKey.empty();
    World* world = main ? main->world : nullptr;

    // Shared by both quiet endings. It captures by reference, which holds because it is called
    // only inside this coroutine.
    auto quietPath = [&] {
        SaveDefeatBossIndex(stageBossIndex);
        mode->CheckCameraMax();
        SaveRecord(SaveDataType::Book);
        if (parts) parts->BgmFollowCamera();
    };
    if (one->dungeon.inSecretBattle) {
        // The secret battle is finished before the quiet path, since SaveDefeatBossIndex sets
        // secretBossIndex to -1.
        if (main && main->useCase) co_await main->useCase->secretBoss.FinishAsync(true);
        quietPath();
        co_return;
    }
    if (!isMainGoal && !hasStory) {
        quietPath();
        co_return;
    }

    // Created before the waits of the staged path, so the destructor gives the locks back even if
    // the flow is dropped halfway.
    StagedLocks locks(main, world, parts);
    auto* cached = SavedRecord<CachedData>(SaveDataType::Cached);
    if (hasStory && cached) {
        // The key is stored before the story plays and cleared after it, so a story that is cut
        // short leaves its key in the cached record.
        cached->playingStoryKey = storyKey;
        SaveRecord(SaveDataType::Cached);
    }
    // The defeat is saved ahead of the banner and the story, so leaving during either does not
    // lose it.
    SaveDefeatBossIndex(stageBossIndex);
    SaveRecord(SaveDataType::Book);
    // A story alone can lead here with no goal left: the boss's own area stands for it then.
    const MainGoalMaster* current = play ? play->GetCurrentGoal(*mode) : nullptr;
    // Taken before IncrementMainGoal, so the banner shows the depth just reached. Area 2 gives
    // three area widths, the far edge of that area.
    const int32_t a = current ? current->areaIndex() : defeated.areaIndex;
    const int32_t eventIndex = SessionData::Current().currentEventIndex;
    if (isMainGoal && play) {
        play->IncrementMainGoal(eventIndex);
        SaveRecord(SaveDataType::Play);
    }
    mode->CheckCameraMax();
    if (parts) {
        co_await parts->ShowWinAsync(defeated.monsterIndex, SolvaneConst::AreaWidthInt * (a + 1),
                                     false);
        parts->StartBgmPlayer1(3.0f);
    }
    if (hasStory) {
        if (parts) co_await parts->PlayStoryAsync(storyKey);
        if (cached) {
            cached->playingStoryKey.clear();
            SaveRecord(SaveDataType::Cached);
        }
    }
    if (parts) parts->CheckNewGoal(*mode);
    // Released before the logging, once the staged scenes and the goal check are done.
    locks.Release();
    // The index is read after the goal has advanced: a step from 9 to 10 is reported as 10, that
    // is depth 300. Without a play record 0 is reported.
    LogBossDefeatEvent(play ? play->GetCurrentMainGoalIndex(eventIndex) : 0);
}

}  // namespace solvane

// The defence waves: the per-frame wave engine, how a wave is built from its strength budget,
// the medals between waves, and the blow that pushes the party back when a wave starts.
#include <algorithm>
#include <cmath>

#include "app/screens/ModeScreens.h"
#include "app/screens/Screens.h"
#include "battle/BattleLogic.h"
#include "battle/DungeonArea.h"
#include "battle/EnemyPool.h"
#include "battle/Fighter.h"
#include "battle/GameTime.h"
#include "battle/IParams.h"
#include "battle/PlayerPools.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "foundation/MathUtils.h"
#include "foundation/Mgr.h"
#include "foundation/WAM.h"
#include "growth/AbilityManager.h"
#include "masterdata/types/AbilityType.h"
#include "modes/ChestDrops.h"
#include "modes/DefenderGameMode.h"
#include "modes/EventModeSeams.h"

namespace solvane {

namespace {

// A strength below 1 counts as 1, so a budget is always filled.
int32_t CountedStrength(const MonsterCreation& entry) {
    // Zero or negative strengths must not reach the fill loops of StartNextWave: each draw has to
    // raise the sum by at least 1, or those loops would never end.
    return std::max(entry.strength, 1);
}

}  // namespace

// Multiples of 30 are tested first because they are multiples of 5 too. Wave 30 gets 800 * 30 +
// 15000 = 39000, where the second rule would give 19500; wave 5 gets 400 * 5 + 7500 = 9500.
int32_t DefenderGameMode::WaveStrengthTotal(int32_t wave) {
    if (wave % 30 == 0) return 800 * wave + 15000;
    if (wave % 5 == 0) return 400 * wave + 7500;
    return CalcTotalStrength(wave);
}

// Runs the wave cycle: InWave spawns the list built by StartNextWave, WaitNextWave counts down to
// the next one. A stopped world freezes every countdown here, since the return comes before any
// time is added.
void DefenderGameMode::OnUpdate() {
    if (world && world->IsStopped()) return;
    const float dt = engine::Time::deltaTime();
    OneDefendPlayData& run = *one_;
    switch (currentStatus) {
        case Status::NotStarted:
            StartNextWave(static_cast<int32_t>(run.wave) + 1);
            break;
        case Status::InWave:
            run.totalWaveSecs = static_cast<float>(run.totalWaveSecs) + dt;
            // currentMonsterIndex is the entry spawned last, so index + 1 reaching the size means
            // the list is used up. An empty list passes this test at once with index -1.
            if (static_cast<int32_t>(run.currentMonsterIndex) + 1 >=
                static_cast<int32_t>(creationStacks.size())) {
                currentStatus = Status::WaitNextWave;
                break;
            }
            run.nextMonsterCreationLeftSecs =
                static_cast<float>(run.nextMonsterCreationLeftSecs) - dt;
            // One entry at most comes out per frame. PopNext sets the countdown back to the full
            // interval, so time overshot in a long frame isn't carried over.
            if (static_cast<float>(run.nextMonsterCreationLeftSecs) < 0) PopNext();
            break;
        case Status::WaitNextWave: {
            run.totalWaveSecs = static_cast<float>(run.totalWaveSecs) + dt;
            const int32_t alive =
                world && world->enemyPool ? world->enemyPool->TotalAliveCount() : 0;
            // A cleared field starts the next wave without waiting for the countdown. Without a
            // world or enemy pool the count is 0, so the wave also ends here.
            if (alive == 0) {
                StartNextWave(static_cast<int32_t>(run.wave) + 1);
                break;
            }
            run.nextWaveLeftSecs = static_cast<float>(run.nextWaveLeftSecs) - dt;
            if (IDefendModeUI* hud = FindDefendModeUI()) hud->UpdateNextWave(run.nextWaveLeftSecs);
            if (static_cast<float>(run.nextWaveLeftSecs) < 0)
                StartNextWave(static_cast<int32_t>(run.wave) + 1);
            break;
        }
        case Status::ShowResult:
        case Status::Finish:
            break;
    }
}

// Spawns the entry after currentMonsterIndex and restarts the countdown; false means the list is
// used up. The index moves on even without an enemy pool, so the wave can still end.
bool DefenderGameMode::PopNext() {
    OneDefendPlayData& run = *one_;
    const int32_t next = static_cast<int32_t>(run.currentMonsterIndex) + 1;
    if (next >= static_cast<int32_t>(creationStacks.size())) return false;
    const MonsterCreation& entry = creationStacks[static_cast<std::size_t>(next)];
    // Levels rise by 3 a wave: wave 1 gives 1, wave 2 gives 4, wave 10 gives 28.
    const int32_t level = (static_cast<int32_t>(run.wave) - 1) * 3 + 1;
    if (world && world->enemyPool) {
        EnemyPool::OnDeadCallback onReturn;
        if (entry.isBoss) {
            // Counted before the monster is added, so the matching decrement in OnBossReturn can't
            // come first. The callback holds a bare this, so the mode must live as long as the
            // pool may call it.
            bossLeftSize += 1;
            onReturn = [this](MonsterView& returned) { OnBossReturn(returned); };
        }
        world->enemyPool->AddMonster(entry.paramMaster, entry.variationType, enemyDungeon, false,
                                     level, std::move(onReturn));
    }
    run.currentMonsterIndex = next;
    run.nextMonsterCreationLeftSecs = monsterCreationInterval;
    return true;
}

// Rates the wave that ended, nextWave - 1, by the share of its monsters still alive. With 20 in
// the list, 10 alive give 2 medals and 11 give 1; none alive gives 3, or 4 on a lucky roll.
// effectIndex goes from 0 for the poorest result to 2 for a cleared field.
int32_t DefenderGameMode::CalcWaveMedals(int32_t nextWave, int32_t alive, int32_t count,
                                         int32_t& effectIndex) const {
    const AbilityManager& ability = Mgr::Ability();
    auto event = [&](AbilityType type) {
        return static_cast<int32_t>(ability.GetEventAbility(eventId, type));
    };
    const int32_t c = nextWave - 1;
    int32_t m = 0;
    if (alive > 0) {
        const float share =
            count > 0 ? static_cast<float>(alive) / static_cast<float>(count) : 1.0f;
        if (share <= 0.5f) {
            m = 2;
            effectIndex = 1;
        } else {
            m = 1;
            effectIndex = 0;
        }
    } else {
        effectIndex = 2;
        const float p = static_cast<float>(event(AbilityType::MedalUpPerfect));
        m = p < 1 ? 3 : (ChestDrops::PercentRoll(p) ? 4 : 3);
        if (c % 5 == 0) m += event(AbilityType::MedalUpBossPerfect);
    }
    // These bonuses look at the wave about to start, the boss bonuses at the one that ended. They
    // add up: nextWave 30 earns the 10 and 30 bonuses, 60 earns all three, and nextWave 11 earns
    // the boss bonus for wave 10.
    if (nextWave % 10 == 0) m += event(AbilityType::MedalUp10Wave);
    if (nextWave % 20 == 0) m += event(AbilityType::MedalUp20Wave);
    if (nextWave % 30 == 0) m += event(AbilityType::MedalUp30Wave);
    if (c % 5 == 0) m += event(AbilityType::MedalUpBoss);
    return m;
}

// Order matters here: the medals need the old creationStacks, the blow reads the old run.wave, and
// PopNext at the end needs the new wave, list and interval.
void DefenderGameMode::StartNextWave(int32_t nextWave) {
    OneDefendPlayData& run = *one_;
    // 1. Past the event's last wave, the last wave repeats.
    if (eventInfo) {
        const int32_t last = eventInfo->maxMainScoreValue;
        // With a last wave of 50, requests for 51 to 53 become 50, and 54 passes unchanged. As
        // run.wave then stays 50, the next request is 51 again.
        if (last < nextWave && nextWave <= last + 3) nextWave = last;
    }
    // 2. The medals of the wave that ended.
    if (nextWave >= 2) {
        const int32_t alive = world && world->enemyPool ? world->enemyPool->TotalAliveCount() : 0;
        int32_t effectIndex = 0;
        // The list size still belongs to the wave that ended, so this must come before
        // creationStacks is cleared.
        const int32_t m = CalcWaveMedals(nextWave, alive,
                                         static_cast<int32_t>(creationStacks.size()), effectIndex);
        if (IDefendModeUI* hud = FindDefendModeUI())
            hud->PlayPassWaveEffect(effectIndex, m, nextWave - 1);
        run.stats.medal += m;
        ShowMedals();
    }
    // 3. The blow.
    BlowAllPlayers();
    // 4.
    currentStatus = Status::InWave;
    creationStacks.clear();
    run.wave = nextWave;
    run.statistics.UpdateMaxValue(OnePlayStatsCategory::MaxWave, nextWave);
    const int32_t wave = nextWave;
    // 5.
    currentStrengthThreshold = CalcStrengthThreshold(wave);
    // 6. A big wave: its own music and the blood moon.
    if (wave % 5 == 0) {
        // OnBossReturn reads this flag to know that the normal music and sky have to come back
        // after the last boss.
        isBigWaveBgm = true;
        ModeMusic::StopAll();
        if (ICautionUI* caution = Screens::Find<ICautionUI>()) caution->Play();
        if (view) view->SetBloodMoon(true);
        ModeMusic::FadeInLoop(wave % 30 == 0 ? "bgm/boss3" : "bgm/boss2", 1.0f);
    }
    // 7.
    currentStrengthTotal = WaveStrengthTotal(wave);
    // 8. One, three or ten kinds of monster this wave.
    static const int32_t kindCounts[] = {1, 3, 10};
    const WAM kindDraw{33.0f, 33.0f, 33.0f};
    const int kindAt = kindDraw.SelectOne();
    // An index outside the table falls back to one kind.
    const int32_t k = kindCounts[kindAt >= 0 && kindAt < 3 ? kindAt : 0];
    // 9.
    CheckMonsterStrength(currentStrengthThreshold);
    // 10. The pool of kinds, drawn by strength.
    std::vector<const MonsterCreation*> pool;
    if (currentMonsterLastIndex > 0) {
        // Draws may repeat, so k is the upper limit of different kinds. The pointers into monsters
        // stay valid because that list isn't changed while the wave is built.
        for (int32_t i = 0; i < k; ++i)
            pool.push_back(&monsters[static_cast<std::size_t>(
                engine::Random::Range(0, currentMonsterLastIndex))]);
    } else {
        engine::Log::ErrorF("defence wave {}: no monster is weak enough to come out", wave);
    }
    std::vector<float> weights;
    for (const MonsterCreation* entry : pool)
        weights.push_back(static_cast<float>(CountedStrength(*entry)));
    // 11. Bosses of a big wave, up to a third of the budget (at least one).
    std::vector<MonsterCreation> drawnBosses;
    int64_t sum = 0;
    if (wave % 5 == 0) {
        const float third = static_cast<float>(currentStrengthTotal) / 3.0f;
        if (currentBossLastIndex > 0) {
            // The sum is tested before each draw, so the last boss may pass the third. On wave 5
            // the third of 9500 is about 3167, and bosses of strength 2000 stop after two, at
            // 4000.
            while (static_cast<float>(sum) < third) {
                const MonsterCreation& boss = bosses[static_cast<std::size_t>(
                    engine::Random::Range(0, currentBossLastIndex))];
                drawnBosses.push_back(boss);
                sum += CountedStrength(boss);
            }
        } else if (third > 0) {
            engine::Log::ErrorF("defence wave {}: no boss is weak enough to come out", wave);
        }
    }
    // 12. Fill the budget; the draw that would overflow it ends the fill.
    if (!pool.empty()) {
        const WAM draw(weights);
        // The sum still holds the bosses' strength, so they use up part of the budget. With 4000
        // of 9500 taken and monsters of 1000, five fit (9000); the sixth would make 10000 and is
        // dropped.
        for (;;) {
            const int at = draw.SelectOne();
            if (at < 0 || at >= static_cast<int>(pool.size())) break;
            sum += CountedStrength(*pool[static_cast<std::size_t>(at)]);
            if (sum > currentStrengthTotal) break;
            creationStacks.push_back(*pool[static_cast<std::size_t>(at)]);
        }
    }
    // 13. Bosses at random places of the spawn order.
    for (const MonsterCreation& boss : drawnBosses) {
        // The size is read anew for each boss, so a later one can also land among those already
        // inserted.
        const int32_t at = engine::Random::Range(0, static_cast<int32_t>(creationStacks.size()));
        creationStacks.insert(creationStacks.begin() + at, boss);
    }
    // 14.
    run.currentMonsterIndex = -1;
    // Spreads the spawns evenly over the total time: 30 seconds for 15 entries would give one
    // every 2 seconds. The empty case avoids a division by zero.
    monsterCreationInterval =
        creationStacks.empty()
            ? monsterCreationTotalSecs
            : monsterCreationTotalSecs / static_cast<float>(creationStacks.size());
    // The first monster comes out at once. The index must be -1 and the interval set by now, as
    // PopNext uses both.
    PopNext();
    run.totalWaveSecs = 0.0f;
    run.nextWaveLeftSecs = nextWaveWaitSecs;
    if (IDefendModeUI* hud = FindDefendModeUI()) hud->SetNextWave(nextWave);
}

// Moves both limits past the entries the threshold allows; each limit ends one past the last
// allowed entry. The lists must be sorted by rising strength, because the loops stop at the first
// one too strong. A threshold of 100 admits monsters up to 100 and bosses up to 5 * 100 + 500 =
// 1000. The limits never move back, so a lower threshold later removes nothing.
void DefenderGameMode::CheckMonsterStrength(int32_t threshold) {
    while (currentMonsterLastIndex < static_cast<int32_t>(monsters.size()) &&
           threshold >= monsters[static_cast<std::size_t>(currentMonsterLastIndex)].strength)
        currentMonsterLastIndex += 1;
    while (currentBossLastIndex < static_cast<int32_t>(bosses.size()) &&
           5 * threshold + 500 >= bosses[static_cast<std::size_t>(currentBossLastIndex)].strength)
        currentBossLastIndex += 1;
}

void DefenderGameMode::BlowAllPlayers() {
    if (!world || !enemyDungeon) return;
    const float areaX = enemyDungeon->x;
    // StartNextWave sets the new wave after this call, so the factor comes from the wave that
    // ended.
    const float waveFactor = MathUtils::LerpWithLimits(
        static_cast<float>(static_cast<int32_t>(one_->wave)), 30, 120, 1, 3);
    auto blow = [&](auto& chara) {
        Fighter& fighter = chara.fighterRef();
        if (!(fighter.x > areaX - 10)) return;
        const float weight = fighter.param ? fighter.param->weight() : 0.0f;
        float impulse = 0;
        // The check keeps a missing or near-zero weight out of the division. A fighter of weight
        // 60 standing 5 before the area gets 3 * (1 - 0.5) * 1 = 1.5 before the wave factor; at
        // weight 120 it gets half of that.
        if (weight > 0.01f)
            impulse = 3.0f * (1.0f - std::fabs(areaX - fighter.x) / 10.0f) * (60.0f / weight);
        fighter.Impact(impulse * waveFactor);
    };
    if (world->playerPool) world->playerPool->ForEach(blow);
    if (world->uniquePlayerPool) world->uniquePlayerPool->ForEach(blow);
}

// The count runs across waves, so a boss left from an earlier wave holds back the change of music
// and sky. After Finish just the flag is cleared, leaving music and moon as they are.
void DefenderGameMode::OnBossReturn(MonsterView&) {
    bossLeftSize -= 1;
    if (bossLeftSize > 0 || !isBigWaveBgm) return;
    if (currentStatus != Status::Finish) {
        ModeMusic::FadeInLoop("bgm/boss1", 1.0f);
        if (view) view->SetBloodMoon(false);
    }
    isBigWaveBgm = false;
}

// Thins out a crowded field: a monster that isn't a boss dies once more than 200 are alive and it
// is older than 450 on the game clock. The death event is raised here by hand, after ExecuteDead,
// so its listeners hear of this death too.
void DefenderGameMode::OnEnemyLowUpdate(MonsterFighter& monster) {
    if (monster.isBoss || monster.isDead()) return;
    const int32_t alive = world && world->enemyPool ? world->enemyPool->TotalAliveCount() : 0;
    if (alive <= 200 || GameTime::time() - monster.creationTime <= 450.0f) return;
    monster.ExecuteDead();
    BattleLogic::onFighterDead().Invoke(monster);
}

void DefenderGameMode::ShowMedals() {
    if (IDefendModeUI* hud = FindDefendModeUI()) hud->ShowMedal(one_->stats.medal);
}

}  // namespace solvane

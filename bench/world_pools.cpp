// One world frame through the lane's pools (each soldier's area index, update, attack check on
// its third of the frames and the per-soldier event; every monster's update and the mode's
// low-frequency step) against the same fighters driven as a bare headless lane, measured beside
// it. Allocations per world frame are counted by a replaced global operator new (goal 0: the
// pools lend pre-made views and raise their events without allocating).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "AllocationCounter.h"
#include "battle/ActorPools.h"
#include "battle/DungeonArea.h"
#include "battle/FighterStrategy.h"
#include "battle/GameTime.h"
#include "battle/HeadlessViews.h"
#include "battle/Params.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "masterdata/MasterManager.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"

namespace {

using namespace solvane;

class NoAbilities : public AbilityManager {
public:
    using AbilityManager::Get;
    int64_t Get(AbilityType) const override { return 0; }
    int64_t Get(RarityType, AbilityType) const override { return 0; }
    int64_t Get(int32_t, AbilityType, bool) const override { return 0; }
    int64_t Get(const PlayerParamMasterBase&, AbilityType) const override { return 0; }
    int64_t GetAttrAbility(AttrType, AttrType, AbilityType) const override { return 0; }
    int64_t GetAttrAbility(int32_t, AttrType, AbilityType) const override { return 0; }
};

// Areas of the first stage, no timed spawning (the fighters are placed once).
class StillMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
    OnePlayData* one() const override { return run; }
    int32_t YouPlayerIndex() const override { return 1; }
    GameModeStatus modeStatus() const override { return GameModeStatus::OnUpdate; }
    BigInteger CalcPlayerParam(const BigInteger& val, int32_t) const override { return val; }
    const StageTable* stageTable() const override { return stages; }
    void SetupDungeon(DungeonManager& manager) override {
        for (int32_t a = 0; a < 10; ++a) manager.AddDungeon(a, 0);
    }
    OnePlayData* run = nullptr;
    const StageTable* stages = nullptr;
};

struct PoolWorld {
    PoolWorld() {
        engine::Log::SetConsole(false);
        engine::Runtime::Reset();
        engine::Time::Reset();
        engine::Random::InitState(3);
        GameTime::Reset();
        master.LoadTables();
        master.Load();
        for (auto& row : master.playerTable.rows) {
            row.hp = 2000000000;
            row.weight = 40;
            row.isAutoCreation = false;
        }
        for (auto& row : master.monsterTable.rows) {
            row.hp = 2000000000;
            row.weight = 40;
        }
        Mgr::SetAbility(&abilities);
        FighterStrategyManager::Setup();
        run = std::make_unique<OnePlayData>();
        run->stats.powerUpLevels.assign(7, CryptoInt(0));
        mode.run = run.get();
        mode.stages = &master.stageTable;
        chara.Setup(master);
        chara.skill1Value = chara.skill2Value = 100;
        abilities.SetCurrentMode(&mode);
        chara.SetCurrentMode(&mode);
        chara.UpdateAll();
        world = engine::GameObject::Create("World")->AddComponent<World>();
        world->Setup(nullptr);
        world->Initialize(&mode, -1, true);
        for (int i = 0; i < 29; ++i)
            world->playerPool->AddPlayer(1 + i % 5, 0.1f * static_cast<float>(i), nullptr,
                                         FighterVariationType::None, false);
        DungeonArea& area = *world->dungeon->areas[1];
        const MonsterParamMaster* slime = master.monsterTable.Get("slime");
        for (int i = 0; i < 250; ++i) {
            MonsterFighter* m =
                world->enemyPool->AddMonster(slime, FighterVariationType::None, &area, false, 0);
            m->SetX(6.0f + 0.05f * static_cast<float>(i));
        }
        for (int i = 0; i < 600; ++i) engine::Runtime::Step(1.0f / 60.0f);
    }
    ~PoolWorld() {
        engine::Runtime::Reset();
        Mgr::SetAbility(nullptr);
        Mgr::SetMaster(nullptr);
    }

    MasterManager master;
    NoAbilities abilities;
    CharaManager chara;
    StillMode mode;
    std::unique_ptr<OnePlayData> run;
    World* world = nullptr;
};

void BM_WorldPoolFrame(benchmark::State& state) {
    PoolWorld w;
    long long frames = 0;
    const long long before = bench::allocations.load();
    for (auto _ : state) {
        engine::Runtime::Step(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
    state.counters["fighters"] =
        static_cast<double>(w.world->playerPool->RentedCount() + w.world->enemyPool->RentedCount());
}
BENCHMARK(BM_WorldPoolFrame)->Unit(benchmark::kMicrosecond);

// The baseline: the same numbers of soldiers and monsters as a bare headless lane.
void BM_BareLaneFrame(benchmark::State& state) {
    engine::Runtime::Reset();
    engine::Time::Reset();
    GameTime::Reset();
    engine::Random::InitState(3);
    MasterManager master;
    master.attributionMatrix.rows.push_back({AttrType::None, AttrType::Physics, 0});
    master.attributionMatrix.Setup();
    Mgr::SetMaster(&master);
    NoAbilities abilities;
    Mgr::SetAbility(&abilities);
    FighterStrategyManager::Setup();
    Params soldier;
    soldier.SetMaxHp(BigInteger(2e9));
    soldier.SetAtk(BigInteger(1));
    soldier.SetSecsPerAtk(1.0f);
    soldier.SetAtkRange(1.0f);
    soldier.SetWalkSpd(1.2f);
    soldier.SetType(FighterType::Soldier);
    soldier.SetMasterStrategy(FighterStrategy::Normal);
    soldier.SetAttackTargetType(AttackTargetType::Single);
    soldier.SetAttackAttr({AttrType::Physics});
    soldier.SetAttackAnimMult(1.0f);
    soldier.SetWeight(40.0f);
    soldier.SetKnockBack(1.0f);
    Params monster = soldier;
    monster.SetType(FighterType::Monster);
    monster.SetWalkSpd(1.0f);
    HeadlessLane lane(300, 512);
    lane.areasCount = 10;
    for (int i = 0; i < 30; ++i) lane.SpawnPlayer(soldier, 0.1f * static_cast<float>(i));
    for (int i = 0; i < 250; ++i) lane.SpawnMonster(monster, 6.0f + 0.05f * static_cast<float>(i));
    auto frame = [&] {
        engine::Time::BeginFrame(1.0 / 60.0);
        GameTime::OnUpdate(engine::Time::deltaTime());
        lane.Update();
    };
    for (int i = 0; i < 600; ++i) frame();
    for (auto _ : state) frame();
    Mgr::SetAbility(nullptr);
    Mgr::SetMaster(nullptr);
}
BENCHMARK(BM_BareLaneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

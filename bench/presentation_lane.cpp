// A battle frame with the party and 250 monsters, drawn: every lane view with its figure
// (flip-book animation, hit and damage anchors), the hit effects' particle pools, the arrows and
// fireballs in flight and the damage numbers on the world canvas, against the same world with
// views that draw nothing, measured beside it. Allocations per frame are counted by a replaced
// global operator new (goal: none outside attacks; the damage numbers' text formatting still
// allocates). The software-rendered frame of such a scene is bench_engine_sdl's.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "battle/ActorPools.h"
#include "battle/DungeonArea.h"
#include "battle/FighterStrategy.h"
#include "battle/GameTime.h"
#include "battle/Params.h"
#include "battle/ViewFigure.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "foundation/scene/ObjectPool.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "masterdata/MasterManager.h"
#include "modes/IGameMode.h"
#include "presentation/FighterViews.h"
#include "presentation/HitEffectManager.h"
#include "presentation/WorldEffectsScene.h"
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
    explicit PoolWorld(bool drawn) {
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
        if (drawn) FighterFigureFactory::Register();
        world = engine::GameObject::Create("World")->AddComponent<World>();
        if (drawn) BuildWorldEffects(*world);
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
        engine::Service<ViewFigureFactory>::Reset();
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

void RunFrames(benchmark::State& state, bool drawn) {
    PoolWorld w(drawn);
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
    // Arrows and spells in flight in the last frame (drawn lane only).
    if (const HitEffectManager* effects = w.world->hitEffect) {
        int32_t flying = 0;
        for (const ObjectPool* pool : {effects->fireBall, effects->lightningBall})
            flying += pool ? pool->currentRentSize() : 0;
        for (const ObjectPool* pool : effects->damageType2Pool)
            flying += pool ? pool->currentRentSize() : 0;
        state.counters["projectiles"] = flying;
    }
}

void BM_DrawnLaneFrame(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_DrawnLaneFrame)->Unit(benchmark::kMicrosecond);

// The baseline: the same world whose views draw nothing.
void BM_HeadlessLaneFrame(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_HeadlessLaneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

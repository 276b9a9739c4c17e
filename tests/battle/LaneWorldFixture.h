#pragma once
// A world over the shipped master data: the soldier kinds' records, a table of owned abilities,
// a run record and a game mode that lays out one dungeon from the first stage (areas 0 to 9,
// creators from the stage's monster rows, the stage boss in its last area), stepped frame by
// frame through the engine.
#include <gtest/gtest.h>

#include <cfloat>
#include <map>
#include <memory>

#include "battle/ActorPools.h"
#include "battle/DepthChecker.h"
#include "battle/DungeonArea.h"
#include "battle/FighterStrategy.h"
#include "battle/GameTime.h"
#include "battle/MonsterParams.h"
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
#include "masterdata/MasterTables.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "soldiers/UniquePlayerParams.h"

namespace solvane::testing {

// Ability sums by type, the same for every row, rarity and kind unless a map says otherwise.
class TableAbilities : public AbilityManager {
public:
    using AbilityManager::Get;
    int64_t Get(AbilityType t) const override { return Find(byType, t); }
    int64_t Get(RarityType, AbilityType t) const override { return Find(byRarity, t); }
    int64_t Get(int32_t, AbilityType t, bool) const override { return Find(byIndex, t); }
    int64_t Get(const PlayerParamMasterBase&, AbilityType t) const override {
        return Find(byRow, t);
    }
    int64_t GetAttrAbility(AttrType, AttrType, AbilityType) const override { return 0; }
    int64_t GetAttrAbility(int32_t, AttrType, AbilityType) const override { return 0; }

    std::map<AbilityType, int64_t> byType, byRarity, byIndex, byRow;

private:
    static int64_t Find(const std::map<AbilityType, int64_t>& m, AbilityType t) {
        auto it = m.find(t);
        return it == m.end() ? 0 : it->second;
    }
};

// One dungeon of the first stage; the standard update (spawning while at most 250 monsters
// live) and a depth flow that moves the dungeon on.
class LaneMode : public IGameMode, public IDepthProgress {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
    OnePlayData* one() const override { return run; }
    int32_t YouPlayerIndex() const override { return youIndex; }
    GameModeStatus modeStatus() const override { return GameModeStatus::OnUpdate; }
    BigInteger CalcPlayerParam(const BigInteger& val, int32_t) const override { return val; }
    BigInteger CalcCoin(int32_t level) const override { return BigInteger(level + 1); }
    const StageTable* stageTable() const override { return stages; }
    int64_t AffectMParamDown(int64_t value) const override { return defence ? 0 : value; }
    void CalcMonsterParam(solvane::MonsterParams& p, int32_t level,
                          const MonsterParamMaster&) const override {
        const float factor = 1.0f + static_cast<float>(level) * levelUp;
        p.SetAtk(p.atk() * factor);
        p.SetMaxHp(p.maxHp() * factor);
    }

    void SetupDungeon(DungeonManager& manager) override {
        for (int32_t a = 0; a < areas; ++a) manager.AddDungeon(a, 0);
    }
    void InitializeDungeon(DungeonManager& manager) override {
        manager.SetCurrentDungeon(nullptr);
        for (auto& area : manager.areas) {
            area->SetActive(false);
            area->SetCompleted(false);
        }
        if (manager.areas.empty()) return;
        DungeonArea& first = *manager.areas.front();
        manager.SetCurrentDungeon(&first);
        first.SetActive(true);
        OnActivateNextDungeon(first);
        for (auto& area : manager.areas)
            if (area->IsBossArea && placeBosses) area->InstantiateDefaultBoss();
    }
    void OnActivateNextDungeon(DungeonArea& area) override {
        activated.push_back(area.areaIndex());
        area.SetMonsterCreator(ChooseMonsterCreator(area), 0);
    }
    std::vector<MonsterCreator> ChooseMonsterCreator(DungeonArea& area) override {
        std::vector<MonsterCreator> creators;
        if (!area.stage) return creators;
        const MonsterParamTable* table = MasterTables::monsterTable();
        for (const auto& m : area.stage->monsters) {
            creators.emplace_back(table ? table->Get(m.monsterKey) : nullptr, m.minCreationTime,
                                  m.maxCreationTime, m.variationProbs);
            creators.back().nextCreationTime = GameTime::time() + engine::Random::value();
        }
        return creators;
    }
    void OnUpdate() override {
        if (!world || !world->dungeon) return;
        DungeonArea* current = world->dungeon->currentDungeon();
        if (current && current->isActive && world->enemyPool->TotalAliveCount() <= 250)
            current->OnUpdate(*world->enemyPool);
    }
    void OnDepthUpdated(int32_t newDepth, bool) override {
        if (!run || newDepth <= run->dungeon.Depth()) return;
        run->dungeon.OnDepthUpdated(newDepth);
        DungeonArea* current = world->dungeon->currentDungeon();
        if (current && newDepth >= current->Depth())
            world->dungeon->DeactivateCurrentDungeonAndNextAreaActive(newDepth);
    }

    OnePlayData* run = nullptr;
    // The shipped hero fights with the unique soldiers' strategy, which this lane lacks: an
    // ordinary soldier kind leads.
    int32_t youIndex = 1;
    const StageTable* stages = nullptr;
    World* world = nullptr;
    int32_t areas = 10;
    bool placeBosses = true;
    bool defence = false;
    float levelUp = 0;
    std::vector<int32_t> activated;
};

// Everything one world needs, made in order and undone in reverse; two in a row (after a reset
// of the process state) give the same run for the same seed.
struct LaneWorld {
    explicit LaneWorld(uint64_t seed) {
        engine::Log::SetConsole(false);
        engine::Runtime::Reset();
        engine::Time::Reset();
        engine::Random::InitState(seed);
        GameTime::Reset();
        EXPECT_TRUE(master.LoadTables().empty());
        master.Load();
        Mgr::SetAbility(&abilities);
        FighterStrategyManager::Setup();
        run = std::make_unique<OnePlayData>();
        run->stats.powerUpLevels.assign(7, CryptoInt(0));
        mode.run = run.get();
        mode.stages = &master.stageTable;
        chara.Setup(master);
        // No skill in use: the boosts are neutral.
        chara.skill1Value = 100;
        chara.skill2Value = 100;
        abilities.SetCurrentMode(&mode);
        chara.SetCurrentMode(&mode);
        chara.UpdateAll();
        world = engine::GameObject::Create("World")->AddComponent<World>();
        mode.world = world;
    }
    ~LaneWorld() {
        engine::Runtime::Reset();
        Mgr::SetAbility(nullptr);
        Mgr::SetMaster(nullptr);
    }
    LaneWorld(const LaneWorld&) = delete;
    LaneWorld& operator=(const LaneWorld&) = delete;

    // Hires n soldiers of a kind for the run.
    void Hire(int32_t kind, int32_t n) { run->chara.SetPlayerSize(kind, n); }
    void Start() {
        world->Setup(nullptr);
        world->Initialize(&mode, -1, true);
    }
    static void Frame(float dt = 1.0f / 60.0f) { engine::Runtime::Step(dt); }

    MasterManager master;
    TableAbilities abilities;
    CharaManager chara;
    LaneMode mode;
    std::unique_ptr<OnePlayData> run;
    World* world = nullptr;
};

class LaneWorldTest : public ::testing::Test {
protected:
    void SetUp() override { lane_ = std::make_unique<LaneWorld>(20261230); }
    void TearDown() override { lane_.reset(); }

    std::unique_ptr<LaneWorld> lane_;
};

}  // namespace solvane::testing

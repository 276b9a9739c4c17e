/*
 * Builds a repeatable crowded fight in its constructor, so that a benchmark can time further steps
 * of a world that is already busy. LaneWorld owns the tables, managers and mode that the world
 * works with, and wires them together by raw pointers before the world is initialized. NoAbilities
 * and StillMode replace the parts that would otherwise bring in bonuses and spawning. The engine
 * runtime and the Mgr pointers are shared by the whole program, so one LaneWorld must be gone
 * before the next is made.
 */
#pragma once
// The settled battle lane the world benchmarks measure: the shipped data with every fighter too
// tough to fall, no abilities, a mode of the first stage's ten areas that spawns nothing on its
// own, 29 soldiers and 250 slimes placed once, then ten seconds played so the lane has closed up.
#include <memory>

#include "battle/ActorPools.h"
#include "battle/DungeonArea.h"
#include "battle/FighterStrategy.h"
#include "battle/GameTime.h"
#include "battle/ViewFigure.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "masterdata/MasterManager.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"

namespace bench {

// Answers 0 to the ability lookups overridden here, whatever the type, rarity or player, so the
// fighters' numbers do not depend on growth.
class NoAbilities : public solvane::AbilityManager {
public:
    using AbilityManager::Get;
    // Declaring Get here would hide the base class's other overloads from callers of this class;
    // the using line above keeps them visible.
    int64_t Get(solvane::AbilityType) const override { return 0; }
    int64_t Get(solvane::RarityType, solvane::AbilityType) const override { return 0; }
    int64_t Get(int32_t, solvane::AbilityType, bool) const override { return 0; }
    int64_t Get(const solvane::PlayerParamMasterBase&, solvane::AbilityType) const override {
        return 0;
    }
    int64_t GetAttrAbility(solvane::AttrType, solvane::AttrType,
                           solvane::AbilityType) const override {
        return 0;
    }
    int64_t GetAttrAbility(int32_t, solvane::AttrType, solvane::AbilityType) const override {
        return 0;
    }
};

// Areas of the first stage, no timed spawning (the fighters are placed once).
class StillMode : public solvane::IGameMode {
public:
    solvane::LevelCost CalcQuestCost(const solvane::QuestMaster&, int32_t, int32_t) const override {
        return {};
    }
    solvane::LevelCost CalcPowerUpCost(const solvane::PowerUpMaster&, int32_t,
                                       int32_t) const override {
        return {};
    }
    // Null until LaneWorld fills in run, which it does before handing the mode to any manager. The
    // same holds for stages.
    solvane::OnePlayData* one() const override { return run; }
    int32_t YouPlayerIndex() const override { return 1; }
    solvane::GameModeStatus modeStatus() const override {
        return solvane::GameModeStatus::OnUpdate;
    }
    solvane::BigInteger CalcPlayerParam(const solvane::BigInteger& val, int32_t) const override {
        return val;
    }
    const solvane::StageTable* stageTable() const override { return stages; }
    // Adds areas 0 to 9. LaneWorld places its slimes in areas[1], so at least two areas must
    // remain.
    void SetupDungeon(solvane::DungeonManager& manager) override {
        for (int32_t a = 0; a < 10; ++a) manager.AddDungeon(a, 0);
    }
    solvane::OnePlayData* run = nullptr;
    const solvane::StageTable* stages = nullptr;
};

struct LaneWorld {
    // `dress` runs on the world object before its set-up, for what a benchmark adds to it (the
    // drawn lane's figures and effects).
    explicit LaneWorld(void (*dress)(solvane::World&) = nullptr) {
        using namespace solvane;
        engine::Log::SetConsole(false);
        engine::Runtime::Reset();
        engine::Time::Reset();
        // A fixed seed starts the random sequence at the same point for each lane built, which
        // keeps measurements comparable.
        engine::Random::InitState(3);
        GameTime::Reset();
        master.LoadTables();
        master.Load();
        // The rows are changed after loading and before chara.Setup reads the tables. The hit
        // points stay below 2147483647, the largest signed 32-bit value.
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
        // The mode needs its run and stages before the managers receive it, and chara.UpdateAll
        // comes after both managers know the mode.
        mode.run = run.get();
        mode.stages = &master.stageTable;
        chara.Setup(master);
        chara.skill1Value = chara.skill2Value = 100;
        abilities.SetCurrentMode(&mode);
        chara.SetCurrentMode(&mode);
        chara.UpdateAll();
        world = engine::GameObject::Create("World")->AddComponent<World>();
        if (dress) dress(*world);
        world->Setup(nullptr);
        world->Initialize(&mode, -1, true);
        // Cycles through players 1 to 5: players 1 to 4 get six soldiers each and player 5 gets
        // five. The second argument grows from 0.0 to 2.8.
        for (int i = 0; i < 29; ++i)
            world->playerPool->AddPlayer(1 + i % 5, 0.1f * static_cast<float>(i), nullptr,
                                         FighterVariationType::None, false);
        DungeonArea& area = *world->dungeon->areas[1];
        const MonsterParamMaster* slime = master.monsterTable.Get("slime");
        // The slimes stand 0.05 apart, from x = 6.0 to 6.0 + 0.05 * 249 = 18.45, so they start as
        // a dense row.
        for (int i = 0; i < 250; ++i) {
            MonsterFighter* m =
                world->enemyPool->AddMonster(slime, FighterVariationType::None, &area, false, 0);
            m->SetX(6.0f + 0.05f * static_cast<float>(i));
        }
        // 600 steps of 1/60 second make the ten seconds. The step is fixed, so the settled lane
        // does not depend on how fast the machine is.
        for (int i = 0; i < 600; ++i) engine::Runtime::Step(1.0f / 60.0f);
    }
    // The runtime is reset first, while the mode, tables and managers that the world was given
    // still exist; members are destroyed after this body. Mgr is then cleared so that it keeps no
    // pointer to a member that is about to go.
    ~LaneWorld() {
        engine::Runtime::Reset();
        engine::Service<solvane::ViewFigureFactory>::Reset();
        solvane::Mgr::SetAbility(nullptr);
        solvane::Mgr::SetMaster(nullptr);
    }
    // The mode points into master and run, and Mgr points at abilities, so a copy would still
    // refer to the parts of the first object.
    LaneWorld(const LaneWorld&) = delete;
    LaneWorld& operator=(const LaneWorld&) = delete;

    solvane::MasterManager master;
    NoAbilities abilities;
    solvane::CharaManager chara;
    StillMode mode;
    std::unique_ptr<solvane::OnePlayData> run;
    // Not deleted here: it is a component of the "World" game object made in the constructor.
    solvane::World* world = nullptr;
};

}  // namespace bench

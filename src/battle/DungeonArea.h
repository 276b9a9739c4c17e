#pragma once
// The lane is cut into areas 3 units wide. `DungeonManager` holds the run's areas and the
// current one; each `DungeonArea` knows its stage row, its x, whether it holds the stage's boss
// and its monster creators, which spawn on timers while the area is current. The game mode
// decides which areas exist, which creators an area gets and when the current area moves on.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/MonsterCreator.h"
#include "masterdata/types/AcquisitionRouteType.h"
#include "masterdata/types/FighterVariationType.h"

namespace solvane {

class IGameMode;
class World;
class Main;
class EnemyPool;
class MonsterFighter;
class MonsterParamMaster;
class StageBossMaster;
struct StageMaster;
class DungeonArea;

// The marker drawn at each area.
class IDungeonAreaView {
public:
    virtual ~IDungeonAreaView() = default;
    virtual void SetX(float x) = 0;
    virtual void SetCompleted(bool completed) = 0;
    virtual void Deactivate() = 0;
};

// The marker without drawing: it keeps its state (the spawner shows until the area is done,
// then the complete flag) for the headless world and tests.
class DungeonAreaView : public IDungeonAreaView {
public:
    void Setup(DungeonArea* area, World* ownWorld) {
        dungeonArea = area;
        world = ownWorld;
    }
    void SetX(float value) override { x = value; }
    void SetCompleted(bool completed) override {
        spawnerShown = !completed;
        completeFlagShown = completed;
    }
    void Deactivate() override {
        spawnerShown = false;
        completeFlagShown = true;
        deactivated = true;
    }

    float x = 0;
    bool spawnerShown = true;
    bool completeFlagShown = false;
    bool deactivated = false;
    World* world = nullptr;
    DungeonArea* dungeonArea = nullptr;
};

class DungeonArea {
public:
    DungeonArea(int32_t areaIndex, IGameMode* mode) : _areaIndex(areaIndex), currentMode(mode) {}

    void Setup(int32_t stageIndex, IDungeonAreaView* areaView);
    void SetActive(bool active) { isActive = active; }
    void SetCompleted(bool completed);
    void SetMonsterCreator(std::vector<MonsterCreator> creators, int32_t addedLevel);
    // The timed spawning step (the mode runs it for the current area).
    void OnUpdate(EnemyPool& pool);
    void Deactivate();
    // One monster of creator i now; false for an index outside the creators.
    bool ChooseMonsterAt(int32_t i, EnemyPool& pool);
    void InstantiateBoss(const StageBossMaster& stageBoss);
    void InstantiateDefaultBoss();
    MonsterFighter* InstantiateAndReplaceBoss(const StageBossMaster& stageBoss);
    MonsterFighter* InstantiateMonster(const MonsterParamMaster* param,
                                       FighterVariationType variationType, bool isBoss,
                                       int32_t overrideLevel);
    MonsterFighter* InstantiateMonster(const std::string& monsterKey, int32_t overrideLevel);
    // A monster of this area left the lane.
    void OnReturn(const MonsterFighter& monster);

    int32_t areaIndex() const { return _areaIndex; }
    int32_t stageIndex() const;
    int32_t Depth() const;
    AcquisitionRouteType routeType() const;
    bool HasBoss() const { return assignedBoss != nullptr && stageBossMaster != nullptr; }
    int32_t MonsterCount() const { return static_cast<int32_t>(monsters.size()); }

    int32_t _areaIndex;
    IGameMode* currentMode;
    float x = 0;
    IDungeonAreaView* view = nullptr;
    MonsterFighter* assignedBoss = nullptr;
    const StageBossMaster* stageBossMaster = nullptr;
    const StageMaster* stage = nullptr;
    bool IsBossArea = false;
    bool isActive = false;
    bool isCompleted = false;
    std::vector<MonsterCreator> monsters;
    int32_t addedMonsterLevel = 0;
    // The world whose enemy pool spawns for this area (none: the world's instance).
    World* world = nullptr;

private:
    EnemyPool* Pool() const;
};

class DungeonManager {
public:
    // Keeps the world, drops the old areas and lets the mode add the run's areas.
    void Setup(Main* main);
    void Setup(World* ownWorld);
    DungeonArea& AddDungeon(int32_t areaIndex, int32_t stageIndex);
    DungeonAreaView* InstantiateDungeon();
    void Initialize();
    void DeactivateCurrentDungeonAndNextAreaActive(int32_t newDepth);
    DungeonArea* GetFirstActiveArea() const;
    DungeonArea* GetFirstActiveAreaOrLast() const;
    DungeonArea* Find(int32_t index) const;
    DungeonArea* FindByBossIndex(int32_t bossIndex) const;

    DungeonArea* currentDungeon() const { return currentDungeon_; }
    void SetCurrentDungeon(DungeonArea* area) { currentDungeon_ = area; }
    int32_t AreasCount() const { return static_cast<int32_t>(areas.size()); }

    // A mode may leave entries empty (the event modes keep only their one area, at its index).
    std::vector<std::unique_ptr<DungeonArea>> areas;
    // The markers, one per area (the scene's area parent holds them).
    std::vector<std::unique_ptr<DungeonAreaView>> areaViews;
    World* world = nullptr;

private:
    DungeonArea* currentDungeon_ = nullptr;
    std::vector<std::unique_ptr<DungeonArea>> retired_;
    std::vector<std::unique_ptr<DungeonAreaView>> retiredViews_;
};

}  // namespace solvane

/*
 * Runs the lane as a row of areas that spawn monsters and bosses through the world's enemy pool.
 * Setup of the manager sets the last run's areas aside and lets the game mode add new ones;
 * Initialize then frees the old ones and lets the mode start the run. As the depth grows, the
 * manager shuts down each area passed and makes the next one current. Spawning falls back on the
 * area's index as the monster level, so later areas are harder by default.
 */
#include "battle/DungeonArea.h"

#include "app/Main.h"
#include "battle/EnemyPool.h"
#include "battle/Fighter.h"
#include "battle/GameTime.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/MasterTables.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/StageTable.h"
#include "modes/IGameMode.h"

namespace solvane {

// --- DungeonArea --------------------------------------------------------------------------------

void DungeonArea::Setup(int32_t newStageIndex, IDungeonAreaView* areaView) {
    view = areaView;
    const StageTable* table = currentMode ? currentMode->stageTable() : nullptr;
    stage = table ? table->Get(newStageIndex) : nullptr;
    // An unknown index still gets a stage when the table has rows: with 10 rows, -1 takes the
    // first and 12 the last. With no rows the stage stays null, which rules out a boss and makes
    // stageIndex() 0.
    if (!stage) {
        engine::Log::ErrorF("stageIndex が不正です: {}", newStageIndex);
        if (table && table->Count() > 0)
            stage = &(*table)[newStageIndex < 0 ? 0 : table->Count() - 1];
    }
    // The boss stands in the last area of its stage.
    IsBossArea =
        stage && stage->HasBoss() &&
        (stage->end - SolvaneConst::AreaWidthInt) / SolvaneConst::AreaWidthInt == _areaIndex;
    // The far end of the area: with a width of 3, area 0 puts its marker at 3 and area 4 at 15.
    x = SolvaneConst::AreaWidth * static_cast<float>(_areaIndex + 1);
    if (view) view->SetX(x);
    // Areas start out active, not just the current one, so GetFirstActiveArea finds the earliest
    // one not yet deactivated.
    isActive = true;
}

void DungeonArea::SetCompleted(bool completed) {
    isCompleted = completed;
    if (view) view->SetCompleted(completed);
}

void DungeonArea::SetMonsterCreator(std::vector<MonsterCreator> creators, int32_t addedLevel) {
    monsters = std::move(creators);
    // Raises the level of timed spawns only; ChooseMonsterAt and the bosses do not use it.
    addedMonsterLevel = addedLevel;
}

void DungeonArea::OnUpdate(EnemyPool& pool) {
    const float now = GameTime::time();
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        MonsterCreator& creator = monsters[i];
        // Strictly later: a creator due exactly now waits for the next update. Each creator spawns
        // at most one monster per call, however late it is.
        if (!(now > creator.nextCreationTime)) continue;
        creator.SetNextCreationTime();
        const FighterVariationType variation = creator.ChooseVariation();
        // Area 4 with an added level of 10 spawns at level 14.
        pool.AddMonster(creator.paramMaster, variation, this, false,
                        _areaIndex + addedMonsterLevel);
    }
}

void DungeonArea::Deactivate() {
    isActive = false;
    if (view) view->Deactivate();
    // Without creators a later OnUpdate spawns nothing, and setting the area active again does not
    // bring them back. Monsters already on the lane and the assigned boss are left alone.
    monsters.clear();
}

bool DungeonArea::ChooseMonsterAt(int32_t i, EnemyPool& pool) {
    if (i < 0 || i >= MonsterCount()) return false;
    MonsterCreator& creator = monsters[static_cast<std::size_t>(i)];
    // The creator's timer is not reset, so its timed spawns keep their schedule.
    pool.AddMonster(creator.paramMaster, creator.ChooseVariation(), this, false, _areaIndex);
    return true;
}

void DungeonArea::InstantiateBoss(const StageBossMaster& stageBoss) {
    const MonsterParamTable* table = MasterTables::monsterTable();
    const MonsterParamMaster* row = table ? table->Get(stageBoss.bossKey) : nullptr;
    MonsterFighter* boss = nullptr;
    if (row) {
        // Area 20 with an added 5 gives level 25; with an added -30 the sum is -10 and the area's
        // own 20 is used.
        const int32_t level = _areaIndex + stageBoss.addedIndexLevel;
        boss = InstantiateMonster(row, FighterVariationType::None, true,
                                  level < 0 ? _areaIndex : level);
    }
    // An unknown boss key leaves this null, so HasBoss() is false although the master is set. A
    // boss already assigned is only overwritten here; InstantiateAndReplaceBoss is what sends it
    // off the lane.
    assignedBoss = boss;
    // Keeps the address, so the record must outlive its use by this area.
    stageBossMaster = &stageBoss;
}

void DungeonArea::InstantiateDefaultBoss() {
    if (stage && stage->HasBoss()) InstantiateBoss(stage->GetDefaultBossMaster());
}

MonsterFighter* DungeonArea::InstantiateAndReplaceBoss(const StageBossMaster& stageBoss) {
    // The old boss goes first, while assignedBoss still points at it; after InstantiateBoss the
    // area would have lost track of it.
    if (assignedBoss && assignedBoss->isActive) assignedBoss->ExecuteReturn();
    InstantiateBoss(stageBoss);
    return assignedBoss;
}

MonsterFighter* DungeonArea::InstantiateMonster(const MonsterParamMaster* param,
                                                FighterVariationType variationType, bool isBoss,
                                                int32_t overrideLevel) {
    if (!param) return nullptr;
    EnemyPool* pool = Pool();
    if (!pool) return nullptr;
    // A negative override means the area's index, while 0 is a level of its own: in area 7, -1
    // gives 7 and 0 gives 0.
    const int32_t level = overrideLevel < 0 ? _areaIndex : overrideLevel;
    return pool->AddMonster(param, variationType, this, isBoss, level);
}

MonsterFighter* DungeonArea::InstantiateMonster(const std::string& monsterKey,
                                                int32_t overrideLevel) {
    const MonsterParamTable* table = MasterTables::monsterTable();
    const MonsterParamMaster* row = table ? table->Get(monsterKey) : nullptr;
    if (!row) return nullptr;
    return InstantiateMonster(row, FighterVariationType::None, false, overrideLevel);
}

void DungeonArea::OnReturn(const MonsterFighter& monster) {
    // Pooled fighters are used again, so a pointer left here could later name some other monster
    // as the boss.
    if (assignedBoss == &monster) assignedBoss = nullptr;
}

int32_t DungeonArea::stageIndex() const {
    return stage ? stage->index : 0;
}

int32_t DungeonArea::Depth() const {
    // Area 9 gives 30, the end of the stage whose boss area it is: (30 - 3) / 3 = 9.
    return (_areaIndex + 1) * SolvaneConst::AreaWidthInt;
}

AcquisitionRouteType DungeonArea::routeType() const {
    return currentMode ? currentMode->routeType() : AcquisitionRouteType::None;
}

EnemyPool* DungeonArea::Pool() const {
    World* w = world ? world : (World::Exists() ? World::Instance() : nullptr);
    return w ? w->enemyPool : nullptr;
}

// --- DungeonManager -----------------------------------------------------------------------------

void DungeonManager::Setup(Main* main) {
    Setup(main ? main->world : nullptr);
}

void DungeonManager::Setup(World* ownWorld) {
    world = ownWorld;
    currentDungeon_ = nullptr;
    // Monsters of the last run still point at their areas until the world returns them, so the
    // old areas stay until Initialize.
    for (auto& area : areas) retired_.push_back(std::move(area));
    // The retired areas hold plain pointers to their markers, so the markers must live as long as
    // they do.
    for (auto& marker : areaViews) retiredViews_.push_back(std::move(marker));
    // Moving out leaves null entries behind; without the clears AreasCount() would still count
    // them.
    areaViews.clear();
    areas.clear();
    IGameMode* mode = world ? world->currentMode : nullptr;
    if (mode) mode->SetupDungeon(*this);
}

DungeonArea& DungeonManager::AddDungeon(int32_t areaIndex, int32_t stageIndex) {
    auto area = std::make_unique<DungeonArea>(areaIndex, world ? world->currentMode : nullptr);
    area->world = world;
    DungeonAreaView* marker = InstantiateDungeon();
    area->Setup(stageIndex, marker);
    marker->Setup(area.get(), world);
    // Appended whatever areaIndex says, yet moving on looks areas up by position, so position and
    // index must agree. The returned reference survives growth of the vector, since each area has
    // its own allocation.
    areas.push_back(std::move(area));
    return *areas.back();
}

DungeonAreaView* DungeonManager::InstantiateDungeon() {
    areaViews.push_back(std::make_unique<DungeonAreaView>());
    return areaViews.back().get();
}

void DungeonManager::Initialize() {
    // Frees the last run's areas, so its monsters must have been returned by now.
    retired_.clear();
    retiredViews_.clear();
    IGameMode* mode = world ? world->currentMode : nullptr;
    if (mode) mode->InitializeDungeon(*this);
}

void DungeonManager::DeactivateCurrentDungeonAndNextAreaActive(int32_t newDepth) {
    while (currentDungeon_) {
        DungeonArea& current = *currentDungeon_;
        // Area 0 has depth 3: a new depth of 2 stays (3 >= 3), 3 moves on. A jump to 7 passes
        // areas 0 and 1 and stops in area 2, whose depth is 9. The mode is called even when the
        // area did not change.
        if (current.Depth() >= newDepth + 1) {
            if (current.currentMode) current.currentMode->OnActivateNextDungeon(current);
            return;
        }
        current.Deactivate();
        const int32_t next = current.areaIndex() + 1;
        if (next >= AreasCount()) {
            // Past the last area nothing is current, and the mode is not called.
            currentDungeon_ = nullptr;
            return;
        }
        currentDungeon_ = areas[static_cast<std::size_t>(next)].get();
        // An empty entry leaves no current area, which ends the loop just as the lane's end does.
        if (currentDungeon_) currentDungeon_->SetActive(true);
    }
}

DungeonArea* DungeonManager::GetFirstActiveArea() const {
    for (const auto& area : areas)
        if (area && area->isActive) return area.get();
    return nullptr;
}

DungeonArea* DungeonManager::GetFirstActiveAreaOrLast() const {
    if (DungeonArea* active = GetFirstActiveArea()) return active;
    // The last entry may itself be empty, so null is possible even with areas in the list.
    return areas.empty() ? nullptr : areas.back().get();
}

DungeonArea* DungeonManager::Find(int32_t index) const {
    // Compares each area's own index instead of trusting its position; empty entries are skipped.
    for (const auto& area : areas)
        if (area && area->areaIndex() == index) return area.get();
    return nullptr;
}

DungeonArea* DungeonManager::FindByBossIndex(int32_t bossIndex) const {
    // Areas of one stage share its row, so without the IsBossArea test the stage's first area
    // would match instead of its last.
    for (const auto& area : areas)
        if (area && area->IsBossArea && area->stage && area->stage->bossIndex == bossIndex)
            return area.get();
    return nullptr;
}

}  // namespace solvane

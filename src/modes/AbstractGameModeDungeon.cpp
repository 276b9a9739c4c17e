// The dungeon half of the dungeon mode base: laying out the lane's areas, feeding the current
// area with monster creators, the per-frame update, the camera limit, chest drops, and the lane
// positions saved with the run.
#include <cmath>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/WorldCamera.h"
#include "battle/DungeonArea.h"
#include "battle/EnemyPool.h"
#include "battle/Fighter.h"
#include "battle/GameTime.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/FloatToInt.h"
#include "masterdata/StageTable.h"
#include "modes/AbstractGameMode.h"
#include "modes/ChestDrops.h"
#include "save/ElapsedTime.h"
#include "save/OnePlayData.h"
#include "save/SessionData.h"

namespace solvane {

// Each stage gets ten areas, and the integer division turns the area index into its stage index:
// area 25 gives 75 / 30 = 2. Without a stage table no area is added.
void AbstractGameMode::SetupDungeon(DungeonManager& manager) {
    const int32_t stages = stageTable() ? stageTable()->Count() : 0;
    for (int32_t a = 0; a < stages * 10; ++a) manager.AddDungeon(a, a * 3 / 30);
}

void AbstractGameMode::InitializeDungeon(DungeonManager& manager) {
    DungeonData& dungeon = one()->dungeon;
    // The current area must be cleared before the loop, because the loop takes a non-null current
    // area to mean that the active one has already been found.
    manager.SetCurrentDungeon(nullptr);
    int32_t k = 1;
    for (auto& owned : manager.areas) {
        DungeonArea& area = *owned;
        // Area number k ends at depth 3 * k. At depth 7 the first two areas (3 and 6) are
        // completed, the third becomes the current one, and the later ones stay inactive and
        // uncompleted.
        if (dungeon.Depth() >= 3 * k) {
            area.SetActive(false);
            area.SetCompleted(true);
        } else if (manager.currentDungeon()) {
            area.SetActive(false);
            area.SetCompleted(false);
        } else {
            manager.SetCurrentDungeon(&area);
            area.SetActive(true);
            area.SetCompleted(false);
            // The world's current mode gets the callback if there is one, so its own choice of
            // monsters applies; this object is the fallback.
            IGameMode* current = world && world->currentMode ? world->currentMode : this;
            current->OnActivateNextDungeon(area);
        }
        const int32_t bossIndex = area.areaIndex() * 3 / 30;
        // Bosses are placed in every boss area beyond the last defeated one, not just in the
        // current area. A secret boss can replace only the boss now being faced, and a failed
        // lookup falls back to the default boss.
        if (area.IsBossArea && bossIndex > dungeon.defeatBossIndex) {
            const StageBossMaster* secret = nullptr;
            if (bossIndex == dungeon.currentBossIndex() && dungeon.HasSecretBoss() && main &&
                main->useCase)
                secret = main->useCase->secretBoss.GetBoss(dungeon.secretBossIndex, area,
                                                           dungeon.isLimitedSecretBattle);
            if (secret)
                area.InstantiateBoss(*secret);
            else
                area.InstantiateDefaultBoss();
        }
        ++k;
    }
}

void AbstractGameMode::CheckCameraMax() {
    if (!one() || !world || !world->draggableCam) return;
    const int32_t n = one()->dungeon.defeatBossIndex + 1;
    const int32_t stages = stageTable() ? stageTable()->Count() : 0;
    // The limit lies just short of the end of the first undefeated stage: with defeatBossIndex 1
    // and ten stages, n is 2 and the limit 30 * 3 - 0.6 = 89.4. Once all ten are defeated it is
    // the full 300.
    const float maxDistance =
        n == stages ? static_cast<float>(n * 30) : 30.0f * static_cast<float>(n + 1) - 0.6f;
    world->draggableCam->maxDistance = maxDistance;
}

void AbstractGameMode::OnActivateNextDungeon(DungeonArea& nextDungeon) {
    const StageBossMaster* boss = nextDungeon.HasBoss() ? nextDungeon.stageBossMaster : nullptr;
    if (boss && boss->HasSpecialMonster())
        nextDungeon.SetMonsterCreator(boss->CreateMonsterCreator(), boss->addedMonsterLevel);
    else
        nextDungeon.SetMonsterCreator(ChooseMonsterCreator(nextDungeon), 0);
    // On the hard route each monster slot is chosen three times in turn. With a count of zero the
    // loop body never runs, so the modulo cannot divide by zero.
    if (routeType() == AcquisitionRouteType::Hard && world && world->enemyPool) {
        const int32_t count = nextDungeon.MonsterCount();
        for (int32_t i = 0; i < 3 * count; ++i)
            nextDungeon.ChooseMonsterAt(i % count, *world->enemyPool);
    }
}

void AbstractGameMode::OnUpdate() {
    if (!world || !world->dungeon || !world->enemyPool) return;
    DungeonArea* current = world->dungeon->currentDungeon();
    if (!current || !current->isActive) return;
    // Exactly MaxAliveEnemies still lets the area run; one more pauses it, and play time is not
    // counted for that frame either.
    if (world->enemyPool->TotalAliveCount() > MaxAliveEnemies) return;
    AddClampedMillisecs(one()->statistics.playMilisec,
                        TruncateToLong(static_cast<double>(engine::Time::deltaTime()) * 1000.0));
    current->OnUpdate(*world->enemyPool);
}

// Collects what the drop rules need, so that they don't touch fighters or areas. The boss and
// stage rows may stay null, but the mode must have a run record.
DroppedChests AbstractGameMode::CheckDropChest(MonsterFighter& monster) {
    ChestDropSubject subject;
    subject.isBoss = monster.isBoss;
    subject.hasArea = monster.area != nullptr;
    if (monster.area) {
        subject.areaIndex = monster.area->areaIndex();
        subject.boss = monster.area->stageBossMaster;
        if (stageTable()) subject.stage = stageTable()->Get(monster.area->stageIndex());
    }
    if (subject.isBoss && subject.boss)
        subject.firstDefeat = IsFirstDefeat(subject.boss->stageIndex);
    subject.eventId = SessionData::Current().currentEventIndex;
    return ChestDrops::CheckDropChest(subject, one()->dungeon);
}

void AbstractGameMode::OnCameraMoved(float x) {
    if (!setMusicVolume) return;
    DungeonArea* current = world && world->dungeon ? world->dungeon->currentDungeon() : nullptr;
    MonsterFighter* boss = current ? current->assignedBoss : nullptr;
    const int32_t depth = one() ? one()->dungeon.Depth() : 0;
    // The boss music is mixed in only while a living boss is assigned and the camera is between 0
    // and five past the depth reached.
    if (x < 0 || x >= static_cast<float>(depth + 5) || !boss || boss->isDead()) {
        setMusicVolume(1.0f, 0.0f);
        return;
    }
    const auto [normal, bossVolume] = CameraMusicVolumes(x, boss->x);
    setMusicVolume(normal, bossVolume);
}

void AbstractGameMode::SaveLanePositions(OnePlayData& run) {
    DungeonData& dungeon = run.dungeon;
    if (world && world->dungeon && dungeon.currentBossIndex() >= 0 &&
        dungeon.currentBossIndex() != dungeon.defeatBossIndex) {
        // The boss stands in the last area of its stage: boss index 2 gives area 29. Its position
        // is stored even when there is no player fighter to save below.
        DungeonArea* area = world->dungeon->Find((dungeon.currentBossIndex() + 1) * 10 - 1);
        if (area && area->assignedBoss) dungeon.currentBossX = area->assignedBoss->x;
    }
    Fighter* you = world ? world->You() : nullptr;
    if (!you) return;
    dungeon.youX = you->x;
    dungeon.youHp = you->hp;
}

}  // namespace solvane

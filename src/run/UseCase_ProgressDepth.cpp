// Depth records of the run and the approach to the current boss.
#include "app/usecases/UseCase_ProgressDepth.h"

#include <algorithm>
#include <string>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UseCases.h"
#include "app/screens/BattleScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_BattleSecretBoss.h"
#include "battle/DepthChecker.h"
#include "battle/DungeonArea.h"
#include "battle/Fighter.h"
#include "battle/IParams.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "masterdata/StageTable.h"
#include "masterdata/types/MissionCategory.h"
#include "modes/IGameMode.h"
#include "platform/AnalyticsManager.h"
#include "run/RunFlowSeams.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

namespace solvane {

namespace {

// The seasonal mission category of depth.
constexpr int32_t SeasonalDepthCategory = 0;
// How far before the boss its alert comes.
constexpr int32_t BossAlertDistance = 3;

// Null when the screen is not there; callers skip the display and still update the records.
DepthProgressParts* Parts() {
    return Screens::Find<DepthProgressParts>();
}

PlayData* SavedPlay() {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? dynamic_cast<PlayData*>(save->Find(SaveDataType::Play)) : nullptr;
}

void HideBar() {
    if (auto* parts = Parts()) parts->BossHpUIHide();
}

}  // namespace

// Takes a reached depth into the run's data, the lasting records and the missions, then triggers
// what depends on it: the boss alert, the change of area, the portal and the tutorial story. A
// depth not beyond the stored one is ignored.
void UseCase_ProgressDepth::OnDepthUpdated(int32_t newDepth, bool isCheckBossX) {
    engine::Log::Info("ProgressDepth.OnDepthUpdated(" + std::to_string(newDepth) + ")");
    World* world = main ? main->world : nullptr;
    IGameMode* mode = world ? world->currentMode : nullptr;
    OnePlayData* one = mode ? mode->one() : nullptr;
    if (!one) return;
    DungeonData& dungeon = one->dungeon;
    const int32_t oldDepth = dungeon.Depth();
    if (oldDepth >= newDepth) return;
    newDepth = std::min(newDepth, mode->maxDepth());
    const int32_t bossX = Utils::ToXFromBossIndex(dungeon.currentBossIndex());
    // Keeps the run in front of a boss that still stands: with the boss at 50, a reported 53
    // becomes 49.
    if (isCheckBossX) newDepth = std::min(newDepth, bossX - 1);

    if (auto* analytics = Mgr::AnalyticsOrNull())
        analytics->SetCrashReportKey("Depth", std::to_string(newDepth), true);
    DepthProgressParts* parts = Parts();
    // Missions get the difference and not the depth, so this must come before the new depth is
    // stored: going from 40 to 49 adds 9.
    if (parts) parts->AddSeasonalMissionProgress(SeasonalDepthCategory, newDepth - oldDepth);
    dungeon.OnDepthUpdated(newDepth);

    PlayData* play = SavedPlay();
    const PlayStatsCategory category = mode->MaxDepthCategoryOfPlayData();
    // Normal and hard depth share the depth mission but keep separate records, while an event's
    // depth is stored under its own id and does not count for that mission. The run's own
    // statistics below are updated in every mode.
    if (play &&
        (category == PlayStatsCategory::MaxDepth || category == PlayStatsCategory::MaxDepth_Hard)) {
        play->mission.UpdateMaxValue(MissionCategory::Depth, newDepth);
        play->playStats.UpdateMaxValue(category, newDepth);
    } else if (play && category == PlayStatsCategory::MaxDepth_Event) {
        play->UpdateEventMaxDepth(mode->EventId(), newDepth);
    }
    one->statistics.UpdateMaxValue(OnePlayStatsCategory::MaxDepth, newDepth);
    if (parts) parts->PlayStatsUIUpdate(static_cast<int32_t>(PlayStatsCategory::MaxDepth));

    // True only on the update that crosses the mark, also when a jump passes over it. With the
    // boss at 50 the mark is 47: 46 to 47 and 40 to 49 both alert, 47 to 48 does not. The new
    // depth must already be stored, since TryCheckBossHp reads it from there.
    if (oldDepth < bossX - BossAlertDistance && newDepth >= bossX - BossAlertDistance)
        OnBossAlertShownAsync();

    DungeonManager* manager = world->dungeon;
    // An area ends at its index plus one, times the width: area 2 is left once the depth reaches
    // three widths.
    if (manager && manager->currentDungeon() &&
        newDepth >= (manager->currentDungeon()->areaIndex() + 1) * SolvaneConst::AreaWidthInt)
        manager->DeactivateCurrentDungeonAndNextAreaActive(newDepth);

    const int32_t portalLevel = static_cast<int32_t>(one->stats.portalLevel());
    // Brings the portal to five below the depth: at level 10 and depth 20 it asks for 5. At level
    // 15 the test 20 < 20 fails and nothing is asked.
    if (mode->AutoPortalUpgrade() && portalLevel + 5 < newDepth && parts)
        parts->PowerUpPortal(std::max(1, newDepth - portalLevel - 5));

    // Asked for again on every later depth while either flag stays off; not waited for.
    if (newDepth >= 7 && play && main->story &&
        (play->flag.IsFalse(FlagType::Tutorial1) ||
         play->flag.IsFalse(FlagType::UnlockMenuQuest))) {
        engine::Task<> story = main->story->Play("story-1-tutorial", false, true);
        story.Forget();
    }
}

// More than a check: on the first call for a boss it chooses which one appears, may start a secret
// fight and saves the run. Later calls for the same boss only restore and show it. A false result
// means there is no boss to show, and the bar is hidden if there is a run at all.
bool UseCase_ProgressDepth::TryCheckBossHp(const StageBossMaster*& stageBoss) {
    stageBoss = nullptr;
    World* world = main ? main->world : nullptr;
    IGameMode* mode = world ? world->currentMode : nullptr;
    OnePlayData* one = mode ? mode->one() : nullptr;
    if (!one) return false;
    DungeonData& dungeon = one->dungeon;
    const int32_t b = dungeon.currentBossIndex();
    if (dungeon.Depth() < Utils::ToXFromBossIndex(b) - BossAlertDistance) {
        HideBar();
        return false;
    }
    const int32_t a = Utils::ToAreaIndexFromBossIndex(b);
    DungeonManager* manager = world->dungeon;
    DungeonArea* area = manager && a >= 0 && a < manager->AreasCount()
                            ? manager->areas[static_cast<std::size_t>(a)].get()
                            : nullptr;
    if (!area || !area->assignedBoss) {
        HideBar();
        return false;
    }
    UseCase_BattleSecretBoss* secret = main->useCase ? &main->useCase->secretBoss : nullptr;
    MonsterFighter* boss = area->assignedBoss;
    // currentBossHpIndex names the boss that was already chosen. If it matches, the stored choice
    // and hit points are kept; choosing again could change the boss in mid-fight or spend another
    // item.
    if (b == static_cast<int32_t>(dungeon.currentBossHpIndex)) {
        stageBoss = secret ? secret->GetBoss(static_cast<int32_t>(dungeon.secretBossIndex), *area,
                                             static_cast<bool>(dungeon.isLimitedSecretBattle))
                           : nullptr;
        // GetBoss may give null, and so may a missing use case; the area's own boss then stands
        // in.
        if (!stageBoss) stageBoss = area->stageBossMaster;
        if (stageBoss && stageBoss->isSecret && secret) {
            secret->ResumeSecretBoss();
        } else if (dungeon.inSecretBattle) {
            // The stored fight is over (a limited boss is not kept over a restart): the regular
            // boss stands again with full hit points.
            if (secret) secret->ExitSecretBattle();
            if (boss->param) dungeon.currentBossHp = boss->param->maxHp();
        }
    } else {
        // Recorded with the choice, so the next call takes the branch above and does not draw
        // again.
        dungeon.currentBossHpIndex = b;
        const OneLimitedSecretBossTitleData* limitedRow = nullptr;
        if (secret && area->stage) {
            const auto chosen = secret->ChooseSecretBoss(*area->stage);
            stageBoss = chosen.first;
            limitedRow = chosen.second;
        }
        if (!stageBoss) stageBoss = area->stageBossMaster;
        if (stageBoss && stageBoss->isSecret && secret) {
            // The fighter is replaced before the hit points are read below, so that the stored
            // value is the secret boss's and not the regular one's.
            if (MonsterFighter* replaced = area->InstantiateAndReplaceBoss(*stageBoss))
                boss = replaced;
            secret->StartSecretBoss(*stageBoss, limitedRow);
        }
        if (!boss) {
            HideBar();
            return false;
        }
        if (boss->param) dungeon.currentBossHp = boss->param->maxHp();
        dungeon.currentBossX = -1.0f;
        // Comes last so that the chosen boss, the fight started by StartSecretBoss and the hit
        // points are stored together. Stored earlier, a reloaded run could pair the new boss with
        // old values.
        if (SaveManager* save = Mgr::SaveOrNull()) save->SaveIfCan(SaveDataType::One, false);
    }
    // Stands after both branches, so special monsters also return when a fight is resumed and not
    // only when it starts.
    if (stageBoss && stageBoss->HasSpecialMonster() && manager && manager->currentDungeon())
        manager->currentDungeon()->SetMonsterCreator(stageBoss->CreateMonsterCreator(),
                                                     stageBoss->addedMonsterLevel);
    if (auto* parts = Parts())
        parts->BossHpUIShow(b, dungeon.currentBossHp,
                            boss->param ? boss->param->maxHp() : BigInteger(0),
                            stageBoss && stageBoss->isSecret);
    if (mode->IsBossComing()) boss->SetStrategy(FighterStrategy::Normal);
    return true;
}

void UseCase_ProgressDepth::SetBossBgm(const StageBossMaster& stageBoss) {
    if (auto* parts = Parts()) parts->SetBossBgm(stageBoss.bossBgmKey);
}

// Runs to its end before returning, despite its name. The alert comes after TryCheckBossHp because
// only then is it settled whether the regular, secret or limited boss is the one to announce.
void UseCase_ProgressDepth::OnBossAlertShownAsync() {
    const StageBossMaster* stageBoss = nullptr;
    if (!TryCheckBossHp(stageBoss)) return;
    if (stageBoss)
        if (auto* parts = Parts()) parts->OnBossAlert(*stageBoss);
}

}  // namespace solvane

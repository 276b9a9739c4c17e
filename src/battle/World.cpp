#include "battle/World.h"

#include <stdexcept>

#include "battle/ActorPools.h"
#include "battle/Fighter.h"
#include "battle/GameTime.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "foundation/scene/EngineUtils.h"
#include "foundation/scene/TarvoTween.h"
#include "modes/IGameMode.h"
#include "presentation/WorldCamera.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierIndexData.h"

namespace solvane {

void World::Setup(Main* mainRoot) {
    main = mainRoot;
    if (worldCam) worldCam->Setup(mainRoot);
    if (draggableCam) draggableCam->SetDraggable(true);
}

void World::Initialize(IGameMode* newMode, int /*eventId*/, bool /*firstLaunched*/) {
    if (PlaceRoot::Exists()) PlaceRoot::Instance()->SetWorld(this);
    currentMode = newMode;
    if (draggableCam) draggableCam->SetOrthographicSize(3.1f);
    OnePlayData* one = currentMode ? currentMode->one() : nullptr;
    const float youX = one && one->dungeon.YouPositionSaved()
                           ? static_cast<float>(one->dungeon.youX)
                           : GetYouPortalPosition();
    if (draggableCam) draggableCam->SetX(youX + draggableCam->offsetX());
    if (currentMode) currentMode->CheckCameraMax();
}

int World::Lock() {
    const int id = lockCounter;
    lockCounter += 1;
    stop2 = true;
    allLocks.insert(id);
    return id;
}

void World::Unlock(int lockId) {
    allLocks.erase(lockId);
    if (allLocks.empty()) stop2 = false;
}

void World::Hide() {
    if (worldCamObject) EngineUtils::SetActiveIfChanged(worldCamObject, false);
}

void World::Show() {
    if (worldCamObject) EngineUtils::SetActiveIfChanged(worldCamObject, true);
}

float World::GetYouPortalPosition() const {
    const float x = portal ? portal->position().x : 0.0f;
    return x - 0.3f + 0.1f;
}

OnePlayStatsData* World::GetOneStatsData() const {
    OnePlayData* one = currentMode ? currentMode->one() : nullptr;
    return one ? &one->statistics : nullptr;
}

bool World::IsFooterMenuBtnLocked(int index) const {
    return currentMode && currentMode->IsFooterMenuBtnLocked(index);
}

bool World::IsSortie(int uniqueId) const {
    OnePlayData* one = currentMode ? currentMode->one() : nullptr;
    return one && one->chara.GetIndexFromUniqueId(uniqueId) != -1;
}

bool World::IsAnyUniqueSoldierSortie() const {
    OnePlayData* one = currentMode ? currentMode->one() : nullptr;
    if (!one) return false;
    for (const auto& slot : one->chara.uniquePlayers)
        if (slot && slot->isExist()) return true;
    return false;
}

UniqueSoldierFormingData* World::GetCurrentFormingData() const {
    if (currentMode && currentMode->modeStatus() != GameModeStatus::Finished)
        if (UniqueSoldierFormingData* forming = currentMode->CurrentModeFormingData())
            return forming;
    SaveManager* save = Mgr::SaveOrNull();
    if (!save) return nullptr;
    return &save->Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex)
                .GetMainFormingData();
}

void World::OnBeforeSceneReloaded() {
    engine::Log::Info("World.OnBeforeSceneReloaded");
    if (playerPool) playerPool->ReturnAll();
    if (enemyPool) enemyPool->ReturnAll();
    if (uniquePlayerPool) uniquePlayerPool->ReturnAll();
    TarvoTween::TarvoTweenCore<void, void>::ClearAllTween();
}

const IParams& World::YouParams() const {
    if (!you_ || !you_->param) throw std::logic_error("World has no hero yet");
    return *you_->param;
}

Fighter* World::FindAreaBoss(int /*areaIndex*/) const {
    // The dungeon's areas answer once the world holds them.
    return nullptr;
}

engine::AudioMixerSnapshot* World::GetAudioMixerSnapShot() const {
    if (audioMixerSnapshots.empty()) return nullptr;
    bool second = false;
    if (currentMode && currentMode->type() == GameModeType::Hard &&
        audioMixerSnapshots.size() > 1) {
        SaveManager* save = Mgr::SaveOrNull();
        second = !save ||
                 save->Get<PlayData>(SaveRecordSlot::play).flag.IsFalse(FlagType::StoryHardStage7);
    }
    return audioMixerSnapshots[second ? 1 : 0];
}

void World::OnPlaceEnter() {
    if (bgManager) bgManager->SetGlobalLights(true);
}

void World::OnPlaceExit() {
    if (bgManager) bgManager->SetGlobalLights(false);
}

void World::Update() {
    if (draggableCam) draggableCam->OnUpdate();
    if (IsStopped()) return;
    GameTime::OnUpdate(engine::Time::deltaTime());
    if (playerPool) playerPool->OnUpdate();
    if (uniquePlayerPool) uniquePlayerPool->OnUpdate();
    if (enemyPool) enemyPool->OnUpdate();
    if (worldCam) worldCam->OnUpdate();
    if (currentMode && currentMode->modeStatus() == GameModeStatus::OnUpdate) {
        const float now = engine::Time::unscaledTime();
        if (now > prevUpdate + 1.0f) {
            prevUpdate = now;
            if (OnePlayStatsData* stats = GetOneStatsData())
                stats->IncreaseValue(OnePlayStatsCategory::PlayTime, 1);
        }
        currentMode->OnUpdate();
    }
}

IPlace* PlaceRoot::GetPlace(PlaceType placeType) const {
    if (placeType == PlaceType::Bar) return bar;
    return world;
}

WorldCamera* PlaceRoot::GetPlaceCamera(PlaceType placeType) const {
    IPlace* place = GetPlace(placeType);
    return place ? place->GetPlaceCamera() : nullptr;
}

}  // namespace solvane

/*
 * Binds a game mode to the battle lane and then drives it frame by frame. MakeMissingParts fills
 * in the parts the scene did not assign, Initialize empties the pools and sets portal, background,
 * hero and camera, and Update advances clock, pools, camera and mode. Several queries go through
 * currentMode to its run record and answer with null, false or a default while either is absent.
 * Initialize has to place a hero before YouParams can be read.
 */
#include "battle/World.h"

#include <stdexcept>

#include "app/Main.h"
#include "app/screens/WorldCamera.h"
#include "battle/ActorPools.h"
#include "battle/CharaViewSequence.h"
#include "battle/DepthChecker.h"
#include "battle/DungeonArea.h"
#include "battle/Fighter.h"
#include "battle/GameTime.h"
#include "battle/HeadlessViews.h"
#include "battle/WorldBgObjectManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "foundation/scene/EngineUtils.h"
#include "foundation/scene/TarvoTween.h"
#include "modes/IGameMode.h"
#include "presentation/DamageTextView.h"
#include "presentation/HitEffectManager.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierIndexData.h"

namespace solvane {

World::World() {
    dontDestroy = false;
}

World::~World() = default;

// Fills only the pointers that are still null, so a part assigned by the scene is kept and a
// second call makes nothing new. The own... members hold the ownership; the plain pointers borrow
// from them and must not be deleted.
void World::MakeMissingParts() {
    if (!headlessBullets_) headlessBullets_ = std::make_unique<HeadlessBulletPool>(512);
    if (!characterSequence) {
        ownSequence_ = std::make_unique<CharaViewSequence>();
        characterSequence = ownSequence_.get();
    }
    if (!dungeon) {
        ownDungeon_ = std::make_unique<DungeonManager>();
        dungeon = ownDungeon_.get();
    }
    if (!playerPool) {
        ownPlayerPool_ = std::make_unique<PlayerPool>();
        ownPlayerPool_->Create(this);
        playerPool = ownPlayerPool_.get();
    }
    if (!uniquePlayerPool) {
        ownUniquePlayerPool_ = std::make_unique<UniquePlayerPool>();
        // At most the twelve party slots stand on the lane.
        ownUniquePlayerPool_->poolSize = 12;
        ownUniquePlayerPool_->Create(this);
        uniquePlayerPool = ownUniquePlayerPool_.get();
    }
    if (!enemyPool) {
        ownEnemyPool_ = std::make_unique<EnemyPool>();
        ownEnemyPool_->Create(this);
        enemyPool = ownEnemyPool_.get();
    }
}

void World::Setup(Main* mainRoot) {
    main = mainRoot;
    MakeMissingParts();
    // The main scene's depth checker watches this world's soldiers.
    if (main && main->depthChecker) main->depthChecker->Subscribe(*this);
    if (worldCam) worldCam->Setup(mainRoot);
    if (draggableCam) draggableCam->SetDraggable(true);
}

void World::Initialize(IGameMode* newMode, int eventId, bool firstLaunched) {
    if (PlaceRoot::Exists()) PlaceRoot::Instance()->SetWorld(this);
    // Repeated from Setup so that the dungeon and the three pools can be used below without null
    // tests.
    MakeMissingParts();
    if (WorldBgObjectManager* backgrounds = Mgr::WorldBgObjectOrNull(); backgrounds && newMode) {
        bgManager =
            backgrounds->CreateBgManagerOrCache(newMode->type(), eventId, worldCam, boundaries);
        // A cached set that was switched away from is still inactive when it is handed out again,
        // so it has to be activated here.
        backgrounds->ShowCurrent();
        if (bgManager) bgManager->SetGlobalLights(true);
    }
    currentMode = newMode;
    dungeon->Setup(this);
    OnePlayData* one = currentMode ? currentMode->one() : nullptr;
    // Must come before youX is worked out, because the hero's default place is derived from the
    // portal. The level itself serves as x: level 3 gives 3.0, and no run record gives 0.
    SetPortalX(one ? static_cast<float>(static_cast<int32_t>(one->stats.portalLevel())) : 0.0f);
    if (draggableCam) draggableCam->SetOrthographicSize(3.1f);

    enemyPool->ReturnAll();
    // Bombs and catapult rocks of the last run must not land in the new one.
    if (hitEffect) hitEffect->ReturnAll();
    dungeon->Initialize();
    // The hero is taken from this pool further down, so emptying it any later would take the new
    // hero back.
    playerPool->ReturnAll();
    playerPool->InitializeCreationTimeRandomly();
    uniquePlayerPool->ReturnAll();

    // A run with a saved position resumes where the hero stood; otherwise the hero starts beside
    // the portal.
    const float youX = one && one->dungeon.YouPositionSaved()
                           ? static_cast<float>(one->dungeon.youX)
                           : GetYouPortalPosition();
    // Cleared first, so that You() does not keep the last run's fighter when there is no mode or
    // the pool gives no view.
    you_ = nullptr;
    if (currentMode) {
        PlayerView* hero = playerPool->AddPlayer(currentMode->YouPlayerIndex(), youX, nullptr,
                                                 FighterVariationType::None, false);
        if (hero) {
            hero->Play(CharaAnimType::Idle);
            hero->z = -1.0f;
            Fighter& fighter = hero->fighter();
            if (one && one->dungeon.YouHpSaved()) fighter.SetHp(one->dungeon.youHp);
            if (currentMode->YouAdvancing()) fighter.SetStrategy(FighterStrategy::None);
            you_ = &fighter;
        }
    }
    uniquePlayerPool->OnGameModeStart(main, firstLaunched);

    // Uses youX and not the hero's view, so the camera is placed even when no hero was made. The
    // limit check follows the move.
    if (draggableCam) draggableCam->SetX(youX + draggableCam->offsetX());
    if (currentMode) currentMode->CheckCameraMax();
}

float World::GetPortalX() const {
    return portal ? portal->position().x : portalX;
}

// portalX is written even when a portal object exists; the object keeps its own y and z.
void World::SetPortalX(float x) {
    portalX = x;
    if (portal) {
        engine::Vector3 p = portal->position();
        p.x = x;
        portal->SetPosition(p);
    }
}

// A dungeon that reports zero areas also counts as 1, so the result is at least 1.
int32_t World::AreasCount() const {
    return dungeon && dungeon->AreasCount() > 0 ? dungeon->AreasCount() : 1;
}

// Each call takes a fresh id, so flows can overlap. With ids 0 and 1 held, Unlock(0) leaves {1}
// and the world stays stopped; Unlock(1) empties the set and clears stop2.
int World::Lock() {
    const int id = lockCounter;
    lockCounter += 1;
    stop2 = true;
    allLocks.insert(id);
    return id;
}

// An id that is not held erases nothing, so releasing twice cannot free another flow's lock. The
// plain `stop` flag is left alone and still needs Resume.
void World::Unlock(int lockId) {
    allLocks.erase(lockId);
    if (allLocks.empty()) stop2 = false;
}

// Switches only the camera's object and sets neither stop switch, so hiding does not pause the
// battle.
void World::Hide() {
    if (worldCamObject) EngineUtils::SetActiveIfChanged(worldCamObject, false);
}

void World::Show() {
    if (worldCamObject) EngineUtils::SetActiveIfChanged(worldCamObject, true);
}

// Lies 0.2 below the portal's x: a portal at 3.0 gives 3.0 - 0.3 + 0.1 = 2.8.
float World::GetYouPortalPosition() const {
    return GetPortalX() - 0.3f + 0.1f;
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

// An unfinished mode may supply its own party. If it has none, or is finished, the result points
// into the save record itself, so changes made through it change the record.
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
    if (canvas) canvas->OnSceneReloaded();
    TarvoTween::TarvoTweenCore<void, void>::ClearAllTween();
}

// Throws instead of returning null, since a reference cannot be empty; test You() first where a
// hero may be absent.
const IParams& World::YouParams() const {
    if (!you_ || !you_->param) throw std::logic_error("World has no hero yet");
    return *you_->param;
}

Fighter* World::FindAreaBoss(int areaIndex) const {
    DungeonArea* area = dungeon ? dungeon->Find(areaIndex) : nullptr;
    return area ? area->assignedBoss : nullptr;
}

// The second snapshot is chosen only in Hard mode with two or more snapshots, while
// StoryHardStage7 is false or no save manager exists. Every other case gives the first.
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
    // Runs before the stop test, so the view can still be dragged while the battle stands still.
    if (draggableCam) draggableCam->OnUpdate();
    if (IsStopped()) return;
    GameTime::OnUpdate(engine::Time::deltaTime());
    if (playerPool) playerPool->OnUpdate();
    if (uniquePlayerPool) uniquePlayerPool->OnUpdate();
    if (enemyPool) enemyPool->OnUpdate();
    if (worldCam) worldCam->OnUpdate();
    if (currentMode && currentMode->modeStatus() == GameModeStatus::OnUpdate) {
        // Unscaled time keeps the play-time count independent of the game speed. A frame adds at
        // most 1, and only when more than a second has passed since the last addition.
        const float now = engine::Time::unscaledTime();
        if (now > prevUpdate + 1.0f) {
            prevUpdate = now;
            if (OnePlayStatsData* stats = GetOneStatsData())
                stats->IncreaseValue(OnePlayStatsCategory::PlayTime, 1);
        }
        currentMode->OnUpdate();
    }
}

// Every type but Bar, None included, leads to the world, which is null until SetWorld has run.
IPlace* PlaceRoot::GetPlace(PlaceType placeType) const {
    if (placeType == PlaceType::Bar) return bar;
    return world;
}

IWorldCamera* PlaceRoot::GetPlaceCamera(PlaceType placeType) const {
    IPlace* place = GetPlace(placeType);
    return place ? place->GetPlaceCamera() : nullptr;
}

}  // namespace solvane

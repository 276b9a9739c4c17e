#pragma once
// The battle place: the scene object that owns the lane's pools, the world cameras and the
// current game mode with the hero. Each frame it moves the camera and, unless stopped, advances
// the battle clock and updates the pools and the mode. Two independent stop switches: a plain
// flag and numbered locks (each flow releases only its own id).
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/scene/SceneSingleton.h"

namespace engine {
class AudioMixerSnapshot;
}

namespace solvane {

class Main;
class Bar;
class Fighter;
class IParams;
class IGameMode;
class OnePlayStatsData;
class UniqueSoldierFormingData;
class PlayerPool;
class UniquePlayerPool;
class EnemyPool;
class IWorldCamera;
class IDraggableCamera;
class SoundPlayerPool;
class SoundPlayer;
class IBgManager;
class IBgDefendView;
class BgmCtrl;
class DungeonManager;
class CharaViewSequence;
class HeadlessBulletPool;
class IAppearanceEffects;
class Boundaries;
namespace battlepool {
class ObjectPool;
}
class HitEffectManager;
class WorldCanvas;
class ISkillFireVfx;
class ICoinVfx;

// The HUD elements a place shows (the UI framework's list).
enum class TarvoUIType : std::int32_t;

enum class PlaceType : std::int32_t { None = -1, World = 0, Bar = 1 };

// A place the player can be in: the world or the bar.
class IPlace {
public:
    virtual ~IPlace() = default;
    virtual bool IsVisiting() const = 0;
    virtual void SetIsVisiting(bool visiting) = 0;
    virtual SoundPlayerPool* soundPlayer() const = 0;
    virtual std::string bgmKey() const = 0;
    virtual SoundPlayer* bgmPlayer() const = 0;
    virtual engine::AudioMixerSnapshot* GetAudioMixerSnapShot() const = 0;
    virtual engine::GameObject* thisSceneObject() = 0;
    virtual PlaceType placeType() const = 0;
    virtual IWorldCamera* GetPlaceCamera() const = 0;
    virtual const std::vector<TarvoUIType>& GetActiveTarvoUIsInThisPlace() const = 0;
    virtual void OnModeStart() = 0;
    virtual void OnPlaceEnter() = 0;
    virtual void OnPlaceExit() = 0;
    virtual void LockTap() = 0;
    virtual void UnlockTap() = 0;
    virtual void OnSamePlaceEnter() = 0;
};

// The current background set, as far as the world switches it (the presentation's BgManager).
// What a story's camera finds at a named spot of a background in the set.
struct BgSpotSearch {
    // OutOfRange: the index lies outside the set; NoBackground: the slot is empty; NoSpots: the
    // background has no spots; NoSpot: none of its spots has the name.
    enum class Result { OutOfRange, NoBackground, NoSpots, NoSpot, Found };
    Result result = Result::OutOfRange;
    engine::Transform* spot = nullptr;
};

class IBgManager {
public:
    virtual ~IBgManager() = default;
    virtual void SetGlobalLights(bool on) = 0;
    // Hands the world camera and the world's boundaries to each background layer.
    virtual void SetWorldContext(IWorldCamera* worldCamera, Boundaries* boundaries) {
        (void)worldCamera;
        (void)boundaries;
    }
    // Shows the backgrounds of the current depth without a transition.
    virtual void UpdateInstantly() {}
    // The defence mode's blood-moon switch of this set (none: the set has no such look).
    virtual IBgDefendView* defendView() const { return nullptr; }
    // The first spot named `spotName` of the background at `index`.
    virtual BgSpotSearch FindSpot(int32_t index, std::string_view spotName) const {
        (void)index;
        (void)spotName;
        return {};
    }
};

class World : public SceneSingleton<World>, public IPlace {
public:
    World();
    ~World() override;

    void Setup(Main* mainRoot);
    // Binds the new mode: background set, dungeon, portal, pools and the hero.
    void Initialize(IGameMode* newMode, int eventId, bool firstLaunched);
    // The portal's x (the run's start); the scene's portal object when there is one.
    float GetPortalX() const;
    void SetPortalX(float x);
    // The number of the dungeon's areas (1 without a dungeon).
    int32_t AreasCount() const;
    // The projectile views of the headless lane views.
    HeadlessBulletPool* HeadlessBullets() const { return headlessBullets_.get(); }

    int Lock();
    void Unlock(int lockId);
    bool IsStopped() const { return stop || stop2; }
    void Stop() { stop = true; }
    void Resume() { stop = false; }

    bool IsTapLocked() const { return tapLockCount > 0; }

    void Hide();
    void Show();
    bool HasCurrentMode() const { return currentMode != nullptr; }
    float GetYouPortalPosition() const;
    OnePlayStatsData* GetOneStatsData() const;
    bool IsFooterMenuBtnLocked(int index) const;
    bool IsSortie(int uniqueId) const;
    bool IsAnyUniqueSoldierSortie() const;
    UniqueSoldierFormingData* GetCurrentFormingData() const;
    void OnBeforeSceneReloaded();

    // The hero's fighter, and the parameters it fights with (its fighter's `param`).
    Fighter* You() const { return you_; }
    void SetYou(Fighter* fighter) { you_ = fighter; }
    const IParams& YouParams() const;
    // The boss assigned to the dungeon area of that index, or none.
    Fighter* FindAreaBoss(int areaIndex) const;

    // --- IPlace ---
    bool IsVisiting() const override { return isVisiting; }
    void SetIsVisiting(bool visiting) override { isVisiting = visiting; }
    SoundPlayerPool* soundPlayer() const override { return soundPlayerPool; }
    std::string bgmKey() const override { return {}; }
    SoundPlayer* bgmPlayer() const override { return nullptr; }
    engine::AudioMixerSnapshot* GetAudioMixerSnapShot() const override;
    engine::GameObject* thisSceneObject() override { return gameObject(); }
    PlaceType placeType() const override { return PlaceType::World; }
    IWorldCamera* GetPlaceCamera() const override { return worldCam; }
    const std::vector<TarvoUIType>& GetActiveTarvoUIsInThisPlace() const override {
        return activeTarvoUIs;
    }
    void OnModeStart() override {}
    void OnPlaceEnter() override;
    void OnPlaceExit() override;
    void LockTap() override { tapLockCount += 1; }
    void UnlockTap() override { tapLockCount -= 1; }
    void OnSamePlaceEnter() override {}

    bool isVisiting = false;
    BgmCtrl* bgmCtrl = nullptr;
    SoundPlayerPool* soundPlayerPool = nullptr;
    std::vector<engine::AudioMixerSnapshot*> audioMixerSnapshots;
    std::vector<TarvoUIType> activeTarvoUIs;
    bool stop = false;
    bool stop2 = false;
    int lockCounter = 0;
    std::set<int> allLocks;
    int tapLockCount = 0;
    IWorldCamera* worldCam = nullptr;
    IDraggableCamera* draggableCam = nullptr;
    engine::GameObject* worldCamObject = nullptr;
    // The portal's x marks the run's start.
    engine::Transform* portal = nullptr;
    PlayerPool* playerPool = nullptr;
    UniquePlayerPool* uniquePlayerPool = nullptr;
    EnemyPool* enemyPool = nullptr;
    DungeonManager* dungeon = nullptr;
    // The world's treasure objects.
    battlepool::ObjectPool* treasurePool = nullptr;
    // The soldiers' appearance effects (none: no effect).
    IAppearanceEffects* appearanceEffects = nullptr;
    Boundaries* boundaries = nullptr;
    // The lane, made by Setup.
    CharaViewSequence* characterSequence = nullptr;
    // The portal's x when the scene gives no portal object.
    float portalX = 0;
    IGameMode* currentMode = nullptr;
    Main* main = nullptr;
    float landWorldY = 0.9f;
    IBgManager* bgManager = nullptr;
    float prevUpdate = 0;
    // The lane's effects, damage numbers, skill fireball and coin bursts (presentation).
    HitEffectManager* hitEffect = nullptr;
    WorldCanvas* canvas = nullptr;
    ISkillFireVfx* skillFireVfx = nullptr;
    ICoinVfx* coinEffect = nullptr;

protected:
    void Update() override;

private:
    // The parts the world makes itself when the scene gives none (the headless world).
    void MakeMissingParts();

    Fighter* you_ = nullptr;
    std::unique_ptr<CharaViewSequence> ownSequence_;
    std::unique_ptr<HeadlessBulletPool> headlessBullets_;
    std::unique_ptr<PlayerPool> ownPlayerPool_;
    std::unique_ptr<UniquePlayerPool> ownUniquePlayerPool_;
    std::unique_ptr<EnemyPool> ownEnemyPool_;
    std::unique_ptr<DungeonManager> ownDungeon_;
};

// Maps a place type to its place.
class PlaceRoot : public SceneSingleton<PlaceRoot> {
public:
    PlaceRoot() { dontDestroy = false; }
    IPlace* GetPlace(PlaceType placeType) const;
    IWorldCamera* GetPlaceCamera(PlaceType placeType) const;
    void SetWorld(World* w) { world = w; }

    World* world = nullptr;
    IPlace* bar = nullptr;
};

}  // namespace solvane

#pragma once
// The bar: the second place beside the battle world, where unique soldiers are recruited and
// lodged. It has its own camera, lights and background, shows the formed unique soldiers and the
// hero, and drives its own list of place-bound use cases: every frame while it is shown, and
// through the hidden update (from Main) while the player is in the world once the bar menu is
// open. Numbered locks stop it like the world's, with one stop flag for all of them.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleRecords.h"
#include "battle/World.h"
#include "foundation/scene/SceneSingleton.h"
#include "masterdata/types/FighterVariationType.h"

namespace engine {
class Camera;
class GameObject;
class Light2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace solvane {

class Main;
class PlaceUseCaseBase;
class UseCase_ViewBar;
class UniqueSoldierData;
class IVisualParams;

// A soldier figure of a bar slot (the screens draw it). A party slot's view carries the id of
// the soldier it draws (-1 for an empty slot) and forgets it with ClearUniqueId.
class UniqueSoldierViewUI {
public:
    virtual ~UniqueSoldierViewUI() = default;
    virtual void UpdateUI(UniqueSoldierData& soldier, CharaAnimType anim) = 0;
    virtual void UpdateUI(const IVisualParams& visual, CharaAnimType anim,
                          FighterVariationType variation) = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual void ClearUniqueId() {}
    virtual int32_t uniqueId() const { return -1; }
};

// The hero's figure in the bar: a soldier kind's character view, drawn from its player master
// row (the presentation's PlayerViewUI implements it).
class IPlayerViewUI {
public:
    virtual ~IPlayerViewUI() = default;
    // An unknown row leaves the figure as it was.
    virtual void UpdateUI(int index, CharaAnimType anim, FighterVariationType variation) = 0;
    virtual void SetAlpha(float alpha) = 0;
};

// The bar's screen: a canvas bound to the main camera.
class BarUI {
public:
    virtual ~BarUI() = default;
    virtual void BindCanvasCamera(engine::Camera* camera) = 0;
    virtual engine::GameObject* screenObject() = 0;
};

// One slot of the bar's line-up.
struct BarUniqueSoldierViewUI {
    UniqueSoldierViewUI* viewUI = nullptr;
    engine::GameObject* root = nullptr;
    // What a touch on the slot hits when that is not the figure itself: a party slot's place,
    // which stays shown while its figure is hidden (an empty or a locked slot is tapped too).
    engine::GameObject* tapArea = nullptr;
    engine::SpriteRenderer* lockIcon = nullptr;
    int32_t index = 0;
};

class Bar : public SceneSingleton<Bar>, public IPlace {
public:
    Bar() { dontDestroy = false; }

    // How the bartender and the second resident are drawn (they never fight).
    static const IVisualParams& bartenderVisualParams();
    static const IVisualParams& zovovoVisualParams();

    // Called by Main's creation step (Main keeps the bar it set up).
    virtual void Setup(Main* mainRoot);
    // Main's per-frame call while the player is elsewhere.
    virtual void OnUpdateWhenHidden();

    // The first use case of type T, or none.
    template <class T>
    T* GetUseCase() const {
        for (PlaceUseCaseBase* u : useCases)
            if (auto* found = dynamic_cast<T*>(u)) return found;
        return nullptr;
    }
    const std::vector<PlaceUseCaseBase*>& GetUseCases() const { return useCases; }
    const std::vector<PlaceUseCaseBase*>& GetAllUseCases() const { return useCases; }

    int Lock();
    void Unlock(int lockId);
    bool IsStopped() const { return stop; }
    bool IsTapLocked() const { return tapLockCount > 0; }

    void Hide();
    void Show();
    void SetCameraDefaultPos();
    void CreateBg();
    void UpdateBartenderUI();
    void UpdateZovovoUI();
    void UpdateBartenderBadge(bool showBadge);
    void SetPlayerViewUI();
    void UpdateYouGraphic();
    void UpdatePlayerView();
    void ActiveGlobalLights();
    void DeactivateGlobalLights();

    // --- IPlace ---
    bool IsVisiting() const override { return isVisiting; }
    void SetIsVisiting(bool visiting) override { isVisiting = visiting; }
    SoundPlayerPool* soundPlayer() const override { return soundPlayerPool; }
    std::string bgmKey() const override { return "bgm/bar_bgm"; }
    SoundPlayer* bgmPlayer() const override { return _soundPlayer; }
    engine::AudioMixerSnapshot* GetAudioMixerSnapShot() const override {
        return audioMixerSnapshot;
    }
    engine::GameObject* thisSceneObject() override { return gameObject(); }
    PlaceType placeType() const override { return PlaceType::Bar; }
    IWorldCamera* GetPlaceCamera() const override { return barCam; }
    const std::vector<TarvoUIType>& GetActiveTarvoUIsInThisPlace() const override {
        return activeTarvoUIs;
    }
    void OnModeStart() override;
    void OnPlaceEnter() override;
    void OnPlaceExit() override;
    void LockTap() override { tapLockCount += 1; }
    void UnlockTap() override { tapLockCount -= 1; }
    void OnSamePlaceEnter() override;

    // --- scene data and state ---
    bool isVisiting = false;
    SoundPlayer* _soundPlayer = nullptr;
    SoundPlayerPool* soundPlayerPool = nullptr;
    engine::AudioMixerSnapshot* audioMixerSnapshot = nullptr;
    std::vector<TarvoUIType> activeTarvoUIs;
    std::vector<PlaceUseCaseBase*> useCases;
    BarUI* barUI = nullptr;
    std::vector<BarUniqueSoldierViewUI> playerViewUIs;
    IPlayerViewUI* partyCommanderViewUI = nullptr;
    std::vector<engine::Light2D*> globalLights;
    BarUniqueSoldierViewUI bartenderUI;
    BarUniqueSoldierViewUI zovovoUI;
    bool stop = false;
    int lockCounter = 0;
    std::set<int> allLocks;
    int tapLockCount = 0;
    IWorldCamera* barCam = nullptr;
    // The bar camera's scene object, switched by Hide and Show.
    engine::GameObject* barCamObject = nullptr;
    IDraggableCamera* draggableCam = nullptr;
    Main* main = nullptr;
    UseCase_ViewBar* viewBar = nullptr;
    float landWorldY = 0.9f;
    float initialCameraX = 8.0f;
    bool isSamePlace = false;
    engine::Transform* bgLocation = nullptr;
    // The key of the background's scene-object template.
    std::string BgTemplate;
    bool isBgcreated = false;

protected:
    void Update() override;
};

}  // namespace solvane

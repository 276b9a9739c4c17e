#pragma once
// The root of the main scene: runs the whole start-up set-up in one guarded block when it is
// created, starts the game when the scene starts, and drives the use cases every frame once the
// game has started. Rebuilt with every load of the main scene; the manager registry and the
// launch state survive reloads.
#include <functional>
#include <string_view>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/Task.h"
#include "engine/world/Camera.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/GameModeType.h"
#include "save/AdsType.h"

namespace solvane {

class World;
class PlaceRoot;
class UseCases;
class SolvaneUI;
class StageChecker;
class DepthChecker;
class Story;
class Bar;
class IDraggableCamera;
class IWorldCamera;

class Main : public engine::Behaviour {
public:
    static constexpr float RefleshInterval = 5.0f;

    void ReceiveReward(int rewardId, const BigInteger& value, bool save);
    // (watched, usedKey): a magic key spent instead of an ad, the ad played, or nothing.
    engine::Task<std::pair<bool, bool>> WatchMovieAd(AdsType adsType, bool inCoolTime);
    void ChangeNewMode(GameModeType newMode);
    engine::Task<> ReloadScene();

    // The language of a launch: the saved code, else the system's; anything but "ja", "en" and
    // "ko" becomes "en" with a warning.
    static std::string ChooseLanguage(const std::string& saved);

    // Scene data (the builder wires them; a part not built yet stays null and is skipped).
    engine::Camera* mainCam = nullptr;
    IDraggableCamera* draggableCam = nullptr;
    StageChecker* stageChecker = nullptr;
    Story* story = nullptr;
    World* world = nullptr;
    UseCases* useCase = nullptr;
    DepthChecker* depthChecker = nullptr;
    SolvaneUI* ui = nullptr;
    PlaceRoot* placeRoot = nullptr;
    IWorldCamera* worldCamera = nullptr;
    // The scene objects the boot failure deactivates besides the world, the registry and Main.
    engine::GameObject* uiObject = nullptr;
    engine::GameObject* bgmCtrlObject = nullptr;
    engine::GameObject* stageCheckerObject = nullptr;
    engine::GameObject* storyObject = nullptr;
    engine::GameObject* depthCheckerObject = nullptr;

    bool firstLaunch = false;
    float elpsedRefleshTime = 0;
    Bar* bar = nullptr;

    // Debug tools and tests follow the frame steps through this (use-case field names).
    std::function<void(std::string_view)> trace;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetupSteps();
    void Step(std::string_view name) {
        if (trace) trace(name);
    }
};

}  // namespace solvane

#pragma once
// Taps on monsters: every tap is one hit with the player's own tap parameters; with the long-tap
// unlock a held finger repeats the hit. The rules live with the player's actions (src/actions).
#include <array>
#include <cstdint>
#include <memory>

#include "masterdata/types/AttrType.h"

namespace engine {
struct Touch;
}

namespace solvane {

class Main;
class World;
class IWorldCamera;
class IGameMode;
class PlayerParams;
class MonsterView;

class UseCase_TapUnit {
public:
    static constexpr float longTapSpeed = 0.05f;

    UseCase_TapUnit();
    ~UseCase_TapUnit();
    UseCase_TapUnit(const UseCase_TapUnit&) = delete;
    UseCase_TapUnit& operator=(const UseCase_TapUnit&) = delete;

    void Setup(Main* mainRoot);
    void SetupNewMode(World* newWorld);
    void Reload() { UpdateTapParam(); }
    void UpdateTapParam();
    void OnUpdate();
    // Whether a touch reaches the lane now: the world runs, no UI takes the input, taps are not
    // locked and the player is in the world.
    bool AcceptsTouches() const;
    bool TryRaycastMonster(const engine::Touch& touch, MonsterView*& found);
    void TapMonster(MonsterView& target);

    // A finger held on a monster without touch input (the action script): the first frame taps
    // as a touch-down does, the following `frames` frames hold it as a resting finger.
    void HoldScripted(MonsterView& target, int frames);

    const PlayerParams& tapParams() const { return *tapParams_; }

    IWorldCamera* worldCamera = nullptr;
    std::int32_t layerMask = 0;
    MonsterView* view = nullptr;
    float longTapSpeedCounter = 0;
    Main* main = nullptr;
    World* world = nullptr;
    IGameMode* currentMode = nullptr;
    int currentSoundIndex = -1;
    std::array<AttrType, 1> tapAttackAttr{AttrType::Physics};

private:
    std::unique_ptr<PlayerParams> tapParams_;
    int scriptedHoldFrames_ = 0;
};

}  // namespace solvane

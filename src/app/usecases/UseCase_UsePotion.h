#pragma once
// The timed potions: a potion received adds its time, an active potion counts down with the game
// clock, and potion 0 raises the soldiers' attack and maximum HP while it runs. The time left is
// kept in the consumables record. The rules live with the player actions (src/actions).
#include <cstdint>
#include <vector>

#include "foundation/BigInteger.h"

namespace solvane {

class Main;
class World;
class IGameMode;
class PotionMaster;
class StatsData;

enum class PotionStatus : int32_t { None = 0, InUse = 1 };

class UseCase_UsePotion {
public:
    UseCase_UsePotion() = default;
    ~UseCase_UsePotion();
    UseCase_UsePotion(const UseCase_UsePotion&) = delete;
    UseCase_UsePotion& operator=(const UseCase_UsePotion&) = delete;

    void Setup(Main* mainRoot);
    void SetupNewMode(IGameMode* mode);
    void OnPotionAdded(const PotionMaster& potion);
    void Enable(int32_t index);
    void Denable(int32_t index);
    void UpdateTime(int32_t index);
    void OnUpdate();

    StatsData* stats() const;

    World* world = nullptr;
    Main* main = nullptr;
    std::vector<PotionStatus> index2status;
    IGameMode* currentMode = nullptr;
    bool isEventSubscribed = false;
    std::vector<BigInteger> prevHps;

private:
    IGameMode* Mode() const;
    uint64_t potionToken_ = 0;
    const void* subscribedTo_ = nullptr;
};

}  // namespace solvane

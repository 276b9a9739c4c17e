#pragma once
// What happens when a unique soldier falls: an immortal one lies for its resurrection time, its
// SP filling second by second, then stands up again; a mortal one dies for good, stamped and
// saved in its own file at once. It also holds the player-wide switch that makes every unique
// soldier immortal in battle. The rules live with the unique soldiers
// (src/soldiers/UseCase_BattleUnique.cpp); the registry only holds the object.
#include <cstdint>

namespace solvane {

class Fighter;
class IGameMode;
class Main;
class UniqueSoldierData;
class World;

class UseCase_BattleUnique {
public:
    UseCase_BattleUnique() = default;
    UseCase_BattleUnique(const UseCase_BattleUnique&) = delete;
    UseCase_BattleUnique& operator=(const UseCase_BattleUnique&) = delete;
    // Detaches from the battle events, which outlive the scene.
    ~UseCase_BattleUnique();

    // Once: keeps the root and its world and attaches the two battle handlers.
    void Setup(Main* mainRoot);
    // The same with a world of one's own (tools and tests without a main scene).
    void Setup(Main* mainRoot, World* battleWorld);
    void Detach();

    // allImmortal = the player's AvoidBattleDeath above 0.
    void OnReflectUniqueAbility();
    void OnFighterSecUpdate(Fighter& fighter);
    void OnFighterDefeat(Fighter& fighter);

    IGameMode* currentMode() const;
    // Whether the mode keeps the soldier alive: in the standard modes allImmortal or the
    // soldier's own immortality, in the defence mode the soldier's own only.
    bool IsImmortal(const IGameMode* mode, const UniqueSoldierData& soldier) const;

    Main* main = nullptr;
    World* world = nullptr;
    bool isSetup = false;
    bool allImmortal = false;

private:
    uint64_t deadToken_ = 0;
    uint64_t secToken_ = 0;
};

}  // namespace solvane

#pragma once
// The sortie button of the battle HUD, shown while unique soldiers are out: it heals every living
// unique soldier and warps each to the front, then cools down for 15 minutes; an ad or a magic
// key clears a cool-down. The rules live with the player actions (src/actions).
#include <cstdint>

#include "engine/Task.h"

namespace solvane {

class Main;
class World;
class StatsData;

class UseCase_UseSortie {
public:
    void Setup(Main* mainRoot);
    void Reload();
    void UpdateUI();
    void OnClick();
    engine::Task<> UseSortieAsync();
    engine::Task<> PlayAdsAsync(int32_t index);
    void CurtailCoolTime(int32_t index, bool useMagicKey);
    void OnUpdate();

    StatsData* data() const;

    Main* main = nullptr;
    World* world = nullptr;
};

}  // namespace solvane

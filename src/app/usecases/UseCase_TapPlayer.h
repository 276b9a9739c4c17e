#pragma once
// Taps on the player's own fighters: the hero's strategy popup, a soldier's dash, the revive ad
// of a fallen unique soldier, and the camera focus on the tapped fighter. The rules live with the
// player's actions (src/actions).
#include <array>
#include <cstdint>

#include "engine/Task.h"
#include "masterdata/types/FighterStrategy.h"

namespace solvane {

class Main;
class Fighter;
class PlayerView;
class IWorldCamera;
class IDraggableCamera;
struct TutorialPamphlet;

class UseCase_TapPlayer {
public:
    static constexpr int32_t ReviveAdsCoolTimeMillisecs = 900000;
    static constexpr int32_t CurtailReviveTimeMinute = 15;

    void Setup(Main* mainRoot);
    void FocusFighter(PlayerView& target);
    void OnUpdate();
    void TapPlayer(PlayerView& target);
    void OnStrategyClicked(int i, Fighter& fighter);
    engine::Task<> PlayAdsAsync(int index);
    void CurtailReviveTime(int index, bool useMagicKey);

    // The pamphlet of the first hero tap (scene data).
    const TutorialPamphlet* youTutorialPamphlet = nullptr;
    IWorldCamera* worldCamera = nullptr;
    IDraggableCamera* cam = nullptr;
    std::int32_t layerMask = 0;
    // The fallen unique soldier whose ad offer is open.
    Fighter* selectedUniquePlayerFighter = nullptr;
    PlayerView* tapBeginPlayer = nullptr;
    Main* main = nullptr;
    // The popup's commands by button index.
    std::array<FighterStrategy, 3> fighterStrategies{FighterStrategy::Escape, FighterStrategy::Boss,
                                                     FighterStrategy::Normal};

private:
    void UpdateReviveCoolTime();
    void DetectTaps();
};

}  // namespace solvane

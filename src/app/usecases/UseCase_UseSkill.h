#pragma once
// The four skills of the battle HUD: skill 0 throws fire at a monster near the camera, skills 1
// to 3 are timed boosts of the soldiers' attack, their walking speed and the quest coins. A
// skill is unlocked and raised by its power-up, used by a tap (or by itself), runs its effect
// time and cools down; an ad or a magic key takes ten minutes off a cool-down. The rules live
// with the player actions (src/actions).
//
// While no skill runs the attack and walking-speed percentages are 100: the soldiers' parameters
// multiply by them, so the reload puts them there before the first frame of a run.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Task.h"

namespace solvane {

class Main;
class World;
class Fighter;
class Params;
class ISkillPanel;
class IDraggableCamera;
class IGameMode;
class DungeonData;
class StatsData;
class CharaData;
class UseCase_UseSkill_Coin;
class ConsoleBattleView;

class UseCase_UseSkill {
public:
    static constexpr int32_t SkillCount = 4;
    static constexpr int32_t CurtailCoolTimeMillisecs = 600000;

    UseCase_UseSkill();
    ~UseCase_UseSkill();
    UseCase_UseSkill(const UseCase_UseSkill&) = delete;
    UseCase_UseSkill& operator=(const UseCase_UseSkill&) = delete;

    void Setup(Main* mainRoot);
    void Reload();
    void UpdateUI();
    void UpdateSkillParam();
    void CheckPassiveSkill(int32_t index);
    void CalcSkillValue(int32_t& value, int32_t index) const;
    void UpdateTimeUI(int32_t index);
    void OnClick(int32_t index, bool isAuto);
    void OnLongTap(int32_t index);
    engine::Task<> PlayAdsAsync(int32_t index);
    void CurtailCoolTime(int32_t index, bool useMagicKey);
    void OnFireEnd(Fighter* target);
    void OnUpdate();

    IGameMode* currentMode() const;
    DungeonData* dungeon() const;
    StatsData* stats() const;
    CharaData* chara() const;

    int32_t adsCoolTimeMillisec = 1800000;
    IDraggableCamera* cam = nullptr;
    World* world = nullptr;
    ISkillPanel* panel = nullptr;
    Main* main = nullptr;
    std::unique_ptr<Fighter> skill0;
    std::unique_ptr<Params> skill0Param;
    int32_t skill1 = 100;
    int32_t skill2 = 100;
    int32_t skill3 = 100;
    std::vector<bool> isShowAds;

private:
    // The fire's view when the world has no fire effect (headless).
    std::unique_ptr<ConsoleBattleView> fireView_;
    std::unique_ptr<UseCase_UseSkill_Coin> coinSeam_;
};

}  // namespace solvane

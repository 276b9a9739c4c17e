#pragma once
// The row of one unique soldier of the party in the unit list: portrait, name, level, hit points,
// attack, walking speed, the cost of its next level-up in the current mode (less the coins
// already passed on to it), and a dead look while the soldier is dead. The list makes one per
// occupied party slot and decides when each look applies.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/CurrencyType.h"
#include "modes/IGameMode.h"
#include "ui/CurrencyUI.h"
#include "ui/DetailIcons.h"
#include "ui/MyButton.h"

namespace solvane {

class ParameterDetailUI;
class UniquePlayerParams;

class UniquePlayerRowUI : public engine::Behaviour {
public:
    engine::Image* iconImage = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* levelText = nullptr;
    StatusPanel* hpPanel = nullptr;
    StatusPanel* atkPanel = nullptr;
    StatusPanel* spdPanel = nullptr;
    FighterIconUI* fighterIconUI = nullptr;
    CurrencyUI* currencyUI = nullptr;
    MyButton* iconButton = nullptr;
    MyButton* summonParamButton = nullptr;
    MyButton* costHelpButton = nullptr;
    engine::Image* summonImage = nullptr;
    engine::GameObject* iconBadge = nullptr;
    engine::GameObject* costObj = nullptr;
    engine::GameObject* deadObj = nullptr;
    bool hasBadge = false;
    int32_t uniqueId = -1;
    IGameMode* currentMode = nullptr;
    ParameterDetailUI* detailUI = nullptr;

    int32_t UniqueId() const { return uniqueId; }

    void Setup(IGameMode* mode, ParameterDetailUI* detail);
    // The cost help button calls `onClickUniqueCost` only.
    void SetAction(std::function<void()> onClickUniqueCost);
    void UpdateUI(const UniquePlayerParams& param, int32_t level);
    void UpdateParameter(const UniquePlayerParams& param, int32_t level);
    // (Coin, 0) without a mode.
    LevelCost CalcSoldierCostInCurrentMode(const UniquePlayerParams& param,
                                           int32_t currentLv) const;
    // Shows what is still to pay: `cost` less what was passed on already.
    void UpdateCost(CurrencyType costType, const BigInteger& cost, const BigInteger& unUsedCoin);
    void SetIconBadge(bool value);
    void UpdateUniqueSoldierDead();
    void UpdateUniqueSoldierRevive();
};

// A unique soldier row under `content`, its objects named after `name` ("<name>Name",
// "<name>Level", "<name>Hp", "<name>Atk", "<name>Spd", "<name>Cost", "<name>CostHelp",
// "<name>Icon", "<name>Dead", "<name>Badge").
UniquePlayerRowUI* MakeUniquePlayerRow(const std::string& name, engine::Transform* content,
                                       int32_t slot);

// The "solder-spd-text" of a walking speed, two decimals ("0.00").
std::string WalkSpeedText(float walkSpd);

}  // namespace solvane

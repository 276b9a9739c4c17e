#pragma once
// The screens of a soldier type's special abilities: the ability screen (its rows: learnable
// abilities, the random draw, level-limit breaks, the reset), its drop-rate screen, the random
// draw's effect, the general level-up popup and the shop's confirmation the reset asks through.
// The flows decide every state; the screens (or their stand-ins) show it and call back.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Task.h"
#include "masterdata/types/CurrencyType.h"

namespace solvane {

class RewardBase;
class ShopMaster;
class UseCase_Purchase;
class PlayerParamMaster;
class RandomAbilityMaster;
class SoldierAbilityMaster;
class SoldierData;

// What the ability screen's rows and exit call, and what its random row asks.
struct PlayerAbilityCallbacks {
    // A row's button, with the row's master (one of the four row kinds).
    std::function<void(const RewardBase&)> onClick;
    std::function<void()> onExit;
    std::function<float(const SoldierAbilityMaster&)> dropRate;
    std::function<int32_t()> totalCount;
    // The screen shows a type.
    std::function<void(const PlayerParamMaster&, SoldierData&)> onShowAbility;
    // The drop-rate box of a random row: the drop rates of all the type's random abilities.
    std::function<void()> onRateClick;
};

class IPlayerAbilityUI {
public:
    virtual ~IPlayerAbilityUI() = default;
    virtual void Setup(PlayerAbilityCallbacks callbacks) = 0;
    // The type, its growth record and the count of it in the run; calls back onShowAbility.
    virtual void UpdateUI(const PlayerParamMaster& master, SoldierData& data, int32_t number,
                          bool canTrain) = 0;
    // The rows of the type's tables.
    virtual void UpdateAbilityList(int32_t playerIndex) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool isShown() const = 0;
    virtual void PlayLevelUp() = 0;
    virtual void UpdateStatusUI(const PlayerParamMaster& master) = 0;
    // The type's ability points now held.
    virtual void OnItemOrCurrencyChanged(int32_t ap) = 0;
    // Every row again from the records.
    virtual void Refresh() = 0;
    virtual void ReDraw() = 0;
    virtual void UpdateRowLevel(const RewardBase& master, int32_t level) = 0;
    virtual void HideRow(const RewardBase& master) = 0;
    // The random row: whether today's free draw is left and whether anything can be drawn.
    virtual void UpdateRandomRow(bool freeDraw, bool drawable) = 0;
};

// The drop rates of a type's random abilities.
class IPlayerAbilityRateUI {
public:
    virtual ~IPlayerAbilityRateUI() = default;
    virtual void Setup(std::function<float(const SoldierAbilityMaster&)> dropRate) = 0;
    virtual void UpdateAbilityList(int32_t playerIndex, const RandomAbilityMaster* draw) = 0;
    virtual void Show() = 0;
};

// The random draw's effect; completes when it has been played.
class IPlayerRandomAbilityGetUI {
public:
    virtual ~IPlayerRandomAbilityGetUI() = default;
    virtual engine::Task<> WaitForDrawAndPlayEffect(const SoldierAbilityMaster& chosen,
                                                    const PlayerParamMaster& player,
                                                    int32_t oldLevel, int32_t newLevel) = 0;
};

// The general level-up popup.
class IGeneralLvUpUI {
public:
    virtual ~IGeneralLvUpUI() = default;
    virtual void ShowAndPlay(const RewardBase& master, int32_t oldLevel, int32_t newLevel) = 0;
};

// The shop's confirmation screen: the item, its price, a caution line, and the purchase button;
// for an entry that asks for confirmation, a toggle that turns these confirmations off (its
// change goes to the callback given to Setup).
class IShopConfirmUI {
public:
    virtual ~IShopConfirmUI() = default;
    virtual void Setup(std::function<void(bool)> onChangeConfirmOption) = 0;
    virtual void SetOnClick(std::function<void()> purchase, bool hasConfirmation) = 0;
    // A shop entry's purchase: its own confirmation choice, its name, reward and price.
    virtual void SetOnClick(const ShopMaster& master, std::function<void()> purchase) = 0;
    virtual void UpdateUI(const ShopMaster& master, const UseCase_Purchase& purchase) = 0;
    virtual void UpdateUI(const RewardBase& master, bool hasConfirmation) = 0;
    virtual void UpdatePriceUI(CurrencyType currency, int32_t price, int32_t eventId) = 0;
    virtual void SetCautionText(const std::string& text) = 0;
    virtual void Show() = 0;
};

}  // namespace solvane

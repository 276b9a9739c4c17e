#pragma once
// The cooking tab of the main menu: a row per recipe with the dish (or material) it makes, its
// level and effect, the material costs against what is held, and the cook button with the coin
// price of the next cooking. It never raises the tab badge; the cooking use case cooks.
#include <array>
#include <cstdint>
#include <vector>

#include "app/screens/SoldierMenuScreens.h"
#include "screens/menu/MenuListRows.h"
#include "ui/ItemIcons.h"
#include "ui/MenuPanelBase.h"

namespace solvane {

class CookingMaster;
class RewardBase;

// One material cost of a recipe: its icon and "x<cost>(<held>)", the held amount red while it
// falls short.
class CookingOneCost {
public:
    engine::GameObject* root = nullptr;
    SmallRewardUI* costIcon = nullptr;
    engine::Text* costText = nullptr;

    void UpdateUI(const RewardBase* reward, int32_t cost, int32_t current);
};

// "x<cost>(<color=red|white><current></color>)".
std::string CookingCostText(int32_t cost, int32_t current);

class CookingRowUI {
public:
    engine::GameObject* root = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* lvText = nullptr;
    engine::Text* descText = nullptr;
    std::array<CookingOneCost, 2> costs;
    CostButton* costButton = nullptr;

    // `currentCosts`: the held amount of each cost slot; `currentTime` is not shown.
    void UpdateUI(const CookingMaster& master, int32_t currentLv, int32_t total,
                  const std::array<int32_t, 2>& currentCosts, int64_t currentTime);
    // The same without the icon, the level back in white.
    void UpdateLvAndCosts(const CookingMaster& master, int32_t currentLv, int32_t total,
                          const std::array<int32_t, 2>& currentCosts);
    // The preview of a level: name, level (in the up colour) and effect.
    void UpdateLevelUpUI(const CookingMaster& master, int32_t currentLv);
    void UpdateDescText(const CookingMaster& master, int32_t newLevel);
    void UpdateCookingText(bool isCooking, bool isMaxLevel);

private:
    void ShowNameAndLevel(const CookingMaster& master, int32_t currentLv);
    void ShowCosts(const CookingMaster& master, int32_t total,
                   const std::array<int32_t, 2>& currentCosts);
};

class CookingListUI : public MenuPanelBase, public ICookingListUI {
public:
    std::vector<CookingRowUI> rows;
    ListView list;

    CookingRowUI* GetRow(int32_t index);

    // --- ICookingListUI ---
    bool isOpen() const override;
    void Setup(World* world, CookingRowCallbacks callbacks) override;
    void UpdateRow(int32_t index, int32_t held, int32_t total, const BigInteger& price,
                   bool enabled, bool running, bool atMaxLevel) override;
    // The preview of the next level, never past the recipe's maximum.
    void UpdateLevelUpUI(int32_t index) override;
    // Every cook button's state and text from the run's items, coins and cookings; no badge.
    bool OnItemOrCurrencyChanged() override;

    // --- the menu's hooks ---
    void OnActive() override { OnItemOrCurrencyChanged(); }
    // Only the cook buttons' hold-to-repeat; no badge.
    bool OnUpdate() override;

protected:
    void OnDestroy() override;

private:
    const CookingMaster* Master(int32_t index) const;
    std::array<int32_t, 2> HeldCosts(const CookingMaster& master) const;
    int32_t Held(const CookingMaster& master) const;
    void EnsureRows(int32_t count);
    // The world's current mode (a mode is replaced at each start).
    IGameMode* mode() const;
    World* world_ = nullptr;
};

// The panel on the root UI's "CookingPanel" object, registered and closed.
CookingListUI* AddCookingListUI(engine::GameObject* panel);

}  // namespace solvane

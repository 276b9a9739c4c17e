#pragma once
// The power-up tab of the main menu: one fixed row per power-up (tap attack, portal, the skills,
// the return), each with its level, its effect and a cost button that buys the next levels. The
// panel decides which rows can be bought, how their cost buttons look and whether the tab shows
// a badge; the power-up use case buys.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/screens/UpgradeScreens.h"
#include "foundation/BigInteger.h"
#include "foundation/PartialUpdater.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/PowerUpType.h"
#include "modes/IGameMode.h"
#include "screens/menu/MenuListRows.h"
#include "ui/MenuPanelBase.h"

namespace solvane {

class DungeonData;
class IGameMode;
class StatsData;
struct PowerUpMaster;

class PowerUpRowUI {
public:
    engine::GameObject* root = nullptr;
    // The row's caption line carries its effect at the shown level.
    engine::Text* descText = nullptr;
    engine::Text* lvText = nullptr;
    engine::GameObject* lockImage = nullptr;
    engine::Text* lockText = nullptr;
    CostButton* costButton = nullptr;
    // Points the camera at the portal (portal row only).
    MyButton* focusUI = nullptr;
    // The world whose current mode prices the row (a mode is replaced at each start).
    World* world = nullptr;
    std::optional<BigInteger> prevCostValue;

    void Setup(World* inWorld);
    IGameMode* currentMode() const;
    void SetupFocusUI(PowerUpType type);
    void UpdateUI(const PowerUpMaster& master, int32_t currentLv);
    void UpdateLvAndDesc(const PowerUpMaster& master, int32_t currentLv);
    // (Coin, 0) without a mode.
    LevelCost CalcPowerUpCostInCurrentMode(const PowerUpMaster& master, int32_t currentLv) const;
    // Redraws the price only when it differs from the last one shown.
    void UpdateCost(CurrencyType costType, const BigInteger& cost);
    void SetCanUnlock(bool canUnlock);
};

class PowerUpListUI : public MenuPanelBase, public IPowerUpListUI {
public:
    std::vector<PowerUpRowUI> rows;
    ListView list;
    std::optional<PartialUpdater> partialUpdater;
    // The badge last reported, and the one gathered by the running per-frame sweep.
    bool hasBadge = false;
    bool hasBadgeByPatrial = false;

    // The run level of a power-up (0 without a run).
    int32_t GetLevel(const PowerUpMaster& master) const;
    // Refreshes row i's state and look; true when it asks for the tab badge.
    bool CheckRow(int32_t i);

    // --- IPowerUpListUI ---
    bool isOpen() const override;
    void Setup(World* world, UpgradeRowCallbacks callbacks) override;
    void SetRowVisible(int32_t index, bool visible) override;
    void UpdateRow(int32_t index, int32_t level) override;
    void UpdateLvAndDesc(int32_t index, int32_t level) override;
    void SetCanUnlock(int32_t index, bool canUnlock) override;
    void SetCostEnabled(int32_t index, bool enabled) override;
    void ShowMaxLevel(int32_t index, bool atMax) override;
    void UpdateCost(int32_t index) override;
    void PlayCostEffect(int32_t index) override;
    // Every row checked, then the last one once more (it confirms the return once it asks for
    // the badge); the OR of the rows is the badge.
    bool OnItemOrCurrencyChanged() override;

    // --- the menu's hooks ---
    void OnActive() override { OnItemOrCurrencyChanged(); }
    // One row a frame is checked; the badge gathered over a whole sweep replaces the stored one
    // when the sweep reaches the last row.
    bool OnUpdate() override;

protected:
    void OnDestroy() override;

private:
    const PowerUpMaster* Master(int32_t index) const;
    PowerUpRowUI* Row(int32_t index);
    void EnsureRows(int32_t count);
    std::vector<engine::GameObject*> RowObjects() const;
    IGameMode* mode() const;
    World* world_ = nullptr;
};

// The panel on the root UI's "PowerUpPanel" object, registered and closed.
PowerUpListUI* AddPowerUpListUI(engine::GameObject* panel);

}  // namespace solvane

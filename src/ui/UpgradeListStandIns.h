#pragma once
// Plain drawn stand-ins of the menu's quest and power-up panels: each row shows a name, a level
// and a cost button, so that the upgrades can be bought in the window before the full menu
// screens exist. They register into the upgrade slots and clear them when destroyed.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/UpgradeScreens.h"
#include "engine/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/CostButtons.h"

namespace solvane {

class IGameMode;

// One list row: its name, its level and the cost button that buys the next level.
struct MenuRowUI {
    engine::GameObject* root = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* levelText = nullptr;
    CostButton* costButton = nullptr;
};

// A menu panel drawn as a column of rows.
class StandInPanel : public engine::Behaviour {
public:
    std::vector<MenuRowUI> rows;
    // Where the rows go, and the row builder's name prefix ("QuestRow", "PowerUpRow").
    engine::Transform* content = nullptr;
    std::string rowPrefix;

    void Show();
    void HideInstantly();
    bool open() const;

protected:
    // Makes rows until there are `count` of them, each calling back with its index.
    void EnsureRows(int32_t count, const UpgradeRowCallbacks& callbacks);
    MenuRowUI* row(int32_t index);
    IGameMode* mode() const;
    World* world_ = nullptr;
};

class QuestListStandIn : public StandInPanel, public QuestListUI {
public:
    bool isOpen() const override { return open(); }
    void Setup(World* world, const std::vector<QuestMaster>& masters,
               UpgradeRowCallbacks callbacks) override;
    void UpdateUI(int32_t index, int32_t level, int64_t elapsed, int64_t required,
                  bool isAuto) override;
    void SetCanUnlock(int32_t index, bool canUnlock, bool costEnabled) override;
    void UpdateLvAndCost(int32_t index, int32_t shownLevel) override;
    void PlayCostEffect(int32_t index) override;
    void OnItemOrCurrencyChanged() override;

protected:
    void OnDestroy() override;

private:
    const std::vector<QuestMaster>* masters_ = nullptr;
    std::vector<int32_t> levels_;
};

class PowerUpListStandIn : public StandInPanel, public PowerUpListUI {
public:
    bool isOpen() const override { return open(); }
    void Setup(World* world, UpgradeRowCallbacks callbacks) override;
    void SetRowVisible(int32_t index, bool visible) override;
    void UpdateRow(int32_t index, int32_t level) override;
    void UpdateLvAndDesc(int32_t index, int32_t level) override;
    void SetCostEnabled(int32_t index, bool enabled) override;
    void ShowMaxLevel(int32_t index, bool atMax) override;
    void UpdateCost(int32_t index) override;
    void PlayCostEffect(int32_t index) override;

protected:
    void OnDestroy() override;

private:
    void ShowLevel(int32_t index, int32_t level);
    std::vector<int32_t> levels_;
};

// The quest and power-up panels on their objects, registered; both start hidden.
void AddUpgradeListStandIns(engine::GameObject* questPanel, engine::GameObject* powerUpPanel);

}  // namespace solvane

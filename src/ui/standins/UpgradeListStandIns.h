#pragma once
// Plain drawn stand-ins of the menu's quest and power-up panels: each row shows a name, a level
// and a cost button, so that the upgrades can be bought in the window before the full menu
// screens exist. They register into the upgrade slots and clear them when destroyed. What a
// stand-in does not draw (badges, time bars, the running state, coin animations) it ignores.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/screens/UpgradeScreens.h"
#include "engine/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/CostButtons.h"

namespace solvane {

class IGameMode;
class Main;

// The look of a row's cost button: yellow for a first level that can be bought, red when a
// purchase reaches a tenth level, normal otherwise (also whenever it cannot be bought). A
// return row that can be bought is always yellow.
enum class CostLook { Normal, Yellow, Red };
CostLook RowCostLook(int32_t level, bool buyable, bool isReturn);

// One list row: its name, its level, the cost button that buys the next level, and the lock
// mark with its condition while the row cannot be unlocked yet.
struct MenuRowUI {
    engine::GameObject* root = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* levelText = nullptr;
    CostButton* costButton = nullptr;
    engine::GameObject* lock = nullptr;
    engine::Text* lockText = nullptr;
    // As the rows' owners last set them.
    int32_t level = 0;
    bool canUnlock = true;
    bool buyable = false;
};

// A menu panel drawn as a column of rows.
class StandInPanel : public engine::Behaviour {
public:
    std::vector<MenuRowUI> rows;
    // Where the rows go, and the row builder's name prefix ("QuestRow", "PowerUpRow").
    engine::Transform* content = nullptr;
    std::string rowPrefix;
    // The scroll view over the rows (made with the first rows).
    engine::ScrollRect* scrollRect = nullptr;

    void Show();
    void HideInstantly();
    bool open() const;
    // The row's lock mark (with its condition text) and its cost button's look and cover.
    void ShowRowState(int32_t index, bool canUnlock, bool buyable, bool isReturn = false,
                      const std::string& lockCondition = {});

protected:
    // Makes rows until there are `count` of them, each calling back with its index.
    void EnsureRows(int32_t count, const UpgradeRowCallbacks& callbacks);
    MenuRowUI* row(int32_t index);
    IGameMode* mode() const;
    // The shown rows stand one under the other, without the gaps of hidden rows.
    void LayOutRows();
    void EnsureScrollView();
    // While the panel is open, one row a frame re-checks what it can buy.
    void Update() override;
    virtual void CheckRow(int32_t index) { (void)index; }
    World* world_ = nullptr;

private:
    int32_t nextCheck_ = 0;
};

class QuestListStandIn : public StandInPanel, public IQuestListUI {
public:
    bool isOpen() const override { return open(); }
    void SetFoundPredicate(std::function<bool(const QuestMaster&)>) override {}
    void Setup(World* world, const std::vector<QuestMaster>& masters,
               UpgradeRowCallbacks callbacks) override;
    void UpdateUI(int32_t index, int32_t level, int64_t elapsed, int64_t required,
                  bool isAuto) override;
    void SetBadge(int32_t, bool) override {}
    void UpdateTimeBar(int32_t, int64_t, int64_t) override {}
    void ResetTimeBar(int32_t) override {}
    void SetRunning(int32_t, bool) override {}
    void SetCanUnlock(int32_t index, bool canUnlock, bool costEnabled) override;
    void UpdateLvAndCost(int32_t index, int32_t shownLevel) override;
    void PlayCostEffect(int32_t index) override;
    void PlayCoinAnim(int32_t, const BigInteger&) override {}
    void OnItemOrCurrencyChanged() override;
    // A row the panel does not have is a fault of the caller (std::out_of_range).
    MyButton* CostButtonOf(int32_t index) override;

protected:
    void OnDestroy() override;
    void CheckRow(int32_t index) override;

private:
    const std::vector<QuestMaster>* masters_ = nullptr;
    std::vector<int32_t> levels_;
};

class PowerUpListStandIn : public StandInPanel, public IPowerUpListUI {
public:
    bool isOpen() const override { return open(); }
    void Setup(World* world, UpgradeRowCallbacks callbacks) override;
    void SetRowVisible(int32_t index, bool visible) override;
    void UpdateRow(int32_t index, int32_t level) override;
    void UpdateLvAndDesc(int32_t index, int32_t level) override;
    void SetCanUnlock(int32_t index, bool canUnlock) override;
    void SetCostEnabled(int32_t index, bool enabled) override;
    void OnItemOrCurrencyChanged() override;
    void ShowMaxLevel(int32_t index, bool atMax) override;
    void UpdateCost(int32_t index) override;
    void PlayCostEffect(int32_t index) override;

protected:
    void OnDestroy() override;
    void CheckRow(int32_t index) override;

private:
    void ShowLevel(int32_t index, int32_t level);
    void ShowState(int32_t index);
    std::vector<int32_t> levels_;
};

// The quest and power-up panels on their objects, registered; both start hidden.
void AddUpgradeListStandIns(engine::GameObject* questPanel, engine::GameObject* powerUpPanel);
// The main scene's row: the panels on the root UI's "QuestPanel" and "PowerUpPanel" objects
// (nothing without the root UI or either object).
void BuildUpgradeListStandIns(Main* main);

}  // namespace solvane

#pragma once
// The quest tab of the main menu: a row per quest with its name, level, coin reward, running
// time, a cost button that buys the next levels, a start button, an automation button and the
// small ad mark. The panel decides which rows show, which buttons work, how the cost buttons look
// and whether the tab shows a badge; the quest use case starts, automates and levels quests.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/screens/UpgradeScreens.h"
#include "engine/tween/Tween.h"
#include "foundation/BigInteger.h"
#include "foundation/PartialUpdater.h"
#include "modes/IGameMode.h"
#include "screens/menu/MenuListRows.h"
#include "ui/HudHelpers.h"
#include "ui/MenuPanelBase.h"

namespace solvane {

class EncryptedQuestData;
struct QuestMaster;

class QuestRowUI {
public:
    engine::GameObject* root = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* lvText = nullptr;
    engine::Text* rewardText = nullptr;
    TimeBarUI* timeBarUI = nullptr;
    MyButton* startBtn = nullptr;
    engine::Text* startBtnText = nullptr;
    engine::GameObject* lockImage = nullptr;
    // The padlock over the start button while the quest has no level.
    engine::GameObject* lockImage2 = nullptr;
    engine::Text* lockText = nullptr;
    CostButton* costButton = nullptr;
    engine::GameObject* adsIcon = nullptr;
    MyButton* autoButton = nullptr;
    // The coin pop-up of a completion.
    engine::Text* coinGetText = nullptr;
    engine::Tween coinGetHide;
    std::optional<BigInteger> prevCostValue;
    // The world whose current mode prices the row (a mode is replaced at each start).
    World* world = nullptr;

    IGameMode* currentMode() const;

    void onStartClick(std::function<void()> action);
    void onAutoClick(std::function<void()> action);
    void UpdateUI(World* inWorld, const QuestMaster& master, int32_t currentLv, int64_t currentTime,
                  int64_t requiredSecs, bool isAutoQuest);
    void UpdateLvAndCosts(const QuestMaster& master, int32_t currentLv);
    // (Coin, 0) without a mode.
    LevelCost CalcQuestCostInCurrentMode(const QuestMaster& master, int32_t currentLv) const;
    // Redraws the price only when it differs from the last one shown.
    void UpdateCost(CurrencyType costType, const BigInteger& cost);
    void UpdateCostText(int32_t currentLv);
    void SetCanUnlock(bool canUnlock);
    void SetBadge(bool showAdsNotif);
    void UpdateStartText(bool inQuest);
};

class QuestListUI : public MenuPanelBase, public IQuestListUI {
public:
    std::vector<QuestRowUI> rows;
    ListView list;
    std::optional<PartialUpdater> partialUpdater;
    // Raised by any check, lowered only by a whole refresh (`OnItemOrCurrencyChanged`).
    bool hasBadge = false;
    std::function<bool(const QuestMaster&)> isFound;

    const QuestMaster* GetMaster(int32_t index) const;
    QuestRowUI* GetRow(int32_t index);
    // Row i's visibility, buttons and look; true when it asks for the tab badge.
    bool CheckRow(int32_t i);
    void UpdateCost(int32_t index, int32_t currentLv);

    // --- IQuestListUI ---
    bool isOpen() const override;
    void SetFoundPredicate(std::function<bool(const QuestMaster&)> predicate) override;
    void Setup(World* world, const std::vector<QuestMaster>& masters,
               UpgradeRowCallbacks callbacks) override;
    void UpdateUI(int32_t index, int32_t level, int64_t elapsed, int64_t required,
                  bool isAuto) override;
    void SetBadge(int32_t index, bool on) override;
    void UpdateTimeBar(int32_t index, int64_t elapsed, int64_t goal) override;
    void ResetTimeBar(int32_t index) override;
    void SetRunning(int32_t index, bool running) override;
    void SetCanUnlock(int32_t index, bool canUnlock, bool costEnabled) override;
    void UpdateLvAndCost(int32_t index, int32_t shownLevel) override;
    void PlayCostEffect(int32_t index) override;
    // Only while the row lies strictly between the menu's upper and lower edges.
    void PlayCoinAnim(int32_t index, const BigInteger& reward) override;
    bool OnItemOrCurrencyChanged() override;
    // A row the panel does not have is a fault of the caller (std::out_of_range).
    MyButton* CostButtonOf(int32_t index) override;

    // --- the menu's hooks ---
    bool OnUpdate() override;

protected:
    void OnDestroy() override;

private:
    void EnsureRows(int32_t count);
    void LayOut();
    const EncryptedQuestData* Quest() const;
    IGameMode* mode() const;
    const std::vector<QuestMaster>* masters_ = nullptr;
    World* world_ = nullptr;
};

// The panel on the root UI's "QuestPanel" object, registered and closed.
QuestListUI* AddQuestListUI(engine::GameObject* panel);

}  // namespace solvane

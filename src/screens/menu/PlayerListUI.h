#pragma once
// The soldier tab of the main menu: one row per soldier kind (`PlayerRowUI`: icon, name and
// count, level, hit points, attack, walking speed, the level-up cost button and, in modes that
// hire one by one, the hire button), one row per unique soldier of the party
// (`UniquePlayerRowUI`), in the other modes the shop rows that sell a kind's unlock, and the
// soldier draw button (`GachaButton`). The panel decides nothing: the unit-list use case builds
// it for each mode and handles its presses; the draw use case drives the draw button.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/UniqueSoldierScreens.h"
#include "battle/IParams.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/CurrencyType.h"
#include "modes/IGameMode.h"
#include "screens/menu/MenuListRows.h"
#include "screens/menu/UniquePlayerRowUI.h"
#include "ui/CostButtons.h"
#include "ui/CurrencyUI.h"
#include "ui/DetailIcons.h"
#include "ui/MenuPanelBase.h"
#include "ui/MyButton.h"

namespace solvane {

class Main;
class ParameterDetailUI;
class PlayerParamMaster;
class ShopMaster;
class ShopRowUI;
class World;

// The draw button under the rows: the cost button that starts a draw (its label "<name>Text"
// carries the price and the soldiers held), the price, the soldiers in the run, the text shown at
// the cap and the icon that opens the rate screen.
class GachaButton : public engine::Behaviour {
public:
    CostButton* button = nullptr;
    CurrencyUI* cost = nullptr;
    engine::Text* currentTotal = nullptr;
    engine::Text* maxText = nullptr;
    MyButton* iconButton = nullptr;

    void Setup(std::function<void()> onIconClicked);
    void UpdateTotal(int32_t total);
    // At the cap the price and label give way to the cap text.
    void UpdateMaxSoldierUI(bool isMax);
};

// One soldier kind's row. `index` is the display position; the kind is `kindIndex`.
class PlayerRowUI : public engine::Behaviour {
public:
    engine::Image* iconImage = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* levelText = nullptr;
    StatusPanel* hpPanel = nullptr;
    StatusPanel* atkPanel = nullptr;
    StatusPanel* spdPanel = nullptr;
    engine::GameObject* lockImage = nullptr;
    FighterIconUI* fightherIconUI = nullptr;
    engine::Image* summonImage = nullptr;
    engine::RectTransform* center = nullptr;
    engine::GameObject* iconBadge = nullptr;
    CostButton* costButton = nullptr;
    CostButton* hireButton = nullptr;
    MyButton* iconButton = nullptr;
    MyButton* summonParamButton = nullptr;

    FighterType fighterType{};
    int32_t kindIndex = 0;
    int32_t index = 0;
    bool showSummonParam = false;
    bool hasBadge = false;
    IGameMode* currentMode = nullptr;
    ParameterDetailUI* detailUI = nullptr;
    // The cost last shown (none yet: the first cost is always drawn).
    std::optional<BigInteger> prevCostValue;

    void Setup(IGameMode* mode, ParameterDetailUI* detail);
    void SetIndex(int32_t displayIndex) { index = displayIndex; }
    void UpdateUI(int32_t kind, int32_t currentLv);
    LevelCost CalcSoldierCostInCurrentMode(int32_t kind, int32_t currentLv) const;
    // Redraws the cost button only when the cost differs from the last one shown.
    void UpdateCost(CurrencyType costType, const BigInteger& cost);
    void UpdateParameter(int32_t kind);
    // Flips between the kind's own parameters and its summon's; the next press flips back.
    void ShowSummonParameter(int32_t summonIndex, int32_t summonerIndex);
    void UpdateNameAndNumber(const std::string& name, int32_t newNumber, int32_t kind);
    void UpdateLevelUpUI(int32_t level, const IParams& newParam, const IParams* newSummonParam);
    void UpdateCostText(int32_t currentLv);
    // Whether the next level-up can be paid; the lock, hire and cost buttons follow.
    bool UpdateCanReinforce(int32_t kind);
    void SetIconBadge(bool value);

private:
    void ShowParams(const IParams& params, engine::Color colour);
};

class PlayerListUI : public MenuPanelBase, public IPlayerListUI {
public:
    // Kind rows by the kind's index (not by display order).
    std::vector<PlayerRowUI*> rows;
    // By party slot; null where the slot holds no soldier.
    std::vector<UniquePlayerRowUI*> uniquePlayerRows;
    std::map<int32_t, ShopRowUI*> shopRows;
    GachaButton* gachaButton = nullptr;
    ListView list;
    IGameMode* currentMode = nullptr;
    std::vector<const PlayerParamMaster*> sortedMasters;

    void Reset();
    void UpdateUnlock();
    void UpdateLock();
    PlayerRowUI* GetRow(int32_t index);
    bool TryGetUniqueRow(int32_t index, UniquePlayerRowUI*& row);
    void UpdateCanReinforceAt(int32_t index);
    // The focus button of a row (a kind's or, with `unique`, a party slot's): the camera goes to
    // its fighter while the view still serves it; otherwise the button hides. True when it
    // focused.
    bool PressFocus(int32_t index, bool unique);
    void ClickGacha();
    void ClickGachaIcon();

    // --- IPlayerListUI ---
    void UpdateUniqueSoldierDead(int32_t uniqueId) override;
    void UpdateUniqueSoldierRevive(const UniquePlayerParams& params) override;
    bool isOpen() const override;
    void Setup(IGameMode* mode, PlayerListCallbacks callbacks) override;
    void UpdateUI(int32_t index, int32_t level) override;
    void UpdateLevelUpUI(int32_t index, int32_t newLevel, const PlayerParams& params,
                         const PlayerParams* summonParams) override;
    void UpdateCanReinforce(int32_t index) override;
    void PlayCostVfx(int32_t index) override;
    void UpdateUniqueRowUI(int32_t formingIndex, const UniquePlayerParams& params) override;
    void UpdateUniqueCost(int32_t formingIndex, int32_t level,
                          const BigInteger& unUsedCoin) override;
    void SetIconBadge(int32_t index, bool unique, bool on) override;
    void UpdateVisibleIndex() override;
    void UpdateGachaButton(bool enabled, const BigInteger& cost, int32_t total, bool atCap,
                           CurrencyType currency) override;
    void SetOnGachaClick(std::function<void()> onClick) override;
    void SetOnGachaIconClick(std::function<void()> onClick) override;
    void SetGachaButtonActive(bool active) override;
    engine::RectTransform* CostButtonRect(int32_t index) override;
    void ResetScrollRectPosition() override;
    void SetTargetFighter(int32_t index, bool unique, PlayerViewHandle target,
                          std::function<void(PlayerView&)> onFocus) override;

    // --- the menu's hooks ---
    void OnActive() override;
    void OnDeactive() override;
    bool OnItemOrCurrencyChanged() override;
    bool OnUpdate() override;

protected:
    void OnDestroy() override;

private:
    struct FocusTarget {
        engine::GameObject* button = nullptr;
        PlayerViewHandle view;
        std::function<void(PlayerView&)> onFocus;
    };
    FocusTarget* Focus(int32_t index, bool unique);
    engine::GameObject* MakeFocusButton(engine::GameObject* row, int32_t index, bool unique);
    int32_t LevelOf(int32_t kind) const;
    std::vector<engine::GameObject*> DisplayOrder();
    // The world's mode of the moment (a run's end replaces the mode before the next set-up, so
    // the one given there may be gone), handed to every row when it changed; without a world the
    // one given at set-up.
    void SyncMode();
    IGameMode* givenMode_ = nullptr;
    engine::WeakRef<World> world_;
    std::vector<FocusTarget> focus_;
    std::vector<FocusTarget> uniqueFocus_;
    std::function<void()> onGachaClick_;
    std::function<void()> onGachaIconClick_;
    bool setUp_ = false;
    std::string loggedOrder_;
};

// The draw button at the foot of the panel, calling the list's draw and rate handlers.
GachaButton* MakeGachaButton(PlayerListUI& list, engine::Transform* panel);

// The panel on the root UI's "SoldierPanel" object, registered, closed and handed to the menu.
void BuildPlayerListUI(Main* main);

}  // namespace solvane

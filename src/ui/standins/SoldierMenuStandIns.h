#pragma once
// Plain drawn stand-ins of the soldier menu: the soldier panel's list (one row per soldier type
// with its name, level and cost button, one row per formed unique soldier of the run with its
// name, level and the coins passed on to it, and the gacha button under the rows), the gacha screen
// (a panel with the drawn soldier and its decide and redraw buttons, offered to scripted play as
// "gacha_decide", "gacha_draw_more", "gacha_redraw" and "gacha_close"). What they do not draw
// (badges, previews' parameters) they ignore.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/SoldierMenuScreens.h"
#include "app/screens/UniqueSoldierScreens.h"
#include "ui/standins/StandInPanel.h"
#include "ui/standins/StandInPanelView.h"

namespace solvane {

class Main;

class PlayerListStandIn : public StandInPanel, public IPlayerListUI {
public:
    void UpdateUniqueSoldierDead(int32_t uniqueId) override { (void)uniqueId; }
    bool isOpen() const override { return open(); }
    void Setup(IGameMode* mode, PlayerListCallbacks callbacks) override;
    void UpdateUI(int32_t index, int32_t level) override;
    void UpdateLevelUpUI(int32_t index, int32_t newLevel, const PlayerParams& params,
                         const PlayerParams* summonParams) override;
    void UpdateCanReinforce(int32_t index) override;
    void PlayCostVfx(int32_t index) override;
    void UpdateUniqueRowUI(int32_t formingIndex, const UniquePlayerParams& params) override;
    void UpdateUniqueCost(int32_t formingIndex, int32_t level,
                          const BigInteger& unUsedCoin) override;
    void SetIconBadge(int32_t index, bool unique, bool on) override {
        (void)index;
        (void)unique;
        (void)on;
    }
    void UpdateVisibleIndex() override;
    void OnItemOrCurrencyChanged() override;
    void UpdateGachaButton(bool enabled, const BigInteger& cost, int32_t total, bool atCap,
                           CurrencyType currency) override;
    void SetOnGachaClick(std::function<void()> onClick) override;
    void SetOnGachaIconClick(std::function<void()> onClick) override;
    void SetGachaButtonActive(bool active) override;
    engine::RectTransform* CostButtonRect(int32_t index) override;
    // The rows stand from the top again (the list does not scroll).
    void ResetScrollRectPosition() override { UpdateVisibleIndex(); }
    // A row's focus button ("<row>Focus"), shown while it has a fighter to point at.
    void SetTargetFighter(int32_t index, bool unique, PlayerViewHandle target,
                          std::function<void(PlayerView&)> onFocus) override;

    void ClickGacha();
    void ClickGachaIcon();
    // The focus button of a row (a type's or, with `unique`, a forming slot's): the camera goes
    // to its fighter while the view still serves it; otherwise the button hides. True when it
    // focused.
    bool PressFocus(int32_t index, bool unique);
    MyButton* gachaButton = nullptr;
    engine::Text* gachaText = nullptr;

protected:
    void CheckRow(int32_t index) override;
    void OnDestroy() override;

private:
    // The level shown and the next batch's cost at it.
    void ShowLevel(int32_t index, int32_t level, int32_t costLevel);
    // `unique`: the row of forming slot `index`, under the soldier types' rows.
    void AddIcon(MenuRowUI& row, int32_t index, bool unique);
    // The unique row of a forming slot, or none.
    MenuRowUI* UniqueRow(int32_t formingIndex);
    // Whether the run's forming slot holds a soldier.
    bool SlotHoldsSoldier(int32_t formingIndex) const;
    std::function<void(int32_t, bool)> onIconClick_;
    struct FocusTarget {
        PlayerViewHandle view;
        std::function<void(PlayerView&)> onFocus;
    };
    // By row, made with the focus buttons.
    std::vector<FocusTarget> focus_;
    // The row's focus button, made on first use (none for a row the panel does not have).
    engine::GameObject* FocusButton(int32_t rowIndex);
    IGameMode* CurrentMode() const;
    std::vector<int32_t> levels_;
    // The soldier types' row count; the unique rows follow.
    int32_t typeRows_ = 0;
    std::vector<bool> uniqueDrawn_;
    std::function<void()> onGachaClick_;
    std::function<void()> onGachaIconClick_;
};

// Adds the soldier list to the root UI's "SoldierPanel" object and registers it.
void BuildSoldierMenuStandIns(Main* main);

}  // namespace solvane

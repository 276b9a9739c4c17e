#pragma once
// The soldier panel of the main menu: a soldier type's level-up with coins, one batch a click
// (previewed while the cost button is held), hiring through the gacha, the icon taps, the icon
// badges and the level-up tutorial guide. The coins paid for a type are passed on to every formed
// unique soldier of the same fighter type, which levels itself up whenever they cover its next
// level. The rules live with the soldiers (src/soldiers).
#include <cstdint>
#include <memory>

#include "foundation/BigInteger.h"
#include "masterdata/types/CurrencyType.h"

namespace solvane {

class Main;
class World;
class IGameMode;
class IPlayerListUI;
class CharaData;
class PlayerParams;
class PlayerParamMaster;
class UniquePlayerParams;
class ShopMaster;
struct TutorialPamphlet;

class UseCase_ViewPlayerList {
public:
    UseCase_ViewPlayerList();
    ~UseCase_ViewPlayerList();
    UseCase_ViewPlayerList(const UseCase_ViewPlayerList&) = delete;
    UseCase_ViewPlayerList& operator=(const UseCase_ViewPlayerList&) = delete;

    void Setup(Main* mainRoot);
    void SetupCurrentMode(World* world);
    void Reload();
    void OnUpdate();
    void OnCoinChanged();
    void SetIconBadges();
    bool CanLevelUpSwordsman() const;
    void ShowTapGuide();
    void SortPlayerListUI();
    void ReloadUniqueSoldierAndUpdateUI(int32_t formingIndex);

    // The panel's row handlers.
    void OnPointerDown(int32_t index);
    void OnPointerUp(int32_t index);
    void OnClick(int32_t index);
    void OnHireClick(int32_t index);
    void OnIconClick(int32_t index, bool unique);
    void OnClickUniqueCost();
    // A shop row of the panel: bought through the purchase flow; a bought soldier type's row
    // is redrawn.
    void OnPurchase(const ShopMaster& shop);
    // One row's reinforce mark (and, with the "as many as the coins cover" setting, its cost) a
    // frame while the panel is open.
    void UpdateIndividually();

    IGameMode* currentMode() const;
    CharaData* chara() const;
    bool isPanelOpen() const;

    Main* main = nullptr;
    IPlayerListUI* playerListUI = nullptr;
    // The unique rows' cost help: scene data of the soldier panel; none plays nothing.
    const TutorialPamphlet* uniqueCostTutorialPamphlet = nullptr;
    // Scratch records of the press preview, made once.
    std::unique_ptr<PlayerParams> newParams;
    std::unique_ptr<PlayerParams> newSummonParams;
    int32_t currentRowIndex = 0;
    // The pass-on loop met a one-level cost of 0 (logged once).
    bool loggedFreeUniqueLevel = false;

private:
    void LevelUp(const PlayerParamMaster& master, CurrencyType currency, const BigInteger& cost,
                 int32_t newLevel);
    // The hero's type rows and the formed unique soldiers' rows point at their fighters.
    void BindRowsToFighters(World* world);
    void PassOnToUniqueSoldiers(const PlayerParamMaster& master, const BigInteger& batchCost);
    void UpdateUniqueSoldier(int32_t formingIndex, UniquePlayerParams& params);
    int32_t LevelOf(int32_t index) const;
    void SetLevel(int32_t index, int32_t level);
    const PlayerParamMaster* Row(int32_t index) const;
    int32_t TypeCount() const;
    int32_t typeCount_ = 0;
    // Alive while the list is: the date-change handler (which may outlive it) checks it.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool subscribedToDate_ = false;
};

}  // namespace solvane

#pragma once
// The after-death shop's rows: which rows each panel lists, in which order, filtered by the
// acquisition route of the run that just ended, and which rows show after a purchase or a
// currency change. Pure rules over the master rows, so a small set of rows shows them.
#include <functional>
#include <optional>
#include <vector>

#include "app/screens/RunEndScreens.h"
#include "masterdata/types/AcquisitionRouteType.h"
#include "masterdata/types/GameModeType.h"

namespace solvane {

class MasterManager;
class ShopMaster;

struct AfterDeadShopRows {
    std::vector<const ShopMaster*> shopTable;
    std::vector<const ShopMaster*> shopArtifactShopTable;
    std::vector<const ShopMaster*> questAutoShopTable;
    std::vector<const ShopMaster*> characterUnlockShopTable;
    std::vector<const ShopMaster*> characterLockShopTable;
    std::vector<const ShopMaster*> secretBossDefinitionShopTable;
    const ShopMaster* secretBossTicket = nullptr;
    // The target index of an artifact shop row's definition (by its reward id); -1 for none.
    std::function<int(int rewardId)> artifactTargetIndex;

    static AfterDeadShopRows FromMaster(const MasterManager& master);
};

// What the visibility rules read of the player's records.
struct AfterDeadShopState {
    std::function<bool(const ShopMaster&)> meetsFlagCondition;
    std::function<bool(int characterIndex)> isCharacterUnlocked;
    std::function<bool(int characterIndex)> isCharacterLocked;
    GameModeType nextModeAfterRebirth = GameModeType::None;
};

class AfterDeadShop {
public:
    static bool RouteMatches(const ShopMaster& row, AcquisitionRouteType route);

    static std::vector<const ShopMaster*> Quest(const AfterDeadShopRows& rows,
                                                const std::vector<bool>& isQuestAuto);
    static std::vector<const ShopMaster*> Soldier(const AfterDeadShopRows& rows,
                                                  AcquisitionRouteType route);
    static std::vector<const ShopMaster*> Func(const AfterDeadShopRows& rows,
                                               AcquisitionRouteType route);
    static std::vector<const ShopMaster*> Emerald(const AfterDeadShopRows& rows,
                                                  AcquisitionRouteType route);
    static std::vector<const ShopMaster*> Boss(const AfterDeadShopRows& rows,
                                               AcquisitionRouteType route);

    // The soldier panel's rows after a change (rows of other kinds keep their visibility).
    static void RefreshSoldierRows(std::vector<ShopRowState>& rows,
                                   const AfterDeadShopState& state);
    // A Func / Emerald row after a change: only mode-change rows are touched.
    static void RefreshFuncRow(ShopRowState& row, const AfterDeadShopState& state);
    static void RefreshEmeraldRow(ShopRowState& row, const AfterDeadShopState& state);
};

}  // namespace solvane

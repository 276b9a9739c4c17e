#pragma once
// Between two runs: the darkness and the stories of death and of the rebirth shop, the
// after-death shop and the bar, then the next mode set up in place (no scene reload), a cloud
// backup and the next run's start. The rules live with the run flow (src/run).
#include <memory>
#include <vector>

#include "engine/Task.h"
#include "masterdata/types/AcquisitionRouteType.h"
#include "masterdata/types/GameModeType.h"

namespace engine {
class Transform;
}

namespace solvane {

class Main;
class Bar;
class ShopMaster;

class UseCase_AfterDead {
public:
    UseCase_AfterDead();
    ~UseCase_AfterDead();
    UseCase_AfterDead(const UseCase_AfterDead&) = delete;
    UseCase_AfterDead& operator=(const UseCase_AfterDead&) = delete;

    void Setup(Main* mainRoot);
    // Every frame once the game has started: the shop's own step while it is shown.
    void OnUpdate();

    engine::Task<> StartAfterDeadAsync(GameModeType prevModeType, bool skipStory,
                                       bool instantStart);
    bool IsAfterDeadShown() const { return isAfterDeadShown; }
    bool IsAfterDeadRunning() const { return isAfterDeadRunning; }
    void SetIsAfterDeadRunning(bool running) { isAfterDeadRunning = running; }

    // --- the after-death shop ---
    void SetupLineup();
    void ShowAfterDeadShop();
    // The one-time guide on the rebirth footer's seasonal-shop button, once the tenth stage is
    // cleared and a seasonal shop is open now.
    void ShowSeasonalShopGuide();
    void HideAfterDeadShop();
    void UpdateCurrencySortingOrder(int sortingNo);
    void UpdateUI(float cameraPosY, float menuY, float menuHeight);
    void OnItemOrCurrencyChanged();

    // The rows of each panel, filtered by `prevRouteType`.
    std::vector<const ShopMaster*> GetQuestShopMasters() const;
    std::vector<const ShopMaster*> GetSoldierShopMasters() const;
    std::vector<const ShopMaster*> GetFuncShopMasters() const;
    std::vector<const ShopMaster*> GetEmeraldShopMasters() const;
    std::vector<const ShopMaster*> GetBossShopMasters() const;

    Main* main = nullptr;
    Bar* bar = nullptr;
    engine::Transform* barCameraTran = nullptr;
    bool isAfterDeadShown = false;
    GameModeType prevModeType = GameModeType::Normal;
    AcquisitionRouteType prevRouteType = AcquisitionRouteType::None;
    bool isShopShow = false;
    bool isAfterDeadRunning = false;
};

}  // namespace solvane

#pragma once
// The shop menu panel's four tabs kept filled and current: which entries each tab lists and in
// which order, the 30-minute cool time of ad-paid rows, the rows bounded in time, the tab badges
// and the sale flag the footer's shop button shows, and the refresh after purchases and
// rewards. The panel only displays rows and calls back; every purchase goes to the purchase
// flow.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/BigInteger.h"
#include "masterdata/types/AcquisitionRouteType.h"

namespace solvane {

class IGameMode;
class IShopListUI;
class IShopRowUI;
class Main;
class ShopMaster;
class UseCase_Purchase;
class UseCase_RecommendItem;
class World;
struct RecommendedData;
struct ServerShopData;

class UseCase_ViewShopMenu {
public:
    void Setup(Main* mainRoot);
    // Builds all four tabs for the mode that just started.
    void SetupNewMode(World* world);
    void OnServerTitleDataReceived(const ServerShopData* serverShopData);
    void RecreatePackRows(bool forceCheck);
    void OnToggled(int newIndex);
    void OnPanelOpened();
    void OnCoinCalculated(const BigInteger& currentCoinValue);
    void OnSkillCoolTimeChanged();
    void OnItemOrCurrencyChanged(int shopId);
    void OnArtifactChanged();
    void OnPurchaseClicked(const ShopMaster* master);
    void OnPurchaseSuccess(const ShopMaster& master,
                           const std::vector<std::pair<int32_t, BigInteger>>& rewards,
                           bool useMagicKey);
    void OnRewarded(int32_t rewardId, int32_t val, int32_t addedValue);
    void UpdateAdsRowUI();
    void UpdateShowHeldRowUI(int32_t rewardId);
    // Each frame: the open panel's time step.
    void OnUpdate();
    // Every 10th frame: the closed panel's time step of ten frames.
    void OnLowUpdate();
    void OnChangeConfirmOption(bool isOn);
    void CheckBadge(IShopRowUI& row, bool isTimer);
    // Every ad row's badge, then the Pack tab's (also after the badge option changed).
    void CheckBadge();
    void CheckSale();
    void UpdateTime(int32_t frameCount);

    int32_t adsCoolTimeMillisec = 1800000;
    IShopListUI* listUI = nullptr;
    Main* main = nullptr;
    // The skill-recovery entry, whose price is rewritten with the current one.
    ShopMaster* recoveryMaster = nullptr;
    std::unordered_map<int32_t, IShopRowUI*> shopId2adsRow;
    std::unordered_map<int32_t, IShopRowUI*> shopId2limitedRow;
    std::unordered_map<int32_t, IShopRowUI*> rewardId2showHeldRow;
    std::unordered_map<int32_t, IShopRowUI*> shopId2ServerDataRow;
    IGameMode* gameMode = nullptr;
    // The footer's shop tab shows the ad badge / its sale side badge.
    bool isAdBadge = false;
    bool isSale = false;
    UseCase_Purchase* purchase = nullptr;
    UseCase_RecommendItem* recommend = nullptr;
    bool hasPackBadge = false;

private:
    AcquisitionRouteType Route() const;
    bool IsLaneMode() const;
    std::vector<RecommendedData> GetPackMasters(AcquisitionRouteType route);
    std::vector<RecommendedData> GetOtherMasters(AcquisitionRouteType route);
    void OnRowsModified();
    bool HasCoolTime(int32_t shopId) const;
    // The shop ids of the backend-dated rows, reused between frames.
    std::vector<int32_t> datedIds_;
};

}  // namespace solvane

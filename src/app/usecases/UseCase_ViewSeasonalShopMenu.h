#pragma once
// The seasonal shops of the rebirth menu: the shops the backend publishes for a period, one tab
// each, the header's countdown to the next reset or the end, the purchases counted per entry
// and the entries bought up to their limit refused.
#include <string>
#include <vector>

#include "foundation/DateTime.h"

namespace solvane {

class ISeasonalShopListUI;
class Main;
class ShopMaster;
class World;
struct OneServerSeasonalShopData;
struct ServerSeasonalShopData;

class UseCase_ViewSeasonalShopMenu {
public:
    void Setup(Main* mainRoot);
    void SetupNewMode(World* world);
    void OnServerTitleDataReceived(const ServerSeasonalShopData& data);
    void RecreateRows();
    void UpdateNextResetTime();
    void UpdateHeader(int index);
    // Once a second: the countdown, or the rows again when a shop changed.
    void OnSecsUpdate();
    bool CanPurchase(const ShopMaster& master) const;
    void OnPurchase(const ShopMaster* master);
    void OnItemOrCurrencyChanged();
    void OnUpdate();

    Main* main = nullptr;
    bool isSetup = false;
    ISeasonalShopListUI* listUI = nullptr;
    // The shops shown now, in tab order (they point into the purchase rules' backend data).
    std::vector<const OneServerSeasonalShopData*> currentShops;
    float prevUpdateTime = 0;
    DateTime nextResetTime = DateTime::MinValue;
    // The header's last text (what a screen shows, and a headless run can read).
    std::string headerText;
};

}  // namespace solvane

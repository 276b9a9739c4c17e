#pragma once
// Shop entries: what is sold, for what, where and when it is offered and how it is shown.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/BigInteger.h"
#include "foundation/DateTime.h"
#include "masterdata/MasterTable.h"
#include "masterdata/PlayerRecords.h"
#include "masterdata/types/AcquisitionRouteType.h"
#include "masterdata/types/AfterDeadShopType.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/FlagType.h"
#include "masterdata/types/LimitedPackType.h"
#include "masterdata/types/RecommendType.h"
#include "masterdata/types/RewardType.h"
#include "masterdata/types/ShopPanelGradeType.h"
#include "masterdata/types/ShopResultType.h"
#include "masterdata/types/ShopType.h"
#include "masterdata/types/ShopUnlockType.h"
#include "masterdata/types/UserAttributeType.h"

namespace solvane {

class CurrencyMaster;
class BundlePurchaseUI;

struct PackContent {
    int32_t shopId = 0;
    int32_t rewardId = 0;
    int32_t value = 0;
    int32_t addedValue = 0;
    void Read(FieldReader& r);
};

class ShopMaster {
public:
    int32_t shopId = 0;
    ShopType shopType = ShopType::Pack;
    std::optional<std::string> overrideIconKey;
    bool isConsume = false;
    RewardType rewardType = RewardType::None;
    int32_t rewardId = 0;
    int32_t value = 0;
    int32_t addedValue = 0;
    int32_t bonusDisp = 0;
    CurrencyType priceType = CurrencyType::Coin;
    int32_t price = 0;
    bool isPack = false;
    int32_t day = 0;
    LimitedPackType limitedPackType = LimitedPackType::None;
    ShopResultType resultType = ShopResultType::None;
    std::optional<std::string> purchaseItemId;
    bool isValueDesc = false;
    bool useRewardName = false;
    // Scene-object templates by asset key; empty for none.
    std::string detailPopupTemplate;
    std::string detailedIconTemplate;
    std::string mainCardDesignTemplate;
    bool hasConfirmation = false;
    ShopPanelGradeType panelGradeType = ShopPanelGradeType::Normal;
    bool showHeldNum = false;
    AfterDeadShopType afterDeadShopType = AfterDeadShopType::None;
    AcquisitionRouteType routeType = AcquisitionRouteType::None;
    int32_t eventId = -1;
    FlagType unlockFlag = static_cast<FlagType>(-1);
    FlagType lockFlag = static_cast<FlagType>(-1);
    int32_t lockShopId = -1;
    std::optional<std::string> addedDateStr;
    RecommendType recommendType = RecommendType::None;
    UserAttributeType recommendUserType = UserAttributeType::None;
    int32_t recommendValue = 0;
    UserAttributeType notRecommendUserType = UserAttributeType::None;
    int32_t notRecommendValue = 0;
    ShopUnlockType unlockType = ShopUnlockType::None;
    int32_t unlockValue = 0;
    bool serverOnly = false;
    std::vector<PackContent> packContents;

    // Run-time only: set by code on generated and seasonal entries.
    std::optional<std::string> overrideName;
    std::optional<std::string> overrideDesc;
    int32_t costBase = 0;
    int32_t costCoefficient = 0;
    std::function<BigInteger(const ShopMaster&)> CalcOverridePrice;

    void Read(FieldReader& r);

    bool overridePrice() const { return static_cast<bool>(CalcOverridePrice); }
    int32_t totalValue() const { return value + addedValue; }
    std::string nameKey() const;
    std::string descKey() const;
    bool HasDetail() const { return !detailPopupTemplate.empty(); }
    // Unlike a reward row's icon, an empty override falls through to the shop id's icon.
    std::string iconKey() const;
    std::string name() const;
    std::string desc() const;
    bool IsIAP() const { return priceType == CurrencyType::Money; }
    bool HasExpiredDate() const { return limitedPackType != LimitedPackType::None || serverOnly; }
    // The added date, read as local time, in universal time; the minimum date when it does not
    // parse (tried again on the next use).
    DateTime AddedDateTime() const;
    bool HasAddedDate() const { return addedDateStr && !addedDateStr->empty(); }
    std::string discountPurchaseItemId() const { return purchaseItemId.value_or("") + ".sale"; }
    // The purchase flow grants such a reward without saving at once.
    bool IsDelaySave() const { return resultType == ShopResultType::LevelAndEffect; }
    // (name, description) as shop rows show them.
    std::pair<std::string, std::string> GetNameAndDesc() const;
    // Opens the entry's detail popup through the screens; none when no popup results.
    BundlePurchaseUI* CreateDetailPopup(std::function<void()> onPurchaseClicked,
                                        bool isDiscount) const;
    const CurrencyMaster* ToPriceMaster() const;
    BigInteger CalcPrice() const {
        return CalcOverridePrice ? CalcOverridePrice(*this) : BigInteger(price);
    }
    bool MeetsFlagCondition(const IFlagData& data) const;
    // (reward id, value) per pack content, in order; the added values are not included.
    std::vector<std::pair<int32_t, int32_t>> ToRewardList() const;

private:
    mutable DateTime addedDateCache_ = DateTime::MinValue;
};

class ShopTable : public MasterTable<ShopMaster> {
public:
    static constexpr std::string_view AssetKey = "master/ShopTable";

    ShopTable() = default;
    // The cache points into this table's rows, so a copy starts without one.
    ShopTable(const ShopTable& other) : MasterTable(other) {}
    ShopTable& operator=(const ShopTable& other) {
        if (this != &other) {
            MasterTable::operator=(other);
            iapPurchaseId2Master.clear();
            cached = false;
        }
        return *this;
    }
    ShopTable(ShopTable&&) = default;
    ShopTable& operator=(ShopTable&&) = default;

    // Store product id to the first store entry that sells under it.
    std::unordered_map<std::string, const ShopMaster*> iapPurchaseId2Master;
    bool cached = false;

    void CreateCache();
    // The entry of a store product; a sale product (".sale") maps to its normal product's entry.
    const ShopMaster* GetIapMaster(std::string_view purchaseId);
    // Designer entries only; generated and seasonal entries are found by the master manager.
    const ShopMaster* Find(int32_t shopId) const;
};

}  // namespace solvane

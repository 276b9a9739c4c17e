/*
 * Loads the shop rows and turns each into what the shop shows: names, icon, price currency and
 * detail popup. Texts come from overrides, the reward or the master text, and the records, the
 * reward lookup and the popup opener are services that may be absent, so each use has a fallback.
 * ShopTable also finds real-money rows by store purchase id through an index that is built on
 * first use and points into `rows`.
 */
#include "masterdata/ShopTable.h"

#include "app/screens/ShopDetailPopup.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "foundation/Format.h"
#include "masterdata/EquipMaster.h"
#include "masterdata/MasterLookup.h"
#include "masterdata/MasterText.h"

namespace solvane {

void PackContent::Read(FieldReader& r) {
    r.Read("shopId", shopId);
    r.Read("rewardId", rewardId);
    r.Read("value", value);
    r.Read("addedValue", addedValue);
}

void ShopMaster::Read(FieldReader& r) {
    r.Read("shopId", shopId);
    r.Read("shopType", shopType);
    r.Read("overrideIconKey", overrideIconKey);
    r.Read("isConsume", isConsume);
    r.Read("rewardType", rewardType);
    r.Read("rewardId", rewardId);
    r.Read("value", value);
    r.Read("addedValue", addedValue);
    r.Read("bonusDisp", bonusDisp);
    r.Read("priceType", priceType);
    r.Read("price", price);
    r.Read("isPack", isPack);
    r.Read("day", day);
    r.Read("limitedPackType", limitedPackType);
    r.Read("resultType", resultType);
    r.Read("purchaseItemId", purchaseItemId);
    r.Read("isValueDesc", isValueDesc);
    r.Read("useRewardName", useRewardName);
    r.Read("detailPopupTemplate", detailPopupTemplate);
    r.Read("detailedIconTemplate", detailedIconTemplate);
    r.Read("mainCardDesignTemplate", mainCardDesignTemplate);
    r.Read("hasConfirmation", hasConfirmation);
    r.Read("panelGradeType", panelGradeType);
    r.Read("showHeldNum", showHeldNum);
    r.Read("afterDeadShopType", afterDeadShopType);
    r.Read("routeType", routeType);
    r.Read("eventId", eventId);
    r.Read("unlockFlag", unlockFlag);
    r.Read("lockFlag", lockFlag);
    r.Read("lockShopId", lockShopId);
    r.Read("addedDateStr", addedDateStr);
    r.Read("recommendType", recommendType);
    r.Read("recommendUserType", recommendUserType);
    r.Read("recommendValue", recommendValue);
    r.Read("notRecommendUserType", notRecommendUserType);
    r.Read("notRecommendValue", notRecommendValue);
    r.Read("unlockType", unlockType);
    r.Read("unlockValue", unlockValue);
    r.Read("serverOnly", serverOnly);
    r.Read("packContents", packContents);
}

std::string ShopMaster::nameKey() const {
    return Format("shop-name-{0}", shopId);
}
std::string ShopMaster::descKey() const {
    return Format("shop-desc-{0}", shopId);
}

// An empty override counts as none here, unlike overrideName and overrideDesc, which win even when
// empty. Shop 12 without an override gives "shop/icon-12".
std::string ShopMaster::iconKey() const {
    if (overrideIconKey && !overrideIconKey->empty()) return *overrideIconKey;
    return Format("shop/icon-{0}", shopId);
}

std::string ShopMaster::name() const {
    return overrideName ? *overrideName : MasterText::Get(nameKey());
}
std::string ShopMaster::desc() const {
    return overrideDesc ? *overrideDesc : MasterText::Get(descKey());
}

// MinValue means both "not worked out yet" and "no date". A missing or unreadable date is
// therefore parsed again on each call, while a good one is parsed once and kept.
DateTime ShopMaster::AddedDateTime() const {
    if (addedDateCache_ != DateTime::MinValue) return addedDateCache_;
    const auto parsed = addedDateStr ? DateTime::TryParse(*addedDateStr) : std::nullopt;
    if (!parsed) return DateTime::MinValue;
    // The text is taken as local time and converted to UTC, so the same row gives a different
    // instant in another time zone.
    addedDateCache_ = DateTime::SpecifyKind(*parsed, DateTimeKind::Local).ToUniversalTime();
    return addedDateCache_;
}

// The first matching case decides, in the order useRewardName, isValueDesc, artifact. When that
// case finds no reward, the row's own name and description are used; the later cases are not
// tried.
std::pair<std::string, std::string> ShopMaster::GetNameAndDesc() const {
    const IMasterLookup* lookup = MasterLookup::Get();
    if (useRewardName) {
        if (const RewardBase* reward = lookup ? lookup->FindRewardById(rewardId) : nullptr)
            return {reward->name(), reward->desc()};
    } else if (isValueDesc) {
        // Both texts receive the total value as their argument, so either may show the amount.
        return {MasterText::Format(nameKey(), {int64_t{totalValue()}}),
                MasterText::Format(descKey(), {int64_t{totalValue()}})};
    } else if (rewardType == RewardType::Artifact) {
        if (const RewardBase* reward = lookup ? lookup->FindRewardById(rewardId) : nullptr) {
            // The description shows the value the purchase gives: that of the next level.
            const IPlayerRecords* records = PlayerRecords::Get();
            // Without player records the artifact is described as at level 1.
            const int32_t nextLevel = records ? records->NextLevel(rewardId) : 1;
            // Takes the name from the text key directly, so an overrideName on the reward is not
            // shown.
            return {MasterText::Get(reward->nameKey()), reward->GetDesc(nextLevel)};
        }
    }
    return {name(), desc()};
}

// Returns null, after an error log, when no opener is registered; otherwise returns what the
// opener gives back.
BundlePurchaseUI* ShopMaster::CreateDetailPopup(std::function<void()> onPurchaseClicked,
                                                bool isDiscount) const {
    IShopDetailPopupOpener* opener = ShopDetailPopup::Opener();
    if (!opener) {
        engine::Log::Error("ShopMaster.CreateDetailPopup: no popup opener is set up");
        return nullptr;
    }
    ShopDetailPopupRequest request;
    // The request borrows this row and its packContents by pointer, so the row must stay in place
    // for as long as the opener uses them.
    request.master = this;
    request.templateKey = detailPopupTemplate;
    request.isDiscount = isDiscount;
    // With a callback the popup can sell: a free entry gets the "pay-free" label and other
    // currencies leave priceText unset here. Without one it only informs and its button reads
    // "btn-ok".
    if (onPurchaseClicked) {
        request.onPurchaseClicked = std::move(onPurchaseClicked);
        if (priceType == CurrencyType::Free) request.priceText = MasterText::Get("pay-free");
    } else {
        request.priceText = MasterText::Get("btn-ok");
    }
    if (rewardType == RewardType::GameSpeedUp) request.rewardListShopId = shopId;
    request.packName = name();
    request.packDesc = desc();
    request.packIconKey = iconKey();
    request.packContents = &packContents;
    request.shopId = shopId;
    return opener->Open(request);
}

// The event id goes along with the price type, so the lookup can take the row's event into
// account. Gives null when no lookup is registered.
const CurrencyMaster* ShopMaster::ToPriceMaster() const {
    const IMasterLookup* lookup = MasterLookup::Get();
    return lookup ? lookup->FindCurrencyById(priceType, eventId) : nullptr;
}

// A flag of -1 means no condition. It is tested first so that -1 is never asked of the flag data.
bool ShopMaster::MeetsFlagCondition(const IFlagData& data) const {
    return ToInt(unlockFlag) == -1 || data.IsTrue(unlockFlag);
}

std::vector<std::pair<int32_t, int32_t>> ShopMaster::ToRewardList() const {
    std::vector<std::pair<int32_t, int32_t>> list;
    list.reserve(packContents.size());
    // Each pair is (rewardId, value) in pack order; addedValue is not carried over.
    for (const auto& c : packContents) list.emplace_back(c.rewardId, c.value);
    return list;
}

// Indexes only rows priced in money. The index holds pointers into `rows`, so it must be built
// again if the rows are replaced or moved.
void ShopTable::CreateCache() {
    iapPurchaseId2Master.clear();
    for (const auto& row : rows) {
        if (row.priceType != CurrencyType::Money) continue;
        // A money row without a usable id is logged and skipped, so one bad row does not keep the
        // others from being found.
        if (!row.purchaseItemId || engine::IsBlank(*row.purchaseItemId)) {
            engine::Log::Error("不正な purchaseItemId: " + row.purchaseItemId.value_or(""));
            continue;
        }
        iapPurchaseId2Master.emplace(*row.purchaseItemId, &row);  // the first row wins
    }
    cached = true;
}

// A trailing ".sale" is dropped, so "gems_a.sale" and "gems_a" find the same row. Only one suffix
// is removed, and only at the end. An unknown id gives null.
const ShopMaster* ShopTable::GetIapMaster(std::string_view purchaseId) {
    constexpr std::string_view sale = ".sale";
    if (purchaseId.size() >= sale.size() &&
        purchaseId.substr(purchaseId.size() - sale.size()) == sale)
        purchaseId.remove_suffix(sale.size());
    // The first search builds the index, which is why this method is not const.
    if (!cached) CreateCache();
    auto it = iapPurchaseId2Master.find(std::string(purchaseId));
    return it == iapPurchaseId2Master.end() ? nullptr : it->second;
}

const ShopMaster* ShopTable::Find(int32_t shopId) const {
    return FirstWhere([&](const ShopMaster& r) { return r.shopId == shopId; });
}

}  // namespace solvane

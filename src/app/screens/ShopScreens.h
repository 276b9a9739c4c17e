#pragma once
// The shop's screens as the shop flows fill and drive them: the shop menu panel with its four
// tabs and rows, the recommendation popup, the daily pack button, the timed perks' labels and
// the seasonal shop panel. The flows decide everything; a screen only displays and calls back.
// Each is found through `Screens`; without one the rules run and nothing is drawn.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "foundation/BigInteger.h"
#include "foundation/DateTime.h"
#include "foundation/TimeSpan.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/RecommendType.h"

namespace solvane {

class CurrencyMaster;
class ShopMaster;
struct RecommendedData;

// The badge kinds of a row's button and a tab: Normal 0, Ad 1, Check 2.
enum class ShopBadgeKind : int32_t { Normal = 0, Ad = 1, Check = 2 };

// One row of a shop tab.
class IShopRowUI {
public:
    virtual ~IShopRowUI() = default;
    virtual const ShopMaster* master() const = 0;
    // Shown itself and all its parents.
    virtual bool IsActiveInScene() const = 0;
    virtual bool IsShown() const = 0;
    virtual void SetShown(bool shown) = 0;
    virtual void SetInteractable(bool interactable) = 0;
    virtual void SetTimeBarTotal(int32_t totalMillisecs) = 0;
    virtual void SetTimeBarShown(bool shown) = 0;
    virtual void UpdateTimeBarLeft(int32_t elapsedMillisecs, int32_t totalMillisecs) = 0;
    virtual void SetLimitedTextShown(bool shown) = 0;
    // The remaining time of a dated row until `end`.
    virtual void SetLimitedText(DateTime end, DateTime now) = 0;
    virtual void UpdateUI(const ShopMaster& master) = 0;
    virtual void UpdateHeldNum(int64_t count) = 0;
    virtual void ShowBadge(ShopBadgeKind kind) = 0;
    virtual void HideBadge() = 0;
};

// The shop menu panel: tab 0 packs, 1 diamonds (with the coin row), 2 function items, 3 other
// items (with the skill-recovery row).
class IShopListUI {
public:
    static constexpr int kTabCount = 4;
    virtual ~IShopListUI() = default;
    virtual void Setup(std::function<void(const ShopMaster*)> onClick,
                       std::function<bool(const ShopMaster&)> canPurchase) = 0;
    virtual void SetOnToggled(std::function<void(int)> onToggled) = 0;
    // Tabs 0 and 3 get ranked records, tabs 1 and 2 plain entries; one row per element.
    virtual void CreateRows(int tab, const std::vector<RecommendedData>& records) = 0;
    virtual void CreateRows(int tab, const std::vector<const ShopMaster*>& masters) = 0;
    // The pack tab rebuilt in place: a returning entry's row comes back in its new place.
    virtual void UpdatePackRows(const std::vector<RecommendedData>& records) = 0;
    virtual std::vector<IShopRowUI*> rows(int tab) = 0;
    virtual int currentIndex() const = 0;
    // The panel is open (shown in the menu).
    virtual bool IsOpen() const = 0;
    virtual void OnActivated(int tab) = 0;
    virtual void ShowBadge(int tab, ShopBadgeKind kind) = 0;
    virtual void HideBadge(int tab) = 0;
    // The Dia and Other tabs' own rows want a badge (an ad row ready).
    virtual bool diaHasBadge() const = 0;
    virtual bool otherHasBadge() const = 0;
    virtual void UpdateCoin(const BigInteger& coins) = 0;
    // The skill-recovery row's price, pressable exactly when `isActive`.
    virtual void UpdateSkillRecoveryPrice(const BigInteger& price, bool isActive) = 0;
    virtual void OnItemOrCurrencyChanged() = 0;
    // The store rows' prices again, once the store is ready.
    virtual void UpdateIAPPrice() = 0;
    // Every tab re-reads artifact holdings when it is next shown; the shown one at once.
    virtual void MarkArtifactChanged(bool refreshNow) = 0;
};

// The recommendation popup: its records, header and body for a reason, and the wait until it
// closes.
class IRecommendItemUI {
public:
    virtual ~IRecommendItemUI() = default;
    virtual void Setup(const std::vector<RecommendedData>& records,
                       std::function<void(const ShopMaster*)> onPressed) = 0;
    virtual void UpdateRecommendType(RecommendType type) = 0;
    // Completes once the popup has closed: true when it was on screen for someone to see; false,
    // at once, when nobody could answer it (it is then never shown).
    virtual engine::Task<bool> ShowAsync() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    // The remaining-time texts of the dated records.
    virtual void UpdateTime() = 0;
};

// The main screen's button of the day's recommended pack.
class IRecommendDailyPackBtn {
public:
    virtual ~IRecommendDailyPackBtn() = default;
    virtual void UpdateUI(const ShopMaster& master) = 0;
    virtual void SetOnClick(std::function<void()> onClick) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// The main screen's two perk labels (0 the ad removal, 1 the speed-up).
class IPerkLeftTimeUI {
public:
    static constexpr int kRemoveAds = 0;
    static constexpr int kGameSpeedUp = 1;
    virtual ~IPerkLeftTimeUI() = default;
    virtual void Show(int label) = 0;
    virtual void Hide(int label) = 0;
    virtual void UpdateUI(int label, TimeSpan left) = 0;
    virtual void UpdateNoServerTimeUI(int label) = 0;
};

// The seasonal shop panel of the rebirth menu: one toggle and one row list per shop.
class ISeasonalShopListUI {
public:
    virtual ~ISeasonalShopListUI() = default;
    virtual void Setup(std::function<void(const ShopMaster*)> onPurchase,
                       std::function<bool(const ShopMaster&)> canPurchase,
                       std::function<void(int)> onToggled) = 0;
    virtual int tabCount() const = 0;
    virtual int currentIndex() const = 0;
    virtual void OnToggled(int index) = 0;
    // A shown tab with its shop's name, icon key and entries; or the tab hidden.
    virtual void ShowTab(int index, const std::string& name, const std::string& iconKey,
                         const std::vector<const ShopMaster*>& entries) = 0;
    virtual void HideTab(int index) = 0;
    // The shop's price currency, its icon and the amount held.
    virtual void UpdateCurrencyUI(const CurrencyMaster& currency, const BigInteger& balance) = 0;
    virtual void HideCurrencyUI() = 0;
    virtual void UpdateHeaderTextUI(const std::string& text) = 0;
    // Both as the panel hooks: true would ask for a footer badge.
    virtual bool OnItemOrCurrencyChanged() = 0;
    virtual bool OnUpdate() = 0;
};

}  // namespace solvane

#pragma once
// The seasonal-shop title data the backend serves under "seasonalShop": the shops of the season,
// the items each sells, their periods and reset times. The enumeration fields come as member
// names; each getter reads its text once and keeps the value.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/DateTime.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/FlagType.h"

namespace solvane {

class FieldReader;

enum class CoefficientType : int32_t { None = 0, Add = 1, Multiply = 2 };
enum class SeasonalShopCyclicType : int32_t {
    None = 0,
    Specified = 1,
    Weekly = 2,
    Biweekly = 3,
    Monthly = 4
};

// A text the backend serves in each language.
struct ServerLocalizationData {
    std::optional<std::string> en;
    std::optional<std::string> ja;
    std::optional<std::string> ko;

    // The text of the language in use: "en" and "ko" their own, every other language "ja".
    std::string GetLocalize() const;
    // The chosen text with "{0}", "{1}", ... filled in; the empty text when `ja` is empty.
    std::string GetLocalizeFormat(const std::vector<std::string>& args) const;
    void Read(FieldReader& r);
};

struct OneServerSeasonalShopItemData {
    int32_t itemIndex = 0;
    int32_t rewardId = 0;
    int32_t rewardValue = 1;
    int32_t costBase = -1;
    float costCoefficient = 2.0f;
    std::string costCoefficientType;
    std::optional<ServerLocalizationData> overrideName;
    std::optional<ServerLocalizationData> overrideDesc;
    int32_t limit = -1;
    int32_t unlockShopId = -1;
    int32_t unlockShopCount = -1;

    // None for a text that names no coefficient type.
    CoefficientType CostCoefficientType() const;
    void SetCostCoefficientType(CoefficientType type);
    void Read(FieldReader& r);

private:
    mutable std::optional<CoefficientType> costCoefficientType_;
};

struct OneServerSeasonalShopData {
    int32_t seasonShopIndex = 0;
    std::string startDate;
    std::string endDate;
    std::string cyclicType;
    ServerLocalizationData name;
    std::string iconKey;
    std::string unlockFlag;
    std::string priceType;
    int32_t eventId = -1;
    std::vector<OneServerSeasonalShopItemData> shopItems;

    // None for a text that names no cycle.
    SeasonalShopCyclicType CyclicType() const;
    void SetCyclicType(SeasonalShopCyclicType type);
    // -1 for a text that names no flag.
    FlagType unlockFlagType() const;
    // -1 (CurrencyType::None) for a text that names no currency.
    CurrencyType PriceType() const;
    void SetPriceType(CurrencyType type);

    // The parsed dates; an unreadable start is the minimum, an unreadable end the maximum.
    DateTime StartDateTime() const;
    DateTime EndDateTime() const;
    const OneServerSeasonalShopItemData* Find(int32_t itemIndex) const;
    // Unlocked (when it names a flag) and within its dates, both ends inside.
    bool IsPublishing(DateTime now) const;
    // The next reset by the cycle, never later than the end.
    DateTime GetNextResetTime(DateTime now) const;

    // The next `weekday` strictly after the time's date, at 00:00.
    static DateTime NextWeeklyEnd(DateTime time, DayOfWeek weekday);
    // Two-week periods counted from the `weekday` on or before the start's date.
    static DateTime NextBiweeklyEnd(DateTime time, DateTime start, DayOfWeek weekday);
    // The first day of the next month, at 00:00.
    static DateTime NextMonthlyEnd(DateTime time);
    void Read(FieldReader& r);

private:
    mutable std::optional<SeasonalShopCyclicType> cyclicType_;
    mutable std::optional<FlagType> unlockFlagType_;
    mutable std::optional<CurrencyType> priceType_;
};

struct ServerSeasonalShopData {
    std::vector<OneServerSeasonalShopData> shops;

    // None for an index outside 1 to 100.
    const OneServerSeasonalShopData* Find(int32_t seasonShopIndex) const;
    void Read(FieldReader& r);
};

}  // namespace solvane

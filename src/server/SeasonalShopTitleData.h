#pragma once
// The seasonal-shop title data the backend serves under "seasonalShop": the shops of the season
// and the items each sells. Only what the master manager reads of it is declared here; the server
// subsystem adds its loading, dates and cycles.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/types/CurrencyType.h"

namespace solvane {

enum class CoefficientType : int32_t { None = 0, Add = 1, Multiply = 2 };

// A text the backend serves in each language.
struct ServerLocalizationData {
    std::optional<std::string> en;
    std::optional<std::string> ja;
    std::optional<std::string> ko;
};

struct OneServerSeasonalShopItemData {
    int32_t itemIndex = 0;
    int32_t rewardId = 0;
    int32_t rewardValue = 0;
    int32_t costBase = 0;
    float costCoefficient = 0;
    CoefficientType costCoefficientType = CoefficientType::None;
    std::optional<ServerLocalizationData> overrideName;
    std::optional<ServerLocalizationData> overrideDesc;

    CoefficientType CostCoefficientType() const { return costCoefficientType; }
};

struct OneServerSeasonalShopData {
    int32_t seasonShopIndex = 0;
    int32_t eventId = -1;
    // -1 when the title data names no currency.
    CurrencyType priceType = CurrencyType::None;
    std::vector<OneServerSeasonalShopItemData> shopItems;

    CurrencyType PriceType() const { return priceType; }
};

struct ServerSeasonalShopData {
    std::vector<OneServerSeasonalShopData> shops;
};

}  // namespace solvane

#pragma once
// The season pass's arithmetic and texts: the two-week cycle counted from a fixed origin, the
// purchase popup's time limits, the localization keys of the pass's texts and a few small
// conversions of its enumerations.
#include <cstdint>
#include <string>

#include "foundation/DateTime.h"
#include "masterdata/types/RarityType.h"

namespace solvane {

enum class SeasonalMissionCyclicType : int32_t { Biweekly = 0, Specified = 1 };
enum class SeasonalMissionCategory : int32_t { Depth = 0 };
enum class SeasonMissionRewardViewType : int32_t {
    Default = 0,
    Special = 1,
    SuperSpecial = 2,
    ShowStar = 3
};

struct SeasonalMissionConst {
    static constexpr int32_t ConstantSeasonLength_Biweekly = 14;
    static DateTime ConstantSeasonalOriginStartDate() { return DateTime(2024, 1, 1, 0, 0, 0); }
    // Before the origin a recurring season is shown as starting here.
    static DateTime ShownStartBeforeOrigin() { return DateTime(2023, 12, 1, 0, 0, 0); }
    static constexpr float DisablePurchaseRemainingSeconds = 300.0f;
    static constexpr float WarningPurchaseRemainingSeconds = 3600.0f;
    static constexpr float DealPromotionThreshold = 10.0f;

    // "seasonal-mission-" and the field's name in lower case, "_" as "-".
    static std::string ReplaceForKey(const std::string& fieldName);

    struct LocalizeKey {
        static const std::string Toast_Promotion;
        static const std::string Toast_Purchase_Failed;
        static const std::string Toast_Purchase_Already;
        static const std::string ListUI_RemainingTime_Long;
        static const std::string ListUI_RemainingTime_Short;
        static const std::string Label_Condition_Depth;
        static const std::string Label_Already_Buy;
        static const std::string Label_Buy_Premium_Pass;
        static const std::string ErrorInfo_Default;
        static const std::string ErrorInfo_Not_Fetched_ServerTime;
        static const std::string ErrorInfo_Invalid_Data;
        static const std::string ErrorInfo_Not_Started_Yet;
        static const std::string Purchase_Promotion;
        static const std::string Label_Total_Condition_Depth;
        static const std::string Benefit_Mission_Progress;
    };
};

struct SeasonalMissionUtils {
    static bool IsConstantSeasonalMissionCyclicType(SeasonalMissionCyclicType type) {
        return type == SeasonalMissionCyclicType::Biweekly;
    }
    static std::string GetProgressLabel(SeasonalMissionCategory category);
    static std::string GetTotalProgressLabel(SeasonalMissionCategory category);
    static RarityType RewardType2Rarity(SeasonMissionRewardViewType viewType);
};

}  // namespace solvane

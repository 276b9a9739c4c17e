/*
 * Builds the localization keys of the season pass's texts from their field names, once during
 * static initialization, and lets the label getters look two of them up in MasterText.
 */
#include "missions/SeasonalMissionConst.h"

#include <cctype>

#include "masterdata/MasterText.h"

namespace solvane {

// Label_Already_Buy becomes seasonal-mission-label-already-buy; an empty name gives just the
// prefix.
std::string SeasonalMissionConst::ReplaceForKey(const std::string& fieldName) {
    std::string key = "seasonal-mission-";
    // std::tolower is undefined for negative values other than EOF, and a plain char can be
    // negative, hence the cast to unsigned char.
    for (const char c : fieldName)
        key += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// The key is spelled from the field's own name, so renaming a field also changes which text it
// finds.
#define SOLVANE_SEASON_KEY(name) \
    const std::string SeasonalMissionConst::LocalizeKey::name = ReplaceForKey(#name);
SOLVANE_SEASON_KEY(Toast_Promotion)
SOLVANE_SEASON_KEY(Toast_Purchase_Failed)
SOLVANE_SEASON_KEY(Toast_Purchase_Already)
SOLVANE_SEASON_KEY(ListUI_RemainingTime_Long)
SOLVANE_SEASON_KEY(ListUI_RemainingTime_Short)
SOLVANE_SEASON_KEY(Label_Condition_Depth)
SOLVANE_SEASON_KEY(Label_Already_Buy)
SOLVANE_SEASON_KEY(Label_Buy_Premium_Pass)
SOLVANE_SEASON_KEY(ErrorInfo_Default)
SOLVANE_SEASON_KEY(ErrorInfo_Not_Fetched_ServerTime)
SOLVANE_SEASON_KEY(ErrorInfo_Invalid_Data)
SOLVANE_SEASON_KEY(ErrorInfo_Not_Started_Yet)
SOLVANE_SEASON_KEY(Purchase_Promotion)
SOLVANE_SEASON_KEY(Label_Total_Condition_Depth)
SOLVANE_SEASON_KEY(Benefit_Mission_Progress)
#undef SOLVANE_SEASON_KEY

std::string SeasonalMissionUtils::GetProgressLabel(SeasonalMissionCategory category) {
    // A category other than Depth gets an empty label, not an error.
    return category == SeasonalMissionCategory::Depth
               ? MasterText::Get(SeasonalMissionConst::LocalizeKey::Label_Condition_Depth)
               : std::string();
}

std::string SeasonalMissionUtils::GetTotalProgressLabel(SeasonalMissionCategory category) {
    return category == SeasonalMissionCategory::Depth
               ? MasterText::Get(SeasonalMissionConst::LocalizeKey::Label_Total_Condition_Depth)
               : std::string();
}

RarityType SeasonalMissionUtils::RewardType2Rarity(SeasonMissionRewardViewType viewType) {
    switch (viewType) {
        case SeasonMissionRewardViewType::SuperSpecial:
            return RarityType::God;
        case SeasonMissionRewardViewType::Special:
            return RarityType::Illusion;
        // Default and ShowStar both end here, as does a number outside the enumeration.
        default:
            return RarityType::Useful;
    }
}

}  // namespace solvane

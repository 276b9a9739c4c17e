/*
 * Names the campaign kinds, 0 and 1, and declares the lookup of their localization key.
 */
#pragma once
#include <string>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_CAMPAIGN_TYPE(X) X(None, 0) X(Exp2Times, 1)
SOLVANE_ENUM(CampaignType, SOLVANE_CAMPAIGN_TYPE)

class CampaignTypeExtensions {
public:
    static std::string ToLocalKey(CampaignType type);
};

}  // namespace solvane

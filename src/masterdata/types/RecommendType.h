#pragma once
// The reason under which a shop entry is recommended.
#include <string>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_RECOMMEND_TYPE(X) \
    X(None, 0) X(AdsRemove, 1) X(LongTap, 2) X(Artifact, 3) X(SoldierTraining, 4)                  \
    X(ReinforceGeneral, 5) X(SaleDia, 6) X(GameSpeedUp, 7) X(InsufficientDia, 8)                   \
    X(AdsTrialEnd, 9) X(SpeedUpTrialEnd, 10) X(SecretBoss, 11) X(Unique, 12) X(Discount, 64)
// clang-format on
SOLVANE_ENUM(RecommendType, SOLVANE_RECOMMEND_TYPE)

class RecommendTypeExtensions {
public:
    static std::string ToLocalKey(RecommendType type);
    static std::string ToHeaderLocalKey(RecommendType type);
    // The header of the type, else the header of None, else the empty text.
    static std::string GetHeaderText(RecommendType type);
    // The trial-end and shortage reasons share the filter of what they recommend.
    static RecommendType ToFilterType(RecommendType type);
};

}  // namespace solvane

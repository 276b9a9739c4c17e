/*
 * Numbers the ways a recruit draw is paid for and sorts them into overlapping groups.
 */
#pragma once
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_RECRUIT_PRICE_TYPE(X) \
    X(None, -1) X(Dia, 0) X(TutorialDraw, 1) X(FreeDraw, 2) X(AdsDraw, 3)
SOLVANE_ENUM(RecruitPriceType, SOLVANE_RECRUIT_PRICE_TYPE)

class RecruitPriceTypeExtension {
public:
    static bool IsFree(RecruitPriceType t) {
        return t == RecruitPriceType::TutorialDraw || t == RecruitPriceType::FreeDraw;
    }
    static bool IsAds(RecruitPriceType t) { return t == RecruitPriceType::AdsDraw; }
    static bool IsFreeOrAds(RecruitPriceType t) { return IsFree(t) || IsAds(t); }
    // Differs from IsFreeOrAds only in TutorialDraw, which counts as free but not as story
    // progress; Dia and None fail both tests.
    static bool IsStoryProgress(RecruitPriceType t) {
        return t == RecruitPriceType::FreeDraw || t == RecruitPriceType::AdsDraw;
    }
};

}  // namespace solvane

// The enumerations compile together and keep the numbers the data files are written with.
#include <gtest/gtest.h>

#include "masterdata/types/AbilityBufType.h"
#include "masterdata/types/AbilityFoundCondType.h"
#include "masterdata/types/AcquisitionRouteType.h"
#include "masterdata/types/AttackTargetType.h"
#include "masterdata/types/AttrType.h"
#include "masterdata/types/BattleStatusType.h"
#include "masterdata/types/ChestSampleType.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/DamageType.h"
#include "masterdata/types/FighterCategory.h"
#include "masterdata/types/FighterStrategy.h"
#include "masterdata/types/FighterType.h"
#include "masterdata/types/FighterVariationType.h"
#include "masterdata/types/GameModeType.h"
#include "masterdata/types/PowerUpType.h"
#include "masterdata/types/RarityType.h"
#include "masterdata/types/ShopUnlockType.h"

namespace solvane {
namespace {

// Covers the shared flag helpers on real enumerations. CuteTank contains the Tank bit, so the two
// overlap, while Healer and Tank have no bit in common.
TEST(Enumerations, FlagCombinationsAndNames) {
    EXPECT_TRUE(SharesBit(FighterCategory::CuteTank, FighterCategory::Tank));
    EXPECT_FALSE(SharesBit(FighterCategory::Healer, FighterCategory::Tank));
    // A combination that has a member of its own prints that name, not the list of its parts.
    EXPECT_EQ(EnumName(FighterType::AllSoldier), "AllSoldier");
    // No member is named for this pair, so the parts are listed. Their order comes from the
    // enumeration, not from the arguments, which name Elite first.
    EXPECT_EQ(EnumName(BitOr(FighterVariationType::Elite, FighterVariationType::Giant)),
              "Giant, Elite");
    EXPECT_TRUE(IsDefined<AcquisitionRouteType>(int64_t{3}));
    EXPECT_FALSE(IsDefined<GameModeType>(int64_t{9}));
}

TEST(Enumerations, ChestKindsRunWithoutGapsFromZero) {
    // The chest-kind table and the per-kind count arrays rely on this.
    EXPECT_EQ(std::size(EnumInfo<ChestSampleType>::members), 81u);
    // From -1 to 79 there are 81 numbers, as many as there are members, so a gap cannot hide
    // behind a member elsewhere.
    for (int32_t v = -1; v <= 79; ++v) EXPECT_TRUE(IsDefined<ChestSampleType>(int64_t{v})) << v;
    EXPECT_EQ(EnumName(ChestSampleType::AFRare), "AFRare");
    EXPECT_EQ(static_cast<int>(ChestSampleType::AF2023YearEndBossHard840), 79);
}

}  // namespace
}  // namespace solvane

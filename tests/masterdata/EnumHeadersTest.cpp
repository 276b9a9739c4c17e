// The enumerations compile together and keep the numbers the data files are written with.
#include <gtest/gtest.h>

#include "masterdata/AbilityBufType.h"
#include "masterdata/AbilityFoundCondType.h"
#include "masterdata/AcquisitionRouteType.h"
#include "masterdata/AttackTargetType.h"
#include "masterdata/AttrType.h"
#include "masterdata/BattleStatusType.h"
#include "masterdata/ChestSampleType.h"
#include "masterdata/CurrencyType.h"
#include "masterdata/DamageType.h"
#include "masterdata/FighterCategory.h"
#include "masterdata/FighterStrategy.h"
#include "masterdata/FighterType.h"
#include "masterdata/FighterVariationType.h"
#include "masterdata/GameModeType.h"
#include "masterdata/PowerUpType.h"
#include "masterdata/RarityType.h"
#include "masterdata/ShopUnlockType.h"

namespace solvane {
namespace {

TEST(Enumerations, FlagCombinationsAndNames) {
    EXPECT_TRUE(SharesBit(FighterCategory::CuteTank, FighterCategory::Tank));
    EXPECT_FALSE(SharesBit(FighterCategory::Healer, FighterCategory::Tank));
    EXPECT_EQ(EnumName(FighterType::AllSoldier), "AllSoldier");
    EXPECT_EQ(EnumName(BitOr(FighterVariationType::Elite, FighterVariationType::Giant)),
              "Giant, Elite");
    EXPECT_TRUE(IsDefined<AcquisitionRouteType>(int64_t{3}));
    EXPECT_FALSE(IsDefined<GameModeType>(int64_t{9}));
}

TEST(Enumerations, ChestKindsRunWithoutGapsFromZero) {
    // The chest-kind table and the per-kind count arrays rely on this.
    EXPECT_EQ(std::size(EnumInfo<ChestSampleType>::members), 81u);
    for (int32_t v = -1; v <= 79; ++v) EXPECT_TRUE(IsDefined<ChestSampleType>(int64_t{v})) << v;
    EXPECT_EQ(EnumName(ChestSampleType::AFRare), "AFRare");
    EXPECT_EQ(static_cast<int>(ChestSampleType::AF2023YearEndBossHard840), 79);
}

}  // namespace
}  // namespace solvane

/*
 * Fixes the arithmetic that packs a reward into one number: the kind times 1,000,000 plus an
 * index. Decoding splits an id again with truncating division and remainder, and currencies and
 * chest samples build their ids through the same scheme. The other tests tie the enum names
 * together, since currencies map to reward kinds by number and localization keys are made from
 * lower-case enum names.
 */
#include <gtest/gtest.h>

#include "masterdata/types/ChestSampleType.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/RarityType.h"
#include "masterdata/types/RewardType.h"

namespace solvane {
namespace {

TEST(RewardId, DecodesKindAndIndex) {
    struct Case {
        int32_t rewardId;
        int32_t kind;
        int32_t index;
    };
    // For example, 301100005 / 1000000 = 301 with 100005 left over. C++ division truncates toward
    // zero, so -1000001 gives kind -1 and index -1, and not kind -2 with a positive index.
    const Case cases[] = {
        {301100005, 301, 100005},  // a shop artifact
        {-1, 0, -1},               // no reward: kind None, the remainder keeps the sign
        {0, 0, 0},
        {100000007, 100, 7},
        {999999, 0, 999999},
        {600000004, 600, 4},
        {-1000001, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewardId);
        EXPECT_EQ(RewardTypeExtensions::ToRewardTypeInt(c.rewardId), c.kind);
        // The conversion to the enum keeps numbers that have no name, such as -1, so a caller
        // cannot assume that the result is a defined kind.
        EXPECT_EQ(ToInt(RewardTypeExtensions::ToRewardType(c.rewardId)), c.kind);
        EXPECT_EQ(RewardTypeExtensions::ToIndex(c.rewardId), c.index);
    }
    EXPECT_EQ(RewardTypeExtensions::ToRewardType(301100005), RewardType::Artifact);
    EXPECT_EQ(RewardTypeExtensions::ToRewardType(-1), RewardType::None);
}

TEST(RewardId, BuildsIds) {
    EXPECT_EQ(RewardTypeExtensions::ToRewardId(RewardType::Coin, 7), 100000007);
    EXPECT_EQ(RewardTypeExtensions::ToRewardId(302, 12), 302000012);
    // The form with three parts gives the middle one steps of 1000: 302 * 1000000 + 12 * 1000 +
    // 34.
    EXPECT_EQ(RewardTypeExtensions::ToRewardId(RewardType::SoldierAbility, 12, 34), 302012034);
    // Out-of-range parts wrap in 32 bits instead of being undefined.
    EXPECT_EQ(RewardTypeExtensions::ToRewardId(3000, 0), static_cast<int32_t>(3000u * 1000000u));

    struct Case {
        CurrencyType type;
        int32_t eventId;
        int32_t rewardId;
        int32_t kind;
    };
    const Case cases[] = {
        {CurrencyType::Dia, 0, 102000000, 102},
        {CurrencyType::EventTicket, 7, 106000007, 106},
        {CurrencyType::Coin, 7, 100000007, 100},  // the event id is added for every type
        {CurrencyType::StatusPoint, 0, 116000000, 116},
        {CurrencyType::None, 0, 99000000, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        // The event id takes the place of the index, as in 106 * 1000000 + 7 for an event ticket.
        EXPECT_EQ(CurrencyTypeExtensions::ToRewardId(c.type, c.eventId), c.rewardId);
        EXPECT_EQ(CurrencyTypeExtensions::ToRewardTypeInt(c.type), c.kind);
    }
    EXPECT_EQ(CurrencyTypeExtensions::ToRewardType(CurrencyType::Dia), RewardType::Diamond);
    // CurrencyType::None still yields a well-formed id, 99000000, so its kind must be checked with
    // IsDefined before use.
    EXPECT_FALSE(IsDefined(CurrencyTypeExtensions::ToRewardType(CurrencyType::None)))
        << "99 names no kind";

    EXPECT_EQ(ChestSampleTypeExtensions::ToRewardId(ChestSampleType::AFRare), 600000004);
    EXPECT_EQ(ChestSampleTypeExtensions::ToRewardId(ChestSampleType::Normal), 600000000);
    // None does not follow the sum but gives -1, the id that decodes to RewardType::None.
    EXPECT_EQ(ChestSampleTypeExtensions::ToRewardId(ChestSampleType::None), -1);
}

// Every currency that can be owned has a reward kind of the same name; real money and ads are
// ways to pay, not things to own.
TEST(RewardId, CurrencyKindsAreRewardKinds) {
    for (const auto& m : EnumInfo<CurrencyType>::members) {
        const auto type = static_cast<CurrencyType>(m.value);
        const auto kind = CurrencyTypeExtensions::ToRewardType(type);
        const bool payOnly =
            type == CurrencyType::None || type == CurrencyType::Money || type == CurrencyType::Ads;
        EXPECT_EQ(IsDefined(kind), !payOnly) << m.name;
        // Dia is left out of the name comparison because its reward kind is called Diamond.
        if (!payOnly && type != CurrencyType::Dia) {
            EXPECT_EQ(EnumName(kind), m.name);
        }
    }
    // Chest sample ids are built from the enum numbers, so a member inserted in the middle would
    // change existing ids. The count, a name and its number together make such a shift visible.
    EXPECT_EQ(std::size(EnumInfo<ChestSampleType>::members), 81u);
    EXPECT_EQ(EnumName(ChestSampleType::AF2023YearEndBossHard840), "AF2023YearEndBossHard840");
    EXPECT_EQ(ToInt(ChestSampleType::AF2023YearEndBossHard840), 79);
}

TEST(RewardId, LocalizationKeys) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Names are put in lower case without separators, so SoldierExpTicket becomes
    // soldierexpticket. A rarity number without a name, like 9, is written as digits.
    const Case cases[] = {
        {RarityTypeExtensions::LocalizeKey(RarityType::God), "rarity-god"},
        {RarityTypeExtensions::ColoredLocalizeKey(RarityType::Legend), "rarity-color-legend"},
        {RarityTypeExtensions::TreasureTitleLocalizeKey(RarityType::Trash), "treasure-title-trash"},
        {RarityTypeExtensions::RedrawRarityLocalizeKey(RarityType::Illusion),
         "redraw-rarity-illusion"},
        {RarityTypeExtensions::LocalizeKey(static_cast<RarityType>(9)), "rarity-9"},
        {CurrencyTypeExtensions::ToLocalKey(CurrencyType::SoldierExpTicket),
         "currency-name-soldierexpticket"},
        {CurrencyTypeExtensions::ToLocalKey(CurrencyType::EventGem), "currency-name-eventgem"},
        {CurrencyTypeExtensions::TreasureTextLocalizeKey(CurrencyType::Dia), "treasure-text-dia"},
        {CurrencyTypeExtensions::ToLocalKey(CurrencyType::None), "currency-name-none"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

}  // namespace
}  // namespace solvane

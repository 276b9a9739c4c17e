/*
 * Pins down the helpers that belong to the master-data enumerations: the keys they build, the
 * texts they look up, and the conversions and yes-no answers they give. Tables pair inputs with
 * expected results, and a loop runs the helper over the rows. Tests that read localized texts
 * first create a FakeText and fill it, and the test that counts faults opens a LogCapture before
 * the calls it watches. Numbers cast to an enum type without a matching member are among the
 * inputs, because the helpers must answer for them too.
 */
#include <gtest/gtest.h>

#include "FakeText.h"
#include "engine/Log.h"
#include "masterdata/types/AbilityBufType.h"
#include "masterdata/types/AbilityFoundCondType.h"
#include "masterdata/types/AbilityType.h"
#include "masterdata/types/AcquisitionRouteType.h"
#include "masterdata/types/AttackTargetType.h"
#include "masterdata/types/AttrType.h"
#include "masterdata/types/CampaignType.h"
#include "masterdata/types/ChestSampleType.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/DamageType.h"
#include "masterdata/types/FighterStrategy.h"
#include "masterdata/types/FighterType.h"
#include "masterdata/types/InheritanceType.h"
#include "masterdata/types/ItemEffectType.h"
#include "masterdata/types/OnePlayStatsCategory.h"
#include "masterdata/types/ParameterType.h"
#include "masterdata/types/PlayStatsCategory.h"
#include "masterdata/types/RarityType.h"
#include "masterdata/types/RecommendBadgeType.h"
#include "masterdata/types/RecommendType.h"
#include "masterdata/types/RecruitHumanType.h"
#include "masterdata/types/RecruitPriceType.h"
#include "masterdata/types/UniqueSoldierRecordType.h"

namespace solvane {
namespace {

// A builder joins a fixed prefix to the value's name, but letter case differs by family:
// chest-name-AFRare keeps it, item-effect-shopaf is lowered. Values without a name of their own
// still give a key. Fighter type 5 is Soldier (1) plus Sorcerer (4) and becomes "soldier,
// sorcerer", while attribute 8 and ability 4242 end in their digits. Keys follow member names, so
// renaming a member can cut the link to its text or picture.
TEST(EnumExtensions, KeyBuilders) {
    struct Case {
        // Holds its own string, so a row does not depend on how long a builder's result lives.
        std::string actual;
        // The std::string on the other side makes EXPECT_EQ compare characters here, not pointers.
        const char* expected;
    };
    const Case cases[] = {
        {ChestSampleTypeExtensions::ToChestNameKey(ChestSampleType::AFRare), "chest-name-AFRare"},
        {ChestSampleTypeExtensions::ToChestHeaderKey(ChestSampleType::Void), "chest-header-Void"},
        {ChestSampleTypeExtensions::ToChestDescKey(ChestSampleType::None), "chest-desc-None"},
        {FighterExtensions::ToLocalKey(FighterType::Soldier), "fighter-type-soldier"},
        {FighterExtensions::ToLocalKey(FighterType::ArcherAndSorcerer),
         "fighter-type-archerandsorcerer"},
        {FighterExtensions::ToLocalKey(static_cast<FighterType>(5)),
         "fighter-type-soldier, sorcerer"},
        {AttrTypeExtensions::LocalizeKeySelf(AttrType::Fire), "attr-Fire"},
        {AttrTypeExtensions::LocalizeKeyAttack(AttrType::Fire), "attack-attr-Fire"},
        {AttrTypeExtensions::LocalizeKeySelfDesc(AttrType::HeavyArmor), "attr-desc-HeavyArmor"},
        {AttrTypeExtensions::LocalizeKeyAttackDesc(AttrType::Dark), "attack-attr-desc-Dark"},
        {AttrTypeExtensions::IconKey(AttrType::Slime), "attr/attr-Slime"},
        {AttrTypeExtensions::LocalizeKeySelf(static_cast<AttrType>(8)), "attr-8"},
        {AbilityBufTypeExtensions::LocalizeKey(AbilityBufType::BufLowRank),
         "ability-buf-BufLowRank"},
        {AbilityFoundCondTypeExtensions::GetDescKey(AbilityFoundCondType::SoloReachBoss),
         "ability-cond-SoloReachBoss"},
        {AbilityFoundCondTypeExtensions::GetDescKeyWithYou(AbilityFoundCondType::Lv),
         "ability-cond-LvWithYou"},
        {AbilityExtensions::ToDescLocalKey(AbilityType::AttrAtkUp), "ability-desc-AttrAtkUp"},
        {AbilityExtensions::ToNameLocalKey(AbilityType::PlayerEliteUp),
         "ability-name-PlayerEliteUp"},
        {AbilityExtensions::ToNameLocalKey(static_cast<AbilityType>(4242)), "ability-name-4242"},
        {RecommendBadgeTypeExtensions::ToLocalKey(RecommendBadgeType::RecommendedYou),
         "recommend-badge-RecommendedYou"},
        {RecommendTypeExtensions::ToLocalKey(RecommendType::SaleDia), "recommend-SaleDia"},
        {RecommendTypeExtensions::ToHeaderLocalKey(RecommendType::Discount),
         "recommend-header-Discount"},
        {AttackTargetTypeExtensions::LocalizeKey(AttackTargetType::Multiple),
         "target-type-multiple"},
        {CampaignTypeExtensions::ToLocalKey(CampaignType::Exp2Times), "campaign-badge-Exp2Times"},
        {BattleStatusTypeExtensions::ToLocalKey(BattleStatusType::WalkSpd),
         "battle-status-WalkSpd"},
        {ItemEffectExtensions::ToLocalKey(ItemEffectType::ShopAF), "item-effect-shopaf"},
        {OnePlayStatsExtensions::ToLocalKey(OnePlayStatsCategory::MaxDepth),
         "playstats-title-maxdepth"},
        {PlayStatsExtensions::ToLocalKey(PlayStatsCategory::MaxDepth), "playstats-title-maxdepth"},
        {PlayStatsExtensions::ToLocalKey(PlayStatsCategory::MaxDepth_Hard),
         "playstats-title-maxdepth_hard"},
        {ParameterTypeExtensions::LocalizeKey(ParameterType::SommonNum),
         "parameter-type-sommonnum"},
        {ParameterTypeExtensions::GetParameterSpriteKey(ParameterType::AttackAttr),
         "parameter/AttackAttr"},
        {RecruitHumanTypeExtensions::ToLocalKey(RecruitHumanType::OldSoldier),
         "human-type-oldsoldier"},
        {UniqueSoldierRecordTypeExtensions::ToLocalKey(UniqueSoldierRecordType::BossDamage),
         "unique-record-title-BossDamage"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// The texts are chosen so that neighbouring keys cannot stand in for each other. Ice has an attack
// text but no plain one, so LocalizedName must give nothing for it while LocalizedAttackName finds
// "Frost strike".
TEST(EnumExtensions, LocalizedTextsFallBackToEmpty) {
    // Has to exist before the first look-up below; the helpers take no text source as an argument.
    testing::FakeText text;
    text.texts = {{"attr-Fire", "Fire"},
                  {"attack-attr-Ice", "Frost strike"},
                  {"attr-desc-Holy", "holy self"},
                  {"attack-attr-desc-Holy", "holy attack"},
                  {"fighter-type-archer", "Archer"},
                  {"rarity-god", "God"},
                  {"toast-ins-dia", "Not enough"}};
    EXPECT_EQ(AttrTypeExtensions::LocalizedName(AttrType::Fire), "Fire");
    EXPECT_EQ(AttrTypeExtensions::LocalizedName(AttrType::Ice), "");
    EXPECT_EQ(AttrTypeExtensions::LocalizedAttackName(AttrType::Ice), "Frost strike");
    // The flag picks the key family: true reads attr-desc-Holy, false reads attack-attr-desc-Holy.
    EXPECT_EQ(AttrTypeExtensions::LocalizedDesc(AttrType::Holy, true), "holy self");
    EXPECT_EQ(AttrTypeExtensions::LocalizedDesc(AttrType::Holy, false), "holy attack");
    EXPECT_EQ(FighterExtensions::LocalizedName(FighterType::Archer), "Archer");
    EXPECT_EQ(RarityTypeExtensions::LocalizedName(RarityType::God), "God");
    EXPECT_EQ(RarityTypeExtensions::LocalizedName(RarityType::Rare), "");
    EXPECT_EQ(CurrencyTypeExtensions::GetInsufficientMessage(CurrencyType::Dia), "Not enough");
    EXPECT_EQ(ParameterTypeExtensions::LocalizedName(ParameterType::Hp), "");
    // The exception to the empty fallback: with no text for ability-cond-Lv, the key itself comes
    // back with the argument in brackets, so the value 30 is not lost.
    EXPECT_EQ(AbilityFoundCondTypeExtensions::ToDesc(AbilityFoundCondType::Lv, "30"),
              "ability-cond-Lv(30)");
}

// Walks the look-up through its three states in order, each adding one key to the same source:
// neither header present, only the one of None, then the one of Unique as well. The order matters,
// because the last step must beat a fallback that is already in place.
TEST(EnumExtensions, RecommendHeaderFallsBackToTheHeaderOfNone) {
    testing::FakeText text;
    EXPECT_EQ(RecommendTypeExtensions::GetHeaderText(RecommendType::Unique), "");
    text.texts["recommend-header-None"] = "For you";
    EXPECT_EQ(RecommendTypeExtensions::GetHeaderText(RecommendType::Unique), "For you");
    // Presence of the key decides, not its content, so this entry stops the fallback to "For you".
    text.texts["recommend-header-Unique"] = "";
    EXPECT_EQ(RecommendTypeExtensions::GetHeaderText(RecommendType::Unique), "")
        << "a present key wins even when empty";
}

// Covers mappings from one enumeration to another value: recommendation to filter, fighter type to
// index, game mode to acquisition route, and the shared list of battle statuses.
TEST(EnumExtensions, Conversions) {
    struct Recommend {
        RecommendType in, out;
    };
    // Three types fold into the offer they lead to, for example InsufficientDia into SaleDia.
    // Discount and None stand for types that pass through unchanged.
    const Recommend recommend[] = {{RecommendType::InsufficientDia, RecommendType::SaleDia},
                                   {RecommendType::AdsTrialEnd, RecommendType::AdsRemove},
                                   {RecommendType::SpeedUpTrialEnd, RecommendType::GameSpeedUp},
                                   {RecommendType::Discount, RecommendType::Discount},
                                   {RecommendType::None, RecommendType::None}};
    for (const auto& c : recommend) EXPECT_EQ(RecommendTypeExtensions::ToFilterType(c.in), c.out);

    struct Fighter {
        int value;
        int index;
    };
    // The index is the position of the highest set bit. 64 is bit 6 and gives 6; 6 is 2 + 4, bits
    // 1 and 2, and gives 2; 7 adds bit 0 and still gives 2. A combined type therefore shares its
    // index with its highest single type.
    const Fighter fighters[] = {{1, 0}, {2, 1}, {4, 2}, {64, 6}, {128, 7}, {6, 2}, {7, 2}};
    for (const auto& c : fighters)
        EXPECT_EQ(FighterExtensions::ToIndex(static_cast<FighterType>(c.value)), c.index)
            << c.value;
    // Lists the single types in bit order and leaves out combinations, so the position in this
    // list equals ToIndex of the entry.
    EXPECT_EQ(FighterExtensions::AllTypes(),
              (std::vector<FighterType>{FighterType::Soldier, FighterType::Archer,
                                        FighterType::Sorcerer}));

    struct Route {
        int mode;
        AcquisitionRouteType route;
    };
    // Modes 3 and 4 share the Event route, so a route cannot be turned back into one mode. Mode 1
    // has no route, and numbers outside the modes, such as -1 and 17, give None as well.
    const Route routes[] = {{0, AcquisitionRouteType::Normal}, {1, AcquisitionRouteType::None},
                            {2, AcquisitionRouteType::Hard},   {3, AcquisitionRouteType::Event},
                            {4, AcquisitionRouteType::Event},  {-1, AcquisitionRouteType::None},
                            {17, AcquisitionRouteType::None}};
    for (const auto& c : routes)
        EXPECT_EQ(AcquisitionRouteTypeExtensions::From(static_cast<GameModeType>(c.mode)), c.route)
            << c.mode;

    // Bound by reference on purpose: a copy would have its own address, and the identity check at
    // the end would fail.
    const auto& all = BattleStatusTypeExtensions::All();
    // Stops the test when the size is wrong, because front() and back() on an empty list are
    // undefined.
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(all.front(), BattleStatusType::Hp);
    EXPECT_EQ(all.back(), BattleStatusType::GrowSpeed);
    // Equal addresses show that both calls return the same list, so callers may keep the reference
    // instead of copying.
    EXPECT_EQ(&all, &BattleStatusTypeExtensions::All()) << "built once";
}

// Several damage types can share a clip, and some have none. A missing sound is reported as an
// empty optional, which is also the answer for the undefined number 99, so callers have to test
// the result before they play it.
TEST(EnumExtensions, HitSounds) {
    struct Case {
        DamageType type;
        const char* key;  // null: no sound
    };
    const Case cases[] = {{DamageType::Slash, "se/sword"},
                          {DamageType::Crossbow, "se/bow"},
                          {DamageType::Burn2, "se/fire"},
                          {DamageType::Lightning, "se/lighting_explosion"},
                          {DamageType::CrashBig, "se/damage/crash-big"},
                          {DamageType::Drum, "se/damage/drum"},
                          {DamageType::Tap, nullptr},
                          {DamageType::Frost, nullptr},
                          {DamageType::FireBow, nullptr},
                          {static_cast<DamageType>(99), nullptr}};
    for (const auto& c : cases) {
        const auto key = DamageTypeExtensions::GetAudioClipKey(c.type);
        // Null rows need their own branch, since building a std::string from a null pointer is
        // undefined.
        if (c.key) {
            // Wrapping the expected key in an optional makes an absent result an ordinary
            // mismatch, with no need to dereference it first.
            EXPECT_EQ(key, std::optional<std::string>(c.key)) << EnumName(c.type);
        } else {
            EXPECT_FALSE(key.has_value()) << EnumName(c.type);
        }
    }
}

// An inheritance type stands for a battle status, a currency or neither. Asking for the wrong one
// of the two is normal and stays silent: type 1 gives Hp and no currency with 0 errors, type 100
// gives SoldierAP and no status with 0 errors. Only a number that is not valid at all is logged,
// once by each conversion, which makes 2 for types 0 and 12.
TEST(EnumExtensions, InheritanceConversionsLogOnlyTheirFaults) {
    struct Case {
        int inheritance;
        BattleStatusType status;
        CurrencyType currency;
        // Type 103 shows why this column is needed: it gives None twice like type 12, yet counts 0
        // errors instead of 2.
        int errors;  // across both conversions
    };
    const Case cases[] = {
        {0, BattleStatusType::None, CurrencyType::None, 2},
        {1, BattleStatusType::Hp, CurrencyType::None, 0},
        {11, BattleStatusType::GrowSpeed, CurrencyType::None, 0},
        {100, BattleStatusType::None, CurrencyType::SoldierAP, 0},
        {101, BattleStatusType::None, CurrencyType::StatusPoint, 0},
        {103, BattleStatusType::None, CurrencyType::None, 0},
        {12, BattleStatusType::None, CurrencyType::None, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inheritance);
        // Opened anew for each row, so the count starts at zero and covers just the two
        // conversions below.
        engine::LogCapture log;
        const auto t = static_cast<InheritanceType>(c.inheritance);
        EXPECT_EQ(InheritanceTypeExtensions::ToBattleStatusType(t), c.status);
        EXPECT_EQ(InheritanceTypeExtensions::ToCurrencyType(t), c.currency);
        EXPECT_EQ(log.Errors(), c.errors);
    }
    engine::LogCapture log;
    EXPECT_FALSE(InheritanceTypeExtensions::IsBattleStatusType(InheritanceType::None));
    EXPECT_TRUE(log.Contains("無効なInheritanceType: None"));
    EXPECT_TRUE(InheritanceTypeExtensions::IsBattleStatusType(InheritanceType::Atk));
    // Drops the message about None from above; otherwise the zero-error check further down would
    // count it.
    log.Clear();
    EXPECT_EQ(InheritanceTypeExtensions::ToInheritanceType(BattleStatusType::GrowSpeed),
              InheritanceType::GrowSpeed);
    EXPECT_EQ(InheritanceTypeExtensions::ToInheritanceType(BattleStatusType::Hp),
              InheritanceType::Hp);
    EXPECT_EQ(log.Errors(), 0);
    // None has no counterpart and falls back to Hp, the same result a valid Hp gives. Only the
    // logged message tells the two apart.
    EXPECT_EQ(InheritanceTypeExtensions::ToInheritanceType(BattleStatusType::None),
              InheritanceType::Hp);
    EXPECT_TRUE(log.Contains("無効なBattleStatusType: None"));
}

// Checks the predicates of four families, singling out members that look alike but must be
// answered differently, such as UniqueHealer and Unique.
TEST(EnumExtensions, YesNoTests) {
    EXPECT_TRUE(AttrTypeExtensions::IsFlight(AttrType::FlightHigh));
    EXPECT_FALSE(AttrTypeExtensions::IsFlight(AttrType::Wind));
    // Arrow can be raised on attack but not on defence; SemiMagic the other way round.
    EXPECT_TRUE(AttrTypeExtensions::CanSetAttrAtkUp(AttrType::Arrow));
    EXPECT_FALSE(AttrTypeExtensions::CanSetAttrDefUp(AttrType::Arrow));
    EXPECT_FALSE(AttrTypeExtensions::CanSetAttrAtkUp(AttrType::SemiMagic));
    EXPECT_TRUE(AttrTypeExtensions::CanSetAttrDefUp(AttrType::SemiMagic));
    EXPECT_FALSE(AttrTypeExtensions::CanSetAttrAtkUp(AttrType::None));
    EXPECT_FALSE(AttrTypeExtensions::CanSetAttrDefUp(AttrType::None));
    // Totals over all declared attributes back up the few named ones above. Each call adds 0 or 1,
    // so a new attribute that can be raised, or one that changes sides, shifts a total and these
    // numbers have to follow.
    int atk = 0, def = 0;
    for (const auto& m : EnumInfo<AttrType>::members) {
        atk += AttrTypeExtensions::CanSetAttrAtkUp(static_cast<AttrType>(m.value));
        def += AttrTypeExtensions::CanSetAttrDefUp(static_cast<AttrType>(m.value));
    }
    EXPECT_EQ(atk, 9);
    EXPECT_EQ(def, 15);

    EXPECT_TRUE(FighterStrategyExtensions::IsHealer(FighterStrategy::UniqueHealer));
    EXPECT_FALSE(FighterStrategyExtensions::IsHealer(FighterStrategy::Unique));

    // The expected answers are written out per column rather than derived, so IsFreeOrAds is
    // checked against the table and not against the other two helpers.
    struct Recruit {
        RecruitPriceType type;
        bool isFree, isAds, isFreeOrAds, isStory;
    };
    // Story progress is not the same as being free: TutorialDraw is free but does not count, while
    // AdsDraw is not free and does.
    const Recruit recruits[] = {{RecruitPriceType::None, false, false, false, false},
                                {RecruitPriceType::Dia, false, false, false, false},
                                {RecruitPriceType::TutorialDraw, true, false, true, false},
                                {RecruitPriceType::FreeDraw, true, false, true, true},
                                {RecruitPriceType::AdsDraw, false, true, true, true}};
    for (const auto& c : recruits) {
        // Names the price type in the failure output, because the four checks below carry no label
        // of their own.
        SCOPED_TRACE(EnumName(c.type));
        EXPECT_EQ(RecruitPriceTypeExtension::IsFree(c.type), c.isFree);
        EXPECT_EQ(RecruitPriceTypeExtension::IsAds(c.type), c.isAds);
        EXPECT_EQ(RecruitPriceTypeExtension::IsFreeOrAds(c.type), c.isFreeOrAds);
        EXPECT_EQ(RecruitPriceTypeExtension::IsStoryProgress(c.type), c.isStory);
    }
}

}  // namespace
}  // namespace solvane

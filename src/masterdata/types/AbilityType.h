/*
 * Names the ability numbers through an open member table and declares the lookups that turn a type
 * into text keys, a filter group or a category. Because the enumeration is open, IsDefined accepts
 * any 32-bit number, so code that switches on a type must cope with unlisted ones: EnumName gives
 * "GuardByHp" for 68 but the digits "69" for 69. Filter group and category are not part of the
 * list; they come from the type's table row, and categories are kept in a store shared by the
 * static methods until ResetForTests empties it.
 */
#pragma once
// The ability vocabulary. The numbers are fixed; members are added here as features name them, and
// any number is a valid value (the category of each type comes from the ability-type table).
#include <string>

#include "masterdata/types/AbilityCategoryType.h"
#include "masterdata/types/AbilityFilterType.h"
#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_ABILITY_TYPE(X) \
    X(None, 0) X(AtkUp, 1) X(HpUp, 2) X(AtkPerSecUp, 3) X(AttackRangeUp, 4) X(WalkSpdUp, 5)        \
    X(Guard, 6) X(DoubleAttack, 7) X(GuardUp, 8) X(TapAtkUpSecret, 9) X(TapAtkUp, 10)              \
    X(TapAtkUpSolder, 11) X(AtkUp2, 12) X(HpUp2, 13) X(AtkUpCook, 14) X(HpUpCook, 15)              \
    X(SummonUp, 16) X(CriticalUp, 17) X(CriticalDamageUp, 18) X(DamageDown, 19)                    \
    X(TapCriticalUp, 22) X(TapCriticalDamageUp, 23)                                                \
    X(PlayerAtkUp, 24) X(PlayerHpUp, 25) X(AtkUp3, 26) X(HpUp3, 27) X(WeightUp, 28)                \
    X(AtkUp4, 29) X(HpUp4, 30) X(AtkUp5, 31) X(HpUp5, 32) X(TapAtkUp2, 33) X(KnockbackUp, 34)      \
    X(AttrAtkUp, 35) X(AttrDefUp, 36) X(WarpFrontLine, 37) X(PlayerAtkUpDemon, 38)                 \
    X(PlayerEliteUp, 39) X(TapAtkUpBuf, 41) X(AtkAndHpUpFaith, 45) X(MultipleRangeUp, 46)          \
    X(BossDamageUp, 48) X(TapDashUp, 49) X(DoubleAttack2, 51) X(DoubleAttack3, 52)                 \
    X(Critical2RateUp, 53) X(Critical100RateUp, 54) X(Critical100RateUpSmall, 55)                  \
    X(AtkUpTypes, 56) X(HpUpTypes, 57) X(DamageUpSmall, 59) X(WalkSpdUpPerMille, 60)               \
    X(AtkUpUnique, 61) X(HpUpUnique, 62) X(AtkUpNonUnique, 65) X(HpUpNonUnique, 66)                \
    X(AtkAndHpUpNonUnique, 67) X(GuardByHp, 68) X(AdditionalAF, 201) X(ReturnAF_RareUp, 205)       \
    X(ReturnAF, 200) X(ReturnAF_Uncommon, 204) X(ReturnAF_IllusionUpAddition, 206)                 \
    X(IllusionAFUp, 202) X(GodAFUp, 203)                                                           \
    X(AdditionalMaterial1, 211) X(AdditionalMaterial2, 212) X(AdditionalMaterial3, 213)            \
    X(AdditionalMaterial4, 214) X(AdditionalMaterial5, 215)                                        \
    X(EpicTreasureUp, 230) X(RepetitionMaterial, 231) X(ReturnCoinUp, 303) X(ReturnCoinUp2p, 310)  \
    X(ReturnGemUp, 320) X(ReturnEmeraldUp, 321) X(AdsDia, 330)                                    \
    X(AdditionalDropBossChest_150km, 350)                                                          \
    X(AdditionalDropBossChest_300km, 351) X(AdditionalDropBossChest_600km, 352)                    \
    X(AdditionalDropBossChest_900km, 353) X(AdditionalDropBossChest, 354)                          \
    X(AdditionalDropBossChest2, 355) X(SolderCostDown, 400) X(SolderLevel, 406)                    \
    X(AdditionalFoods, 220) X(AdditionalFoods2, 221) X(AdditionalFoods3, 222)                      \
    X(SoldierApUp, 706)                                                                            \
    X(RareMonsterUp, 500) X(PlayerSoldierCostDown, 909)                                            \
    X(CoinUp, 300) X(QuestCoinUp, 301) X(DefeatCoinUp, 302) X(CoinUp2p, 307)                       \
    X(QuestCoinUp2p, 308) X(DefeatCoinUp2p, 309) X(QuestCoinUpSecret, 311)                         \
    X(DefeatCoinUpSecret, 312) X(SolderMaxEmployment, 401) X(SolderRebirthTime, 402)               \
    X(LegendSolderUp, 403) X(IllusionSolderUp, 404) X(GodSolderUp, 405) X(RareSolderAtkUp, 411)    \
    X(RareSolderHpUp, 412) X(SuperRareSolderAtkUp, 414) X(SuperRareSolderHpUp, 415)                \
    X(QuestTimeReduceUnique, 602) X(TimeAttack, 700) X(ShowLevelUpNum, 701)                        \
    X(GameSpeedUp, 702) X(HardTimeAttack, 703) X(GameSpeedUpNormal, 704) X(SoldierExpUp, 705)      \
    X(SoldierExpUp2, 707) X(AtkUpSoldier, 900) X(HpUpSoldier, 901)                                 \
    X(PlayerSoldierRebirthTime, 910) X(SolitaryAtkUp, 911) X(SolitaryHpUp, 912) X(BufAtkUp, 913)   \
    X(BufHpUp, 914) X(PlayerAttrDefUp, 1101) X(DamageDownUnique1, 1308)                            \
    X(DamageDownUnique2, 1309) X(DamageUpSmallUnique, 1311) X(TapAtkUpUnique, 1312)                \
    X(GuardUpUnique, 1313) X(QuestCoinUpUnique, 1315) X(DefeatCoinUpUnique, 1316)                  \
    X(InheritanceItemUp, 709) X(IllusionUniqueSoldierUp, 710) X(SpGuard, 1300) X(SpReduce, 1301)  \
    X(SpAttack, 1302) X(HpRecoveryUp, 1303) X(SpRecoveryUp, 1304) X(AvoidOldDeath, 1306)           \
    X(AvoidBattleDeath, 1307) X(SpUp, 1310) X(IncreaseUniqueAbility, 1314) X(LifeSpanUp, 1317)     \
    X(MonsterAtkDown, 20) X(MonsterHpDown, 21) X(MonsterAtkDown2, 43) X(MonsterHpDown2, 44)       \
    X(MonsterHpDown3, 63) X(MonsterSpdDown, 64) X(SoldierPopNumberUp, 40)                        \
    X(SoldierPopNumberUp2, 42) X(SoldierPopNumberUp3, 47) X(LuminousSoldierUp, 58)               \
    X(RareSolderUp, 410) X(SuperRareSolderUp, 413) X(PlayerRareSolderUp, 907)                    \
    X(PlayerSuperRareSolderUp, 908)                                                              \
    X(MonsterCoinUp3, 304) X(MonsterCoinUp10, 305)                                                 \
    X(EventGemUp, 50) X(MedalUpStart, 800) X(MedalUpPerfect, 801) X(MedalUpBoss, 802)              \
    X(MedalUpBossPerfect, 803) X(MedalUp10Wave, 811) X(MedalUp20Wave, 812) X(MedalUp30Wave, 813)   \
    X(DefeatCoinUpGrad, 850) X(TapCostDownGrad, 851) X(QuestCostDownGrad, 852)                     \
    X(SecretBossUp1, 1200) X(SecretBossUp2, 1201) X(SecretBossUp3, 1202)                           \
    X(ExtendSecretBossTime, 1203) X(SecretBossUpUnique, 1204)                                      \
    X(QuestCoinUp2, 306) X(LogoutCoinUp, 502) X(AutoSkill, 708)                                    \
    X(LoginBonusUp, 501) X(LoginBonusNormalChest, 503) X(LoginBonusHardChest, 504)                 \
    X(LoginBonusUncommonChest, 505) X(LoginBonusNormalHardChest, 506)                              \
    X(SetFlagOn, 9000)
// clang-format on
SOLVANE_OPEN_ENUM(AbilityType, SOLVANE_ABILITY_TYPE)

class AbilityExtensions {
public:
    // Gives a key, not display text, so the result still has to go through localization. Just the
    // type goes in: two abilities of the same type with different strengths get the same key, and
    // any number shown in the description has to be supplied separately.
    static std::string ToDescLocalKey(AbilityType type);
    // Also a key and not text. The member names above are themselves run-time strings, since the
    // macro turns each one into its EnumName result; renaming a member therefore changes any key
    // or lookup built from that name, even though its number stays the same. Reusing a number
    // would still compile, and EnumName would then give the name listed first.
    static std::string ToNameLocalKey(AbilityType type);
    // From the type's ability-type row; a type without a row logs an error and gives Normal
    // (category) or the zero filter.
    static AbilityFilterType ConvertToFilterType(AbilityType type);
    // Normal is both a real category and the fallback, so the returned value alone cannot tell a
    // missing row from a row that says Normal; the logged error is the difference. An unlisted
    // number can get this far because the open enumeration lets it through loading. With stored
    // categories, a row that changes after a type's first use is not seen until the store is
    // emptied, which matters to fixtures that swap tables.
    static AbilityCategoryType CheckCategory(AbilityType type);
    // Stores the type's category on first use; later calls answer from the store.
    static void Check(AbilityType type);
    // Answers for the type as a whole: no level, soldier or target index is passed, so two
    // abilities of one type cannot get different answers.
    static bool IsPlayerAbility(AbilityType type);
    // Forgets the stored categories (test fixtures; the game never clears them).
    static void ResetForTests();
};

}  // namespace solvane

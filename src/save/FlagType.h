/*
 * Keeps the progress flags in one macro list and expands it here into the enumeration; the .cpp
 * expands the same list into the table behind the three functions. A flag added to the list
 * therefore reaches the enumeration, the count and the name lookup together. The numbers have
 * gaps, for example 7 is followed by 10, so a raw number has to be checked with IsFlagTypeDefined
 * and not by comparing it with the first and last member. The list is one macro joined by
 * backslashes, so a // comment inside it would swallow the pairs on the lines after it.
 */
#pragma once
// The progress flags of the player. The numbers are the stored form of each flag (save files,
// master rows, story commands) and must never change.
#include <cstdint>
#include <string>

namespace solvane {

// (member, number) list; kept as one list so the member table and the enumeration never drift.
// clang-format off
#define SOLVANE_FLAG_TYPE(X)                                                                   \
    X(None, -1) X(FirstLaunch, 0) X(Tutorial0, 1) X(Tutorial1, 2) X(Tutorial_TapMonster, 3)   \
    X(Tutorial_LevelUp, 4) X(Tutorial_LevelUpNum, 5) X(Tutorial_SpeedUp, 6)                    \
    X(Tutorial_SeasonalShop, 7) X(Tutorial_You, 10)                                            \
    X(UnlockMenuQuest, 100) X(UnlockMenuPowerUp, 101) X(UnlockMenuPlayer, 102)                 \
    X(UnlockMenuCooking, 103) X(UnlockMenuShop, 104) X(UnlockMenuEvent, 105)                   \
    X(UnlockMenuBar, 106) X(UnlockArtifact, 110) X(UnlockSecretBoss, 115)                      \
    X(UnlockLongTapAttack, 120) X(UnlockTalkBtn, 130)                                          \
    X(Stage1Clear, 200) X(Stage2Clear, 201) X(Stage3Clear, 202) X(FirstReturn, 203)            \
    X(FirstRebirth, 204) X(Stage4Clear, 205) X(FirstYouDead, 206) X(FirstMeetDevil, 207)       \
    X(Stage5Clear, 208) X(Stage6Clear, 209) X(TellTruth, 210) X(Stage7Clear, 211)              \
    X(Stage8Clear, 212) X(Stage9Clear, 213) X(Stage10Clear, 214) X(ReUnionElie, 220)           \
    X(FirstShopDevil, 221) X(Stage21Clear, 222) X(Stage22Clear, 223) X(Stage23Clear, 224)      \
    X(Stage24Clear, 225) X(Stage25Clear, 226) X(Stage26Clear, 227) X(Stage27Clear, 228)        \
    X(Stage28Clear, 229) X(Stage29Clear, 230) X(Stage30Clear, 231)                             \
    X(StoryHardStart, 240) X(StoryHardStage1, 241) X(StoryHardStage7, 242)                     \
    X(StoryHardStage7After, 243) X(StoryHardStage30, 249) X(AfterDevilSorcerer, 250)           \
    X(AfterDevilLv100, 251) X(EventChatAfterStage5Clear, 270)                                  \
    X(EventChatAfterStage21Clear, 273) X(FirstFreeBarRecruit, 280)                             \
    X(FirstAF, 300) X(FirstAFAfterRebirth, 301) X(SecondAFAfterRebirth, 302) X(Memory, 303)    \
    X(FirstReturnGem, 304) X(FirstReturnAF, 305) X(FirstEpicChest, 306)                        \
    X(TrainingSoldier, 307) X(TrainingTutorial1, 308) X(TrainingTutorial2, 309)                \
    X(FirstFreeTraining, 310) X(EmployLongTap, 311) X(HardUnlocked, 320)                       \
    X(FirstReturnHardGem, 321) X(FirstDead, 400)                                               \
    X(ShopRemoveAds, 501) X(NoLimitAdsRemoved, 502) X(ShopRemoveAdsOneDay, 503)                \
    X(GameSpeedUpOneDay, 504)                                                                  \
    X(FirstTimeAttack, 600)                                                                    \
    X(UnlockForestDefender, 700) X(ForestDefenderStart2, 701) X(ForestDefenderStart3, 702)     \
    X(ForestDefenderStart4, 703) X(ForestDefenderStart5, 704) X(ForestDefenderStart6, 705)     \
    X(ForestDefenderStart7, 706) X(ForestDefenderStart8, 707) X(ForestDefenderStart9, 708)     \
    X(ForestDefenderStart10, 709) X(ForestDefenderStart11, 710) X(ForestDefenderStart12, 711)  \
    X(ForestDefenderStartFinal, 712) X(ForestDefenderStartViewed, 713)                         \
    X(ForestDefenderDeadViewed, 714) X(ForestDefenderTutorial, 715)                            \
    X(UnlockLabyrinth, 800) X(LabyrinthStartFirst, 801) X(Labyrinth30km, 802)                  \
    X(Labyrinth90km, 804) X(Labyrinth150km, 806) X(Labyrinth300km, 811)                        \
    X(LabyrinthElieChat0, 830) X(LabyrinthElieLast, 831)                                       \
    X(UnlockLabyrinthBoss, 850) X(LabyrinthBossDefeat1, 851) X(LabyrinthBossDefeat2, 852)      \
    X(AsmodeusTutorial, 853) X(AsmodeusLast, 854)                                              \
    X(UnrestrictBalloonSoldier, 900) X(UnrestrictWolfSoldier, 901)                             \
    X(UnrestrictPygmyDrummer, 902)                                                             \
    X(CorrectIAPItem, 1000) X(DinamicTutorial, 1001) X(FirstSecretBoss, 1101)                  \
    X(FirstShowReturnPanel, 1201)                                                              \
    X(UniqueSoldierFirstDead, 1300) X(Tutorial_Immortal, 1301)                                 \
    X(Tutorial_UniqueSoldierBattle, 1302) X(FirstRecruit, 1303) X(FirstZovovoStory, 1400)      \
    X(Tutorial_Bar, 1410) X(MeetSophie, 1420) X(ReunionBartender, 1450)                        \
    X(IntimateBartender, 1470) X(TalkBartenderWhat, 1471) X(IntimateBartender2, 1472)          \
    X(TalkBartenderWhen, 1473) X(BartenderPresent, 1474) X(AboutMemory, 1480)                  \
    X(BartenderPain, 1481) X(SophieDetail, 1482) X(BartenderSilent, 1483)
// clang-format on

#define SOLVANE_FLAG_TYPE_VALUE_(name, value) name = value,
// Each pair becomes an enumerator with an explicit value, so X(Tutorial0, 1) turns into "Tutorial0
// = 1," and the comma left after the last one is allowed. Because no value is implied by position,
// moving a pair changes only the table order and not a number. The compiler accepts two members
// with one number; FlagTypeName would then give the name listed first. The fixed int32_t base lets
// a FlagType hold a number without a member, such as 8, which is the case FlagTypeName answers
// with digits. Renaming a member also changes the text FlagTypeName returns.
enum class FlagType : int32_t { SOLVANE_FLAG_TYPE(SOLVANE_FLAG_TYPE_VALUE_) };
#undef SOLVANE_FLAG_TYPE_VALUE_

// Number of members, None included.
int FlagTypeMemberCount();
// Whether a member has this number.
bool IsFlagTypeDefined(int32_t value);
// The member name ("Tutorial0"); a number without a member gives its decimal digits.
std::string FlagTypeName(FlagType type);

}  // namespace solvane

/*
 * Holds the game's flows as plain value members of one scene behaviour and drives them through a
 * single macro list. SOLVANE_USE_CASES is the master order: the count is expanded from it, and
 * each entry names a field of UseCases together with the kind of set-up it gets. Main enters
 * through OnMainAwaked, Setup and OnMainDestroyed, while frame and focus events arrive through the
 * Behaviour overrides. Two use cases, for focus and for fatal errors, stand outside the list and
 * are served by OnMainAwaked instead. Adding a flow takes an include, a list entry and a field
 * that agree with one another.
 */
#pragma once
// The use-case registry of the main scene: one object of every player-facing flow, each in its
// named field, given the scene root once in a fixed order, and five of them ticked every frame
// from the first frame on (before the game has started too). A scene reload makes new ones.
#include <array>
#include <functional>
#include <string_view>

#include "app/usecases/UseCase_AdsTreasure.h"
#include "app/usecases/UseCase_AfterDead.h"
#include "app/usecases/UseCase_ArtifactFilter.h"
#include "app/usecases/UseCase_BackupAndRestore.h"
#include "app/usecases/UseCase_Battle.h"
#include "app/usecases/UseCase_BattleSecretBoss.h"
#include "app/usecases/UseCase_BattleUnique.h"
#include "app/usecases/UseCase_ChangeLevelUpNum.h"
#include "app/usecases/UseCase_ChangePlace.h"
#include "app/usecases/UseCase_CheckAppVersion.h"
#include "app/usecases/UseCase_CheckChangeDate.h"
#include "app/usecases/UseCase_CheckTrialItemEnd.h"
#include "app/usecases/UseCase_Cooking.h"
#if SOLVANE_DEBUG_TOOLS
#include "app/usecases/UseCase_Debug.h"
#endif
#include "app/usecases/UseCase_DrawGacha.h"
#include "app/usecases/UseCase_DrawRandomAbility.h"
#include "app/usecases/UseCase_GameEvent.h"
#include "app/usecases/UseCase_GameOption.h"
#include "app/usecases/UseCase_HandleDynamicLink.h"
#include "app/usecases/UseCase_HandleFatalError.h"
#include "app/usecases/UseCase_HandleMenu.h"
#include "app/usecases/UseCase_HandleRebirthMenu.h"
#include "app/usecases/UseCase_InputYourName.h"
#include "app/usecases/UseCase_Login.h"
#include "app/usecases/UseCase_LoginBonus.h"
#include "app/usecases/UseCase_Mission.h"
#include "app/usecases/UseCase_OnAppFocusChanged.h"
#include "app/usecases/UseCase_OpenChest.h"
#include "app/usecases/UseCase_OpenMultipleChest.h"
#include "app/usecases/UseCase_Option.h"
#include "app/usecases/UseCase_PowerUp.h"
#include "app/usecases/UseCase_PressBackKey.h"
#include "app/usecases/UseCase_ProgressDepth.h"
#include "app/usecases/UseCase_Purchase.h"
#include "app/usecases/UseCase_Quest.h"
#include "app/usecases/UseCase_ReceiveGift.h"
#include "app/usecases/UseCase_ReceiveReward.h"
#include "app/usecases/UseCase_RecommendItem.h"
#include "app/usecases/UseCase_Recruit.h"
#include "app/usecases/UseCase_ResetAbility.h"
#include "app/usecases/UseCase_Return.h"
#include "app/usecases/UseCase_ReturnBonus.h"
#include "app/usecases/UseCase_Roulette.h"
#include "app/usecases/UseCase_SelectArtStyle.h"
#include "app/usecases/UseCase_SetupExLibrary.h"
#include "app/usecases/UseCase_StartGame.h"
#include "app/usecases/UseCase_SwitchGameSpeed.h"
#include "app/usecases/UseCase_SyncStatistics.h"
#include "app/usecases/UseCase_Talk.h"
#include "app/usecases/UseCase_TalkUniqueSoldier.h"
#include "app/usecases/UseCase_TapPlayer.h"
#include "app/usecases/UseCase_TapUnit.h"
#include "app/usecases/UseCase_TimeAttack.h"
#include "app/usecases/UseCase_UsePotion.h"
#include "app/usecases/UseCase_UseSkill.h"
#include "app/usecases/UseCase_UseSortie.h"
#include "app/usecases/UseCase_ViewLeaderboard.h"
#include "app/usecases/UseCase_ViewLimitedBossInfo.h"
#include "app/usecases/UseCase_ViewPlayerAbility.h"
#include "app/usecases/UseCase_ViewPlayerList.h"
#include "app/usecases/UseCase_ViewSeasonalShopMenu.h"
#include "app/usecases/UseCase_ViewShopMenu.h"
#include "app/usecases/UseCase_ViewTapGuide.h"
#include "app/usecases/UseCase_ViewTitleNews.h"
#include "app/usecases/UseCase_ViewTutorial.h"
#include "app/usecases/UseCase_ViewUniqueRecord.h"
#include "app/usecases/UseCase_ViewUniqueSoldierDetail.h"
#include "app/usecases/UseCase_ViewUniqueSoldierList.h"
#include "app/usecases/UseCase_ViewUniqueSoldierParty.h"
#include "app/usecases/UseCase_ViewUniqueSoldierPartyChange.h"
#include "app/usecases/UseCase_ViewUniqueSoldierResult.h"
#include "app/usecases/UseCase_WatchAds.h"
#include "engine/Behaviour.h"
#include "save/UseCase_AutoSave.h"

namespace solvane {

// Only pointers to the root pass through this header, so a declaration is enough; source files
// that use its members need the full type.
class Main;

// The use cases in set-up order: field, type, and whether their own Setup runs or only their
// root is set.
// clang-format off
// The debug use case is part of development builds only; it is set up last.
#if SOLVANE_DEBUG_TOOLS
#define SOLVANE_DEBUG_USE_CASE(X) X(debug, UseCase_Debug, Setup)
#else
// The empty definition has to exist: the list below ends with this name, and without a macro
// behind it the bare call would stay in every expansion and fail to compile.
#define SOLVANE_DEBUG_USE_CASE(X)
#endif

// Position is behaviour here: an entry's set-up can rely on those above it, not on those below.
// For example, purchase is fourth, after login, and autoSave is eighth. If watchAds, the seventh,
// throws, autoSave and the 63 entries after it in a build without debug tools are left without
// set-up. X must be a macro taking three arguments, and the third is a bare token, Setup or
// MainOnly, that the expanding macro interprets. Each line but the last needs its trailing
// backslash, or the list is cut off there.
#define SOLVANE_USE_CASES(X) \
    X(setupExLibrary, UseCase_SetupExLibrary, Setup) \
    X(login, UseCase_Login, Setup) \
    X(checkAppVersion, UseCase_CheckAppVersion, MainOnly) \
    X(purchase, UseCase_Purchase, Setup) \
    X(progressDepth, UseCase_ProgressDepth, MainOnly) \
    X(syncStatistics, UseCase_SyncStatistics, Setup) \
    X(watchAds, UseCase_WatchAds, Setup) \
    X(autoSave, UseCase_AutoSave, Setup) \
    X(viewTutorial, UseCase_ViewTutorial, MainOnly) \
    X(afterDead, UseCase_AfterDead, Setup) \
    X(startGame, UseCase_StartGame, Setup) \
    X(inputYourName, UseCase_InputYourName, Setup) \
    X(gameEvent, UseCase_GameEvent, Setup) \
    X(useSkill, UseCase_UseSkill, Setup) \
    X(usePotion, UseCase_UsePotion, Setup) \
    X(tapUnit, UseCase_TapUnit, Setup) \
    X(tapPlayer, UseCase_TapPlayer, Setup) \
    X(viewPlayerList, UseCase_ViewPlayerList, Setup) \
    X(viewPlayerAbility, UseCase_ViewPlayerAbility, Setup) \
    X(drawRandomAbility, UseCase_DrawRandomAbility, Setup) \
    X(resetAbility, UseCase_ResetAbility, Setup) \
    X(drawGacha, UseCase_DrawGacha, Setup) \
    X(battle, UseCase_Battle, Setup) \
    X(secretBoss, UseCase_BattleSecretBoss, Setup) \
    X(openChest, UseCase_OpenChest, Setup) \
    X(talk, UseCase_Talk, Setup) \
    X(mission, UseCase_Mission, Setup) \
    X(powerUp, UseCase_PowerUp, Setup) \
    X(cooking, UseCase_Cooking, Setup) \
    X(quest, UseCase_Quest, Setup) \
    X(viewShopMenu, UseCase_ViewShopMenu, Setup) \
    X(recommendItem, UseCase_RecommendItem, Setup) \
    X(handleMenu, UseCase_HandleMenu, Setup) \
    X(doReturn, UseCase_Return, Setup) \
    X(timeAttack, UseCase_TimeAttack, Setup) \
    X(receiveReward, UseCase_ReceiveReward, Setup) \
    X(loginBonus, UseCase_LoginBonus, MainOnly) \
    X(returnBonus, UseCase_ReturnBonus, Setup) \
    X(adsTreasure, UseCase_AdsTreasure, Setup) \
    X(roulette, UseCase_Roulette, Setup) \
    X(option, UseCase_Option, Setup) \
    X(gameOption, UseCase_GameOption, Setup) \
    X(backupAndRestore, UseCase_BackupAndRestore, Setup) \
    X(receiveGift, UseCase_ReceiveGift, Setup) \
    X(selectArtStyle, UseCase_SelectArtStyle, MainOnly) \
    X(changeLevelUpNum, UseCase_ChangeLevelUpNum, Setup) \
    X(switchGameSpeed, UseCase_SwitchGameSpeed, Setup) \
    X(ViewTitleNews, UseCase_ViewTitleNews, Setup) \
    X(handleDynamicLink, UseCase_HandleDynamicLink, Setup) \
    X(checkTrialItemEnd, UseCase_CheckTrialItemEnd, MainOnly) \
    X(artifactFilter, UseCase_ArtifactFilter, Setup) \
    X(viewLeaderboard, UseCase_ViewLeaderboard, Setup) \
    X(pressBackKey, UseCase_PressBackKey, Setup) \
    X(checkChangeDate, UseCase_CheckChangeDate, MainOnly) \
    X(openMultipleChest, UseCase_OpenMultipleChest, Setup) \
    X(viewSpecialLoginBonus, UseCase_ViewSpecialLoginBonus, Setup) \
    X(viewLimitedBossInfo, UseCase_ViewLimitedBossInfo, Setup) \
    X(viewUniqueSoldierList, UseCase_ViewUniqueSoldierList, Setup) \
    X(battleUnique, UseCase_BattleUnique, Setup) \
    X(viewTapGuide, UseCase_ViewTapGuide, Setup) \
    X(changePlace, UseCase_ChangePlace, Setup) \
    X(recruit, UseCase_Recruit, Setup) \
    X(handleRebirthMenu, UseCase_HandleRebirthMenu, Setup) \
    X(viewSeasonalShopMenuMenu, UseCase_ViewSeasonalShopMenu, Setup) \
    X(viewUniqueSoldierDetail, UseCase_ViewUniqueSoldierDetail, MainOnly) \
    X(viewUniqueRecord, UseCase_ViewUniqueRecord, Setup) \
    X(viewUniqueSoldierParty, UseCase_ViewUniqueSoldierParty, Setup) \
    X(viewUniqueSoldierPartyChange, UseCase_ViewUniqueSoldierPartyChange, Setup) \
    X(talkUniqueSoldier, UseCase_TalkUniqueSoldier, Setup) \
    X(viewUniqueSoldierResult, UseCase_ViewUniqueSoldierResult, Setup) \
    X(useSortie, UseCase_UseSortie, Setup) \
    SOLVANE_DEBUG_USE_CASE(X)
// clang-format on

// How many the list holds, counted from it.
#define SOLVANE_COUNT_USE_CASE(field, type, setup) +1
// Each entry turns into +1, so the initialiser reads 0 +1 +1 and so on: 71 without the debug
// entry, 72 with it. The value is also the array size in SetupOrder's return type, so changing the
// list changes that type and everything compiled against it.
inline constexpr std::size_t kUseCaseCount = 0 SOLVANE_USE_CASES(SOLVANE_COUNT_USE_CASE);
#undef SOLVANE_COUNT_USE_CASE

// The use cases are held by value, which is why their complete types are included above. Their
// addresses stay fixed as long as this object lives, and a pointer to one of them must not be kept
// beyond it, as a scene reload would leave it dangling.
class UseCases : public engine::Behaviour {
public:
    // The field names in set-up order.
    static const std::array<std::string_view, kUseCaseCount>& SetupOrder();

    // The focus use case hooks its handlers; the fatal-error use case gets the root.
    void OnMainAwaked(Main* main);
    // Every use case in set-up order; one that throws stops the sequence.
    void Setup(Main* main);
    // The members are not destroyed by this call; being values, they go with the UseCases object
    // itself, in reverse order of declaration.
    void OnMainDestroyed(Main* main);

    // Not an entry of SOLVANE_USE_CASES, so it is not part of kUseCaseCount. Declared first, it is
    // constructed before the other use cases and destroyed after them.
    UseCase_OnAppFocusChanged onAppFocusChanged;
    // Also outside the list: its root comes from OnMainAwaked, so having it does not depend on how
    // far the Setup sequence got before a throw.
    UseCase_HandleFatalError handleFatalError;
    // From here on the fields mirror the list, in the same order. A field added here without a
    // list entry still compiles, but it is neither counted nor reached by anything expanded from
    // the list.
    UseCase_SetupExLibrary setupExLibrary;
    UseCase_Login login;
    // A MainOnly entry: the registry gives it the root and runs no Setup of its own, so anything
    // else it needs must be ready without that call. Check the list before adding a Setup to such
    // a type, since the entry has to change with it.
    UseCase_CheckAppVersion checkAppVersion;
    UseCase_Purchase purchase;
    UseCase_ProgressDepth progressDepth;
    UseCase_SyncStatistics syncStatistics;
    UseCase_WatchAds watchAds;
    // The type comes from save/UseCase_AutoSave.h rather than from app/usecases/. Its place in the
    // list puts its Setup before that of startGame.
    UseCase_AutoSave autoSave;
    UseCase_ViewTutorial viewTutorial;
    UseCase_AfterDead afterDead;
    UseCase_StartGame startGame;
    UseCase_InputYourName inputYourName;
    UseCase_GameEvent gameEvent;
    UseCase_UseSkill useSkill;
    UseCase_UsePotion usePotion;
    UseCase_TapUnit tapUnit;
    UseCase_TapPlayer tapPlayer;
    UseCase_ViewPlayerList viewPlayerList;
    UseCase_ViewPlayerAbility viewPlayerAbility;
    UseCase_DrawRandomAbility drawRandomAbility;
    UseCase_ResetAbility resetAbility;
    UseCase_DrawGacha drawGacha;
    UseCase_Battle battle;
    // The field name is shorter than the type name. SetupOrder and trace go by field names, so
    // this one appears there as secretBoss.
    UseCase_BattleSecretBoss secretBoss;
    UseCase_OpenChest openChest;
    UseCase_Talk talk;
    UseCase_Mission mission;
    UseCase_PowerUp powerUp;
    UseCase_Cooking cooking;
    UseCase_Quest quest;
    UseCase_ViewShopMenu viewShopMenu;
    UseCase_RecommendItem recommendItem;
    UseCase_HandleMenu handleMenu;
    // The keyword return cannot name a field, hence the prefix; lookups by name have to use
    // doReturn.
    UseCase_Return doReturn;
    UseCase_TimeAttack timeAttack;
    UseCase_ReceiveReward receiveReward;
    UseCase_LoginBonus loginBonus;
    UseCase_ReturnBonus returnBonus;
    UseCase_AdsTreasure adsTreasure;
    UseCase_Roulette roulette;
    UseCase_Option option;
    UseCase_GameOption gameOption;
    UseCase_BackupAndRestore backupAndRestore;
    UseCase_ReceiveGift receiveGift;
    UseCase_SelectArtStyle selectArtStyle;
    UseCase_ChangeLevelUpNum changeLevelUpNum;
    UseCase_SwitchGameSpeed switchGameSpeed;
    // The capital V is part of the name in the list as well. Identifiers and the names given to
    // trace are case-sensitive, so both places must keep the same spelling.
    UseCase_ViewTitleNews ViewTitleNews;
    UseCase_HandleDynamicLink handleDynamicLink;
    UseCase_CheckTrialItemEnd checkTrialItemEnd;
    UseCase_ArtifactFilter artifactFilter;
    UseCase_ViewLeaderboard viewLeaderboard;
    UseCase_PressBackKey pressBackKey;
    UseCase_CheckChangeDate checkChangeDate;
    UseCase_OpenMultipleChest openMultipleChest;
    // No include above is named after this type; its definition arrives through one of the other
    // headers, so removing an include that seems unrelated can break this field.
    UseCase_ViewSpecialLoginBonus viewSpecialLoginBonus;
    UseCase_ViewLimitedBossInfo viewLimitedBossInfo;
    UseCase_ViewUniqueSoldierList viewUniqueSoldierList;
    UseCase_BattleUnique battleUnique;
    UseCase_ViewTapGuide viewTapGuide;
    UseCase_ChangePlace changePlace;
    UseCase_Recruit recruit;
    UseCase_HandleRebirthMenu handleRebirthMenu;
    // The doubled Menu matches the list entry; renaming the field means renaming the entry too,
    // and changes the name that trace and SetupOrder give.
    UseCase_ViewSeasonalShopMenu viewSeasonalShopMenuMenu;
    // MainOnly, unlike the list and party views around it, so only its root is set.
    UseCase_ViewUniqueSoldierDetail viewUniqueSoldierDetail;
    UseCase_ViewUniqueRecord viewUniqueRecord;
    UseCase_ViewUniqueSoldierParty viewUniqueSoldierParty;
    UseCase_ViewUniqueSoldierPartyChange viewUniqueSoldierPartyChange;
    UseCase_TalkUniqueSoldier talkUniqueSoldier;
    UseCase_ViewUniqueSoldierResult viewUniqueSoldierResult;
    // The last entry without debug tools, at index 70 of the set-up order; its Setup can count on
    // all the others in the list having gone through theirs.
    UseCase_UseSortie useSortie;
#if SOLVANE_DEBUG_TOOLS
    // The include, the list entry and this field depend on the same switch. It must have one value
    // across the whole program, because it changes both the size of the class and kUseCaseCount;
    // left undefined, it counts as 0 in the #if and the field is absent.
    UseCase_Debug debug;
#endif

    // Debug tools and tests follow the set-up and frame steps through this (names of fields).
    std::function<void(std::string_view)> trace;

protected:
    // Protected, so code holding a UseCases cannot tick the flows a second time in a frame. Since
    // ticks do not wait for the game to start, a ticked use case has to cope with run state that
    // does not exist yet. An empty trace throws std::bad_function_call when called, so a step must
    // test it before reporting.
    void Update() override;
    // Can come at any point the engine reports a focus change, independently of the frame steps in
    // Update.
    void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace solvane

#include "game/GameScenes.h"

#include "actions/MenuBadges.h"
#include "app/BootFailureWindow.h"
#include "app/GameDisplay.h"
#include "app/GameInitializer.h"
#include "app/Main.h"
#include "app/MgrHost.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/AdsPopupUI.h"
#include "app/screens/BarScreens.h"
#include "app/screens/BattleScreens.h"
#include "app/screens/ChestScreens.h"
#include "app/screens/ItemDetailScreens.h"
#include "app/screens/ItemEffectScreen.h"
#include "app/screens/MenuScreens.h"
#include "app/screens/PlayStatsScreen.h"
#include "app/screens/PlayerAbilityScreens.h"
#include "app/screens/RewardGetUI.h"
#include "app/screens/RosterScreens.h"
#include "app/screens/RunEndScreens.h"
#include "app/screens/Screens.h"
#include "app/screens/ShopScreens.h"
#include "app/screens/SoldierMenuScreens.h"
#include "app/screens/TransferScreens.h"
#include "app/screens/UniqueSoldierScreens.h"
#include "app/screens/UpgradeScreens.h"
#include "battle/DepthChecker.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/Mgr.h"
#include "foundation/scene/TarvoTweenUtil.h"
#include "modes/DungeonModeFactory.h"
#include "presentation/BackgroundSets.h"
#include "presentation/DamageTextView.h"
#include "presentation/EffectViews.h"
#include "presentation/FighterViews.h"
#include "presentation/HudHpBars.h"
#if SOLVANE_DEBUG_TOOLS
#include "debug/DebugActions.h"
#include "debug/DebugPanelUI.h"
#include "debug/DeveloperTests.h"
#include "debug/SolvaneDebug.h"
#endif
#include "presentation/WorldEffectsScene.h"
#include "screens/dialogs/AdsOfferScreens.h"
#include "screens/dialogs/AfterDeadDarken.h"
#include "screens/dialogs/AppReviewScreens.h"
#include "screens/dialogs/ArtifactChestScreens.h"
#include "screens/dialogs/ArtifactScreens.h"
#include "screens/dialogs/AssetsLoadingUI.h"
#include "screens/dialogs/BarLevelUpUI.h"
#include "screens/dialogs/BattleStatusUpUI.h"
#include "screens/dialogs/BundlePurchaseUI.h"
#include "screens/dialogs/BuyConfirmUI.h"
#include "screens/dialogs/ChestUI.h"
#include "screens/dialogs/DataTransferScreens.h"
#include "screens/dialogs/DeadPartsCollectionUI.h"
#include "screens/dialogs/EliteDetailUI.h"
#include "screens/dialogs/EventDetailUI.h"
#include "screens/dialogs/EventRankingUI.h"
#include "screens/dialogs/EventShopUI.h"
#include "screens/dialogs/ExpGainUI.h"
#include "screens/dialogs/FirstLaunchScreens.h"
#include "screens/dialogs/FirstLoadingUI.h"
#include "screens/dialogs/InformationScreens.h"
#include "screens/dialogs/LoadingUI.h"
#include "screens/dialogs/LoginBonusUI.h"
#include "screens/dialogs/NameInputUI.h"
#include "screens/dialogs/OptionScreens.h"
#include "screens/dialogs/RecommendItemUI.h"
#include "screens/dialogs/ReturnConfirmUI.h"
#include "screens/dialogs/ReturnResultUI.h"
#include "screens/dialogs/RewardGetMultipleUI.h"
#include "screens/dialogs/RewardGetUI.h"
#include "screens/dialogs/ShopConfirmUI.h"
#include "screens/dialogs/SimpleConfirmUI.h"
#include "screens/dialogs/SimpleLoadingUI.h"
#include "screens/dialogs/StoryTextScreens.h"
#include "screens/dialogs/SystemDialogs.h"
#include "screens/dialogs/TutorialUI.h"
#include "screens/menu/EventListUI.h"
#include "screens/menu/GachaRateUI.h"
#include "screens/menu/GachaUI.h"
#include "screens/menu/GeneralShopUI.h"
#include "screens/menu/GiftBoxUI.h"
#include "screens/menu/LimitedBossInfoUI.h"
#include "screens/menu/MenuPanels.h"
#include "screens/menu/MenuUI.h"
#include "screens/menu/MissionPanelUI.h"
#include "screens/menu/PlayerListUI.h"
#include "screens/menu/RebirthMenuUI.h"
#include "screens/menu/RouletteUI.h"
#include "screens/menu/SecretBossLoseUI.h"
#include "screens/menu/SecretBossRewardUI.h"
#include "screens/menu/ShopRows.h"
#include "screens/menu/TimeAttackResultUI.h"
#include "screens/news/TitleNewsListUI.h"
#include "screens/soldiers/BarListUI.h"
#include "screens/soldiers/ConvocationUniqueDetailUI.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "screens/soldiers/UniqueConfirmUIs.h"
#include "screens/soldiers/UniqueSoldierAfterSelectedUI.h"
#include "screens/soldiers/UniqueSoldierBaseDetailUI.h"
#include "screens/soldiers/UniqueSoldierDetailUI.h"
#include "screens/soldiers/UniqueSoldierEmployUI.h"
#include "screens/soldiers/UniqueSoldierListUI.h"
#include "screens/soldiers/UniqueSoldierPartyChangeUI.h"
#include "screens/soldiers/UniqueSoldierPartyUI.h"
#include "screens/soldiers/UniqueSoldierRateUI.h"
#include "screens/units/ImmortalGetUI.h"
#include "screens/units/ItemDetailUIs.h"
#include "screens/units/ItemEffectUI.h"
#include "screens/units/LockedChestUI.h"
#include "screens/units/PlayStatsUI.h"
#include "screens/units/PlayerAbilityRateUI.h"
#include "screens/units/PlayerAbilityUI.h"
#include "screens/units/PresentUIs.h"
#include "screens/units/UniqueSoldierRecordUI.h"
#include "screens/units/UniqueSoldierResultUI.h"
#include "story/StoryCatalogue.h"
#include "story/talk/TalkScreens.h"
#include "story/talk/TalkUI.h"
#include "ui/HudGuides.h"
#include "ui/HudRoot.h"
#include "ui/HudScene.h"
#include "ui/ParameterDetailUI.h"
#include "ui/StoreScreens.h"
#include "ui/standins/BarStandIns.h"
#include "ui/standins/StandInSlot.h"

namespace solvane {

namespace {

// The only object of the first scene: hands over to the main scene as soon as it starts.
class LogoScene : public engine::Behaviour {
protected:
    void Start() override { engine::SceneManager::LoadScene("Main"); }
};

// The main scene of the last build (none before the first).
Main* BuiltMain() {
    engine::GameObject* object = engine::GameObject::Find("Main");
    return object ? object->GetComponent<Main>() : nullptr;
}

UseCases* BuiltUseCases() {
    Main* main = BuiltMain();
    return main ? main->useCase : nullptr;
}

World* BuiltWorld() {
    Main* main = BuiltMain();
    return main ? main->world : nullptr;
}

// Where the dialogs and popups go: under the root UI, or unparented (undrawn, still answering)
// in a scene without one.
engine::Transform* RootUITransform() {
    return HudRoot::Exists() ? HudRoot::Instance()->transform() : nullptr;
}

// clang-format off
// The main scene, one row per object (or screen):
//   Mgr            MgrHost (made once per process, kept across loads; holds the managers)
//   Main           Main (the root every row below wires into)
//   TarvoTweens    the in-house tweens' updater (made once per process, only when a window
//                  shows the game: the fades and rises it runs are for a watching player)
//   UICamera       Camera
//   EventSystem    EventSystem (the UI input lock switches it)
//   World          World (not kept across loads)
//   PlaceRoot      PlaceRoot (world of this scene; the bar comes with the bar)
//   UseCases       UseCases (the boot-failure canvas template is its scene data)
//   MenuBadges     what the footer menus' badges and the level-up guide read, on UseCases
//   AutoSave       the periodic saves of the auto-save use case (play, run and book records)
//   DepthChecker   DepthChecker (reports new depths to the depth-progress use case)
//   SolvaneUI      the root UI and its HUD (ui/HudScene.cpp's layout table) with the two toasts,
//                  the world camera, its draggable camera and the HUD's world camera, the stage
//                  music checker
//   TalkScreens    the talk screen and the bar's talk screen under the root UI
//   StatusRadarUI  the status radar under the bar talk screen's status panel
//                  (screens/soldiers/SoldierScreensScene.h)
//   StoryTextScreens the centred caption and the curse-word burst under the root UI
//                  (screens/dialogs/StoryTextScreens.h)
//   CameraMoveHelp the swipe hint, played when a camera indicator is tapped
//   BossDefeatParts  the boss defeat's win banner, stage-banner lock and goal line on the HUD
//                  (in a window only)
//   TapGuides      the tap guides' finger and arrow templates of the tap-guide use case
//   CameraAutoModeUI  the notice a tap that makes the camera follow a fighter shows
//   MenuUI         the footer, the main menu (MainMenuUI) and its level-up count button
//                  (ILevelUpNumUI) in the root UI (screens/menu/MenuUI.h)
//   MenuPanels     the menu's quest, power-up and cooking panels (IQuestListUI,
//                  IPowerUpListUI, ICookingListUI) on their panel objects (screens/menu/)
//   EventListUI    the event tab's list of events, calendars and limited bosses on the menu's
//                  event panel (screens/menu/EventListUI.h)
//   EventDetailUI, EventRankingUI  an event's page and its leaderboard (screens/dialogs/)
//   SpecialLoginBonusUI, LoginBonusUI  a calendar's and the daily login bonus screen
//                  (screens/dialogs/LoginBonusUI.h)
//   GachaRateUI    the soldier draw's rate table (screens/menu/GachaRateUI.h)
//   PlayerAbilityRateUI  a soldier type's random-ability draw rates
//                  (screens/units/PlayerAbilityRateUI.h)
//   GiftBoxUI      the gift box (screens/menu/GiftBoxUI.h)
//   RouletteUI     the prize roulette (screens/menu/RouletteUI.h)
//   GachaUI        the soldier draw's result screen (screens/menu/GachaUI.h)
//   SimpleLoadingUI  the dimmed wait screen of the backend and ad operations
//                  (screens/dialogs/SimpleLoadingUI.h)
//   LoadingUI      the full loading cover of a scene reload (screens/dialogs/LoadingUI.h)
//   AdsPopupUI, AdsTreasureUI, LogoutRewardUI  the ad offers: the cool-down, revival and retry
//                  popup, a lane treasure's offer, the coins earned while away
//                  (screens/dialogs/AdsOfferScreens.h)
//   ReturnConfirmUI  the confirmation of a voluntary return (screens/dialogs/ReturnConfirmUI.h)
//   ReturnResultUI the run's result screen (screens/dialogs/ReturnResultUI.h)
//   AfterDeadDarken  the black curtain of the after-death flow (screens/dialogs/AfterDeadDarken.h)
//   BattleStatusUpUI the status-up banner of a unique soldier (screens/dialogs/BattleStatusUpUI.h)
//   BarLevelUpUI   the bar's level-up with its rewards (screens/dialogs/BarLevelUpUI.h)
//   DeadPartsCollectionUI  the body-part collection (screens/dialogs/DeadPartsCollectionUI.h)
//   ArtifactUI     the artifact collection, its filter panel (the filter use case's toggles) and
//                  the artifact detail (screens/dialogs/ArtifactScreens.h)
//   EliteDetailUI  a kind beside its elite variant (screens/dialogs/EliteDetailUI.h)
//   AssetsLoadingUI  the start-up loading screen the preload reports to, on Mgr.UI and Mgr.Res
//                  (screens/dialogs/AssetsLoadingUI.h)
//   FirstLoadingUI the first launch's loading cover, hidden (screens/dialogs/FirstLoadingUI.h)
//   StandIn<I>     the stand-in of screen I on the "StandIns" object (ui/standins/): the run
//                  end's screens until the real ones exist
//   ChestUI        the material chest screen (screens/dialogs/ChestUI.h)
//   ArtifactChestUI  the artifact reveals (quick and staged) and the choice chest
//                  (screens/dialogs/ArtifactChestScreens.h)
//   SecretBossRewardUI  the secret-boss draw screen of the chest opening
//                  (screens/menu/SecretBossRewardUI.h)
//   LockedChestUI  the key dialog of a locked chest (screens/units/LockedChestUI.h)
//   Bar            the bar place with its use cases, its screen and white cover
//                  (screens/soldiers/BarScreenUI.h) and its figures (ui/standins/BarStandIns.h)
//   BarListUI      the bar tab: the recruit, soldier-list, party and purchase rows
//                  (screens/soldiers/BarListUI.h)
//   ConvocationUniqueDetailUI  the recruit screen over the HUD
//                  (screens/soldiers/ConvocationUniqueDetailUI.h)
//   UniqueSoldierRateUI  the recruit rates by rarity the recruit row's icon opens
//                  (screens/soldiers/UniqueSoldierRateUI.h)
//   UniqueSoldierEmployUI  the choice of three after a recruit
//                  (screens/soldiers/UniqueSoldierEmployUI.h)
//   UniqueSoldierAfterSelectedUI  the welcome of the employed soldier
//                  (screens/soldiers/UniqueSoldierAfterSelectedUI.h)
//   UniqueSoldierListUI  the soldier list's grid over the bar tab
//                  (screens/soldiers/UniqueSoldierListUI.h)
//   UniqueSoldierBaseDetailUI  a soldier kind's detail the recruit screen's featured icons open
//                  (screens/soldiers/UniqueSoldierBaseDetailUI.h)
//   UniqueSoldierDetailUI  a soldier's detail with its three tabs
//                  (screens/soldiers/UniqueSoldierDetailUI.h)
//   UniqueSoldierPartyUI  the party's places and its three buttons
//                  (screens/soldiers/UniqueSoldierPartyUI.h)
//   UniqueSoldierPartyChangeUI  the choice of one place's soldier over a grid of them all
//                  (screens/soldiers/UniqueSoldierPartyChangeUI.h)
//   Unique...ConfirmUI  the burial and release confirmations with the rewards left
//                  (screens/soldiers/UniqueConfirmUIs.h)
//   StandInBar...  the bar's other screens: the confirmations, the recruit still
//   InheritanceItemListUI, PresentConfirmUI  the bar's present list and its confirmation
//                  (screens/units/PresentUIs.h)
//   UniqueSoldierRecordUI, UniqueSoldierResultUI, ImmortalGetUI  the farewell record, the run's
//                  result and the immortality presentation (screens/units/)
//   ItemDetailUI, ItemChestDetailUI, PlayStatsUI  an item's and a chest's detail and the
//                  statistics (screens/units/ItemDetailUIs.h, screens/units/PlayStatsUI.h)
//   ItemEffectUI   the item effects by fighter group (screens/units/ItemEffectUI.h)
//   MissionPanelUI the missions screen: daily, lifetime and season pass tabs
//                  (screens/menu/MissionPanelUI.h, screens/menu/SeasonalMissionListUI.h)
//   Story          the story catalogue (a stand-in that plays stories as data)
//   PassWaveEffects  the defence HUD's three wave-pass notices (presentation/EffectViews.h)
//   WorldEffects   the battle place's effects, projectiles, coin bursts and damage numbers
//   MonsterTapHelp the finger over the first monster attacking, on the damage numbers' canvas
const std::vector<SceneBuilderRow> kMainRows = {
    {"Mgr", [](MainSceneBuild&) {
         if (MgrHost::Exists()) return;
         engine::GameObject::Create("Mgr")->AddComponent<MgrHost>()->CreateManagers();
     }},
    {"Main", [](MainSceneBuild& b) {
         b.main = engine::GameObject::Create("Main")->AddComponent<Main>();
     }},
    {"TarvoTweens", [](MainSceneBuild&) {
         if (!GameDisplay::windowShown() || TarvoTween::TarvoTweenUpdater::instance()) return;
         engine::GameObject::Create("TarvoTweens")->AddComponent<TarvoTween::TarvoTweenUpdater>();
     }},
    {"UICamera", [](MainSceneBuild& b) {
         b.main->mainCam = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
     }},
    {"EventSystem", [](MainSceneBuild&) {
         engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
     }},
    {"World", [](MainSceneBuild& b) {
         b.main->world = engine::GameObject::Create("World")->AddComponent<World>();
     }},
    {"PlaceRoot", [](MainSceneBuild& b) {
         b.main->placeRoot = engine::GameObject::Create("PlaceRoot")->AddComponent<PlaceRoot>();
         b.main->placeRoot->SetWorld(b.main->world);
     }},
    {"UseCases", [](MainSceneBuild& b) {
         b.main->useCase = engine::GameObject::Create("UseCases")->AddComponent<UseCases>();
         b.main->useCase->handleFatalError.BootFailureCanvasObj =
             engine::Templates::Find(BootFailureUI::kTemplateKey);
     }},
    {"MenuBadges", [](MainSceneBuild& b) {
         if (b.main->useCase)
             b.main->useCase->gameObject()->AddComponent<MenuBadges>()->main = b.main;
     }},
    {"AutoSave", [](MainSceneBuild& b) {
         // What a kill changes and nothing saves at once: the lifetime records, the run and the
         // monster book, every 10 seconds while no overlay is open.
         if (b.main->useCase)
             b.main->useCase->autoSave.tickets = {{SaveDataType::Play},
                                                  {SaveDataType::One},
                                                  {SaveDataType::Book}};
     }},
    {"DepthChecker", [](MainSceneBuild& b) {
         b.main->depthCheckerObject = engine::GameObject::Create("DepthChecker");
         b.main->depthChecker = b.main->depthCheckerObject->AddComponent<DepthChecker>();
         if (b.main->useCase) b.main->depthChecker->progress = &b.main->useCase->progressDepth;
     }},
    {"SolvaneUI", [](MainSceneBuild& b) { BuildRootUI(b.main); }},
    {"PassWaveEffects", [](MainSceneBuild&) {
         HudRoot* root = HudRoot::Exists() ? HudRoot::Instance() : nullptr;
         if (!root || !root->defendUI) return;
         for (PerfectVfx* notice : BuildPassWaveEffects(root->defendUI->transform()))
             root->defendUI->passWaveEffects.push_back(notice);
     }},
    {"TalkScreens", [](MainSceneBuild& b) { BuildTalkScreens(b.main); }},
    {"StatusRadarUI", [](MainSceneBuild& b) { BuildTalkStatusRadar(b.main); }},
    {"StoryTextScreens", [](MainSceneBuild&) { BuildStoryTextScreens(RootUITransform()); }},
    {"TapGuides", [](MainSceneBuild& b) {
         if (b.main->useCase) SetupTapGuideTemplates(b.main->useCase->viewTapGuide);
     }},
    {"CameraAutoModeUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildCameraAutoModeUI(*HudRoot::Instance());
     }},
    {"CameraMoveHelp", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildCameraMoveHelp(*HudRoot::Instance());
     }},
    {"BossDefeatParts", [](MainSceneBuild&) {
         // Only a watching player waits out the win banner; a headless run goes on at once.
         if (GameDisplay::windowShown()) AddStandIn<BossDefeatParts, HudBossDefeatParts>();
     }},
    {"MenuUI", [](MainSceneBuild& b) { BuildMenuUI(b.main); }},
    {"MenuPanels", [](MainSceneBuild& b) { BuildMenuPanels(b.main); }},
    {"SoldierMenu", [](MainSceneBuild& b) { BuildPlayerListUI(b.main); }},
    {"GachaRateUI", [](MainSceneBuild&) { BuildGachaRateUI(RootUITransform()); }},
    {"GachaUI", [](MainSceneBuild& b) { BuildGachaUI(RootUITransform(), b.main); }},
    {"PlayerAbility", [](MainSceneBuild& b) {
         BuildShopConfirmUI(RootUITransform());
         BuildUnitScreens(b.main);
     }},
    {"PlayerAbilityRateUI", [](MainSceneBuild&) {
         BuildPlayerAbilityRateUI(RootUITransform());
     }},
    {"SimpleLoadingUI", [](MainSceneBuild& b) { BuildSimpleLoadingUI(b.main->uiObject); }},
    {"LoadingUI", [](MainSceneBuild& b) { BuildLoadingUI(b.main->uiObject); }},
    {"AssetsLoadingUI", [](MainSceneBuild& b) { BuildAssetsLoadingUI(b.main->uiObject); }},
    {"FirstLoadingUI", [](MainSceneBuild& b) { BuildFirstLoadingUI(b.main->uiObject); }},
    {"ErrorWithInquiryUI", [](MainSceneBuild&) { BuildErrorWithInquiryUI(RootUITransform()); }},
    {"ApplicationQuitUI", [](MainSceneBuild&) {
         ApplicationQuitUI* quit = BuildApplicationQuitUI(RootUITransform());
         if (HudRoot::Exists()) HudRoot::Instance()->quitUI = quit;
     }},
    {"CheckAppVerPopupUI", [](MainSceneBuild&) { BuildCheckAppVerPopupUI(RootUITransform()); }},
    {"NameInputUI", [](MainSceneBuild&) {
         NameInputUI* name = BuildNameInputUI(RootUITransform());
         if (HudRoot::Exists()) HudRoot::Instance()->nameInput = name;
     }},
    {"FirstLaunchScreens", [](MainSceneBuild&) {
         const FirstLaunchScreens built = BuildFirstLaunchScreens(RootUITransform());
         if (!HudRoot::Exists()) return;
         HudRoot::Instance()->selectArtStyle = built.selectArtStyle;
         HudRoot::Instance()->privacyPolicy = built.privacyPolicy;
     }},
    {"OptionScreens", [](MainSceneBuild& b) { BuildOptionScreens(RootUITransform(), b.main); }},
    {"TutorialUI", [](MainSceneBuild&) { BuildTutorialUI(RootUITransform()); }},
    {"AppReviewScreens", [](MainSceneBuild&) { BuildAppReviewScreens(RootUITransform()); }},
    {"InformationScreens", [](MainSceneBuild&) {
         StaffRollUI* roll = BuildInformationScreens(RootUITransform());
         if (HudRoot::Exists()) HudRoot::Instance()->staffRoll = roll;
     }},
    {"DataTransferScreens", [](MainSceneBuild&) { BuildDataTransferScreens(RootUITransform()); }},
    {"MessageDialog", [](MainSceneBuild&) { BuildMessageDialog(RootUITransform()); }},
    {"AdsPopupUI", [](MainSceneBuild& b) {
         // The decline nobody presses waits while an ad plays.
         BuildAdsPopupUI(RootUITransform())->isWatching =
             [main = engine::WeakRef<Main>(b.main)] {
                 Main* m = main.get();
                 return m && m->useCase && m->useCase->watchAds.IsWatching();
             };
     }},
    {"AdsTreasureUI", [](MainSceneBuild&) { BuildAdsTreasureUI(RootUITransform()); }},
    {"LogoutRewardUI", [](MainSceneBuild&) { BuildLogoutRewardUI(RootUITransform()); }},
    {"ReturnConfirmUI", [](MainSceneBuild&) {
         BuildReturnConfirmUI(RootUITransform());
     }},
    {"ExpGainUI", [](MainSceneBuild&) { BuildExpGainUI(RootUITransform()); }},
    {"AfterDeadDarken", [](MainSceneBuild&) {
         BuildAfterDeadDarken(RootUITransform());
     }},
    {"RebirthMenuUI", [](MainSceneBuild& b) { BuildRebirthMenuUI(RootUITransform(), b.main); }},
    {"GeneralShopUI", [](MainSceneBuild&) { BuildGeneralShopUI(RootUITransform()); }},
    {"ShopDetailPopupOpener", [](MainSceneBuild&) { BuildShopDetailPopupOpener(); }},
    {"RecommendItemUI", [](MainSceneBuild&) { BuildRecommendItemUI(RootUITransform()); }},
    {"EventShopUI", [](MainSceneBuild&) { BuildEventShopOpener(); }},
    {"ReturnResultUI", [](MainSceneBuild&) {
         BuildReturnResultUI(RootUITransform());
     }},
    {"RewardGetUI", [](MainSceneBuild&) { BuildRewardGetUI(RootUITransform()); }},
    {"GiftBoxUI", [](MainSceneBuild&) { BuildGiftBoxUI(RootUITransform()); }},
    {"MissionPanelUI", [](MainSceneBuild&) { BuildMissionPanelUI(RootUITransform()); }},
    {"RouletteUI", [](MainSceneBuild&) { BuildRouletteUI(RootUITransform()); }},
    {"ChestUI", [](MainSceneBuild&) { BuildChestUI(RootUITransform()); }},
    {"ArtifactChestUI", [](MainSceneBuild& b) {
         BuildArtifactChestScreens(RootUITransform(), b.main);
     }},
    {"LockedChestUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildLockedChestUI(HudRoot::Instance()->transform());
     }},
    {"SecretBossRewardUI", [](MainSceneBuild&) { BuildSecretBossRewardUI(RootUITransform()); }},
    {"RewardGetMultipleUI", [](MainSceneBuild&) { BuildRewardGetMultipleUI(RootUITransform()); }},
    {"StoreScreens", [](MainSceneBuild&) { BuildStoreScreens(); }},
    {"Bar", [](MainSceneBuild& b) { BuildBar(b.main); }},
    {"BarListUI", [](MainSceneBuild&) {
         if (!HudRoot::Exists()) return;
         BarListUI* list = BuildBarListUI(HudRoot::Instance()->transform());
         // The bar tab's panel: its badge is the footer's bar badge.
         if (auto* menu = dynamic_cast<MenuUI*>(Screens::Find<MainMenuUI>()))
             menu->SetBarList(list);
     }},
    {"ConvocationUniqueDetailUI", [](MainSceneBuild&) {
         // On its own, not on the overlay stack: the choice and welcome screens shown over it
         // after a recruit order themselves by their canvases too.
         if (HudRoot::Exists())
             BuildConvocationUniqueDetailUI(HudRoot::Instance()->transform(), nullptr);
     }},
    {"UniqueSoldierRateUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildUniqueSoldierRateUI(HudRoot::Instance()->transform());
     }},
    {"UniqueSoldierEmployUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildUniqueSoldierEmployUI(HudRoot::Instance()->transform());
     }},
    {"UniqueSoldierAfterSelectedUI", [](MainSceneBuild&) {
         if (HudRoot::Exists())
             BuildUniqueSoldierAfterSelectedUI(HudRoot::Instance()->transform());
     }},
    {"SimpleConfirmUI", [](MainSceneBuild&) { BuildSimpleConfirmUI(RootUITransform()); }},
    {"BuyConfirmUI", [](MainSceneBuild&) { BuildBuyConfirmUI(RootUITransform()); }},
    {"StandInRecruitPresentation", [](MainSceneBuild&) {
         AddStandIn<IRecruitPresentation, StandInRecruitPresentation>();
     }},
    {"UniqueSoldierRecordUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildUniqueSoldierRecordUI(HudRoot::Instance()->transform());
     }},
    {"UniqueSoldierResultUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildUniqueSoldierResultUI(HudRoot::Instance()->transform());
     }},
    {"ItemDetailUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildItemDetailUI(HudRoot::Instance()->transform());
     }},
    {"ItemChestDetailUI", [](MainSceneBuild& b) {
         if (HudRoot::Exists()) BuildItemChestDetailUI(HudRoot::Instance()->transform(), b.main);
     }},
    {"ItemEffectUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildItemEffectUI(HudRoot::Instance()->transform());
     }},
    {"PlayStatsUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildPlayStatsUI(HudRoot::Instance()->transform());
     }},
    {"UniqueBuryConfirmUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildUniqueBuryConfirmUI(HudRoot::Instance()->transform());
     }},
    {"BarLevelUpUI", [](MainSceneBuild&) {
         BuildBarLevelUpUI(RootUITransform());
     }},
    {"DeadPartsCollectionUI", [](MainSceneBuild&) {
         BuildDeadPartsCollectionUI(RootUITransform());
     }},
    {"ArtifactUI", [](MainSceneBuild& b) {
         BuildArtifactScreens(RootUITransform(),
                              b.main->useCase ? &b.main->useCase->artifactFilter : nullptr);
     }},
    {"EliteDetailUI", [](MainSceneBuild&) {
         BuildEliteDetailUI(RootUITransform());
     }},
    {"ImmortalGetUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildImmortalGetUI(HudRoot::Instance()->transform());
     }},
    {"UniqueSoldierListUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildUniqueSoldierListUI(HudRoot::Instance()->transform());
     }},
    {"TitleNewsListUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildTitleNewsListUI(*HudRoot::Instance());
     }},
    {"UniqueDeleteConfirmUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildUniqueDeleteConfirmUI(HudRoot::Instance()->transform());
     }},
    {"UniqueSoldierPartyUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildUniqueSoldierPartyUI(HudRoot::Instance()->transform());
     }},
    {"UniqueSoldierPartyChangeUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildUniqueSoldierPartyChangeUI(HudRoot::Instance()->transform());
     }},
    {"ParameterDetailUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildParameterDetailUI(HudRoot::Instance()->transform());
     }},
    {"UniqueSoldierBaseDetailUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildUniqueSoldierBaseDetailUI(HudRoot::Instance()->transform());
     }},
    {"UniqueSoldierDetailUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildUniqueSoldierDetailUI(HudRoot::Instance()->transform());
     }},
    {"BattleStatusUpUI", [](MainSceneBuild&) {
         BuildBattleStatusUpUI(RootUITransform());
     }},
    {"InheritanceItemListUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildInheritanceItemListUI(HudRoot::Instance()->transform());
     }},
    {"PresentConfirmUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) BuildPresentConfirmUI(HudRoot::Instance()->transform());
     }},
    {"EventListUI", [](MainSceneBuild&) {
         if (auto* menu = dynamic_cast<MenuUI*>(Screens::Find<MainMenuUI>())) BuildEventListUI(*menu);
     }},
    {"EventDetailUI", [](MainSceneBuild&) { BuildEventDetailUI(RootUITransform()); }},
    {"EventRankingUI", [](MainSceneBuild&) { BuildEventRankingUI(RootUITransform()); }},
    {"TimeAttackResultUI", [](MainSceneBuild&) { BuildTimeAttackResultUI(RootUITransform()); }},
    {"SecretBossLoseUI", [](MainSceneBuild&) { BuildSecretBossLoseUI(RootUITransform()); }},
    {"SpecialLoginBonusUI", [](MainSceneBuild&) { BuildSpecialLoginBonusUI(RootUITransform()); }},
    {"LoginBonusUI", [](MainSceneBuild&) {
         if (HudRoot::Exists()) HudRoot::Instance()->loginBonusUI = BuildLoginBonusUI(RootUITransform());
     }},
    {"LimitedBossInfoUI", [](MainSceneBuild&) { BuildLimitedBossInfoUI(RootUITransform()); }},
    {"ShopRowUICreator", [](MainSceneBuild&) { BuildShopRowUICreator(RootUITransform()); }},
    {"Story", [](MainSceneBuild& b) {
         events::StoryCatalogue* story = events::BuildStoryCatalogue(*b.main);
         // The calls an engine event of the story data may name.
         story->calls["UpdateFooterUnlock"] = [main = engine::WeakRef<Main>(b.main)](auto&) {
             if (Main* m = main.get(); m && m->ui) m->ui->UpdateFooterUnlock();
         };
         story->calls["HideAllOverlays"] = [main = engine::WeakRef<Main>(b.main)](auto&) {
             if (Main* m = main.get(); m && m->ui) m->ui->HideAllOverlays();
         };
     }},
    {"WorldEffects", [](MainSceneBuild& b) {
         if (b.main->world) BuildWorldEffects(*b.main->world);
     }},
    {"MonsterTapHelp", [](MainSceneBuild& b) {
         World* world = b.main->world;
         engine::Canvas* canvas = world && world->canvas ? world->canvas->normalDamageCanvas
                                                         : nullptr;
         if (HudRoot::Exists() && canvas)
             SetupMonsterTapHelp(*HudRoot::Instance(), canvas->transform());
     }},
#if SOLVANE_DEBUG_TOOLS
    {"DebugPanelUI", [](MainSceneBuild& b) {
         DebugPanelUI* panel = BuildDebugPanelUI(RootUITransform());
         panel->services = LiveDebugPanelServices(*b.main);
     }},
    {"SolvaneDebug", [](MainSceneBuild& b) {
         auto* cheats = engine::GameObject::Create("SolvaneDebug")->AddComponent<SolvaneDebug>();
         cheats->main = b.main;
     }},
    {"DeveloperTests", [](MainSceneBuild&) {
         // The hand-started developer tests, with the sprite the fades show and hide.
         engine::GameObject* object = engine::GameObject::Create("DeveloperTests");
         object->AddComponent<SaveFileTest>();
         object->AddComponent<MainTest>();
         object->AddComponent<FontTest>();
         engine::GameObject* sprite = engine::GameObject::Create("FadeSprite", object->transform());
         sprite->SetActive(false);
         object->AddComponent<AsyncTaskTest>()->spriteRenderer =
             sprite->AddComponent<engine::SpriteRenderer>();
     }},
#endif
};

template <class T>
bool Set(T* value) {
    return value != nullptr;
}

#define MAIN_FIELD(field) [] { Main* m = BuiltMain(); return m && Set(m->field); }
#define WORLD_FIELD(field) [] { World* w = BuiltWorld(); return w && Set(w->field); }
#define SCREEN(T) [] { return Screens::Find<T>() != nullptr; }

const std::vector<SceneDataField> kMainSceneData = {
    // field                                     row             filled
    {"Main.mainCam",                             "UICamera",     MAIN_FIELD(mainCam)},
    {"Main.world",                               "World",        MAIN_FIELD(world)},
    {"Main.placeRoot",                           "PlaceRoot",    MAIN_FIELD(placeRoot)},
    {"Main.useCase",                             "UseCases",     MAIN_FIELD(useCase)},
    {"UseCases.handleFatalError.BootFailureCanvasObj", "UseCases", [] {
         UseCases* u = BuiltUseCases();
         return u && u->handleFatalError.BootFailureCanvasObj.valid();
     }},
    {"UseCases.autoSave.tickets",                "AutoSave",     [] {
         UseCases* u = BuiltUseCases();
         return u && !u->autoSave.tickets.empty();
     }},
    {"Main.bar",                                 "Bar",          MAIN_FIELD(bar)},
    {"Main.depthCheckerObject",                  "DepthChecker", MAIN_FIELD(depthCheckerObject)},
    {"Main.depthChecker",                        "DepthChecker", MAIN_FIELD(depthChecker)},
    {"DepthChecker.progress",                    "DepthChecker", [] {
         Main* m = BuiltMain();
         return m && m->depthChecker && m->depthChecker->progress;
     }},
    {"DepthChecker.depthDisplay",                "SolvaneUI",    [] {
         Main* m = BuiltMain();
         return m && m->depthChecker && m->depthChecker->depthDisplay;
     }},
    {"Main.ui",                                  "SolvaneUI",    MAIN_FIELD(ui)},
    {"Main.uiObject",                            "SolvaneUI",    MAIN_FIELD(uiObject)},
    {"Main.stageChecker",                        "SolvaneUI",    MAIN_FIELD(stageChecker)},
    {"Main.stageCheckerObject",                  "SolvaneUI",    MAIN_FIELD(stageCheckerObject)},
    {"Main.worldCamera",                         "SolvaneUI",    MAIN_FIELD(worldCamera)},
    {"Main.draggableCam",                        "SolvaneUI",    MAIN_FIELD(draggableCam)},
    {"screen ISkillPanel",                       "SolvaneUI",    SCREEN(ISkillPanel)},
    {"screen IItemLeftTimeUI",                   "SolvaneUI",    SCREEN(IItemLeftTimeUI)},
    {"screen IPerkLeftTimeUI",                   "SolvaneUI",    SCREEN(IPerkLeftTimeUI)},
    {"SolvaneUI.defendUI.passWaveEffects",       "PassWaveEffects", [] {
         HudRoot* root = HudRoot::Instance();
         return root && root->defendUI && root->defendUI->passWaveEffects.size() == 3;
     }},
    {"Mgr.toast",                                "SolvaneUI",    [] { return Mgr::ToastOrNull() != nullptr; }},
    {"Mgr.toastMiddle",                          "SolvaneUI",    [] {
         return Mgr::ToastMiddleOrNull() != nullptr;
     }},
    {"SolvaneUI.nameInput",                      "NameInputUI",  [] {
         return HudRoot::Instance() && HudRoot::Instance()->nameInput != nullptr;
     }},
    {"SolvaneUI.selectArtStyle",                 "FirstLaunchScreens", [] {
         return HudRoot::Instance() && HudRoot::Instance()->selectArtStyle != nullptr;
     }},
    {"SolvaneUI.privacyPolicy",                  "FirstLaunchScreens", [] {
         return HudRoot::Instance() && HudRoot::Instance()->privacyPolicy != nullptr;
     }},
    {"SolvaneUI.talkScreens",                    "TalkScreens",  [] {
         return HudRoot::Instance() && HudRoot::Instance()->talkScreens != nullptr;
     }},
    {"BarTalkStatusUI.radarUI",                  "StatusRadarUI", [] {
         auto* screens = HudRoot::Instance()
                             ? dynamic_cast<TalkScreens*>(HudRoot::Instance()->talkScreens)
                             : nullptr;
         return screens && screens->barTalk && screens->barTalk->statusUI &&
                screens->barTalk->statusUI->radarUI != nullptr;
     }},
    {"screen IBlackCenterDialogueUI",            "StoryTextScreens", SCREEN(IBlackCenterDialogueUI)},
    {"screen ICurseWordsUI",                     "StoryTextScreens", SCREEN(ICurseWordsUI)},
    {"screen IQuestListUI",                      "MenuPanels",   SCREEN(IQuestListUI)},
    {"screen IPowerUpListUI",                    "MenuPanels",   SCREEN(IPowerUpListUI)},
    {"screen IPlayerListUI",                     "SoldierMenu",  SCREEN(IPlayerListUI)},
    {"screen ICookingListUI",                    "MenuPanels",   SCREEN(ICookingListUI)},
    {"screen IGachaUI",                          "GachaUI",      SCREEN(IGachaUI)},
    {"screen IGachaRateUI",                      "GachaRateUI",  SCREEN(IGachaRateUI)},
    {"screen IPlayerAbilityUI",                  "PlayerAbility", SCREEN(IPlayerAbilityUI)},
    {"screen IPlayerAbilityRateUI",              "PlayerAbilityRateUI",
                                                                 SCREEN(IPlayerAbilityRateUI)},
    {"screen IPlayerRandomAbilityGetUI",         "PlayerAbility", SCREEN(IPlayerRandomAbilityGetUI)},
    {"screen IGeneralLvUpUI",                    "PlayerAbility", SCREEN(IGeneralLvUpUI)},
    {"screen IShopConfirmUI",                    "PlayerAbility", SCREEN(IShopConfirmUI)},
    {"screen MainMenuUI",                        "MenuUI",       SCREEN(MainMenuUI)},
    {"screen ILevelUpNumUI",                     "MenuUI",       SCREEN(ILevelUpNumUI)},
    {"screen MenuBadgeSources",                  "MenuBadges",   SCREEN(MenuBadgeSources)},
    {"screen ISimpleLoadingUI",                  "SimpleLoadingUI", SCREEN(ISimpleLoadingUI)},
    {"screen ILoadingUI",                        "LoadingUI",    SCREEN(ILoadingUI)},
    {"ui assetsLoadingUI",                       "AssetsLoadingUI",
     [] { return Mgr::UIOrNull() && Mgr::UI().assetsLoadingUI; }},
    {"screen IErrorWithInquiryUI",               "ErrorWithInquiryUI",
                                                                 SCREEN(IErrorWithInquiryUI)},
    {"screen OptionScreenUI",                    "OptionScreens", SCREEN(OptionScreenUI)},
    {"screen ITutorialUI",                       "TutorialUI",   SCREEN(ITutorialUI)},
    {"screen ITermsUI",                          "InformationScreens", SCREEN(ITermsUI)},
    {"screen IAppReviewUI",                      "AppReviewScreens", SCREEN(IAppReviewUI)},
    {"screen IBadAppReviewResultUI",             "AppReviewScreens", SCREEN(IBadAppReviewResultUI)},
    {"screen MessageDialog",                     "MessageDialog", SCREEN(MessageDialog)},
    {"screen IConfirmDataTransferUI",            "DataTransferScreens", SCREEN(IConfirmDataTransferUI)},
    {"screen ITransferCompleteUI",               "DataTransferScreens", SCREEN(ITransferCompleteUI)},
    {"screen IRestoreDataUI",                    "DataTransferScreens", SCREEN(IRestoreDataUI)},
    {"screen IAdsPopupUI",                       "AdsPopupUI",   SCREEN(IAdsPopupUI)},
    {"screen IAdsTreasureUI",                    "AdsTreasureUI", SCREEN(IAdsTreasureUI)},
    {"screen ILogoutRewardUI",                   "LogoutRewardUI", SCREEN(ILogoutRewardUI)},
    {"screen IReturnConfirmUI",                  "ReturnConfirmUI", SCREEN(IReturnConfirmUI)},
    {"screen IExpGainUI",                        "ExpGainUI",    SCREEN(IExpGainUI)},
    {"screen IAfterDeadDarken",                  "AfterDeadDarken", SCREEN(IAfterDeadDarken)},
    {"screen IRebirthMenuFooterBtnUI",           "RebirthMenuUI", SCREEN(IRebirthMenuFooterBtnUI)},
    {"screen IRebirthMenuUI",                    "RebirthMenuUI", SCREEN(IRebirthMenuUI)},
    {"screen IGeneralShopUI",                    "GeneralShopUI", SCREEN(IGeneralShopUI)},
    {"screen IShopDetailPopupOpener",            "ShopDetailPopupOpener",
                                                                 SCREEN(IShopDetailPopupOpener)},
    {"screen IRecommendItemUI",                  "RecommendItemUI", SCREEN(IRecommendItemUI)},
    {"screen IRecommendDailyPackBtn",            "SolvaneUI",    SCREEN(IRecommendDailyPackBtn)},
    {"screen IEventShopOpener",                  "EventShopUI",  SCREEN(IEventShopOpener)},
    {"screen IReturnResultUI",                   "ReturnResultUI", SCREEN(IReturnResultUI)},
    {"screen IRewardGetUI",                      "RewardGetUI", SCREEN(IRewardGetUI)},
    {"screen IGiftBoxUI",                        "GiftBoxUI", SCREEN(IGiftBoxUI)},
    {"screen IMissionPanelUI",                   "MissionPanelUI", SCREEN(IMissionPanelUI)},
    {"screen IRouletteUI",                       "RouletteUI", SCREEN(IRouletteUI)},
    {"screen IChestUI",                          "ChestUI", SCREEN(IChestUI)},
    {"screen IArtifactChestUI",                  "ArtifactChestUI", SCREEN(IArtifactChestUI)},
    {"screen IEpicUI",                           "ArtifactChestUI", SCREEN(IEpicUI)},
    {"screen IChooseArtifactChestUI",            "ArtifactChestUI", SCREEN(IChooseArtifactChestUI)},
    {"screen ILockedChestUI",                    "LockedChestUI", SCREEN(ILockedChestUI)},
    {"screen ISecretBossRewardUI",               "SecretBossRewardUI", SCREEN(ISecretBossRewardUI)},
    {"screen IRewardGetMultipleUI",              "RewardGetMultipleUI", SCREEN(IRewardGetMultipleUI)},
    {"PlaceRoot.bar",                            "Bar",          [] {
         Main* m = BuiltMain();
         return m && m->placeRoot && m->placeRoot->bar;
     }},
    {"screen IBarListUI",                        "BarListUI",    SCREEN(IBarListUI)},
    {"screen IConvocationUniqueDetailUI",        "ConvocationUniqueDetailUI",
                                                                 SCREEN(IConvocationUniqueDetailUI)},
    {"screen IUniqueSoldierRateUI",              "UniqueSoldierRateUI", SCREEN(IUniqueSoldierRateUI)},
    {"screen IUniqueSoldierBaseDetailUI",        "UniqueSoldierBaseDetailUI",
                                                                 SCREEN(IUniqueSoldierBaseDetailUI)},
    {"screen IUniqueSoldierEmployUI",            "UniqueSoldierEmployUI",
                                                                 SCREEN(IUniqueSoldierEmployUI)},
    {"screen IUniqueSoldierAfterSelectedUI",     "UniqueSoldierAfterSelectedUI",
                                                                 SCREEN(IUniqueSoldierAfterSelectedUI)},
    {"screen ISimpleConfirmUI",                  "SimpleConfirmUI", SCREEN(ISimpleConfirmUI)},
    {"screen UpdatePopupUI",                     "CheckAppVerPopupUI", SCREEN(UpdatePopupUI)},
    {"screen IBuyConfirmUI",                     "BuyConfirmUI", SCREEN(IBuyConfirmUI)},
    {"screen IBarWhiteCover",                    "Bar",          SCREEN(IBarWhiteCover)},
    {"screen IRecruitPresentation",              "StandInRecruitPresentation",
                                                                 SCREEN(IRecruitPresentation)},
    {"screen IUniqueSoldierRecordUI", "UniqueSoldierRecordUI", SCREEN(IUniqueSoldierRecordUI)},
    {"screen IUniqueSoldierResultUI", "UniqueSoldierResultUI", SCREEN(IUniqueSoldierResultUI)},
    {"screen IItemDetailUI", "ItemDetailUI", SCREEN(IItemDetailUI)},
    {"screen IItemChestDetailUI", "ItemChestDetailUI", SCREEN(IItemChestDetailUI)},
    {"screen IArtifactDetailUI", "ArtifactUI", SCREEN(IArtifactDetailUI)},
    {"screen IPlayStatsUI", "PlayStatsUI", SCREEN(IPlayStatsUI)},
    {"screen IItemEffectUI", "ItemEffectUI", SCREEN(IItemEffectUI)},
    {"screen IUniqueBuryConfirmUI", "UniqueBuryConfirmUI", SCREEN(IUniqueBuryConfirmUI)},
    {"screen IBarLevelUpUI", "BarLevelUpUI", SCREEN(IBarLevelUpUI)},
    {"screen IEliteDetailUI", "EliteDetailUI", SCREEN(IEliteDetailUI)},
    {"screen IImmortalGetUI", "ImmortalGetUI", SCREEN(IImmortalGetUI)},
    {"screen IUniqueSoldierListUI", "UniqueSoldierListUI", SCREEN(IUniqueSoldierListUI)},
    {"screen ITitleNewsListUI", "TitleNewsListUI", SCREEN(ITitleNewsListUI)},
    {"screen INewsMessageMaker", "TitleNewsListUI", SCREEN(INewsMessageMaker)},
    {"screen IUniqueDeleteConfirmUI", "UniqueDeleteConfirmUI", SCREEN(IUniqueDeleteConfirmUI)},
    {"screen IUniqueSoldierPartyUI", "UniqueSoldierPartyUI", SCREEN(IUniqueSoldierPartyUI)},
    {"screen IUniqueSoldierPartyChangeUI", "UniqueSoldierPartyChangeUI", SCREEN(IUniqueSoldierPartyChangeUI)},
    {"screen IUniqueSoldierDetailUI", "UniqueSoldierDetailUI", SCREEN(IUniqueSoldierDetailUI)},
    {"ParameterDetailUI", "ParameterDetailUI", [] {
         return engine::Object::FindObjectOfType<ParameterDetailUI>(true) != nullptr;
     }},
    {"screen IBattleStatusUpUI", "BattleStatusUpUI", SCREEN(IBattleStatusUpUI)},
    {"screen IInheritanceItemListUI", "InheritanceItemListUI", SCREEN(IInheritanceItemListUI)},
    {"screen IPresentConfirmUI", "PresentConfirmUI", SCREEN(IPresentConfirmUI)},
    {"Main.story",                               "Story",        MAIN_FIELD(story)},
    {"Main.storyObject",                         "Story",        MAIN_FIELD(storyObject)},
    {"World.hitEffect",                          "WorldEffects", WORLD_FIELD(hitEffect)},
    {"World.skillFireVfx",                       "WorldEffects", WORLD_FIELD(skillFireVfx)},
    {"World.coinEffect",                         "WorldEffects", WORLD_FIELD(coinEffect)},
    {"World.canvas",                             "WorldEffects", WORLD_FIELD(canvas)},
    {"UseCases.viewTapGuide.defaultTapGuideUI",  "TapGuides",    [] {
         UseCases* u = BuiltUseCases();
         return u && u->viewTapGuide.defaultTapGuideUI.valid();
     }},
    {"UseCases.viewTapGuide.arrowTapGuideUI",    "TapGuides",    [] {
         UseCases* u = BuiltUseCases();
         return u && u->viewTapGuide.arrowTapGuideUI.valid();
     }},
    {"IndicatorUI.cameraAutoModeUI",             "CameraAutoModeUI", [] {
         return HudRoot::Exists() && HudRoot::Instance()->indicator &&
                HudRoot::Instance()->indicator->cameraAutoModeUI;
     }},
    {"screen ICameraAutoModeUI",                 "CameraAutoModeUI", SCREEN(ICameraAutoModeUI)},
    {"SolvaneUI.cameraMoveHelp",                 "CameraMoveHelp", [] {
         return HudRoot::Exists() && HudRoot::Instance()->cameraMoveHelp;
     }},
    {"SolvaneUI.monsterTapHelpTemplate",         "MonsterTapHelp", [] {
         return HudRoot::Exists() && HudRoot::Instance()->monsterTapHelpTemplate.valid() &&
                HudRoot::Instance()->monsterTapHelpParent;
     }},
    {"screen IEventListUI",                      "EventListUI",  SCREEN(IEventListUI)},
    {"screen IEventDetailUI",                    "EventDetailUI", SCREEN(IEventDetailUI)},
    {"screen IEventRankingUI",                   "EventRankingUI", SCREEN(IEventRankingUI)},
    {"screen ITimeAttackResultUI",               "TimeAttackResultUI", SCREEN(ITimeAttackResultUI)},
    {"screen SecretBossParts",                   "SecretBossLoseUI", SCREEN(SecretBossParts)},
    {"screen ISpecialLoginBonusUI",              "SpecialLoginBonusUI", SCREEN(ISpecialLoginBonusUI)},
    {"SolvaneUI.loginBonusUI",                   "LoginBonusUI", [] {
         return HudRoot::Exists() && HudRoot::Instance()->loginBonusUI;
     }},
    {"screen ILimitedBossInfoUI",                "LimitedBossInfoUI", SCREEN(ILimitedBossInfoUI)},
    {"UIManager.shopUICreator",                  "ShopRowUICreator", [] {
         return Mgr::UIOrNull() && Mgr::UIOrNull()->shopUICreator;
     }},
    // Parts not built yet: their rows come with them.
    {"Main.bgmCtrlObject",                       "",             MAIN_FIELD(bgmCtrlObject)},
    {"World.bgmCtrl",                            "",             WORLD_FIELD(bgmCtrl)},
    {"World.soundPlayerPool",                    "",             WORLD_FIELD(soundPlayerPool)},
    {"UseCases.tapPlayer.youTutorialPamphlet",   "",             [] {
         UseCases* u = BuiltUseCases();
         return u && u->tapPlayer.youTutorialPamphlet;
     }},
    {"UseCases.viewPlayerList.uniqueCostTutorialPamphlet", "", [] {
         UseCases* u = BuiltUseCases();
         return u && u->viewPlayerList.uniqueCostTutorialPamphlet;
     }},
#if SOLVANE_DEBUG_TOOLS
    {"SolvaneUI.debugPanelUI",                   "DebugPanelUI", SCREEN(DebugPanelUI)},
    {"SolvaneDebug.main",                        "SolvaneDebug", [] {
         return SolvaneDebug::Exists() && SolvaneDebug::Instance()->main != nullptr;
     }},
#endif
};
// clang-format on

#undef MAIN_FIELD
#undef WORLD_FIELD
#undef SCREEN

}  // namespace

const std::vector<SceneBuilderRow>& MainSceneRows() {
    return kMainRows;
}

const std::vector<SceneDataField>& MainSceneData() {
    return kMainSceneData;
}

std::vector<std::string> EmptySceneData() {
    std::vector<std::string> empty;
    for (const SceneDataField& field : kMainSceneData)
        if (!field.row.empty() && !field.filled()) empty.emplace_back(field.name);
    return empty;
}

void BuildMainScene(const std::vector<SceneBuilderRow>& rows) {
    MainSceneBuild build;
    for (const SceneBuilderRow& row : rows) {
        // Every row after "Main" wires into the root; without one there is nothing to wire.
        const bool wires = row.name != "Mgr" && row.name != "Main";
        if (wires && !build.main) build.main = BuiltMain();
        if (wires && !build.main) continue;
        row.build(build);
    }
}

void BuildMainScene() {
    BuildMainScene(kMainRows);
}

void RegisterGameFactories() {
    DungeonModeFactory::Register();
    RegisterBackgroundSets();
    FighterFigureFactory::Register();
    HudHpViewSource::Register();
}

void RegisterGameScenes() {
    GameInitializer::OnGameStart();
    BootFailureUI::RegisterTemplate();
    engine::SceneManager::SetBuildScenes({"Scenes/Logo.scene", "Scenes/Main.scene"});
    engine::SceneManager::RegisterScene(
        "Logo", [] { engine::GameObject::Create("LogoScene")->AddComponent<LogoScene>(); });
    engine::SceneManager::RegisterScene("Main", [] { BuildMainScene(); });
}

}  // namespace solvane

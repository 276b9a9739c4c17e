// The two option screens.
#include "app/usecases/UseCase_Option.h"

#include "actions/AlphaTest.h"
#include "app/Inquiry.h"
#include "app/Main.h"
#include "app/MainParts.h"
#include "app/ScreenManager.h"
#include "app/UseCases.h"
#include "app/screens/ActionScreens.h"
#include "app/screens/InformationScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_GameOption.h"
#include "battle/World.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/audio/AudioMixer.h"
#include "foundation/Format.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "foundation/scene/LocalizationManager.h"
#include "modes/IGameMode.h"
#include "run/ActionSeams.h"
#include "save/ConfigData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"

namespace solvane {

namespace {

ConfigData* Config() {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? &save->Get<ConfigData>(SaveRecordSlot::config) : nullptr;
}

OptionScreenUI* OptionScreen() {
    return Screens::Find<OptionScreenUI>();
}

// Prefers the language actually in use over the saved one, which serves when localization is
// missing or has no code yet. Empty if neither is available.
std::string LangInUse() {
    LocalizationManager* local = Mgr::LocalOrNull();
    if (local && !local->usingLangCode().empty()) return local->usingLangCode();
    ConfigData* config = Config();
    return config ? config->lang : std::string();
}

void ApplyVolume(const char* group, float volume) {
    if (engine::AudioMixer* mixer = Mgr::MixserOrNull())
        mixer->SetFloat(group, Utils::CalcMixerdB(volume));
}

}  // namespace

// --- UseCase_Option ---------------------------------------------------------------------

void UseCase_Option::Setup(Main* mainRoot) {
    main = mainRoot;
    // Counts from an earlier setup are dropped, so the badges start from zero.
    badgedNewsNumber = 0;
    badgedGiftNumber = 0;
    if (ITermsUI* terms = Screens::Find<ITermsUI>()) terms->Setup();
}

void UseCase_Option::ShowTerms() {
    if (ITermsUI* terms = Screens::Find<ITermsUI>()) terms->Show();
}

void UseCase_Option::OnBadgeNumberChanged() {
    OptionScreenUI* screen = OptionScreen();
    if (!screen) return;
    // News and gifts share the button's badge: no news and one gift gives 1 and lights it. The
    // separate badges inside the screen are refreshed only while it is shown, as OnClickConfigBtn
    // updates them before opening.
    screen->SetConfigButtonBadge(badgedNewsNumber + badgedGiftNumber >= 1);
    if (screen->IsShown()) UpdateOptionUIBadge();
}

void UseCase_Option::UpdateOptionUIBadge() {
    if (OptionScreenUI* screen = OptionScreen())
        screen->UpdateBadges(badgedGiftNumber, badgedNewsNumber);
}

void UseCase_Option::OnClickConfigBtn() {
    UpdateOptionUIBadge();
    if (OptionScreenUI* screen = OptionScreen()) screen->Show();
}

void UseCase_Option::OnLangValueChange(int value) {
    // Choice 0 is Japanese and 2 is Korean; any other value, 1 included, falls to English.
    const std::string code = value == 0 ? "ja" : value == 2 ? "ko" : "en";
    // Logged before the switch, because LangInUse would return the new code afterwards.
    engine::Log::Info(Format("SetLanguage({0}, {1} => {2})", value, LangInUse(), code));
    if (LocalizationManager* local = Mgr::LocalOrNull()) local->SetLanguage(code);
    World* world = main ? main->world : nullptr;
    // The running mode and the language are both saved before the scene reload at the end, which
    // rebuilds the game from what is stored.
    if (world && world->currentMode) world->currentMode->SavePlayingData();
    if (ConfigData* config = Config()) {
        config->lang = code;
        config->Save(false);
    }
    if (OptionScreenUI* screen = OptionScreen()) screen->HideGameOption();
    if (main) main->ReloadScene().Forget();
}

void UseCase_Option::OnChangeShopConfirmToggle(bool on) {
    if (ConfigData* config = Config()) {
        // The same setting as OnChangePurchaseConfirmation in the game options, and also saved at
        // once.
        config->showPurchaseConfirmation = on;
        config->Save(false);
    }
}

void UseCase_Option::OpenInquiry() {
    const SessionData& session = SessionData::Current();
    // The latest login and ad errors travel in the message text, so a report carries them without
    // the player typing them in.
    const std::string message = Inquiry::CreateProgramMessage(
        session.lastLoginErrorCode, std::to_string(session.lastAdsErrorCode),
        session.lastAdsErrorResponseId);
    // The form names the player by the backend's id only; the login ids never leave the device.
    Inquiry::OpenFormURL(session.backendPlayerId, LangInUse(), "", "", false, message);
}

void UseCase_Option::OpenAlphaTestUrl() {
    AlphaTest::OpenFormURL(SessionData::Current().backendPlayerId);
}

void UseCase_Option::OnClickGift() {
    // The task is started and left to run; the click handler does not wait for it.
    if (main && main->useCase) main->useCase->receiveGift.OpenGiftAsync().Forget();
}

void UseCase_Option::OnClickNews() {
    if (main && main->useCase) main->useCase->ViewTitleNews.OpenNewsAsync().Forget();
}

void UseCase_Option::OnClickSelectArtStyle() {
    if (main && main->useCase) main->useCase->selectArtStyle.ShowSelectEleiAsync().Forget();
}

void UseCase_Option::OpenDiscord() {
    engine::Application::OpenURL(SolvaneConst::DiscordURL());
}

void UseCase_Option::OpenTwitter() {
    // Only Japanese gets the first address. Korean goes with English to the other one.
    engine::Application::OpenURL(LangInUse() == "ja" ? SolvaneConst::TwitterURL()
                                                     : SolvaneConst::TwitterURL_en());
}

void UseCase_Option::OpenStoreURL() {
    Utils::OpenStoreUrl();
}

// --- UseCase_GameOption -----------------------------------------------------------------

UseCase_GameOption::~UseCase_GameOption() = default;

void UseCase_GameOption::Setup(Main* mainRoot) {
    main = mainRoot;
}

void UseCase_GameOption::OnChangeVolumeBgm(float volume) {
    ConfigData* config = Config();
    // The value changes in memory for each movement of the slider, and SaveOptionData writes it
    // later. The mixer follows even if there is no config record.
    if (config) config->volumeBgm = volume;
    ApplyVolume("BGM", volume);
    if (OptionScreenUI* screen = OptionScreen(); screen && config)
        screen->UpdateVolumeTexts(config->volumeBgm, config->volumeSe);
}

void UseCase_GameOption::OnChangeVolumeSe(float volume) {
    ConfigData* config = Config();
    if (config) config->volumeSe = volume;
    ApplyVolume("SE", volume);
    if (OptionScreenUI* screen = OptionScreen(); screen && config)
        screen->UpdateVolumeTexts(config->volumeBgm, config->volumeSe);
}

// Builds one handler for each plain on/off option. OnChangeVoice(true), for example, sets isVoice
// to true. These handlers change only the record in memory, so the values reach storage with a
// later save; an option that needs more than this gets a handler of its own below.
#define SOLVANE_OPTION_FIELD(Handler, field)                   \
    void UseCase_GameOption::Handler(bool on) {                \
        if (ConfigData* config = Config()) config->field = on; \
    }
SOLVANE_OPTION_FIELD(OnChangeVoice, isVoice)
SOLVANE_OPTION_FIELD(OnChangeQuestToast, isQuestToast)
SOLVANE_OPTION_FIELD(OnChangePortalCamera, isPortalCamera)
SOLVANE_OPTION_FIELD(OnChangeEffect, showEffect)
SOLVANE_OPTION_FIELD(OnChangeDamageText, showDamgeText)
SOLVANE_OPTION_FIELD(OnChangeFlash, showFlash)
SOLVANE_OPTION_FIELD(OnChangeBulkOpenMaterialChest, bulkOpenMaterialChest)
SOLVANE_OPTION_FIELD(OnChangeSkipIllusionChest, skipIllusionChest)
SOLVANE_OPTION_FIELD(OnChangeSkipGodChest, skipGodChest)
SOLVANE_OPTION_FIELD(OnChangeCoinGain, showCoinGain)
SOLVANE_OPTION_FIELD(OnChangeExpGain, showExpGain)
SOLVANE_OPTION_FIELD(OnChangeAutoLogin, autoLogin)
SOLVANE_OPTION_FIELD(OnChangeSecretBoss, appearSecretBoss)
SOLVANE_OPTION_FIELD(OnChangeLimitedBoss, appearLimitedBoss)
SOLVANE_OPTION_FIELD(OnChangeUniqueSoldierResult, showUniqueSoldierResult)
SOLVANE_OPTION_FIELD(OnChangeFocusUniqueSoldierDead, focusUniqueSoldierDead)
SOLVANE_OPTION_FIELD(OnChangeAutoUniqueForming, enabledAutoUniqueForming)
#undef SOLVANE_OPTION_FIELD

void UseCase_GameOption::OnChangePurchaseConfirmation(bool on) {
    if (ConfigData* config = Config()) {
        config->showPurchaseConfirmation = on;
        // Written at once, unlike the plain switches above that wait for a later save.
        config->Save(false);
    }
}

void UseCase_GameOption::OnChangeTimeAttackOption(int32_t optionNo) {
    if (ConfigData* config = Config()) config->timeAttackOptionNo = optionNo;
}

void UseCase_GameOption::OnChangeCameraScroll(bool on) {
    // The field is stored the other way round: switching scrolling on sets offCameraScroll to
    // false.
    if (ConfigData* config = Config()) config->offCameraScroll = !on;
}

void UseCase_GameOption::OnChangeShopBadge(bool on) {
    if (ConfigData* config = Config()) config->showShopBadge = on;
    // Checked after the field is set, so the shop badge follows the new choice without waiting for
    // another event.
    if (main && main->useCase) main->useCase->viewShopMenu.CheckBadge();
}

void UseCase_GameOption::OnChangeGraphicsQuality(int32_t mode) {
    ConfigData* config = Config();
    if (!config) return;
    const auto quality = static_cast<GraphicsQualityMode>(mode);
    // Choosing the current quality again neither resets the resolution nor writes a save.
    if (quality == config->graphicsQualityMode) return;
    const auto [width, height] = SolvaneConst::GetGraphicsQualitySettingOrDefault(quality);
    // Without a screen manager the resolution stays as it is, but the choice is still stored.
    if (ScreenManager* screen = Mgr::ScreenOrNull()) screen->SetResolution(width, height);
    config->graphicsQualityMode = quality;
    config->Save(false);
}

void UseCase_GameOption::SaveOptionData() {
    // Writes everything the in-memory handlers have gathered. It passes true to Save, where the
    // handlers that save at once pass false.
    if (ConfigData* config = Config()) config->Save(true);
}

void UseCase_GameOption::OnClickSelectArtStyle() {
    if (main && main->useCase) main->useCase->selectArtStyle.ShowSelectEleiAsync().Forget();
}

void UseCase_GameOption::OnAudioConfigurationChanged(bool deviceWasChanged) {
    (void)deviceWasChanged;
    ConfigData* config = Config();
    if (!config) return;
    // Sends both stored volumes to the mixer again, whether or not the device itself changed.
    // Without a config record the mixer is left alone.
    ApplyVolume("BGM", config->volumeBgm);
    ApplyVolume("SE", config->volumeSe);
}

}  // namespace solvane

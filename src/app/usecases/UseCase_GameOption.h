#pragma once
// The in-game options screen: volumes, art style, graphics quality and one toggle per option of
// the player's settings. The rules live with the player's actions (src/actions).
#include <cstdint>

namespace solvane {

class Main;

class UseCase_GameOption {
public:
    UseCase_GameOption() = default;
    UseCase_GameOption(const UseCase_GameOption&) = delete;
    UseCase_GameOption& operator=(const UseCase_GameOption&) = delete;
    ~UseCase_GameOption();

    void Setup(Main* mainRoot);
    void OnChangeVolumeBgm(float volume);
    void OnChangeVolumeSe(float volume);
    void OnChangeVoice(bool on);
    void OnChangeQuestToast(bool on);
    void OnChangePortalCamera(bool on);
    void OnChangePurchaseConfirmation(bool on);
    void OnChangeEffect(bool on);
    void OnChangeDamageText(bool on);
    void OnChangeFlash(bool on);
    void OnChangeTimeAttackOption(int32_t optionNo);
    // The toggle shows "camera scroll on"; the setting stores the opposite.
    void OnChangeCameraScroll(bool on);
    void OnChangeBulkOpenMaterialChest(bool on);
    void OnChangeSkipIllusionChest(bool on);
    void OnChangeSkipGodChest(bool on);
    void OnChangeCoinGain(bool on);
    void OnChangeExpGain(bool on);
    void OnChangeShopBadge(bool on);
    void OnChangeAutoLogin(bool on);
    void OnChangeSecretBoss(bool on);
    void OnChangeLimitedBoss(bool on);
    void OnChangeGraphicsQuality(int32_t mode);
    void OnChangeUniqueSoldierResult(bool on);
    void OnChangeFocusUniqueSoldierDead(bool on);
    void OnChangeAutoUniqueForming(bool on);
    void SaveOptionData();
    void OnClickSelectArtStyle();
    // An audio device change resets the mixer: both volumes again.
    void OnAudioConfigurationChanged(bool deviceWasChanged);

    Main* main = nullptr;
};

}  // namespace solvane

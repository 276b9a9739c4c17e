#pragma once
// The player's options, saved by the options screens after each change.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/CryptoFloat.h"
#include "foundation/CryptoInt.h"
#include "foundation/GraphicsQualityMode.h"
#include "save/GameSpeedType.h"
#include "save/SavableBase.h"

namespace solvane {

class ConfigData : public SavableBase {
public:
    std::string Key() const override { return "config"; }
    // Repairs values the code does not know; always true.
    bool Validate() override;

    // False outside the list or when the entry already has that value.
    bool SetCharacterLocked(int characterIndex, bool value);
    bool IsCharacterLocked(int characterIndex) const;
    // The levels one press of a level-up button buys from `currentLv`: 1, up to the next multiple
    // of 10 or of 100; -1 (as many as affordable) is returned as it is.
    int CalcLevelUpNum(int currentLv) const;

    std::string lang;
    CryptoFloat volumeBgm = 0.5f;
    CryptoFloat volumeSe = 0.5f;
    bool isVoice = true;
    bool isQuestToast = true;
    bool isPortalCamera = true;
    bool showPurchaseConfirmation = true;
    bool showEffect = true;
    bool showDamgeText = true;
    bool showFlash = true;
    bool timeAttackMode = true;
    bool offCameraScroll = false;
    bool bulkOpenMaterialChest = false;
    CryptoInt levelUpNum = 1;
    CryptoInt elieArtStyle = -1;
    GameSpeedType currentSpeedType = GameSpeedType::Normal;
    bool skipIllusionChest = false;
    bool skipGodChest = false;
    bool showCoinGain = true;
    bool showExpGain = true;
    bool showShopBadge = true;
    bool autoLogin = true;
    CryptoInt timeAttackOptionNo = 0;
    std::vector<bool> isAutoSkill;
    bool appearSecretBoss = true;
    bool isRejectFirstLoginRestore = false;
    bool isRestoreFirstLoginRestore = false;
    bool appearLimitedBoss = true;
    GraphicsQualityMode graphicsQualityMode = GraphicsQualityMode::Middle;
    bool showUniqueSoldierResult = true;
    bool focusUniqueSoldierDead = true;
    bool enabledAutoUniqueForming = true;

    const std::vector<bool>& CharacterLocked() const { return characterLocked_; }

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;

private:
    std::vector<bool> characterLocked_;
};

}  // namespace solvane

#include "save/ConfigData.h"

#include "masterdata/MasterManager.h"
#include "save/RecordFields.h"

namespace solvane {
namespace {

// Lists sized by a table grow to it and are never shortened.
void Extend(std::vector<bool>& list, int count) {
    if (count > 0 && list.size() < static_cast<std::size_t>(count))
        list.resize(static_cast<std::size_t>(count), false);
}

}  // namespace

bool ConfigData::Validate() {
    const std::int32_t n = levelUpNum;
    if (n == 0) levelUpNum = 1;
    if (n != 1 && n != 10 && n != 100) levelUpNum = 1;
    const std::int32_t style = elieArtStyle;
    if (style != 0 && style != 1 && style != -1) elieArtStyle = -1;
    const MasterManager& master = MasterManager::Current();
    Extend(isAutoSkill, master.skillTable.Count());
    Extend(characterLocked, master.playerTable.Count());
    if (currentSpeedType == GameSpeedType::Stop) currentSpeedType = GameSpeedType::Normal;
    // A speed or a quality no build knows (a damaged file) falls back to the default as well.
    const auto speed = static_cast<std::int32_t>(currentSpeedType);
    if (speed < 0 || speed > 3) currentSpeedType = GameSpeedType::Normal;
    const auto quality = static_cast<std::int32_t>(graphicsQualityMode);
    if (quality < 0 || quality > 2) graphicsQualityMode = GraphicsQualityMode::Middle;
    return true;
}

bool ConfigData::SetCharacterLocked(int characterIndex, bool value) {
    if (characterIndex < 0 || static_cast<std::size_t>(characterIndex) >= characterLocked.size())
        return false;
    if (characterLocked[static_cast<std::size_t>(characterIndex)] == value) return false;
    characterLocked[static_cast<std::size_t>(characterIndex)] = value;
    return true;
}

bool ConfigData::IsCharacterLocked(int characterIndex) const {
    return characterIndex >= 0 &&
           static_cast<std::size_t>(characterIndex) < characterLocked.size() &&
           characterLocked[static_cast<std::size_t>(characterIndex)];
}

int ConfigData::CalcLevelUpNum(int currentLv) const {
    const std::int32_t n = levelUpNum;
    switch (n) {
        case 1:
            return 1;
        // The wide form keeps a level near the int range from overflowing.
        case 10:
            return static_cast<int>(10 - ((static_cast<std::int64_t>(currentLv) + 10) % 10));
        case 100:
            return static_cast<int>(100 - ((static_cast<std::int64_t>(currentLv) + 100) % 100));
        default:
            return n;
    }
}

void ConfigData::WriteFields(Json& data) const {
    WriteField(data, "lang", lang);
    WriteField(data, "volumeBgm", volumeBgm);
    WriteField(data, "volumeSe", volumeSe);
    WriteField(data, "isVoice", isVoice);
    WriteField(data, "isQuestToast", isQuestToast);
    WriteField(data, "isPortalCamera", isPortalCamera);
    WriteField(data, "showPurchaseConfirmation", showPurchaseConfirmation);
    WriteField(data, "showEffect", showEffect);
    WriteField(data, "showDamgeText", showDamgeText);
    WriteField(data, "showFlash", showFlash);
    WriteField(data, "timeAttackMode", timeAttackMode);
    WriteField(data, "offCameraScroll", offCameraScroll);
    WriteField(data, "bulkOpenMaterialChest", bulkOpenMaterialChest);
    WriteField(data, "levelUpNum", levelUpNum);
    WriteField(data, "elieArtStyle", elieArtStyle);
    WriteField(data, "characterLocked", characterLocked);
    WriteField(data, "currentSpeedType", static_cast<std::int32_t>(currentSpeedType));
    WriteField(data, "skipIllusionChest", skipIllusionChest);
    WriteField(data, "skipGodChest", skipGodChest);
    WriteField(data, "showCoinGain", showCoinGain);
    WriteField(data, "showExpGain", showExpGain);
    WriteField(data, "showShopBadge", showShopBadge);
    WriteField(data, "autoLogin", autoLogin);
    WriteField(data, "timeAttackOptionNo", timeAttackOptionNo);
    WriteField(data, "isAutoSkill", isAutoSkill);
    WriteField(data, "appearSecretBoss", appearSecretBoss);
    WriteField(data, "isRejectFirstLoginRestore", isRejectFirstLoginRestore);
    WriteField(data, "isRestoreFirstLoginRestore", isRestoreFirstLoginRestore);
    WriteField(data, "appearLimitedBoss", appearLimitedBoss);
    WriteField(data, "graphicsQualityMode", static_cast<std::int32_t>(graphicsQualityMode));
    WriteField(data, "showUniqueSoldierResult", showUniqueSoldierResult);
    WriteField(data, "focusUniqueSoldierDead", focusUniqueSoldierDead);
    WriteField(data, "enabledAutoUniqueForming", enabledAutoUniqueForming);
}

void ConfigData::ReadFields(const Json& data) {
    ReadField(data, "lang", lang);
    ReadField(data, "volumeBgm", volumeBgm);
    ReadField(data, "volumeSe", volumeSe);
    ReadField(data, "isVoice", isVoice);
    ReadField(data, "isQuestToast", isQuestToast);
    ReadField(data, "isPortalCamera", isPortalCamera);
    ReadField(data, "showPurchaseConfirmation", showPurchaseConfirmation);
    ReadField(data, "showEffect", showEffect);
    ReadField(data, "showDamgeText", showDamgeText);
    ReadField(data, "showFlash", showFlash);
    ReadField(data, "timeAttackMode", timeAttackMode);
    ReadField(data, "offCameraScroll", offCameraScroll);
    ReadField(data, "bulkOpenMaterialChest", bulkOpenMaterialChest);
    ReadField(data, "levelUpNum", levelUpNum);
    ReadField(data, "elieArtStyle", elieArtStyle);
    ReadList(data, "characterLocked", characterLocked);
    ReadEnum(data, "currentSpeedType", currentSpeedType);
    ReadField(data, "skipIllusionChest", skipIllusionChest);
    ReadField(data, "skipGodChest", skipGodChest);
    ReadField(data, "showCoinGain", showCoinGain);
    ReadField(data, "showExpGain", showExpGain);
    ReadField(data, "showShopBadge", showShopBadge);
    ReadField(data, "autoLogin", autoLogin);
    ReadField(data, "timeAttackOptionNo", timeAttackOptionNo);
    ReadList(data, "isAutoSkill", isAutoSkill);
    ReadField(data, "appearSecretBoss", appearSecretBoss);
    ReadField(data, "isRejectFirstLoginRestore", isRejectFirstLoginRestore);
    ReadField(data, "isRestoreFirstLoginRestore", isRestoreFirstLoginRestore);
    ReadField(data, "appearLimitedBoss", appearLimitedBoss);
    ReadEnum(data, "graphicsQualityMode", graphicsQualityMode);
    ReadField(data, "showUniqueSoldierResult", showUniqueSoldierResult);
    ReadField(data, "focusUniqueSoldierDead", focusUniqueSoldierDead);
    ReadField(data, "enabledAutoUniqueForming", enabledAutoUniqueForming);
}

}  // namespace solvane

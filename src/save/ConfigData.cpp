/*
 * Repairs and saves the player's settings and answers questions about character locks and level-up
 * steps. Validate brings each checked choice back to a known value and grows the per-skill and
 * per-character flag lists to the master tables, so the master data must be loaded first. The
 * strings in Fields are the keys in the save, so a setting stored under a key that is later
 * renamed is no longer found.
 */
#include "save/ConfigData.h"

#include "masterdata/MasterManager.h"
#include "save/RecordFields.h"

namespace solvane {
namespace {

// Lists sized by a table grow to it and are never shortened.
void Extend(std::vector<bool>& list, int count) {
    // The sign is tested before the cast, which would turn a negative count into an enormous size.
    if (count > 0 && list.size() < static_cast<std::size_t>(count))
        list.resize(static_cast<std::size_t>(count), false);
}

}  // namespace

bool ConfigData::Validate() {
    const std::int32_t n = levelUpNum;
    if (n == 0) levelUpNum = 1;
    // Only 1, 10 and 100 are kept; a stored 50 becomes 1.
    if (n != 1 && n != 10 && n != 100) levelUpNum = 1;
    const std::int32_t style = elieArtStyle;
    // -1 is itself an accepted value and also the one that anything unknown falls back to.
    if (style != 0 && style != 1 && style != -1) elieArtStyle = -1;
    const MasterManager& master = MasterManager::Current();
    Extend(isAutoSkill, master.skillTable.Count());
    Extend(characterLocked_, master.playerTable.Count());
    // Stop is a known speed but is not kept, so a validated config does not start out stopped.
    if (currentSpeedType == GameSpeedType::Stop) currentSpeedType = GameSpeedType::Normal;
    // A speed or a quality no build knows (a damaged file) falls back to the default as well.
    const auto speed = static_cast<std::int32_t>(currentSpeedType);
    // The range is written as plain numbers, so a speed added with a value above 3 would be reset
    // here until the limit is raised.
    if (speed < 0 || speed > 3) currentSpeedType = GameSpeedType::Normal;
    const auto quality = static_cast<std::int32_t>(graphicsQualityMode);
    if (quality < 0 || quality > 2) graphicsQualityMode = GraphicsQualityMode::Middle;
    return true;
}

// True only when the flag really changed; an unknown index or an equal value gives false.
bool ConfigData::SetCharacterLocked(int characterIndex, bool value) {
    if (characterIndex < 0 || static_cast<std::size_t>(characterIndex) >= characterLocked_.size())
        return false;
    if (characterLocked_[static_cast<std::size_t>(characterIndex)] == value) return false;
    characterLocked_[static_cast<std::size_t>(characterIndex)] = value;
    return true;
}

// An index outside the list counts as not locked.
bool ConfigData::IsCharacterLocked(int characterIndex) const {
    return characterIndex >= 0 &&
           static_cast<std::size_t>(characterIndex) < characterLocked_.size() &&
           characterLocked_[static_cast<std::size_t>(characterIndex)];
}

// For 10 and 100 the result is the number of levels up to the next multiple, not a fixed step.
int ConfigData::CalcLevelUpNum(int currentLv) const {
    const std::int32_t n = levelUpNum;
    switch (n) {
        case 1:
            return 1;
        // The wide form keeps a level near the int range from overflowing.
        case 10:
            // Level 13 gives 10 - 23 % 10 = 7, which leads to 20. Level 20 gives the full 10, so
            // the result is not 0 on an exact multiple.
            return static_cast<int>(10 - ((static_cast<std::int64_t>(currentLv) + 10) % 10));
        case 100:
            // Level 250 gives 100 - 350 % 100 = 50, and level 300 gives 100.
            return static_cast<int>(100 - ((static_cast<std::int64_t>(currentLv) + 100) % 100));
        default:
            // Reached only with a value Validate has not corrected; it is used as the step
            // unchanged.
            return n;
    }
}

template <class V>
void ConfigData::Fields(V& v) {
    v("lang", lang);
    v("volumeBgm", volumeBgm);
    v("volumeSe", volumeSe);
    v("isVoice", isVoice);
    v("isQuestToast", isQuestToast);
    v("isPortalCamera", isPortalCamera);
    v("showPurchaseConfirmation", showPurchaseConfirmation);
    v("showEffect", showEffect);
    v("showDamgeText", showDamgeText);
    v("showFlash", showFlash);
    v("timeAttackMode", timeAttackMode);
    v("offCameraScroll", offCameraScroll);
    v("bulkOpenMaterialChest", bulkOpenMaterialChest);
    v("levelUpNum", levelUpNum);
    v("elieArtStyle", elieArtStyle);
    v.List("characterLocked", characterLocked_);
    v.Enum("currentSpeedType", currentSpeedType);
    v("skipIllusionChest", skipIllusionChest);
    v("skipGodChest", skipGodChest);
    v("showCoinGain", showCoinGain);
    v("showExpGain", showExpGain);
    v("showShopBadge", showShopBadge);
    v("autoLogin", autoLogin);
    v("timeAttackOptionNo", timeAttackOptionNo);
    v.List("isAutoSkill", isAutoSkill);
    v("appearSecretBoss", appearSecretBoss);
    v("isRejectFirstLoginRestore", isRejectFirstLoginRestore);
    v("isRestoreFirstLoginRestore", isRestoreFirstLoginRestore);
    v("appearLimitedBoss", appearLimitedBoss);
    v.Enum("graphicsQualityMode", graphicsQualityMode);
    v("showUniqueSoldierResult", showUniqueSoldierResult);
    v("focusUniqueSoldierDead", focusUniqueSoldierDead);
    v("enabledAutoUniqueForming", enabledAutoUniqueForming);
}

void ConfigData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void ConfigData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane

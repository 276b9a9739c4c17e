#pragma once
// Game-wide constants: shop ids, special reward ids, lane geometry, limits, cool times, fixed
// bonuses, screen resolutions and the addresses of the game's external pages. Every value is
// fixed once, at first use; nothing changes any of them afterwards.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/GraphicsQualityMode.h"

namespace solvane {

class SolvaneConst {
public:
    // External pages. They are settings of the build (data/config/links.json), read once on
    // first use; a missing or malformed setting gives an empty address and one error.
    static const std::string& AndroidStoreURL();
    static const std::string& iOSStoreURL();
    static const std::string& DiscordURL();
    static const std::string& TwitterURL();
    static const std::string& TwitterURL_en();
    // The privacy policy pages, Japanese and English.
    static const std::string& PrivacyPolicyURL_ja();
    static const std::string& PrivacyPolicyURL_en();
    // The settings asset the addresses come from.
    static constexpr std::string_view LinksAssetKey = "config/links";

    // Counts of enumerations: per-kind chest arrays (without None), skill slots, rarities.
    static const int ChestTypeNumber;
    static constexpr int SkillLength = 4;
    static const int RarityNumber;

    // Battle and reward values.
    static constexpr int criticalRate = 1;
    static constexpr float criticalDamageRate = 2.0f;
    static constexpr int firstReturnGemBonus = 500;
    static constexpr int artifactRedrawNum = 3;
    static constexpr int gachaRedrawNum = 2;
    static constexpr float epicBreakOpenSuccessRate = 1.0f;
    static constexpr int MinReturnBonusInterval = 300;
    static constexpr int MaxEventTicket = 3;
    static constexpr int EventGemRecoverMsecs = 10'800'000;
    static constexpr int DeadPartStartId = 301'501'000;
    static constexpr int DeadPartEndId = 301'501'030;
    static constexpr int MaxFormingSoldierNum = 12;
    static constexpr int LongLifeSpanAbilityId = 303'000'004;
    static constexpr int CurtailReviveTimeMinute = 15;
    static constexpr int ReviveAdsCoolTimeMillisecs = 900'000;
    static constexpr int SortieBtbCoolTimeMillisecs = 900'000;
    static constexpr int SortieAdsCoolTimeMillisecs = 900'000;
    static constexpr int ImmortalPotionId = 115'000'000;
    static constexpr int BarExpId = 709'000'001;
    static constexpr int StatusResetId = 710'000'000;
    static constexpr int StatusResetPrice = 500;

    // Lane geometry, in lane units.
    static constexpr float AreaWidth = 3.0f;
    static constexpr int AreaWidthInt = 3;
    static constexpr float BossWidth = 30.0f;
    static constexpr int BossWidthInt = 30;
    static constexpr int BossAreaIndex = 10;

    // Shop ids.
    static constexpr int shopIdSevenAfPack = 1000;
    static constexpr int shopIdRemoveAdsFor30days = 1005;
    static constexpr int shopIdUniqueSoldierPack = 1026;
    static constexpr int shopIdAdsDia = 3000;
    static constexpr int shopIdBuyCoin = 3001;
    static constexpr int ShopIdShopArtifact = 4000;
    static constexpr int shopIdQuestAuto = 5000;
    static constexpr int shopIdUnlockCharacter = 6000;
    static constexpr int shopIdLockCharacter = 7000;
    static constexpr int shopIdAdsRoulette = 9000;
    static constexpr int shopIdSkillRecovery = 9001;
    static constexpr int shopIdMagicKey = 9002;
    static constexpr int shopIdKeyEpic = 9005;
    static constexpr int shopIdSoldierExpTicket = 9006;
    static constexpr int shopIdSecretBossTicket = 9007;
    static constexpr int shopIdImmortalPotion = 9009;
    static constexpr int ShopIdEventShopArtifact = 100'000;
    static constexpr int ShopIdEventShopOther = 200'000;
    // Seasonal ids: shopIdSeasonal + (season shop index mod 100) * 1000 + (item index mod 1000).
    static constexpr int shopIdSeasonal = 400'000;
    static constexpr int shopIdSecretBossDefinition = 1'000'000;

    // Screen size (width, height) in pixels of each graphics-quality mode.
    static const std::map<GraphicsQualityMode, std::pair<int, int>>& GraphicsQualitySettingDict();
    // The size of a mode; a mode outside the dictionary gets the Middle size (720, 1280).
    static std::pair<int, int> GetGraphicsQualitySettingOrDefault(GraphicsQualityMode mode);

    // Names of the crash-report service's custom keys.
    class CrashReportKey {
    public:
        static constexpr std::string_view AppBootTime = "AppBootTime";
        static constexpr std::string_view AppSessionTime = "AppSessionTime";
        static constexpr std::string_view UserId = "UserId";
        static constexpr std::string_view GameMode = "GameMode";
        static constexpr std::string_view Depth = "Depth";
        static constexpr std::string_view SoldiersCount = "SoldiersCount";
        static constexpr std::string_view LastShownOvarlayUI = "LastShownOvarlayUI";
        static constexpr std::string_view ReturnCount = "ReturnCount";
    };

    // Forgets the page addresses read so far, so the next use reads the settings again (tests).
    static void ReloadLinks();
};

}  // namespace solvane

#pragma once
// The title data a login fetches: one record per key, each with the result code of its own
// read. Every record reads from the key's JSON object by field name (FieldReader): keys it does
// not have are ignored, absent fields keep their defaults, a field of the wrong type fails the
// key's read.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/DateTime.h"
#include "masterdata/MissionBase.h"
#include "masterdata/StageTable.h"
#include "masterdata/types/FlagType.h"
#include "masterdata/types/RecommendBadgeType.h"
#include "server/CampaignTitleData.h"
#include "server/SeasonalShopTitleData.h"
#include "server/TarvoServerCode.h"

namespace solvane {

class FieldReader;

enum class ServerEventStatus : int32_t { Active = 0, InMaintenance = 1 };

// "eventData"
struct OneEventTitleData {
    int32_t eventId = 0;
    int32_t minVersion = 0;
    ServerEventStatus status = ServerEventStatus::Active;
    void Read(FieldReader& r);
};
struct EventTitleData {
    std::vector<OneEventTitleData> events;
    const OneEventTitleData* FindEventData(int32_t eventId) const;
    void Read(FieldReader& r);
};

// "shop"
struct OneServerShopData {
    int32_t shopId = 0;
    std::string flag;
    std::string startDate;
    std::string endDate;
    int32_t weight = 0;
    bool isResale = false;
    bool isDiscount = false;
    RecommendBadgeType badgeType = RecommendBadgeType::None;

    // An unreadable start is the minimum date, an unreadable end the maximum.
    DateTime StartDateTime() const;
    DateTime EndDateTime() const;
    bool HasEndDate() const { return EndDateTime() != DateTime::MaxValue; }
    bool IsPublishing(DateTime now) const;
    void Read(FieldReader& r);
};
struct ServerShopData {
    std::vector<OneServerShopData> shopItems;
    const OneServerShopData* Find(int32_t shopId) const;
    void Read(FieldReader& r);
};

// "specialLoginBonus"
struct LoginRewardData {
    int32_t rewardId = 0;
    int32_t value = 0;
    int32_t viewType = 0;
    void Read(FieldReader& r);
};
struct OneSpecialLoginBonusTitleData {
    std::string key;
    std::vector<LoginRewardData> rewards;
    std::string startDate;
    std::string endDate;
    int32_t resourceLocationType = 0;
    std::string resourcePath;
    ServerLocalizationData header1;
    ServerLocalizationData header2;
    ServerLocalizationData body;
    int32_t characterIndex = 0;

    std::optional<DateTime> StartDate() const;
    std::optional<DateTime> EndDate() const;
    // False unless both dates read; else start <= time <= end.
    bool IsTimeInRange(DateTime time) const;
    std::string GetHeader1() const { return header1.GetLocalize(); }
    std::string GetHeader2() const { return header2.GetLocalize(); }
    std::string GetBody() const { return body.GetLocalize(); }
    void Read(FieldReader& r);

private:
    mutable std::optional<DateTime> startDateCache_;
    mutable std::optional<DateTime> endDateCache_;
};
struct SpecialLoginBonusTitleData {
    std::vector<OneSpecialLoginBonusTitleData> rows;
    void Read(FieldReader& r);
};

// "limitedSecretBoss": one limited boss, the boss rows it may replace and its period.
struct OneLimitedSecretBossTitleData {
    std::string key;
    std::string bossKey;
    std::string appVersion;
    std::string startDate;
    std::string endDate;
    // -1: no flag needed.
    int32_t unlockFlag = -1;
    std::vector<LimitedStageBossMaster> masters;
    // The boss's defeat missions: per category in list order, the position being the level.
    std::vector<NormalMissionMaster> limitedMission;

    // The mission of that level of the category, or none; OrMax falls back to its last level.
    const NormalMissionMaster* TryGetMission(MissionCategory category, int32_t level) const;
    const NormalMissionMaster* TryGetMissionOrMax(MissionCategory category, int32_t level) const;
    // The first chest type of the first boss row; -1 and false without one.
    bool TryGetDefaultSampleChestType(ChestSampleType& type) const;
    std::optional<DateTime> StartDate() const;
    std::optional<DateTime> EndDate() const;
    // Reads both dates anew; true when the key is not blank and both dates read.
    bool CheckValidation() const;
    // Unlocked (when it names a flag) and start <= serverTime <= end.
    bool CheckLimitedPeriod(DateTime serverTime) const;
    void Read(FieldReader& r);

private:
    mutable std::optional<DateTime> startDateCache_;
    mutable std::optional<DateTime> endDateCache_;
};
struct LimitedSecretBossTitleData {
    std::vector<OneLimitedSecretBossTitleData> rows;
    void Read(FieldReader& r);
};

// "seasonalMission"
struct SeasonalMissionRewardData {
    std::vector<int32_t> v;
    int32_t At(std::size_t i) const { return i < v.size() ? v[i] : 0; }
    int32_t conditionValue() const { return At(0); }
    int32_t normalRewardId() const { return At(1); }
    int32_t normalValue() const { return At(2); }
    int32_t premiumRewardId() const { return At(3); }
    int32_t premiumValue() const { return At(4); }
    int32_t normalViewType() const { return At(5); }
    int32_t premiumViewType() const { return At(6); }
    void Read(FieldReader& r);
};
struct OneServerSeasonalMissionTitleData {
    int32_t seasonId = 0;
    ServerLocalizationData seasonNameLocalization;
    int32_t cyclicType = 0;
    std::string startDateTime;
    std::string endDateTime;
    std::string purchaseItemId;
    int32_t seasonalMissionCategory = 0;
    std::vector<SeasonalMissionRewardData> rewards;
    void Read(FieldReader& r);
};
struct ServerSeasonalMissionTitleData {
    std::vector<OneServerSeasonalMissionTitleData> missions;
    void Read(FieldReader& r);
};

// "version": the app version the backend asks for, and whether an older one must update.
struct VersionTitleData {
    std::string version;
    bool required = false;
    void Read(FieldReader& r);
};

// One key's record (none when the key was missing or unreadable) and its code.
template <class T>
struct TitleDataEntry {
    TarvoServerCode code = TarvoServerCode::None();
    std::shared_ptr<const T> data;
};

struct TitleDataResult {
    // The code of the fetch as a whole.
    TarvoServerCode code = TarvoServerCode::None();
    TitleDataEntry<EventTitleData> event;
    TitleDataEntry<ServerShopData> shop;
    TitleDataEntry<SpecialLoginBonusTitleData> specialLoginBonus;
    TitleDataEntry<LimitedSecretBossTitleData> limitedBoss;
    TitleDataEntry<CampaignTitleData> campaign;
    TitleDataEntry<ServerSeasonalShopData> seasonalShop;
    TitleDataEntry<ServerSeasonalMissionTitleData> seasonalMission;
};

// Reads a title-data value (a JSON object text) into its record; false with `error` set (a
// readable reason) when the text is not JSON, not an object or has a field of the wrong type.
template <class T>
bool ReadTitleRecord(const std::string& text, const std::string& key, T& out, std::string& error);

}  // namespace solvane

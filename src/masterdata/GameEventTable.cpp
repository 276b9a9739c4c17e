/*
 * Reads event rows field by field, derives each event's text keys, asset paths and score texts
 * from its own fields, and answers lookups by rank, reward id, event id and weekday. The keys and
 * paths are built anew on each call from eventId, some of them from key as well, so changing
 * either field changes which texts and assets are asked for. Table lookups by ranking reward go
 * through the event's id, while shop artifacts are searched event by event. The reward and
 * artifact lookups return pointers into the rows' own lists, so changing those lists can leave
 * them dangling.
 */
#include "masterdata/GameEventTable.h"

#include "engine/Log.h"
#include "foundation/Format.h"
#include "masterdata/MasterText.h"
#include "server/CampaignTitleData.h"
#include "server/ServerTime.h"

namespace solvane {

void RankingReward::Read(FieldReader& r) {
    r.Read("eventId", eventId);
    r.Read("eventRewardId", eventRewardId);
    r.Read("index", index);
    r.Read("first", first);
    r.Read("end", end);
    r.Read("rewardIds", rewardIds);
    r.Read("values", values);
}

// Uses the event and the index rather than eventRewardId: event 12, index 3 gives
// "gift_disp_event-12-3".
std::string RankingReward::descKey() const {
    return Format("gift_disp_event-{0}-{1}", eventId, index);
}

void GameEventMaster::Read(FieldReader& r) {
    r.Read("eventId", eventId);
    r.Read("version", version);
    r.Read("order", order);
    r.Read("key", key);
    r.Read("unlockFlag", unlockFlag);
    r.Read("gameModeType", gameModeType);
    r.Read("initialCoin", initialCoin);
    r.Read("canResume", canResume);
    r.Read("hasLogoutBonus", hasLogoutBonus);
    r.Read("hasShop", hasShop);
    r.Read("hasCurrency", hasCurrency);
    r.Read("hasSpecial", hasSpecial);
    r.Read("hasSecretBoss", hasSecretBoss);
    r.Read("initialMonsterAtk", initialMonsterAtk);
    r.Read("initialMonsterHp", initialMonsterHp);
    r.Read("initialMonsterCoin", initialMonsterCoin);
    r.Read("clearRewardId", clearRewardId);
    r.Read("overrideGemRewardId", overrideGemRewardId);
    r.Read("start_date", start_date);
    r.Read("end_date", end_date);
    r.Read("maxClearCount", maxClearCount);
    r.Read("maxFormingSize", maxFormingSize);
    r.Read("statsKey", statsKey);
    r.Read("statsKeyTotal", statsKeyTotal);
    r.Read("rankingResetTiming", rankingResetTiming);
    r.Read("scoreType", scoreType);
    r.Read("hasDetailedScore", hasDetailedScore);
    r.Read("zeroStatsValue", zeroStatsValue);
    r.Read("maxStatsValue", maxStatsValue);
    r.Read("maxMainScoreValue", maxMainScoreValue);
    r.Read("hideIfLocked", hideIfLocked);
    r.Read("canTicketlessChallenge", canTicketlessChallenge);
    r.Read("useGameSpeedUpNormal", useGameSpeedUpNormal);
    r.Read("rankingRewards", rankingRewards);
    r.Read("shopArtifacts", shopArtifacts);
}

// A pattern takes the event id as {0} and the key as {1}: event 7 with the key "snow" turns
// "event/{0}-{1}/bg" into "event/7-snow/bg".
std::string GameEventMaster::WithIdAndKey(std::string_view pattern) const {
    return Format(pattern, eventId, key);
}

std::string GameEventMaster::nameKey() const {
    return Format("event-name-{0}", eventId);
}
std::string GameEventMaster::descKey() const {
    return Format("event-desc-{0}", eventId);
}
std::string GameEventMaster::annotationKey() const {
    return Format("event-annotation-{0}", eventId);
}
std::string GameEventMaster::imageKey() const {
    return WithIdAndKey("event/{0}-{1}/event_banner");
}
std::string GameEventMaster::bgKey() const {
    return WithIdAndKey("event/{0}-{1}/bg");
}
std::string GameEventMaster::rankingUnitKey() const {
    return Format("event-ranking-unit-{0}", eventId);
}
std::string GameEventMaster::rankingDetailedUnitKey() const {
    return Format("event-ranking-detailed-unit-{0}", eventId);
}
std::string GameEventMaster::resultHeaderKey() const {
    return "event-result-header-" + std::to_string(eventId);
}
std::string GameEventMaster::resultUITemplateKey() const {
    return WithIdAndKey("event/{0}-{1}/EventResultUI");
}
std::string GameEventMaster::rowUITemplateKey() const {
    return WithIdAndKey("event/{0}-{1}/EventRowUI");
}
std::string GameEventMaster::specialUITemplateKey() const {
    return WithIdAndKey("event/{0}-{1}/EventSpecialUI");
}
// The id comes first and the key plays no part, unlike the banner and UI paths: event 7 gives
// "7-event-StageTable".
std::string GameEventMaster::stageTablePath() const {
    return Format("{0}-event-StageTable", eventId);
}
std::string GameEventMaster::mainGoalTablePath() const {
    return Format("{0}-event-MainGoalTable", eventId);
}
std::string GameEventMaster::monsterCreationTunerPath() const {
    return Format("{0}-event-MonsterCreationTuner", eventId);
}
std::string GameEventMaster::Name() const {
    return MasterText::Get(nameKey(), "");
}

// The last decimal digit is the part after the dot: 12 gives "v1.2", 105 gives "v10.5" and 7 gives
// "v0.7".
std::string GameEventMaster::GetVersionName() const {
    return Format("v{0}.{1}", version / 10, version % 10);
}

// Both ends count, so a range of 11 to 50 pays rank 11 and rank 50. Where ranges overlap, the
// earlier row wins; a rank outside them all gives null.
const RankingReward* GameEventMaster::SearchReward(int32_t rank) const {
    for (const auto& r : rankingRewards)
        if (r.first <= rank && rank <= r.end) return &r;
    return nullptr;
}

// A detailed score packs a main part and a detail. Depth scores keep the detail inverted (a
// lower stored remainder ranks higher) and show it back as 99,999 minus the remainder.
std::string GameEventMaster::GetMainScoreText(int32_t score) const {
    // Without a detailed score nothing is packed, so the whole number is shown.
    if (!hasDetailedScore) return MasterText::Format(rankingUnitKey(), {int64_t{score}});
    // Stays 0 for a score type other than the two below.
    int64_t main = 0;
    if (scoreType == EventScoreType::Depth)
        main = score / 100000;
    else if (scoreType == EventScoreType::MaxWave)
        main = score / 10000;
    // Integer division has dropped the detail: 1,200,345 shows 12 as Depth and 120 as MaxWave.
    return MasterText::Format(rankingUnitKey(), {main});
}

// Splits the score with the same divisors as GetMainScoreText, so a change to the packing must be
// made in both.
std::string GameEventMaster::GetDetailedScoreText(int32_t score) const {
    if (!hasDetailedScore) return MasterText::Format(rankingUnitKey(), {int64_t{score}});
    int64_t main = 0;
    float detail = 0;
    if (scoreType == EventScoreType::Depth) {
        main = score / 100000;
        // The detail appears only once the main part reaches maxMainScoreValue. With a maximum of
        // 50, a score of 4,900,345 shows just 49, in the plain unit text.
        if (main < maxMainScoreValue) return MasterText::Format(rankingUnitKey(), {main});
        // With that maximum, 5,000,345 has the remainder 345 and shows 50 with the detail 99,654.
        detail = static_cast<float>(99999 - score % 100000);
    } else if (scoreType == EventScoreType::MaxWave) {
        main = score / 10000;
        // The last four digits are hundredths, and the float divisor keeps the fraction: 1,234,567
        // gives main 123 and detail 45.67.
        detail = static_cast<float>(score % 10000) / 100.0f;
    }
    return MasterText::Format(rankingDetailedUnitKey(), {main, detail});
}

const EventShopArtifactMaster* GameEventMaster::FindByRewardId(int32_t rewardId) const {
    for (const auto& a : shopArtifacts)
        if (a.rewardId == rewardId) return &a;
    return nullptr;
}

// Only logs; the rows stay as they are and Find still works by id. Ids are expected to run from 0
// without gaps, so leaving out id 2 gets each later row reported, starting with row 2 holding
// event 3.
void GameEventTable::OnLoaded() {
    for (int i = 0; i < Count(); ++i) {
        if (rows[static_cast<std::size_t>(i)].eventId != i)
            engine::Log::Error(
                Format("GameEventTable: row {0} holds the event {1}; rules that take an event by "
                       "position will "
                       "read the wrong event",
                       i, rows[static_cast<std::size_t>(i)].eventId));
    }
}

CampaignType GameEventMaster::GetCurrentCampaignType(const CampaignTitleData* campaignTitleData,
                                                     const IServerTime& server) const {
    if (!campaignTitleData) return CampaignType::None;
    const OneCampaignTitleData* campaign = campaignTitleData->FindCampaignData(eventId);
    if (!campaign) return CampaignType::None;
    // Sunday is just a starting value: when the server time can't be read, the method returns
    // before comparing it.
    DayOfWeek today = DayOfWeek::Sunday;
    if (!server.TryGetServerTimeDayOfWeek(today)) return CampaignType::None;
    // A campaign with no repeat days never matches and so gives None.
    for (DayOfWeek day : campaign->repeatDays)
        if (day == today) return campaign->type;
    return CampaignType::None;
}

const GameEventMaster* GameEventTable::Find(int32_t index) const {
    return FirstWhere([&](const GameEventMaster& e) { return e.eventId == index; });
}

// Overwrites `found` in both cases; after a miss it is null, not its earlier value.
bool GameEventTable::TryGet(int32_t index, const GameEventMaster*& found) const {
    found = Find(index);
    return found != nullptr;
}

// The event comes from the id itself: 12003 / 1000 gives event 12, and only that event's list is
// searched for the full id. A reward listed under another event is therefore not found.
const RankingReward* GameEventTable::FindRankingReward(int32_t eventRewardId) const {
    const GameEventMaster* event = Find(RankingReward::ToEventId(eventRewardId));
    if (!event) return nullptr;
    for (const auto& r : event->rankingRewards)
        if (r.eventRewardId == eventRewardId) return &r;
    return nullptr;
}

// When two events share a reward id, the later event's artifact can't be reached from here.
const EventShopArtifactMaster* GameEventTable::FindByRewardId(int32_t rewardId) const {
    for (const auto& e : rows)
        if (const auto* a = e.FindByRewardId(rewardId)) return a;
    return nullptr;
}

}  // namespace solvane

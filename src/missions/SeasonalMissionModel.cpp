/*
 * Builds the view of each usable season by joining the backend's title data with the player's
 * saved record, then answers questions about progress, rewards and the premium pass from the two.
 * TryInitialize has to succeed first, because the loops over seasons walk seasonId2data, which it
 * fills. Progress, received flags and the pass are read from the save record; the views hold
 * copies of the flags and the current step, which CheckProgress refreshes. Changes reach the save
 * file only through the methods that save, so a caller of UpdateReceivedData must save itself.
 */
#include "missions/SeasonalMissionModel.h"

#include <string>

#include "actions/ActionRecords.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "masterdata/ShopTable.h"
#include "masterdata/types/RewardType.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "server/ServerManager.h"

namespace solvane {
namespace {

// Goes through ToRewardType, so reward ids are compared by their type and not as raw numbers.
bool IsDiamond(int32_t rewardId) {
    return RewardTypeExtensions::ToRewardType(rewardId) == RewardType::Diamond;
}

}  // namespace

// Null while there is no SaveManager, so callers either skip their work or, through
// GetOneSeasonSaveDataByKey, use a blank season.
SeasonalMissionData* SeasonalMissionModel::Record() {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? &save->Get<SeasonalMissionData>(SaveRecordSlot::seasonalMission) : nullptr;
}

// Rounds the days since the origin down to whole cycles. On 2024-01-20, 19 days have passed, 19 /
// 14 is 1, and 14 days after the origin gives a start of 2024-01-15.
DateTime SeasonalMissionModel::GetLatestSeasonStart(DateTime now) {
    const DateTime origin = SeasonalMissionConst::ConstantSeasonalOriginStartDate();
    const int32_t days = (now - origin).Days();
    const int32_t n = days / SeasonalMissionConst::ConstantSeasonLength_Biweekly *
                      SeasonalMissionConst::ConstantSeasonLength_Biweekly;
    return origin.Date().AddDays(n);
}

// Numbers start at 1: a start of 2024-01-15 lies 14 days after the origin, so 14 / 14 + 1 gives
// season 2. A season that isn't Biweekly has no number and gets -1.
int32_t SeasonalMissionModel::GetSeasonNumber(SeasonalMissionCyclicType cyclicType,
                                              DateTime start) {
    if (cyclicType != SeasonalMissionCyclicType::Biweekly) return -1;
    const DateTime origin = SeasonalMissionConst::ConstantSeasonalOriginStartDate();
    return (start - origin).Days() / SeasonalMissionConst::ConstantSeasonLength_Biweekly + 1;
}

std::optional<std::pair<DateTime, DateTime>> SeasonalMissionModel::GetDueDate(
    const OneServerSeasonalMissionTitleData& entry) const {
    // A cyclic type outside the enumeration matches no case and keeps these values, so its season
    // counts as long over.
    std::pair<DateTime, DateTime> due{DateTime::MinValue, DateTime::MinValue};
    switch (static_cast<SeasonalMissionCyclicType>(entry.cyclicType)) {
        case SeasonalMissionCyclicType::Specified: {
            const auto start = DateTime::TryParse(entry.startDateTime);
            const auto end = DateTime::TryParse(entry.endDateTime);
            if (!start || !end) return std::nullopt;
            due = {*start, *end};
            break;
        }
        case SeasonalMissionCyclicType::Biweekly: {
            // TryInitialize comes here only after it has found the server time; a direct caller
            // without it gets a cycle counted from DateTime::MinValue.
            ServerManager* server = FetchedTimeServer();
            const DateTime now = server ? server->serverTimeNow() : DateTime::MinValue;
            due.first = GetLatestSeasonStart(now);
            // The end is one second before the next cycle starts: a season from 2024-01-15 runs
            // until 2024-01-28 23:59:59.
            due.second = due.first.Add(TimeSpan(13, 23, 59, 59));
            break;
        }
    }
    engine::Log::Warning("start: " + due.first.ToString() + ", end: " + due.second.ToString());
    return due;
}

SeasonalMissionModel::InitializeResultCode SeasonalMissionModel::TryInitialize(
    const ServerSeasonalMissionTitleData* titleData, const OneSeasonalMissionViewData*& first) {
    first = nullptr;
    lastInitializeResultCode =
        titleData ? InitializeResultCode::None : InitializeResultCode::InvalidData;
    // The missing server time is checked before the missing title data is reported, so when both
    // are absent the result is NotFetchedServerTime.
    ServerManager* server = FetchedTimeServer();
    if (!server) {
        lastInitializeResultCode = InitializeResultCode::NotFetchedServerTime;
        return lastInitializeResultCode;
    }
    if (lastInitializeResultCode != InitializeResultCode::None) return lastInitializeResultCode;
    SeasonalMissionData* record = Record();
    const DateTime now = server->serverTimeNow();
    bool restarted = false;
    bool anyBuilt = false;
    for (const OneServerSeasonalMissionTitleData& entry : titleData->missions) {
        const auto cyclicType = static_cast<SeasonalMissionCyclicType>(entry.cyclicType);
        const auto due = GetDueDate(entry);
        if (!due) {
            engine::Log::Error("SeasonalMission: season " + std::to_string(entry.seasonId) +
                               " is left out: its dates do not read (\"" + entry.startDateTime +
                               "\", \"" + entry.endDateTime + "\")");
            continue;
        }
        if (entry.rewards.empty()) {
            engine::Log::Error("SeasonalMission: season " + std::to_string(entry.seasonId) +
                               " is left out: it has no steps");
            continue;
        }
        const int32_t seasonNumber = GetSeasonNumber(cyclicType, due->first);
        // Without a save record the season is still built, with the received flags left as the
        // view has them by default.
        SeasonalMissionData::OneSeasonData* saved = record ? &record->Get(entry.seasonId) : nullptr;
        // A recurring season keeps its seasonId from cycle to cycle, so the saved number is what
        // tells a new cycle: 2 in the save against 3 now clears the record. This has to come
        // before the rewards are copied below, or the view would show the last cycle's received
        // flags.
        if (saved && SeasonalMissionUtils::IsConstantSeasonalMissionCyclicType(cyclicType) &&
            static_cast<int32_t>(saved->seasonNumber) != seasonNumber) {
            saved->ResetValues(seasonNumber);
            restarted = true;
        }
        OneSeasonalMissionViewData view;
        view.seasonId = entry.seasonId;
        view.seasonNameLocalization = entry.seasonNameLocalization;
        view.startDateTime = due->first;
        view.endDateTime = due->second;
        view.cyclicType = cyclicType;
        view.missionCategory = static_cast<SeasonalMissionCategory>(entry.seasonalMissionCategory);
        view.seasonNumber = seasonNumber;
        view.purchaseItemId = entry.purchaseItemId;
        view.progressNameText = SeasonalMissionUtils::GetProgressLabel(view.missionCategory);
        view.totalProgressNameText =
            SeasonalMissionUtils::GetTotalProgressLabel(view.missionCategory);
        // Only the shown start changes here. The end and the season number were already taken from
        // the computed date.
        if (SeasonalMissionUtils::IsConstantSeasonalMissionCyclicType(cyclicType) &&
            now < SeasonalMissionConst::ConstantSeasonalOriginStartDate())
            view.startDateTime = SeasonalMissionConst::ShownStartBeforeOrigin();
        int32_t total = 0;
        // Steps count from 1 while the saved flags count from 0, hence step - 1 below. The totals
        // accumulate: conditions of 10, 20 and 30 give 10, 30 and 60.
        for (std::size_t i = 0; i < entry.rewards.size(); ++i) {
            const SeasonalMissionRewardData& data = entry.rewards[i];
            OneSeasonalMissionViewData::Reward reward;
            reward.step = static_cast<int32_t>(i) + 1;
            reward.oneConditionValue = data.conditionValue();
            total += data.conditionValue();
            reward.totalConditionValue = total;
            reward.normalRewardId = data.normalRewardId();
            reward.normalValue = data.normalValue();
            reward.premiumRewardId = data.premiumRewardId();
            reward.premiumValue = data.premiumValue();
            reward.normalViewType = static_cast<SeasonMissionRewardViewType>(data.normalViewType());
            reward.premiumViewType =
                static_cast<SeasonMissionRewardViewType>(data.premiumViewType());
            if (saved) {
                reward.isReceivedNormalReward = saved->IsNormalReceived(reward.step - 1);
                reward.isReceivedPremiumReward = saved->IsPremiumReceived(reward.step - 1);
            }
            view.rewards.push_back(reward);
        }
        view.totalConditionValue = total;
        // Reading back() relies on the check above that leaves out seasons without rewards.
        view.lastStepReward = view.rewards.back();
        // Replaces the view of an earlier call with the same id. The current step isn't filled in
        // here, so CheckProgress has to run before GetCurrentStep is relied on.
        seasonId2data.insert_or_assign(view.seasonId, std::move(view));
        anyBuilt = true;
    }
    // One save after the loop covers however many seasons were reset.
    if (restarted) SaveSeasonMissionData();
    // Views from earlier calls stay in the map, so anyBuilt is needed to tell that this title data
    // gave at least one season.
    if (!anyBuilt || seasonId2data.empty()) {
        lastInitializeResultCode = InitializeResultCode::InvalidData;
        return lastInitializeResultCode;
    }
    first = &seasonId2data.begin()->second;
    lastInitializeResultCode = InitializeResultCode::Success;
    return lastInitializeResultCode;
}

// Tests the end only; a season whose end equals the current time is already over. On false the
// code goes to None, which makes isActive() false for the whole model and not just for this
// season.
bool SeasonalMissionModel::CheckInPeriod(const OneSeasonalMissionViewData& viewData) {
    ServerManager* server = FetchedTimeServer();
    if (server && (viewData.endDateTime - server->serverTimeNow()).Ticks() > 0) return true;
    lastInitializeResultCode = InitializeResultCode::None;
    return false;
}

int32_t SeasonalMissionModel::GetTotalProgress(const OneSeasonalMissionViewData& viewData) {
    if (viewData.missionCategory != SeasonalMissionCategory::Depth) return 0;
    return static_cast<int32_t>(GetOneSeasonSaveDataByKey(viewData.seasonId).progress);
}

// When no further reward is found the last step stays current, so currentStep doesn't run past the
// list. Call it again after progress changes, since AddProgressWithSaveIfNeeded leaves the steps
// alone.
void SeasonalMissionModel::CheckProgress() {
    for (auto& [id, view] : seasonId2data) {
        if (view.rewards.empty()) continue;
        const int32_t progress = GetTotalProgress(view);
        const OneSeasonalMissionViewData::Reward* next = view.TryGetNextReward(progress);
        view.currentStep = next ? next->step : view.rewards.back().step;
    }
}

// Compares with the running total up to this step, not with the step's own condition.
bool SeasonalMissionModel::IsReachedCondition(const OneSeasonalMissionViewData& viewData,
                                              const OneSeasonalMissionViewData::Reward& reward) {
    return GetTotalProgress(viewData) >= reward.totalConditionValue;
}

// Asks the save record, not the flag copied into the view.
bool SeasonalMissionModel::IsReceivedReward(const OneSeasonalMissionViewData& viewData,
                                            const OneSeasonalMissionViewData::Reward& reward,
                                            bool isNormal) {
    return GetOneSeasonSaveDataByKey(viewData.seasonId).IsReceived(isNormal, reward.step - 1);
}

// Sets the flag in the save record and in the view together, so that screens reading the view
// agree with IsReceivedReward.
void SeasonalMissionModel::UpdateReceivedData(OneSeasonalMissionViewData& viewData, int32_t step,
                                              bool isNormal) {
    GetOneSeasonSaveDataByKey(viewData.seasonId).SetReceived(isNormal, step - 1, true);
    for (OneSeasonalMissionViewData::Reward& reward : viewData.rewards) {
        if (reward.step != step) continue;
        (isNormal ? reward.isReceivedNormalReward : reward.isReceivedPremiumReward) = true;
    }
}

bool SeasonalMissionModel::HasAnyReceiveableReward() {
    for (auto& [id, view] : seasonId2data) {
        const int32_t progress = GetTotalProgress(view);
        // The premium side counts only for owners of the pass; the normal side counts for
        // everyone.
        const bool pass = IsPurchasedPremiumPass(view);
        for (const OneSeasonalMissionViewData::Reward& reward : view.rewards) {
            if (reward.totalConditionValue >= progress) continue;
            if (!IsReceivedReward(view, reward, true)) return true;
            if (pass && !IsReceivedReward(view, reward, false)) return true;
        }
    }
    return false;
}

bool SeasonalMissionModel::IsPurchasedPremiumPass(const OneSeasonalMissionViewData& viewData) {
    return GetOneSeasonSaveDataByKey(viewData.seasonId).isPurchasedPremiumPass;
}

// Zero and negative amounts are ignored, so progress can't be lowered here. All built seasons of
// the category gain the same amount, followed by a single save.
void SeasonalMissionModel::AddProgressWithSaveIfNeeded(SeasonalMissionCategory category,
                                                       int32_t amount) {
    if (amount < 1) return;
    for (auto& [id, view] : seasonId2data)
        if (view.missionCategory == category) GetOneSeasonSaveDataByKey(id).AddProgress(amount);
    SaveSeasonMissionData();
}

// The first SeasonProgress content decides and later ones are not added; a pack without one gives
// 0.
int32_t SeasonalMissionModel::GetProgressByShopMaster(const ShopMaster& shopMaster) {
    for (const PackContent& content : shopMaster.packContents)
        if (RewardTypeExtensions::ToRewardType(content.rewardId) == RewardType::SeasonProgress)
            return content.value;
    return 0;
}

// Sets the premium diamonds the player would have reached, counting the progress the pass itself
// brings, against its price. Diamonds of 200 and 300 at a price of 500 give 100. Rewards already
// received are counted too.
float SeasonalMissionModel::CalcDealPercentage(const OneSeasonalMissionViewData& viewData,
                                               const ShopMaster& passShopMaster) {
    const int32_t bonus = GetProgressByShopMaster(passShopMaster);
    const OneSeasonalMissionViewData::Reward* next =
        viewData.TryGetNextReward(GetTotalProgress(viewData) + bonus);
    // k is the first step that is not counted. With no next reward it is one past the last step,
    // so the whole list counts; with no rewards it is 1 and the sum stays 0.
    const int32_t k =
        next ? next->step : (viewData.rewards.empty() ? 1 : viewData.rewards.back().step + 1);
    // 64 bits wide, so adding up 32-bit reward values doesn't overflow.
    int64_t sum = 0;
    for (const OneSeasonalMissionViewData::Reward& reward : viewData.rewards)
        if (reward.step < k && IsDiamond(reward.premiumRewardId)) sum += reward.premiumValue;
    // A pass with price 0 is reported as 0 percent, which avoids the division.
    if (passShopMaster.price == 0) return 0.0f;
    return static_cast<float>(sum) / static_cast<float>(passShopMaster.price) * 100.0f;
}

// Null for an id that was not built. The pointer leads into the map, so changes through it alter
// the model's own view.
OneSeasonalMissionViewData* SeasonalMissionModel::GetViewData(int32_t seasonId) {
    auto it = seasonId2data.find(seasonId);
    return it == seasonId2data.end() ? nullptr : &it->second;
}

SeasonalMissionData::OneSeasonData& SeasonalMissionModel::GetOneSeasonSaveDataByKey(
    int32_t seasonId) {
    // Lets callers work with a reference even without a save record. It is shared and blanked on
    // each such call, so whatever is written to it is lost.
    static SeasonalMissionData::OneSeasonData none;
    SeasonalMissionData* record = Record();
    if (!record) {
        none = SeasonalMissionData::OneSeasonData();
        return none;
    }
    return record->Get(seasonId);
}

void SeasonalMissionModel::SaveSeasonMissionData() {
    if (SeasonalMissionData* record = Record()) record->Save(false);
}

// Saves the play record, which is separate from the season record, and does nothing when that
// record doesn't exist.
void SeasonalMissionModel::SavePlayData() {
    SaveManager* save = Mgr::SaveOrNull();
    if (save && save->HasRecord(SaveRecordSlot::play))
        save->Get<PlayData>(SaveRecordSlot::play).Save(false);
}

void SeasonalMissionModel::ResetForDebug() {
    if (SeasonalMissionData* record = Record()) {
        record->ResetSeasonalMissionData();
        for (auto& [id, view] : seasonId2data) {
            // Putting the current season number back keeps the next TryInitialize in the same
            // cycle from taking the record for an old one and resetting it again.
            record->Get(id).ResetValues(view.seasonNumber);
            for (OneSeasonalMissionViewData::Reward& reward : view.rewards)
                reward.isReceivedNormalReward = reward.isReceivedPremiumReward = false;
        }
    }
    SaveSeasonMissionData();
}

}  // namespace solvane

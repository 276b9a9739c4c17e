#pragma once
// The seasons of the pass, built from the backend's title data and the saved season records:
// which season runs now and until when, the player's progress and step, what can be received,
// and how good a deal the premium pass is. A recurring season starts over every two weeks.
#include <cstdint>
#include <utility>

#include "foundation/DateTime.h"
#include "foundation/OrderedMap.h"
#include "missions/OneSeasonalMissionViewData.h"
#include "save/SeasonalMissionData.h"
#include "server/TitleData.h"

namespace solvane {

class ShopMaster;

class SeasonalMissionModel {
public:
    enum class InitializeResultCode : int32_t {
        None = 0,
        Success = 1,
        InvalidData = 2,
        NotFetchedServerTime = 3
    };

    // Builds every usable season of the title data (none: InvalidData); `first` is the first
    // season built since the model was made. A Specified season whose dates do not read, or a
    // season without steps, is left out with an error; when none is left, InvalidData.
    InitializeResultCode TryInitialize(const ServerSeasonalMissionTitleData* titleData,
                                       const OneSeasonalMissionViewData*& first);

    // (start, end) of a season entry; none for Specified dates that do not read.
    std::optional<std::pair<DateTime, DateTime>> GetDueDate(
        const OneServerSeasonalMissionTitleData& entry) const;
    static int32_t GetSeasonNumber(SeasonalMissionCyclicType cyclicType, DateTime start);
    static DateTime GetLatestSeasonStart(DateTime now);

    // True while the server time is known and the season's end is ahead; else the model
    // falls back to None until the next title data.
    bool CheckInPeriod(const OneSeasonalMissionViewData& viewData);
    void CheckProgress();
    int32_t GetCurrentStep(const OneSeasonalMissionViewData& viewData) const {
        return viewData.currentStep;
    }
    int32_t GetTotalProgress(const OneSeasonalMissionViewData& viewData);
    bool IsReachedCondition(const OneSeasonalMissionViewData& viewData,
                            const OneSeasonalMissionViewData::Reward& reward);
    bool IsReceivedReward(const OneSeasonalMissionViewData& viewData,
                          const OneSeasonalMissionViewData::Reward& reward, bool isNormal);
    // Marks the step received on that side; the caller saves (with the grant, in one go).
    void UpdateReceivedData(OneSeasonalMissionViewData& viewData, int32_t step, bool isNormal);
    bool HasAnyReceiveableReward();
    bool IsPurchasedPremiumPass(const OneSeasonalMissionViewData& viewData);
    void AddProgressWithSaveIfNeeded(SeasonalMissionCategory category, int32_t amount);
    float CalcDealPercentage(const OneSeasonalMissionViewData& viewData,
                             const ShopMaster& passShopMaster);
    static int32_t GetProgressByShopMaster(const ShopMaster& shopMaster);
    OneSeasonalMissionViewData* GetViewData(int32_t seasonId);
    SeasonalMissionData::OneSeasonData& GetOneSeasonSaveDataByKey(int32_t seasonId);
    void SaveSeasonMissionData();
    void SavePlayData();
    // Every season back to its first state, saved (the debug panel's reset).
    void ResetForDebug();

    bool isActive() const { return lastInitializeResultCode == InitializeResultCode::Success; }

    InitializeResultCode lastInitializeResultCode = InitializeResultCode::None;
    OrderedMap<int32_t, OneSeasonalMissionViewData> seasonId2data;

private:
    static SeasonalMissionData* Record();
};

}  // namespace solvane

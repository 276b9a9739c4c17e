#pragma once
// The mission panel: the six daily missions that start over every server day, the normal
// missions (one chain of ever larger goals per category) and the season pass's tab. It decides
// when a goal is reached, pays on the receive button, moves a chain on, keeps the three badges in
// step while the panel is closed and counts today's play time. The rules are in missions/.
#include <cstdint>
#include <memory>

#include "masterdata/types/MissionCategory.h"
#include "masterdata/types/MissionType.h"
#include "server/TitleData.h"

namespace solvane {

class Main;
class ShopMaster;
class SeasonalMissionModel;
class OneSeasonalMissionViewData;

class UseCase_Mission {
public:
    enum class SeasonalMissionReceiveResultCode : int32_t {
        NonPremiumPass = 0,
        ConditionNotMet = 1,
        AlreadyReceived = 2,
        Success = 3
    };
    static constexpr int TogglesIdx_Daily = 0;
    static constexpr int TogglesIdx_Normal = 1;
    static constexpr int TogglesIdx_Season = 2;

    UseCase_Mission();
    ~UseCase_Mission();
    UseCase_Mission(const UseCase_Mission&) = delete;
    UseCase_Mission& operator=(const UseCase_Mission&) = delete;

    void Setup(Main* mainRoot);
    void OnPanelShown();
    void OnPanelHidden();
    void OnToggled(int index);
    // Every frame once the game has started.
    void OnUpdate();
    void OnSecsUpdate();
    // Daily: `value` is the row's position; Normal: the category.
    void OnReceivePressed(MissionType type, int32_t value);

    void CheckDaily();
    void CheckDailyBadge();
    void CheckNormalMission();
    void CheckNormalMissionBadge();
    void CheckUpperMissionButtonBadge();
    // A chain whose last level was received reopens when the table gained a next level.
    void CheckIfNewMissionAdded();
    void SetValue(MissionCategory category, int32_t amount);

    // --- the season pass ---
    void ReceiveSeasonalTitleData(const TitleDataEntry<ServerSeasonalMissionTitleData>& entry);
    void CheckSeasonalMissionProgress();
    void ValidateSeasonalUIActivity();
    void HandleClickedRewardReceiveButton(int32_t step, bool isNormalReward);
    SeasonalMissionReceiveResultCode TryReceiveSeasonalMissionReward(int32_t step, int32_t rewardId,
                                                                     int32_t amount, bool isNormal);
    void HandleClickedPremiumPassPurchaseButton();
    bool CheckIfAlreadyPurchasedAndToast();
    void ShowSeasonalMissionPurchaseUI();
    void HandlePurchaseFinish(bool success);
    void UpdatePurchaseButtonDesign();
    const ShopMaster* GetShopMasterByPurChoosingSeason() const;
    void CheckSeasonalMissionBadge();
    // Called on every depth increase with the category and the depths gained.
    void AddSeasonalMissionProgress(int32_t category, int32_t amount);
    void ResetSeasonalMissionDataForDebug();

    Main* main = nullptr;
    double prevUpdate = 0;
    double prevNormalUpdate = 0;
    double prevDailyUpdate = 0;
    double prevSeasonUpdate = 0;
    bool hasDailyCompleted = false;
    bool hasNormalCompleted = false;
    bool hasSeasonCompleted = false;
    std::unique_ptr<SeasonalMissionModel> seasonModel;
    OneSeasonalMissionViewData* choosingOneSeasonalMisisonViewData = nullptr;
    const ShopMaster* currentPremiumPassShopMaster = nullptr;

private:
    bool PanelShown() const;
    void RefreshSeasonList();
};

}  // namespace solvane

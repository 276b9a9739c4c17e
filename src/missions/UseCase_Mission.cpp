/*
 * Polls daily missions, normal missions and a season pass on timers, keeps their badges current,
 * and turns presses on the mission panel into paid rewards. Setup has to come first: it hands the
 * panel its handlers, starts the timers and creates the season model. From then on OnUpdate drives
 * the checks, which mark reached goals as completed and cache one flag per tab for the menu badge.
 * A receipt pays, marks the mission and then saves. The season part stays idle until
 * ReceiveSeasonalTitleData has chosen a season, whose view data the later season methods share.
 */
#include "app/usecases/UseCase_Mission.h"

#include <algorithm>
#include <string>
#include <vector>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/ItemDetailScreens.h"
#include "app/screens/MissionScreens.h"
#include "app/screens/RewardGetUI.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_Purchase.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/Format.h"
#include "foundation/Mgr.h"
#include "items/GrantSave.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/types/EnumInfo.h"
#include "missions/SeasonalMissionModel.h"
#include "modes/IGameMode.h"
#include "platform/VendorManagers.h"
#include "save/CachedData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SeasonalMissionData.h"
#include "server/ServerManager.h"
#include "ui/ToastManager.h"

namespace solvane {
namespace {

// Looked up again on each use and may be null. Callers test it every time, so progress, statuses
// and flags keep moving while no panel exists.
IMissionPanelUI* Panel() {
    return Screens::Find<IMissionPanelUI>();
}

// Gives null unless both the play and the cache record exist, so a caller holding a non-null
// result can read either one without a further check.
SaveManager* Save() {
    SaveManager* save = Mgr::SaveOrNull();
    return save && save->HasRecord(SaveRecordSlot::play) && save->HasRecord(SaveRecordSlot::cache)
               ? save
               : nullptr;
}

const MasterManager* Master() {
    return Mgr::MasterOrNull();
}

// Null when there is no main, no world or no running mode; receipts pass the result to SaveGrants
// as it is.
IGameMode* CurrentMode(const Main* main) {
    return main && main->world ? main->world->currentMode : nullptr;
}

void Toast(const std::string& key) {
    if (ToastManager* toast = Mgr::ToastOrNull()) toast->ShowMsg(MasterText::Get(key), 2.0f);
}

// The normal categories the panel lists; without a panel, every category the table has, in
// table order, so the badges still follow the missions.
std::vector<MissionCategory> NormalCategories() {
    if (IMissionPanelUI* panel = Panel()) return panel->NormalCategories();
    std::vector<MissionCategory> categories;
    // Keeps the first occurrence of each category, so rows with categories A, B, A give A, B.
    if (const MasterManager* master = Master())
        for (const NormalMissionMaster& row : master->normalMissions.rows)
            if (std::find(categories.begin(), categories.end(), row.category) == categories.end())
                categories.push_back(row.category);
    return categories;
}

}  // namespace

UseCase_Mission::UseCase_Mission() = default;
UseCase_Mission::~UseCase_Mission() = default;

// The handlers and timers are set even if the season data never arrives. The lambdas capture this,
// so the object must outlive the panel's use of them.
void UseCase_Mission::Setup(Main* mainRoot) {
    main = mainRoot;
    if (IMissionPanelUI* panel = Panel()) {
        IMissionPanelUI::Handlers handlers;
        handlers.onPanelShown = [this] { OnPanelShown(); };
        handlers.onToggled = [this](int tab) { OnToggled(tab); };
        // The panel sends plain integers. The cast checks nothing; OnReceivePressed drops types
        // other than Normal and Daily.
        handlers.onReceivePressed = [this](int32_t type, int32_t value) {
            OnReceivePressed(static_cast<MissionType>(type), value);
        };
        handlers.onSeasonRewardPressed = [this](int32_t step, bool isNormal) {
            HandleClickedRewardReceiveButton(step, isNormal);
        };
        handlers.onPremiumPassPressed = [this] { HandleClickedPremiumPassPurchaseButton(); };
        panel->Setup(std::move(handlers));
        panel->SelectTab(TogglesIdx_Daily);
        panel->SetErrorText(std::string());
    }
    // The offsets spread the first polls so they don't share a frame: normal after about 5.1
    // seconds, daily after 2.5 + 5 = 7.5, season after 5 + 3 = 8. prevUpdate runs on the unscaled
    // clock and the other three on timeAsDouble, so each must be compared with its own clock.
    const double now = engine::Time::timeAsDouble();
    prevUpdate = engine::Time::unscaledTimeAsDouble();
    prevNormalUpdate = now;
    prevDailyUpdate = now + 2.5;
    prevSeasonUpdate = now + 5.0;
    seasonModel = std::make_unique<SeasonalMissionModel>();
    // The view pointer comes from the season model, so replacing the model has to drop it, and the
    // shop row derived from it goes too.
    choosingOneSeasonalMisisonViewData = nullptr;
    currentPremiumPassShopMaster = nullptr;
}

bool UseCase_Mission::PanelShown() const {
    IMissionPanelUI* panel = Panel();
    return panel && panel->IsShown();
}

// Redraws the rows at once; otherwise they could stay stale until the next poll, about five
// seconds later.
void UseCase_Mission::OnPanelShown() {
    if (IMissionPanelUI* panel = Panel()) panel->Show();
    CheckDaily();
    CheckNormalMission();
}

void UseCase_Mission::OnPanelHidden() {
    if (IMissionPanelUI* panel = Panel()) panel->Hide();
}

// The index is not passed on: ValidateSeasonalUIActivity asks the panel for its current tab, so
// the panel must have switched before it reports the toggle.
void UseCase_Mission::OnToggled(int index) {
    if (IMissionPanelUI* panel = Panel()) {
        panel->SetDailyListActive(index == TogglesIdx_Daily);
        panel->SetNormalListActive(index == TogglesIdx_Normal);
        panel->SetBottomButtonsActive(index != TogglesIdx_Season);
    }
    ValidateSeasonalUIActivity();
}

void UseCase_Mission::OnUpdate() {
    if (!main) return;
    const double unscaled = engine::Time::unscaledTimeAsDouble();
    // The timer is set to the current time, not advanced by one second, so a stall of ten seconds
    // yields one tick and not ten.
    if (unscaled - prevUpdate > 1.0) {
        prevUpdate = unscaled;
        OnSecsUpdate();
    }
    const double now = engine::Time::timeAsDouble();
    // Both forms of the check stamp prevDailyUpdate themselves, so it is not set here. An open
    // panel gets its rows redrawn; a closed one only needs the badge. The normal check below works
    // the same way.
    if (now - prevDailyUpdate > 5.0) PanelShown() ? CheckDaily() : CheckDailyBadge();
    if (now - prevNormalUpdate > 5.1111)
        PanelShown() ? CheckNormalMission() : CheckNormalMissionBadge();
    // CheckSeasonalMissionProgress leaves its timer alone, as it is also called outside this poll,
    // so the stamp is made here.
    if (now - prevSeasonUpdate > 3.0) {
        prevSeasonUpdate = now;
        CheckSeasonalMissionProgress();
    }
}

void UseCase_Mission::OnSecsUpdate() {
    if (SaveManager* save = Save()) {
        // Play time is counted twice: in the daily record, where it can feed a daily mission, and
        // in the play statistics. Each tick adds 1 to both.
        DailyMissionData& daily = save->Get<CachedData>(SaveRecordSlot::cache).dailyMission;
        daily.playTime = daily.playTime + 1;
        save->Get<PlayData>(SaveRecordSlot::play)
            .playStats.IncreaseValue(PlayStatsCategory::PlayTime, 1);
    }
    // Comes before the early return so that the menu badge is refreshed even when no season is
    // active.
    CheckUpperMissionButtonBadge();
    if (!seasonModel || !seasonModel->isActive() || !choosingOneSeasonalMisisonViewData) return;
    IMissionPanelUI* panel = Panel();
    // The countdown is only redrawn once the server time is known; until then the panel keeps what
    // it shows.
    if (seasonModel->CheckInPeriod(*choosingOneSeasonalMisisonViewData)) {
        if (ServerManager* server = FetchedTimeServer(); server && panel)
            panel->SetRemainingTime(choosingOneSeasonalMisisonViewData->endDateTime,
                                    server->serverTimeNow());
    } else if (panel) {
        panel->SelectTab(TogglesIdx_Daily);
        panel->Hide();
    }
}

// --- daily and normal missions ------------------------------------------------------------------

namespace {

// One pass over the daily rows: a reached goal is stored as completed; the rows are refreshed
// only when `rows` is set. True when some mission waits to be received.
bool CheckDailyRows(bool rows) {
    SaveManager* save = Save();
    const MasterManager* master = Master();
    if (!save || !master) return false;
    DailyMissionData& daily = save->Get<CachedData>(SaveRecordSlot::cache).dailyMission;
    // A null panel covers both a badge-only pass and an absent panel. Either way the loop below
    // still updates the statuses and skips only the drawing.
    IMissionPanelUI* panel = rows ? Panel() : nullptr;
    bool completed = false;
    const auto& table = master->dailyMissions.rows;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const DailyMissionMaster& row = table[i];
        const int value = daily.GetValue(row.missionId);
        MissionStatusType status = daily.GetStatus(row.missionId);
        if (status == MissionStatusType::Completed) {
            completed = true;
        } else if (status == MissionStatusType::NotCompleted && value >= row.value) {
            daily.UpdateStatus(row.missionId, MissionStatusType::Completed);
            status = MissionStatusType::Completed;
            completed = true;
        }
        // The row's index in the master table identifies it to the panel; OnReceivePressed expects
        // that same index as the value of a daily receipt.
        if (panel) panel->SetDailyRow(static_cast<int>(i), row, value, status);
    }
    return completed;
}

// Same pass as CheckDailyRows, but over categories: each has one current row, picked by its saved
// level, and its progress lives in the play record.
bool CheckNormalRows(bool rows) {
    SaveManager* save = Save();
    const MasterManager* master = Master();
    if (!save || !master) return false;
    NormalMissionData& mission = save->Get<PlayData>(SaveRecordSlot::play).mission;
    IMissionPanelUI* panel = rows ? Panel() : nullptr;
    bool completed = false;
    for (const MissionCategory category : NormalCategories()) {
        const double value = mission.GetValue(category);
        MissionStatusType status = mission.GetStatus(category);
        const NormalMissionMaster* row = nullptr;
        // A category for which no row is found is drawn with a null row and skipped, so it neither
        // changes status nor counts towards the badge.
        if (!master->normalMissions.TryGetMissionOrMax(category, mission.GetLevel(category), row)) {
            if (panel) panel->SetNormalRow(category, nullptr, value, status);
            continue;
        }
        if (status == MissionStatusType::Completed) {
            completed = true;
        } else if (status == MissionStatusType::NotCompleted && value >= row->value) {
            mission.UpdateStatus(category, MissionStatusType::Completed);
            status = MissionStatusType::Completed;
            completed = true;
        }
        if (panel) panel->SetNormalRow(category, row, value, status);
    }
    return completed;
}

}  // namespace

// Stamping the timer here means that a check forced by opening the panel or by a receipt also
// pushes the next poll back by a full interval. The result is kept for
// CheckUpperMissionButtonBadge.
void UseCase_Mission::CheckDaily() {
    prevDailyUpdate = engine::Time::timeAsDouble();
    hasDailyCompleted = CheckDailyRows(true);
    if (IMissionPanelUI* panel = Panel()) panel->SetTabBadge(TogglesIdx_Daily, hasDailyCompleted);
}

// Still moves reached missions to completed; it differs from CheckDaily only in leaving the rows
// undrawn.
void UseCase_Mission::CheckDailyBadge() {
    prevDailyUpdate = engine::Time::timeAsDouble();
    hasDailyCompleted = CheckDailyRows(false);
    if (IMissionPanelUI* panel = Panel()) panel->SetTabBadge(TogglesIdx_Daily, hasDailyCompleted);
}

void UseCase_Mission::CheckNormalMission() {
    prevNormalUpdate = engine::Time::timeAsDouble();
    hasNormalCompleted = CheckNormalRows(true);
    if (IMissionPanelUI* panel = Panel()) panel->SetTabBadge(TogglesIdx_Normal, hasNormalCompleted);
}

void UseCase_Mission::CheckNormalMissionBadge() {
    prevNormalUpdate = engine::Time::timeAsDouble();
    hasNormalCompleted = CheckNormalRows(false);
    if (IMissionPanelUI* panel = Panel()) panel->SetTabBadge(TogglesIdx_Normal, hasNormalCompleted);
}

// Combines the flags from the last checks and does no scan of its own, so it can trail the real
// state until the next poll.
void UseCase_Mission::CheckUpperMissionButtonBadge() {
    if (IMissionPanelUI* panel = Panel())
        panel->SetMenuBadge(hasDailyCompleted || hasNormalCompleted || hasSeasonCompleted);
}

// Reopens categories that were finished for good. If one is Received at level 5 and the table now
// has a level 6, it becomes NotCompleted at level 6; without such a row it stays Received. The
// accumulated value is kept, so the next check may complete the new level straight away.
void UseCase_Mission::CheckIfNewMissionAdded() {
    SaveManager* save = Save();
    const MasterManager* master = Master();
    if (!save || !master) return;
    NormalMissionData& mission = save->Get<PlayData>(SaveRecordSlot::play).mission;
    for (const MissionCategory category : NormalCategories()) {
        if (mission.GetStatus(category) != MissionStatusType::Received) continue;
        const int level = mission.GetLevel(category);
        const NormalMissionMaster* next = nullptr;
        if (!master->normalMissions.TryGetMission(category, level + 1, next)) continue;
        mission.UpdateStatus(category, MissionStatusType::NotCompleted);
        mission.UpdateLevel(category, level + 1);
    }
}

// Adds the amount to the category's progress; it does not replace the value. Without a save the
// amount is dropped.
void UseCase_Mission::SetValue(MissionCategory category, int32_t amount) {
    if (SaveManager* save = Save())
        save->Get<PlayData>(SaveRecordSlot::play).mission.IncrementValue(category, amount);
}

// A receipt pays the reward and marks the mission in memory, then saves both with the run in one
// transaction: a process killed before the end pays nothing and leaves the mission open, one
// killed after leaves both, so a reward is neither lost nor paid twice.
void UseCase_Mission::OnReceivePressed(MissionType type, int32_t value) {
    // The meaning of value depends on type: a MissionCategory for a normal mission, an index into
    // the daily table for a daily one.
    SaveManager* save = Save();
    const MasterManager* master = Master();
    if (!save || !master || !main) return;
    IRewardGetUI* popup = Screens::Find<IRewardGetUI>();
    // Cleared up front and shown only at the very end, so a refused receipt returns without
    // opening the popup.
    if (popup) popup->ClearUI();
    int32_t rewardId = 0;
    int32_t rewardValue = 0;
    if (type == MissionType::Normal) {
        const auto category = static_cast<MissionCategory>(value);
        NormalMissionData& mission = save->Get<PlayData>(SaveRecordSlot::play).mission;
        const int level = mission.GetLevel(category);
        const NormalMissionMaster* row = nullptr;
        if (!master->normalMissions.TryGetMission(category, level, row)) {
            engine::Log::Error(
                Format("指定のミッションが見つかりません: {0}, {1}", EnumName(category), level));
            return;
        }
        // Tests the value and not the Completed status, so a press just after the goal is reached
        // works before the next poll has marked it. Refusing Received is what stops a second
        // payment at the last level.
        if (mission.GetStatus(category) == MissionStatusType::Received ||
            mission.GetValue(category) < row->value)
            return;
        rewardId = row->rewardId;
        rewardValue = row->rewardValue;
        main->ReceiveReward(rewardId, BigInteger(rewardValue), false);
        const NormalMissionMaster* next = nullptr;
        // Progress carries over between levels. With goals 10 and 20 and a value of 12, the
        // receipt moves to level 2, which opens at 12 of 20. At a value of 25 the
        // CheckNormalMission call below completes level 2 immediately.
        if (master->normalMissions.TryGetMission(category, level + 1, next)) {
            mission.UpdateStatus(category, MissionStatusType::NotCompleted);
            mission.UpdateLevel(category, level + 1);
            if (IMissionPanelUI* panel = Panel())
                panel->SetNormalRow(category, next, mission.GetValue(category),
                                    MissionStatusType::NotCompleted);
        } else {
            // Received is set only when there is no next level, and this is the state
            // CheckIfNewMissionAdded looks for.
            mission.UpdateStatus(category, MissionStatusType::Received);
        }
        const int32_t ids[] = {rewardId};
        SaveGrants(CurrentMode(main), ids);
        if (popup) popup->AddReward(rewardId, BigInteger(rewardValue));
        CheckNormalMission();
    } else if (type == MissionType::Daily) {
        const auto& table = master->dailyMissions.rows;
        // The index comes from the panel, so it is checked on both sides before use; the cast
        // comes after the negative test because a negative number would turn into a huge unsigned
        // one.
        if (value < 0 || static_cast<std::size_t>(value) >= table.size()) return;
        const DailyMissionMaster& row = table[static_cast<std::size_t>(value)];
        DailyMissionData& daily = save->Get<CachedData>(SaveRecordSlot::cache).dailyMission;
        if (daily.GetStatus(row.missionId) == MissionStatusType::Received ||
            daily.GetValue(row.missionId) < row.value)
            return;
        rewardId = row.rewardId;
        rewardValue = row.rewardValue;
        main->ReceiveReward(rewardId, BigInteger(rewardValue), false);
        // Daily missions have no levels, so one receipt closes the mission.
        daily.UpdateStatus(row.missionId, MissionStatusType::Received);
        const int32_t ids[] = {rewardId};
        SaveGrants(CurrentMode(main), ids);
        if (popup) popup->AddReward(rewardId, BigInteger(rewardValue));
        CheckDaily();
    } else {
        return;
    }
    engine::Log::Info(Format("Mission: received {0} x {1}", rewardId, rewardValue));
    if (popup) popup->Show();
}

// --- the season pass ----------------------------------------------------------------------------

void UseCase_Mission::ReceiveSeasonalTitleData(
    const TitleDataEntry<ServerSeasonalMissionTitleData>& entry) {
    // A failed fetch or a refused initialisation returns before the chosen season is touched. The
    // model keeps its last result code, which ValidateSeasonalUIActivity uses to pick the error
    // text.
    if (!entry.code.IsSuccess() || !seasonModel) return;
    const OneSeasonalMissionViewData* first = nullptr;
    if (seasonModel->TryInitialize(entry.data.get(), first) !=
            SeasonalMissionModel::InitializeResultCode::Success ||
        !first)
        return;
    // TryInitialize hands out a const pointer; looking the season up by id gives the mutable view
    // that the other season methods work on.
    choosingOneSeasonalMisisonViewData = seasonModel->GetViewData(first->seasonId);
    currentPremiumPassShopMaster = GetShopMasterByPurChoosingSeason();
    engine::Log::Info(Format("SeasonalMission: season {0} number {1}, {2} to {3}", first->seasonId,
                             first->seasonNumber, first->startDateTime.ToString(),
                             first->endDateTime.ToString()));
    // The panel is set up for the season first, since CheckSeasonalMissionProgress then applies
    // the step, progress and pass state to it.
    if (IMissionPanelUI* panel = Panel()) {
        panel->SetupSeason(*choosingOneSeasonalMisisonViewData);
        if (ServerManager* server = FetchedTimeServer())
            panel->SetRemainingTime(first->endDateTime, server->serverTimeNow());
    }
    CheckSeasonalMissionProgress();
    UpdatePurchaseButtonDesign();
}

// Does not test seasonModel: the chosen view is only ever taken from the model, so a non-null view
// implies that the model exists.
void UseCase_Mission::RefreshSeasonList() {
    OneSeasonalMissionViewData* view = choosingOneSeasonalMisisonViewData;
    IMissionPanelUI* panel = Panel();
    if (!view || !panel) return;
    panel->ApplySeason(seasonModel->IsPurchasedPremiumPass(*view),
                       seasonModel->GetCurrentStep(*view), seasonModel->GetTotalProgress(*view));
}

// The UI check runs before the early return because an inactive season is exactly when the error
// text is needed. The model's progress must be brought up to date before the list and badge read
// it.
void UseCase_Mission::CheckSeasonalMissionProgress() {
    ValidateSeasonalUIActivity();
    if (!seasonModel || !seasonModel->isActive()) return;
    seasonModel->CheckProgress();
    RefreshSeasonList();
    CheckSeasonalMissionBadge();
}

void UseCase_Mission::CheckSeasonalMissionBadge() {
    hasSeasonCompleted =
        seasonModel && seasonModel->isActive() && seasonModel->HasAnyReceiveableReward();
    if (IMissionPanelUI* panel = Panel()) panel->SetTabBadge(TogglesIdx_Season, hasSeasonCompleted);
}

// On the season tab either the list or an error text is shown, not both; on other tabs both are
// cleared. The season poll repeats this, so an error gives way to the list soon after a season
// becomes active.
void UseCase_Mission::ValidateSeasonalUIActivity() {
    IMissionPanelUI* panel = Panel();
    if (!panel) return;
    if (panel->CurrentTab() != TogglesIdx_Season) {
        panel->SetSeasonListActive(false);
        panel->SetErrorText(std::string());
        return;
    }
    if (seasonModel && seasonModel->isActive()) {
        panel->SetSeasonListActive(true);
        panel->SetErrorText(std::string());
        return;
    }
    panel->SetSeasonListActive(false);
    using Code = SeasonalMissionModel::InitializeResultCode;
    using Key = SeasonalMissionConst::LocalizeKey;
    // A missing server time outranks whatever the model last reported. The default text covers a
    // missing model and the remaining result codes.
    const std::string* key = &Key::ErrorInfo_Default;
    if (!FetchedTimeServer())
        key = &Key::ErrorInfo_Not_Fetched_ServerTime;
    else if (seasonModel && seasonModel->lastInitializeResultCode == Code::InvalidData)
        key = &Key::ErrorInfo_Invalid_Data;
    else if (seasonModel && seasonModel->lastInitializeResultCode == Code::NotFetchedServerTime)
        key = &Key::ErrorInfo_Not_Fetched_ServerTime;
    const std::string text = MasterText::Get(*key);
    // This runs every few seconds, so the text is set only when it differs.
    if (panel->ErrorText() != text) panel->SetErrorText(text);
}

void UseCase_Mission::HandleClickedRewardReceiveButton(int32_t step, bool isNormalReward) {
    OneSeasonalMissionViewData* view = choosingOneSeasonalMisisonViewData;
    // Steps count from 1 and the rewards vector from 0: step 1 reads rewards[0], and with 30
    // rewards step 30 is the last accepted.
    if (!view || !seasonModel || step < 1 || static_cast<std::size_t>(step) > view->rewards.size())
        return;
    const OneSeasonalMissionViewData::Reward& reward =
        view->rewards[static_cast<std::size_t>(step) - 1];
    const int32_t rewardId = isNormalReward ? reward.normalRewardId : reward.premiumRewardId;
    const int32_t amount = isNormalReward ? reward.normalValue : reward.premiumValue;
    switch (TryReceiveSeasonalMissionReward(step, rewardId, amount, isNormalReward)) {
        case SeasonalMissionReceiveResultCode::NonPremiumPass:
            ShowSeasonalMissionPurchaseUI();
            break;
        // A reward that can't be taken still answers the press by showing the item's details.
        case SeasonalMissionReceiveResultCode::ConditionNotMet:
        case SeasonalMissionReceiveResultCode::AlreadyReceived:
            if (IItemDetailUI* detail = Screens::Find<IItemDetailUI>()) {
                detail->UpdateUI(rewardId);
                detail->Show();
            }
            break;
        case SeasonalMissionReceiveResultCode::Success:
            if (IRewardGetUI* popup = Screens::Find<IRewardGetUI>()) {
                popup->ClearUI();
                popup->AddReward(rewardId, BigInteger(amount));
                popup->Show();
            }
            if (IMissionPanelUI* panel = Panel())
                panel->ShowSeasonRewardReceived(step, isNormalReward);
            CheckSeasonalMissionBadge();
            break;
    }
}

// The grant and the step's mark are saved together with the run, so a process killed between
// them cannot pay the step a second time after the restart.
UseCase_Mission::SeasonalMissionReceiveResultCode UseCase_Mission::TryReceiveSeasonalMissionReward(
    int32_t step, int32_t rewardId, int32_t amount, bool isNormal) {
    OneSeasonalMissionViewData* view = choosingOneSeasonalMisisonViewData;
    // Repeats the caller's range check because the step is used as an index again here; a bad step
    // counts as an unmet condition.
    if (!view || !seasonModel || step < 1 || static_cast<std::size_t>(step) > view->rewards.size())
        return SeasonalMissionReceiveResultCode::ConditionNotMet;
    const OneSeasonalMissionViewData::Reward& reward =
        view->rewards[static_cast<std::size_t>(step) - 1];
    // The pass is tested before the progress, so pressing a premium reward without the pass leads
    // to the purchase popup even when its step is not reached yet.
    if (!isNormal && !seasonModel->IsPurchasedPremiumPass(*view))
        return SeasonalMissionReceiveResultCode::NonPremiumPass;
    if (!seasonModel->IsReachedCondition(*view, reward))
        return SeasonalMissionReceiveResultCode::ConditionNotMet;
    if (seasonModel->IsReceivedReward(*view, reward, isNormal))
        return SeasonalMissionReceiveResultCode::AlreadyReceived;
    if (main) main->ReceiveReward(rewardId, BigInteger(amount), false);
    // The mark must be made before SaveGrants, whose callback saves the seasonal record that
    // carries it.
    seasonModel->UpdateReceivedData(*view, step, isNormal);
    const int32_t ids[] = {rewardId};
    SaveGrants(CurrentMode(main), ids, [](SaveManager& save) {
        save.Get<SeasonalMissionData>(SaveRecordSlot::seasonalMission).Save(false);
    });
    engine::Log::Info(Format("SeasonalMission: step {0} {1} received, {2} x {3}", step,
                             isNormal ? "normal" : "premium", rewardId, amount));
    return SeasonalMissionReceiveResultCode::Success;
}

// True means the purchase should stop, and the player has already been told why.
bool UseCase_Mission::CheckIfAlreadyPurchasedAndToast() {
    OneSeasonalMissionViewData* view = choosingOneSeasonalMisisonViewData;
    if (!view || !seasonModel || !seasonModel->IsPurchasedPremiumPass(*view)) return false;
    Toast(SeasonalMissionConst::LocalizeKey::Toast_Purchase_Already);
    return true;
}

void UseCase_Mission::HandleClickedPremiumPassPurchaseButton() {
    if (CheckIfAlreadyPurchasedAndToast()) return;
    ShowSeasonalMissionPurchaseUI();
}

// Links the chosen season to its shop row through purchaseItemId. Null without master data or a
// chosen season.
const ShopMaster* UseCase_Mission::GetShopMasterByPurChoosingSeason() const {
    MasterManager* master = Mgr::MasterOrNull();
    const OneSeasonalMissionViewData* view = choosingOneSeasonalMisisonViewData;
    if (!master || !view) return nullptr;
    return master->shopTable.GetIapMaster(view->purchaseItemId);
}

void UseCase_Mission::ShowSeasonalMissionPurchaseUI() {
    OneSeasonalMissionViewData* view = choosingOneSeasonalMisisonViewData;
    // Fetched again here and kept in the member, since HandlePurchaseFinish checks it when the
    // purchase ends, long after this method has returned.
    currentPremiumPassShopMaster = GetShopMasterByPurChoosingSeason();
    if (!view || !currentPremiumPassShopMaster) {
        engine::Log::Error("SeasonalMission: the season's pass is not in the shop table");
        return;
    }
    if (!main || !main->useCase) return;
    main->useCase->purchase.CreateDetailBundlePopup(
        currentPremiumPassShopMaster, [this](bool success) { HandlePurchaseFinish(success); });
    // Looked up after CreateDetailBundlePopup, so a popup created by that call can be found and
    // given the season's figures. If none is found, the purchase flow goes on without them.
    if (auto* popup = Screens::Find<ISeasonPremiumPassPurchaseUI>()) {
        ISeasonPremiumPassPurchaseUI::Parameter parameter;
        parameter.end = view->endDateTime;
        parameter.bonusProgress =
            SeasonalMissionModel::GetProgressByShopMaster(*currentPremiumPassShopMaster);
        if (ServerManager* server = FetchedTimeServer()) parameter.now = server->serverTimeNow();
        parameter.dealPercentage =
            seasonModel->CalcDealPercentage(*view, *currentPremiumPassShopMaster);
        popup->SetParameter(parameter);
    }
}

void UseCase_Mission::HandlePurchaseFinish(bool success) {
    if (!success || !currentPremiumPassShopMaster || !seasonModel) {
        Toast(SeasonalMissionConst::LocalizeKey::Toast_Purchase_Failed);
        return;
    }
    // The model recounts its progress before the list is redrawn, because RefreshSeasonList reads
    // the step and total from it. The button comes last and switches to its bought label once the
    // model reports the pass as purchased.
    seasonModel->SaveSeasonMissionData();
    seasonModel->CheckProgress();
    RefreshSeasonList();
    UpdatePurchaseButtonDesign();
}

void UseCase_Mission::UpdatePurchaseButtonDesign() {
    OneSeasonalMissionViewData* view = choosingOneSeasonalMisisonViewData;
    IMissionPanelUI* panel = Panel();
    if (!view || !panel || !seasonModel) return;
    const bool bought = seasonModel->IsPurchasedPremiumPass(*view);
    std::string price;
    // Without a purchase manager the price stays empty and the button still gets its label.
    if (IAPManager* iap = Mgr::IAPOrNull()) price = iap->GetLocalizedPrice(view->purchaseItemId);
    panel->SetPurchaseButton(
        bought,
        MasterText::Get(bought ? SeasonalMissionConst::LocalizeKey::Label_Already_Buy
                               : SeasonalMissionConst::LocalizeKey::Label_Buy_Premium_Pass),
        price);
}

// Without a season model the progress is dropped, not queued. Whether this amount triggers a save
// is left to the model.
void UseCase_Mission::AddSeasonalMissionProgress(int32_t category, int32_t amount) {
    if (seasonModel)
        seasonModel->AddProgressWithSaveIfNeeded(static_cast<SeasonalMissionCategory>(category),
                                                 amount);
}

void UseCase_Mission::ResetSeasonalMissionDataForDebug() {
    if (!seasonModel) return;
    seasonModel->ResetForDebug();
    // Rechecks at once so that the list and badge don't show the old state until the next poll.
    CheckSeasonalMissionProgress();
}

}  // namespace solvane

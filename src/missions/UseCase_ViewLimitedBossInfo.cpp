/*
 * Runs the limited boss panel and its badge in the event list, around one mission that is paid
 * level by level. Title data from the backend fills a list of pointers to valid rows;
 * ShowLimitedBossInfo opens the panel just for a row on that list, and the periodic update walks
 * the same list. Progress comes from the save, looked up by the row's key. A press on receive
 * pays, then raises the saved level or closes the mission, saves, and refreshes panel and badge.
 * Setup has to come first, since it supplies main and the press handler.
 */
#include "app/usecases/UseCase_ViewLimitedBossInfo.h"

#include <string>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/EventScreens.h"
#include "app/screens/RewardGetUI.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_OpenChest.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/Format.h"
#include "foundation/Mgr.h"
#include "items/GrantSave.h"
#include "masterdata/types/EnumInfo.h"
#include "modes/IGameMode.h"
#include "save/LimitedBossData.h"
#include "save/SaveManager.h"
#include "server/ServerManager.h"

namespace solvane {

namespace {

constexpr MissionCategory kBossCategory = MissionCategory::LimitedDefeatBoss;

// The date is written only when the result is true, so a caller must test the result before using
// it.
bool BossToday(DateTime& today) {
    const ServerManager* server = Mgr::ServerOrNull();
    if (!server || !server->hasServerTimeFetched()) return false;
    today = server->serverTimeNow().Date();
    return true;
}

// The boss's saved missions, or none (read as value 0, not completed, level 0).
LimitedMissionData* SavedMission(const std::string& key) {
    LimitedBossData* record = SavedRecordOrNull<LimitedBossData>(SaveRecordSlot::limitedBoss);
    LimitedMissionData* data = nullptr;
    return record && record->TryGetLimitedMission(key, data) ? data : nullptr;
}

// The designer's mission list of a boss: a category the game does not know is left out of
// every lookup by the reader; a level that is not its position is kept but reported.
void ReportMissionRows(const OneLimitedSecretBossTitleData& row) {
    // Counts the boss category's rows alone, and counts a misplaced one too: levels 0, 2, 2 report
    // the second row (2 against position 1) but not the third.
    int32_t position = 0;
    for (const NormalMissionMaster& m : row.limitedMission) {
        if (!IsDefined(m.category)) {
            engine::Log::Error("不正な missionCategory: " + std::string(EnumName(m.category)));
            continue;
        }
        if (m.category != kBossCategory) continue;
        if (m.categoryLevel != position)
            engine::Log::Error("不正な missionLevel: " + std::to_string(m.missionId));
        ++position;
    }
}

}  // namespace

void UseCase_ViewLimitedBossInfo::Setup(Main* mainRoot) {
    main = mainRoot;
    validLimitedSecretBossList.clear();
    // The handler captures this object, so it must live as long as the panel can still call it.
    if (ILimitedBossInfoUI* panel = Screens::Find<ILimitedBossInfoUI>())
        panel->SetReceiveHandler(
            [this](const OneLimitedSecretBossTitleData& row) { OnReceivePressed(row); });
}

void UseCase_ViewLimitedBossInfo::OnServerTitleDataReceived(
    const TitleDataEntry<LimitedSecretBossTitleData>& entry) {
    validLimitedSecretBossList.clear();
    // A failed fetch keeps the bosses of the last one.
    if (!entry.code.IsSuccess() || !entry.data) return;
    titleData = entry.data;
    for (const OneLimitedSecretBossTitleData& row : titleData->rows) {
        if (!row.CheckValidation()) continue;
        ReportMissionRows(row);
        // The list holds addresses inside titleData's rows and no copies, so its entries are good
        // only while that data is held.
        validLimitedSecretBossList.push_back(&row);
    }
}

// The first row whose period covers today and whose app version passes settles it. Without a
// server date, title data or use cases the answer is false.
bool UseCase_ViewLimitedBossInfo::IsBossAppears() const {
    DateTime today;
    if (!BossToday(today) || !titleData) return false;
    const UseCases* u = main ? main->useCase : nullptr;
    for (const OneLimitedSecretBossTitleData& row : titleData->rows)
        if (row.CheckLimitedPeriod(today) && u &&
            u->checkAppVersion.CheckAppVersion(row.appVersion))
            return true;
    return false;
}

void UseCase_ViewLimitedBossInfo::ShowLimitedBossInfo(const OneLimitedSecretBossTitleData& row) {
    DateTime today;
    bool valid = false;
    // Membership goes by address and not by key: a copy of a listed row is turned away even though
    // its key is the same.
    for (const auto* r : validLimitedSecretBossList) valid = valid || r == &row;
    if (!valid || !BossToday(today) || !row.CheckLimitedPeriod(today)) return;
    CheckMissionProgress(row);
    ILimitedBossInfoUI* panel = Screens::Find<ILimitedBossInfoUI>();
    if (!panel) return;
    panel->UpdateUI(row);
    // With no sample chest for the boss, or no use cases, the sampler stays null and the panel is
    // told so, which replaces what the previous boss left there.
    ChestSampleType chest = ChestSampleType::None;
    RewardSampler* sampler = nullptr;
    if (row.TryGetDefaultSampleChestType(chest) && main && main->useCase)
        sampler = main->useCase->openChest.GetSampler(chest);
    panel->UpdateRewardInfo(sampler);
    panel->Show();
}

// Turns NotCompleted into Completed once the saved value reaches the target (9 of 10 stays open,
// 10 of 10 completes) and hands the result to the panel. A Received mission stays as it is,
// although its value still meets the target. A boss without a saved entry is shown from the empty
// one, and nothing is stored for it.
void UseCase_ViewLimitedBossInfo::CheckMissionProgress(const OneLimitedSecretBossTitleData& row) {
    LimitedMissionData empty;
    LimitedMissionData* saved = SavedMission(row.key);
    LimitedMissionData& data = saved ? *saved : empty;
    const double value = data.GetValue(kBossCategory);
    MissionStatusType status = data.GetStatus(kBossCategory);
    const NormalMissionMaster* mission =
        row.TryGetMissionOrMax(kBossCategory, data.GetLevel(kBossCategory));
    if (status == MissionStatusType::NotCompleted && mission && value >= mission->value) {
        status = MissionStatusType::Completed;
        if (saved) saved->UpdateStatus(kBossCategory, status);
    }
    if (ILimitedBossInfoUI* panel = Screens::Find<ILimitedBossInfoUI>())
        panel->UpdateMissionRow(mission, value, static_cast<int32_t>(status));
}

// Compares the value with the target again and does not wait for a saved Completed, so the badge
// is right even before CheckMissionProgress has run for this boss. It changes nothing in the save.
bool UseCase_ViewLimitedBossInfo::HasMissionCompleted(
    const OneLimitedSecretBossTitleData& row) const {
    LimitedMissionData* data = SavedMission(row.key);
    if (!data) return false;
    const NormalMissionMaster* mission =
        row.TryGetMissionOrMax(kBossCategory, data->GetLevel(kBossCategory));
    return mission && data->GetStatus(kBossCategory) != MissionStatusType::Received &&
           data->GetValue(kBossCategory) >= mission->value;
}

void UseCase_ViewLimitedBossInfo::OnReceivePressed(const OneLimitedSecretBossTitleData& row) {
    IRewardGetUI* popup = Screens::Find<IRewardGetUI>();
    // Cleared ahead of the early returns, so a refused press leaves no rewards of an earlier one
    // behind.
    if (popup) popup->ClearUI();
    LimitedBossData* record = SavedRecordOrNull<LimitedBossData>(SaveRecordSlot::limitedBoss);
    if (!record || !main) return;
    LimitedMissionData empty;
    LimitedMissionData* saved = SavedMission(row.key);
    LimitedMissionData& data = saved ? *saved : empty;
    const int level = data.GetLevel(kBossCategory);
    const NormalMissionMaster* mission = row.TryGetMission(kBossCategory, level);
    if (!mission) {
        engine::Log::Error(Format("指定のミッションが見つかりません: {0}, {1}",
                                  std::string(EnumName(kBossCategory)), level));
        return;
    }
    // Tested on the save at the moment of the press, whatever the panel shows. Received blocks a
    // second payment, while a NotCompleted status with enough value is still paid.
    if (data.GetStatus(kBossCategory) == MissionStatusType::Received ||
        data.GetValue(kBossCategory) < mission->value)
        return;
    main->ReceiveReward(mission->rewardId, BigInteger(mission->rewardValue), false);
    // With levels 0 to 2, receiving level 0 moves the save to level 1, still open; receiving level
    // 2 finds no level 3, so the level stays at 2 and only the status closes.
    if (row.TryGetMission(kBossCategory, level + 1)) {
        data.UpdateStatus(kBossCategory, MissionStatusType::NotCompleted);
        data.UpdateLevel(kBossCategory, level + 1);
    } else {
        data.UpdateStatus(kBossCategory, MissionStatusType::Received);
    }
    // The reward and the boss's mission record land together or not at all.
    const int32_t ids[] = {mission->rewardId};
    IGameMode* mode = main->world ? main->world->currentMode : nullptr;
    // The callback saves the record as it stands, so status and level must be updated before this
    // call.
    SaveGrants(mode, ids, [](SaveManager& save) {
        save.Get<LimitedBossData>(SaveRecordSlot::limitedBoss).Save(false);
    });
    engine::Log::Info(Format("LimitedBoss: {0} level {1} received, {2} x {3}", row.key, level,
                             mission->rewardId, mission->rewardValue));
    if (popup) popup->AddReward(mission->rewardId, BigInteger(mission->rewardValue));
    // The next level may be met already: with targets 5 and 10 and a value still at 12, level 1
    // turns Completed here at once.
    CheckMissionProgress(row);
    if (popup) popup->Show();
    std::size_t index = 0;
    if (IEventListUI* list = Screens::Find<IEventListUI>(); list && EventListIndex(row, index))
        list->SetLimitedMissionBadge(index, HasMissionCompleted(row));
}

// The badge goes to the boss's place in the event list's rows, which leave out the bosses the
// app's version does not meet; a boss the list left out gets none.
bool UseCase_ViewLimitedBossInfo::EventListIndex(const OneLimitedSecretBossTitleData& row,
                                                 std::size_t& index) const {
    const UseCases* u = main ? main->useCase : nullptr;
    if (!u) return false;
    const auto& rows = u->gameEvent.validLimitedSecretBossList;
    // A row of the same key at another address matches too. On false the index is left unset, so
    // callers must not use it.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == &row || rows[i]->key == row.key) {
            index = i;
            return true;
        }
    return false;
}

void UseCase_ViewLimitedBossInfo::OnUpdate() {
    DateTime today;
    if (validLimitedSecretBossList.empty() || !BossToday(today)) return;
    const double now = engine::Time::timeAsDouble();
    if (now - prevMissionBadgeCheck <= kBadgeInterval) return;
    prevMissionBadgeCheck = now;
    // One boss gets its turn per interval: with three, index 0 is followed by 1, 2 and 0 again.
    // The modulo needs the non-empty list checked above, and it also brings an index from a longer
    // list back into range. A boss outside its period uses up its turn without a badge change.
    currentUpdateIndex = (currentUpdateIndex + 1) % validLimitedSecretBossList.size();
    const OneLimitedSecretBossTitleData& row = *validLimitedSecretBossList[currentUpdateIndex];
    if (!row.CheckLimitedPeriod(today)) return;
    std::size_t index = 0;
    if (IEventListUI* list = Screens::Find<IEventListUI>(); list && EventListIndex(row, index))
        list->SetLimitedMissionBadge(index, HasMissionCompleted(row));
}

}  // namespace solvane

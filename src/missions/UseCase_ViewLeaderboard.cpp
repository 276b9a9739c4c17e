/*
 * Reports the player's progress to the platform's achievements and leaderboards. A finished run, a
 * boss kill or a new artifact is turned into values; achievement values are queued in
 * achievementReports, and OnUpdate sends them one by one. A successful answer raises the level
 * stored in CachedData, which keeps finished tiers from being queued again. Leaderboard scores
 * skip the queue and go out at once. Reporting needs a social sign-in, and Setup must run before
 * boss kills can arrive through the service slot.
 */
#include "app/usecases/UseCase_ViewLeaderboard.h"

#include <algorithm>
#include <string>

#include "app/Main.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "foundation/FloatToInt.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/AchievementTable.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/LeaderboardTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/RewardBase.h"
#include "modes/IGameMode.h"
#include "platform/VendorManagers.h"
#include "run/RunFlowSeams.h"
#include "save/CachedData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "ui/ToastManager.h"

namespace solvane {

// The battle's boss kill reaches the achievements through this slot.
class UseCase_ViewLeaderboardSeam : public UseCase_ViewLeaderboard_Achievement {
public:
    // Holds a plain reference, so the seam must leave the service slot before its owner goes. The
    // owner's destructor sees to that.
    explicit UseCase_ViewLeaderboardSeam(UseCase_ViewLeaderboard& owner) : owner_(owner) {}
    void UpdateAchievementOnBossDefeat(IGameMode& mode, int32_t stageIndex) override {
        owner_.UpdateAchievementOnBossDefeat(mode, stageIndex);
    }

private:
    UseCase_ViewLeaderboard& owner_;
};

namespace view_leaderboard {

// Null unless the cache record exists, which is where the achievement levels are stored.
SaveManager* Records() {
    SaveManager* save = Mgr::SaveOrNull();
    return save && save->HasRecord(SaveRecordSlot::cache) ? save : nullptr;
}

}  // namespace view_leaderboard

// Percent of the tier's target, capped at 100: 45 of 60 gives 75, and 90 of 60 gives 100. A
// missing row or a target of 0 or less counts as reached, which also avoids a division by zero.
float UseCase_ViewLeaderboard::AchievementReport::Progress() const {
    if (!master || master->value <= 0) return 100.0f;
    return std::min(static_cast<float>(value) / static_cast<float>(master->value) * 100.0f, 100.0f);
}

UseCase_ViewLeaderboard::UseCase_ViewLeaderboard() = default;

UseCase_ViewLeaderboard::~UseCase_ViewLeaderboard() {
    *alive_ = false;
    if (seam_) engine::Service<UseCase_ViewLeaderboard_Achievement>::Clear(seam_.get());
}

// Starts with an empty queue. isReporting is cleared as well, since a report still waiting for its
// answer would otherwise hold up the new queue.
void UseCase_ViewLeaderboard::Setup(Main* mainRoot) {
    achievementReports.clear();
    isReporting = false;
    main = mainRoot;
    // The old seam leaves the slot before the assignment below destroys it, so the slot does not
    // point at a dead object in between.
    if (seam_) engine::Service<UseCase_ViewLeaderboard_Achievement>::Clear(seam_.get());
    seam_ = std::make_unique<UseCase_ViewLeaderboardSeam>(*this);
    engine::Service<UseCase_ViewLeaderboard_Achievement>::Set(seam_.get());
}

bool UseCase_ViewLeaderboard::SignedIn() const {
    return SessionData::Current().isSocialLogin;
}

// Signs in quietly: the result is stored, and a failure shows no message, unlike
// LoginBeforeShowUI.
void UseCase_ViewLeaderboard::Login() {
    GameServicesManager* services = Mgr::GameServicesOrNull();
    if (!services) return;
    // The answer may come after the use case is gone. The weak pointer has then expired, and the
    // callback leaves this untouched.
    std::weak_ptr<bool> alive = alive_;
    services->SignIn([this, alive](bool success) {
        if (alive.lock()) ProcessAuthentication(success);
    });
}

void UseCase_ViewLeaderboard::ProcessAuthentication(bool success) {
    SessionData::Current().isSocialLogin = success;
}

// Signs in on each call, even with a sign-in already stored, and runs the action only from a
// successful answer. The action is copied into the callback because the answer can come after this
// method has returned.
template <class Action>
void UseCase_ViewLeaderboard::LoginBeforeShowUI(Action action) {
    GameServicesManager* services = Mgr::GameServicesOrNull();
    if (!services) return;
    std::weak_ptr<bool> alive = alive_;
    services->SignIn([alive, action, services](bool success) {
        if (!alive.lock()) return;
        SessionData::Current().isSocialLogin = success;
        if (success) {
            action(*services);
        } else if (ToastManager* toast = Mgr::ToastOrNull()) {
            toast->ShowMsg(MasterText::Get("toast-login-fails"), 2.0f);
        }
    });
}

void UseCase_ViewLeaderboard::ShowLeaderboardUI() {
    LoginBeforeShowUI([](GameServicesManager& services) { services.ShowLeaderboardUI(); });
}

void UseCase_ViewLeaderboard::ShowAchievementsUI() {
    LoginBeforeShowUI([](GameServicesManager& services) { services.ShowAchievementsUI(); });
}

// Sends at most one report per call and none while an answer is outstanding, so reports go out in
// the order they were queued.
void UseCase_ViewLeaderboard::OnUpdate() {
    if (!SignedIn() || achievementReports.empty() || isReporting) return;
    GameServicesManager* services = Mgr::GameServicesOrNull();
    if (!services) return;
    // Set before the call, because an answer that came back at once would clear it, and setting it
    // afterwards would then block the queue.
    isReporting = true;
    // Copied, not referenced: pop_front destroys the entry, and the callback needs the report
    // later.
    const AchievementReport report = achievementReports.front();
    achievementReports.pop_front();
    std::weak_ptr<bool> alive = alive_;
    services->ReportProgress(report.master->accessId, static_cast<double>(report.Progress()),
                             [this, alive, report](bool success) {
                                 if (!alive.lock()) return;
                                 // A refused report is dropped: the next event of its category
                                 // queues the level again, since the stored level did not move.
                                 if (success) OnReportProgressSuccess(report);
                                 // Cleared after a refusal too; otherwise one failed report would
                                 // stop the queue.
                                 isReporting = false;
                             });
}

// Queues each tier above the stored level that the value has reached, plus the next one with its
// partial progress. With targets 10, 30 and 60, level 1 and value 35, it queues the second tier at
// 100 percent and the third at about 58. With value 20 it queues only the second, at about 67.
void UseCase_ViewLeaderboard::UpdateAchievementProgress(AchievementCategory category,
                                                        int32_t value) {
    const SessionData& session = SessionData::Current();
    if (session.debugStopRanking || !session.isSocialLogin) return;
    SaveManager* save = view_leaderboard::Records();
    const MasterManager* master = Mgr::MasterOrNull();
    if (!save || !master) return;
    const int level = save->Get<CachedData>(SaveRecordSlot::cache).GetAchievementLevel(category);
    const AchievementTable::List* rows = nullptr;
    if (!master->achievementTable.TryGetAchievementsByCategory(category, rows) || !rows) return;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        if (static_cast<int>(i) < level) continue;
        // A tier is worth reporting only once the one before it is reached. The break relies on
        // targets in ascending order.
        if (i > 0 && value < (*rows)[i - 1]->value) break;
        // The level is the index plus one, so it equals the number of tiers done once this one is
        // complete.
        achievementReports.push_back({(*rows)[i], value, static_cast<int32_t>(i) + 1});
    }
}

void UseCase_ViewLeaderboard::UpdateLeaderboardScore(LeaderboardCategory category, int32_t value) {
    const SessionData& session = SessionData::Current();
    if (session.debugStopRanking || !session.isSocialLogin) return;
    const MasterManager* master = Mgr::MasterOrNull();
    GameServicesManager* services = Mgr::GameServicesOrNull();
    if (!master || !services) return;
    const LeaderboardMaster* board = master->leaderboardTable.Find(category);
    if (!board) return;
    // No callback is passed, so a failed score is not sent again from here; the next event of the
    // category brings a new one.
    services->ReportScore(static_cast<int64_t>(value), board->accessId, nullptr);
}

// Complete means that the stored level equals the number of tiers, such as level 3 of 3. A
// category without tiers or without a stored level is not complete.
bool UseCase_ViewLeaderboard::IsAchievementCompleted(AchievementCategory category) const {
    SaveManager* save = view_leaderboard::Records();
    const MasterManager* master = Mgr::MasterOrNull();
    if (!save || !master) return false;
    const AchievementTable::List* rows = nullptr;
    if (!master->achievementTable.TryGetAchievementsByCategory(category, rows) || !rows ||
        rows->empty())
        return false;
    CachedData& cache = save->Get<CachedData>(SaveRecordSlot::cache);
    const auto& levels = cache.achievementCatId2level;
    const auto found = levels.find(CryptoInt(static_cast<int32_t>(category)));
    return found != levels.end() &&
           static_cast<std::size_t>(static_cast<int32_t>(found->second)) == rows->size();
}

void UseCase_ViewLeaderboard::OnReportProgressSuccess(const AchievementReport& report) {
    // A partial report is accepted by the service but leaves the stored level alone, so the tier
    // is queued again at the next event.
    if (!report.IsCompleted() || !report.master) return;
    SaveManager* save = view_leaderboard::Records();
    if (!save) return;
    CachedData& cache = save->Get<CachedData>(SaveRecordSlot::cache);
    // The same tier can be queued twice before the first answer arrives. The level therefore only
    // rises, and a repeated answer ends here without a save.
    if (cache.GetAchievementLevel(report.master->category) >= report.level) return;
    cache.SetAchievementLevel(report.master->category, report.level);
    cache.Save(false);
}

// Called with the mode of the run and its rewards. Story flags are reported in any mode, then the
// run's own result by mode type: the two depth modes feed an achievement and a leaderboard, the
// two event modes an achievement only.
void UseCase_ViewLeaderboard::UpdateAchievementOnReturn(IGameMode& mode,
                                                        const RebirthRewards& rewards) {
    if (!SignedIn()) return;
    if (SaveManager* save = Mgr::SaveOrNull(); save && save->HasRecord(SaveRecordSlot::play)) {
        const FlagData& flags = save->Get<PlayData>(SaveRecordSlot::play).flag;
        const std::pair<FlagType, AchievementCategory> milestones[] = {
            {FlagType::Stage10Clear, AchievementCategory::DefeatDemonLord},
            {FlagType::ReUnionElie, AchievementCategory::ReunionElie},
            {FlagType::StoryHardStage7, AchievementCategory::RemenberYou},
            {FlagType::StoryHardStage30, AchievementCategory::RescuedYou},
            {FlagType::ForestDefenderStartFinal, AchievementCategory::DefenderProgress},
        };
        // These milestones are simply done or not, so the value is 1. A flag stays on from run to
        // run, and the stored level keeps a finished one from being queued again.
        for (const auto& [flag, category] : milestones)
            if (flags.IsTrue(flag)) UpdateAchievementProgress(category, 1);
    }
    const auto statistic = [&mode](OnePlayStatsCategory category) {
        return TruncateToInt(mode.GetStatisticsValue(category));
    };
    const MasterManager* master = Mgr::MasterOrNull();
    // Null when no row matches the current event index; the Defender and LabyrinthBoss cases then
    // report nothing.
    const GameEventMaster* event =
        master ? master->gameEventTable.Find(SessionData::Current().currentEventIndex) : nullptr;
    switch (mode.type()) {
        case GameModeType::Normal: {
            const int32_t depth = statistic(OnePlayStatsCategory::MaxDepth);
            UpdateAchievementProgress(AchievementCategory::NormalDepth, depth);
            UpdateLeaderboardScore(LeaderboardCategory::NormalDepth, depth);
            break;
        }
        case GameModeType::Hard: {
            const int32_t depth = statistic(OnePlayStatsCategory::MaxDepth);
            UpdateAchievementProgress(AchievementCategory::HardDepth, depth);
            UpdateLeaderboardScore(LeaderboardCategory::HardDepth, depth);
            break;
        }
        case GameModeType::Defender:
            if (event)
                UpdateAchievementProgress(AchievementCategory::DefenderWave,
                                          statistic(OnePlayStatsCategory::MaxWave));
            break;
        case GameModeType::LabyrinthBoss:
            if (event)
                UpdateAchievementProgress(AchievementCategory::DefeatAsmodeus,
                                          mode.GetFinalEventScoreValue(*event, rewards));
            break;
        default:
            break;
    }
}

void UseCase_ViewLeaderboard::UpdateAchievementOnBossDefeat(IGameMode& mode, int32_t stageIndex) {
    if (!SignedIn()) return;
    // A stage spans 30 depths and the boss stands at its end: index 0 gives depth 30 and index 2
    // gives 90.
    const int32_t depth = stageIndex * 30 + 30;
    if (mode.type() == GameModeType::Hard)
        UpdateAchievementProgress(AchievementCategory::HardDepth, depth);
    else if (mode.type() == GameModeType::Normal)
        UpdateAchievementProgress(AchievementCategory::NormalDepth, depth);
}

// Counts the whole inventory anew instead of adding the latest artifact, so calling it twice for
// the same state yields the same values.
void UseCase_ViewLeaderboard::OnArtifactObtained() {
    if (!SignedIn()) return;
    SaveManager* save = Mgr::SaveOrNull();
    const MasterManager* master = Mgr::MasterOrNull();
    if (!save || !master || !save->HasRecord(SaveRecordSlot::play)) return;
    // Once all three rarity achievements are complete their counts are no longer needed, and the
    // loop skips them. While even one is open, all three are counted and reported.
    const bool allFirst = IsAchievementCompleted(AchievementCategory::FirstAFGet_Legend) &&
                          IsAchievementCompleted(AchievementCategory::FirstAFGet_Illusion) &&
                          IsAchievementCompleted(AchievementCategory::FirstAFGet_God);
    int32_t kinds = 0, total = 0, deadParts = 0, legend = 0, illusion = 0, god = 0;
    for (const auto& [key, owned] : save->Get<PlayData>(SaveRecordSlot::play).artifacts) {
        const int32_t id = key;
        const int32_t count = owned;
        // An entry can remain in the map with a count of 0, so being listed does not mean being
        // owned.
        if (!ArtifactMaster::IsChestArtifact(id) || count <= 0) continue;
        const RewardBase* row = master->FindRewardById(id);
        if (!row) continue;
        // kinds grows by one per artifact id and total by the copies owned: three copies of one
        // and one of another give 2 and 4.
        ++kinds;
        total += count;
        // Both ends of the id range belong to the dead parts, and each id counts once however many
        // copies are owned.
        if (id >= SolvaneConst::DeadPartStartId && id <= SolvaneConst::DeadPartEndId) ++deadParts;
        if (allFirst) continue;
        if (row->rarityType == RarityType::Legend) ++legend;
        if (row->rarityType == RarityType::Illusion) ++illusion;
        if (row->rarityType == RarityType::God) ++god;
    }
    if (!allFirst) {
        UpdateAchievementProgress(AchievementCategory::FirstAFGet_Legend, legend);
        UpdateAchievementProgress(AchievementCategory::FirstAFGet_Illusion, illusion);
        UpdateAchievementProgress(AchievementCategory::FirstAFGet_God, god);
    }
    UpdateAchievementProgress(AchievementCategory::FirstAFGet, kinds);
    UpdateAchievementProgress(AchievementCategory::AFCount, kinds);
    UpdateAchievementProgress(AchievementCategory::CompleteDeadParts, deadParts);
    UpdateLeaderboardScore(LeaderboardCategory::ArtifactCount, total);
}

}  // namespace solvane

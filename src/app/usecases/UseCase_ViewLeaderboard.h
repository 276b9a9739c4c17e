#pragma once
// The reports to the platform's game services: sign-in, achievement levels from game events (a
// rebirth, a boss kill, new artifacts, story milestones), sent one at a time from a queue, the
// levels already completed remembered so they are not sent again, leaderboard scores, and the
// platform's two screens. The rules are in missions/.
#include <cstdint>
#include <deque>
#include <memory>

#include "masterdata/types/AchievementCategory.h"
#include "masterdata/types/LeaderboardCategory.h"

namespace solvane {

class AchievementMaster;
class IGameMode;
class Main;
class UseCase_ViewLeaderboardSeam;
struct RebirthRewards;

class UseCase_ViewLeaderboard {
public:
    struct AchievementReport {
        const AchievementMaster* master = nullptr;
        int32_t value = 0;
        int32_t level = 0;
        float Progress() const;
        bool IsCompleted() const { return Progress() >= 100.0f; }
    };

    UseCase_ViewLeaderboard();
    ~UseCase_ViewLeaderboard();
    UseCase_ViewLeaderboard(const UseCase_ViewLeaderboard&) = delete;
    UseCase_ViewLeaderboard& operator=(const UseCase_ViewLeaderboard&) = delete;

    // Keeps the root, empties the queue and registers the boss-defeat seam.
    void Setup(Main* mainRoot);
    // Signs the local player in; the answer lands in `ProcessAuthentication`.
    void Login();
    void ProcessAuthentication(bool success);
    void ShowLeaderboardUI();
    void ShowAchievementsUI();
    void OnClickLeaderBoard() { ShowLeaderboardUI(); }
    void OnClickAchievement() { ShowAchievementsUI(); }
    // Every frame: sends the oldest queued report while none is on its way.
    void OnUpdate();
    // Queues every level from the stored one upward while the previous level's target is met.
    void UpdateAchievementProgress(AchievementCategory category, int32_t value);
    void UpdateLeaderboardScore(LeaderboardCategory category, int32_t value);
    bool IsAchievementCompleted(AchievementCategory category) const;
    void UpdateAchievementOnReturn(IGameMode& mode, const RebirthRewards& rewards);
    void UpdateAchievementOnBossDefeat(IGameMode& mode, int32_t stageIndex);
    // The artifact achievements and the artifact-count board.
    void OnArtifactObtained();
    void OnReportProgressSuccess(const AchievementReport& report);

    Main* main = nullptr;
    std::deque<AchievementReport> achievementReports;
    bool isReporting = false;

private:
    template <class Action>
    void LoginBeforeShowUI(Action action);
    bool SignedIn() const;
    // Answers that come after this flow is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<UseCase_ViewLeaderboardSeam> seam_;
};

}  // namespace solvane

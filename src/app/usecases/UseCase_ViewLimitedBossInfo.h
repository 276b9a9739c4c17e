#pragma once
// The limited bosses of the title data: a row of the event list each, whose info panel shows the
// boss and its defeat mission (a chain of levels like a normal mission, counted per boss key by
// the secret-boss fight). It completes the mission, pays its reward and keeps the rows' mission
// badges current, one boss at a time. The rules are in missions/.
#include <cstddef>
#include <memory>
#include <vector>

#include "server/TitleData.h"

namespace solvane {

class Main;

class UseCase_ViewLimitedBossInfo {
public:
    static constexpr double kBadgeInterval = 7.74213;

    void Setup(Main* mainRoot);
    // Every frame once the game has started: one boss's badge per interval, in turn.
    void OnUpdate();

    void OnServerTitleDataReceived(const TitleDataEntry<LimitedSecretBossTitleData>& entry);
    // A boss of the title data is in its period today and the app meets its version.
    bool IsBossAppears() const;
    void ShowLimitedBossInfo(const OneLimitedSecretBossTitleData& row);
    void CheckMissionProgress(const OneLimitedSecretBossTitleData& row);
    bool HasMissionCompleted(const OneLimitedSecretBossTitleData& row) const;
    void OnReceivePressed(const OneLimitedSecretBossTitleData& row);

    Main* main = nullptr;
    std::shared_ptr<const LimitedSecretBossTitleData> titleData;
    std::vector<const OneLimitedSecretBossTitleData*> validLimitedSecretBossList;
    std::size_t currentUpdateIndex = 0;
    double prevMissionBadgeCheck = 0;

private:
    // The place of the boss among the event list's rows (none when the list left it out).
    bool EventListIndex(const OneLimitedSecretBossTitleData& row, std::size_t& index) const;
};

}  // namespace solvane

#pragma once
// Today's daily missions: the counters and the state of missions 0 to 5 (taps, quests,
// cookings, adverts, minutes played, and the number of missions 0 to 4 received). Saved inside
// the cached record and reset at the first login of each day.
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/CryptoInt.h"
#include "save/NormalMissionData.h"

namespace solvane {

class DailyMissionData {
public:
    using Json = nlohmann::json;
    static constexpr int kMissionCount = 6;

    DailyMissionData() { Initialize(); }
    void Initialize();
    void Reset() { Initialize(); }
    // False (after replacing it) when the status list is not one of 6 entries.
    bool Validate();

    // Out-of-range ids read NotCompleted and are not stored.
    MissionStatusType GetStatus(int missionId) const;
    void UpdateStatus(int missionId, MissionStatusType type);
    int GetValue(int missionId) const;

    CryptoInt tap;
    CryptoInt quest;
    CryptoInt cooking;
    CryptoInt ads;
    // Seconds played today.
    CryptoInt playTime;

    const std::vector<MissionStatusType>& Status() const { return status_; }

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

private:
    std::vector<MissionStatusType> status_;
};

}  // namespace solvane

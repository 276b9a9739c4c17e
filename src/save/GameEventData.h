#pragma once
// The player's progress in one limited event: its currencies, clears, main goal and the bosses
// defeated once. One per row of the game-event table, at the position of the event id.
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/BigInteger.h"
#include "foundation/CryptoInt.h"
#include "foundation/SolvaneConst.h"

namespace solvane {

class GameEventMaster;
class MainGoalTable;

class GameEventData {
public:
    using Json = nlohmann::json;

    void Validate(const GameEventMaster& master, const MainGoalTable& mainGoalTable);
    void IncrementClearCount(const GameEventMaster& master);
    bool IsFirstDefeat(int bossIndex) const;
    bool SetFirstDefeat(int bossIndex, bool isOn);
    void UpdateMaxDepth(int depth);
    void ResetGemElapsedMillisecs() { gemElapsedMillisecs = 0; }

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

    CryptoInt clearCount = 0;
    BigInteger gem = BigInteger(0);
    CryptoInt ticket = SolvaneConst::MaxEventTicket;
    CryptoInt gemElapsedMillisecs = -1;
    CryptoInt mainGoalIndex = 0;
    int maxDepth = 0;

private:
    // None until the event's mode validates it with its main-goal table.
    std::optional<std::vector<bool>> defeatBosses_;
};

}  // namespace solvane

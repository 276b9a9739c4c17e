#pragma once
// Balance work on the soldier kinds: if the coins that bring kind A to a level went to kind B
// instead, how strong would B be next to A? Also the cost, attack and hit-point curves of one
// kind and the main mode's monster curves. Reads master rows and formulas only; every operation
// logs at info level and hands its figures back as a table for the developers' tool. A row
// index outside the player table throws std::out_of_range before anything is logged.
#include <cstdint>
#include <utility>
#include <vector>

#include "debug/TuningTable.h"
#include "foundation/BigInteger.h"

namespace solvane {

class PlayerParamMaster;

class PlayerParamTest {
public:
    int32_t playerIndex0 = 0;  // kind A, the reference
    int32_t playerIndex1 = 0;  // kind B, the one compared
    int32_t level0 = 0;        // A's level for the single comparison and logs
    // The levels of A averaged over (both included).
    int32_t fromLevel = 10;
    int32_t toLevel = 195;

    // The master manager's player table.
    PlayerParamTest();
    explicit PlayerParamTest(const std::vector<PlayerParamMaster>& rows) : rows_(&rows) {}

    // The coins that raise the kind from level 1 to lastLevel; 0 below level 2.
    BigInteger CalcTotalCost(int32_t index, int32_t lastLevel) const;
    // The level the kind reaches from level 1 on those coins (at least 1). A purchase that
    // leaves nothing over is not made, and a level-up costing nothing ends the count.
    int32_t CalcLevelUsingCoin(int32_t index, const BigInteger& useCoin) const;
    // B's attack per second and hit points over A's, B levelled on the coins that bring A to
    // levelOfA.
    std::pair<float, float> CalcRatio(int32_t levelOfA) const;

    TuningTable LogPlayer1LevelAndAtk() const;
    // Throws std::invalid_argument after the " vs " line when fromLevel is above toLevel.
    TuningTable LogAverageRatio() const;
    TuningTable LogTotalCostPlayer0() const;
    TuningTable CalcCostPlayer0() const;
    TuningTable LogPlayerAtk() const;
    TuningTable LogPlayerHp() const;
    // The main mode's monster attack and hit points for levels 0 to 199.
    static TuningTable LogParamTest();

private:
    struct Side {
        BigInteger atk, hp;
        int32_t level = 0;
    };
    const PlayerParamMaster& Row(int32_t index, const char* field) const;
    void CheckRows() const;
    // A kind's attack per second and hit points at a level.
    static Side SideAt(const PlayerParamMaster& row, int32_t level);

    const std::vector<PlayerParamMaster>* rows_;
};

}  // namespace solvane

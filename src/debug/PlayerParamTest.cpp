/*
 * Compares two soldier kinds on equal money: the coins that raise kind A to a level are summed
 * step by step and spent on kind B from level 1, then B's attack per second and hit points are
 * divided by A's. One operation does this for level0, another averages it over a span of levels,
 * and the shorter ones give single values of kind A. Player rows are reached through an index
 * check that runs before the first log line. No result is cached, so a changed public field counts
 * from the next call.
 */
#include "debug/PlayerParamTest.h"

#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "foundation/Format.h"
#include "growth/PlayerLevelLogic.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"
#include "modes/NormalLevelCalc.h"

namespace solvane {

// Keeps a pointer to the rows, not a copy: the table of the manager that is current at
// construction must outlive this object.
PlayerParamTest::PlayerParamTest() : rows_(&MasterManager::Current().playerTable.rows) {}

// The field name only serves the exception text, so the developer sees which setting was wrong.
// The returned reference points into the table and lasts only as long as its rows stay in place.
const PlayerParamMaster& PlayerParamTest::Row(int32_t index, const char* field) const {
    if (index < 0 || static_cast<std::size_t>(index) >= rows_->size())
        throw std::out_of_range(Format("{0} {1} is outside the player table ({2} rows)", field,
                                       index, static_cast<int32_t>(rows_->size())));
    return (*rows_)[static_cast<std::size_t>(index)];
}

// Lets the logging operations index the table directly afterwards. Both indices are tested even
// when no level is computed, as with an empty level span.
void PlayerParamTest::CheckRows() const {
    (void)Row(playerIndex0, "playerIndex0");
    (void)Row(playerIndex1, "playerIndex1");
}

PlayerParamTest::Side PlayerParamTest::SideAt(const PlayerParamMaster& row, int32_t level) {
    // Dividing by the seconds per attack makes fast and slow kinds comparable: 100 attack every 2
    // seconds counts as 50.
    return {PlayerLevelLogic::CalcAtkOrHp(BigInteger(row.atk), level) / row.secsPerAtk,
            PlayerLevelLogic::CalcAtkOrHp(BigInteger(row.hp), level), level};
}

BigInteger PlayerParamTest::CalcTotalCost(int32_t index, int32_t lastLevel) const {
    const PlayerParamMaster& row = Row(index, "index");
    BigInteger total;
    // The cost at a level is the price of the step into it, so the sum starts at 2: lastLevel 4
    // adds the costs of levels 2, 3 and 4, and lastLevel 1 adds nothing.
    for (int32_t level = 2; level <= lastLevel; ++level)
        total += PlayerLevelLogic::CalcCost(row.baseCost, level);
    return total;
}

// Buys level after level until the coins are used up. With step costs of 10, 20 and 40, 31 coins
// pay for levels 2 and 3, the third step overdraws, and the result is 3. Exactly 30 coins give 2,
// because the step to 3 leaves nothing over. 0 coins give 1.
int32_t PlayerParamTest::CalcLevelUsingCoin(int32_t index, const BigInteger& useCoin) const {
    const PlayerParamMaster& row = Row(index, "index");
    BigInteger remainder = useCoin;
    int32_t counter = 2;
    for (;;) {
        const BigInteger cost = PlayerLevelLogic::CalcCost(row.baseCost, counter);
        // A free level-up (the hero's base cost is 0) would be bought for ever.
        if (!(cost.Value() > 0)) return counter - 1;
        remainder -= cost;
        ++counter;
        // The counter has already moved past the step just tried, so the last level kept is two
        // below it: when the step to level 2 fails, the counter is 3 and the result is 1.
        if (!(remainder.Value() > 0)) return counter - 2;
    }
}

std::pair<float, float> PlayerParamTest::CalcRatio(int32_t level) const {
    const PlayerParamMaster& a = Row(playerIndex0, "playerIndex0");
    const PlayerParamMaster& b = Row(playerIndex1, "playerIndex1");
    const BigInteger coins = CalcTotalCost(playerIndex0, level);
    // Level 1 of A costs nothing, so B is then compared at level 1 as well.
    const Side sa = SideAt(a, level);
    const Side sb = SideAt(b, CalcLevelUsingCoin(playerIndex1, coins));
    return {sb.atk.CalcProp(sa.atk), sb.hp.CalcProp(sa.hp)};
}

TuningTable PlayerParamTest::LogPlayer1LevelAndAtk() const {
    CheckRows();
    const PlayerParamMaster& a = (*rows_)[static_cast<std::size_t>(playerIndex0)];
    const PlayerParamMaster& b = (*rows_)[static_cast<std::size_t>(playerIndex1)];
    const BigInteger coins = CalcTotalCost(playerIndex0, level0);
    const Side sa = SideAt(a, level0);
    const Side sb = SideAt(b, CalcLevelUsingCoin(playerIndex1, coins));
    const float atkRatio = sb.atk.CalcProp(sa.atk);
    const float hpRatio = sb.hp.CalcProp(sa.hp);
    // Logging starts only after all figures are computed, so an index error leaves no partial
    // output.
    engine::Log::Info(Format("TotalCost: {0}", coins));
    engine::Log::Info(Format("Player0 {0} ATK={1}, HP={2} LV={3}", a.key, sa.atk, sa.hp, level0));
    engine::Log::Info(Format("Player1 {0} ATK={1}, HP={2} LV={3}", b.key, sb.atk, sb.hp, sb.level));
    engine::Log::Info(Format("ATK Ratio={0:0.00}, HP Ratio={1:0.00}", atkRatio, hpRatio));
    TuningTable table;
    table.header = {"totalCost", "player0", "atk0",   "hp0",      "level0", "player1",
                    "atk1",      "hp1",     "level1", "atkRatio", "hpRatio"};
    using C = TuningTable;
    table.rows.push_back({C::Cell(coins), a.key, C::Cell(sa.atk), C::Cell(sa.hp), C::Cell(level0),
                          b.key, C::Cell(sb.atk), C::Cell(sb.hp), C::Cell(sb.level),
                          C::Cell(atkRatio), C::Cell(hpRatio)});
    return table;
}

TuningTable PlayerParamTest::LogAverageRatio() const {
    // Needed before the loop: with an empty span CalcRatio never runs, and the key line below
    // would index the table unchecked.
    CheckRows();
    TuningTable table;
    table.header = {"level0", "atkRatio", "hpRatio"};
    double atkSum = 0, hpSum = 0;
    for (int32_t level = fromLevel; level <= toLevel; ++level) {
        const auto [atk, hp] = CalcRatio(level);
        // Sums the ratios themselves, so the result is the mean of the ratios per level, each
        // level weighing the same, and not the ratio of summed strengths.
        atkSum += atk;
        hpSum += hp;
        table.rows.push_back(
            {TuningTable::Cell(level), TuningTable::Cell(atk), TuningTable::Cell(hp)});
    }
    engine::Log::Info((*rows_)[static_cast<std::size_t>(playerIndex0)].key + " vs " +
                      (*rows_)[static_cast<std::size_t>(playerIndex1)].key);
    // Also keeps the count below from being zero when it divides the sums.
    if (table.rows.empty())
        throw std::invalid_argument(
            Format("no levels to average: fromLevel {0} is above toLevel {1}", fromLevel, toLevel));
    const double count = static_cast<double>(table.rows.size());
    engine::Log::Info(Format("Average Atk Ratio: {0}", static_cast<float>(atkSum / count)));
    engine::Log::Info(Format("Average Hp Ratio: {0}", static_cast<float>(hpSum / count)));
    return table;
}

TuningTable PlayerParamTest::LogTotalCostPlayer0() const {
    const BigInteger total = CalcTotalCost(playerIndex0, level0);
    engine::Log::Info(total.ToReadableString());
    return {{"level0", "totalCost"}, {{TuningTable::Cell(level0), TuningTable::Cell(total)}}};
}

TuningTable PlayerParamTest::CalcCostPlayer0() const {
    const BigInteger cost =
        PlayerLevelLogic::CalcCost(Row(playerIndex0, "playerIndex0").baseCost, level0);
    engine::Log::Info(cost.ToReadableString());
    return {{"level0", "cost"}, {{TuningTable::Cell(level0), TuningTable::Cell(cost)}}};
}

// This is the attack of a single hit, not divided by the seconds per attack, so it differs from
// the attack logged by LogPlayer1LevelAndAtk unless that time is 1.
TuningTable PlayerParamTest::LogPlayerAtk() const {
    const BigInteger atk =
        PlayerLevelLogic::CalcAtkOrHp(BigInteger(Row(playerIndex0, "playerIndex0").atk), level0);
    engine::Log::Info(atk.ToReadableString());
    return {{"level0", "atk"}, {{TuningTable::Cell(level0), TuningTable::Cell(atk)}}};
}

TuningTable PlayerParamTest::LogPlayerHp() const {
    const BigInteger hp =
        PlayerLevelLogic::CalcAtkOrHp(BigInteger(Row(playerIndex0, "playerIndex0").hp), level0);
    engine::Log::Info(hp.ToReadableString());
    return {{"level0", "hp"}, {{TuningTable::Cell(level0), TuningTable::Cell(hp)}}};
}

TuningTable PlayerParamTest::LogParamTest() {
    const NormalLevelCalc calc(nullptr);
    TuningTable table;
    table.header = {"level", "atk", "hp", "hpPerAtk"};
    for (int32_t i = 0; i < 200; ++i) {
        // Both formulas get the same base value, so the hpPerAtk column shows how the two curves
        // drift apart and not a difference in bases.
        const BigInteger hp = calc.Calc3Hp(BigInteger(32), i);
        const BigInteger atk = calc.Calc3Atk(BigInteger(32), static_cast<float>(i));
        const float hpPerAtk = hp.CalcProp(atk);
        engine::Log::Info(Format("{0:000}: ATK={1}, {2}   {3:0.000}", i, atk, hp, hpPerAtk));
        table.rows.push_back({TuningTable::Cell(i), TuningTable::Cell(atk), TuningTable::Cell(hp),
                              TuningTable::Cell(hpPerAtk)});
    }
    return table;
}

}  // namespace solvane

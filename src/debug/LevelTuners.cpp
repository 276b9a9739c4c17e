/*
 * Turns the game's own level formulas into figures for balance work, logging them and handing them
 * back. The boss tuner evaluates hit points at a level or compares two levels. The soldier tuner
 * works backwards: it searches for the level that matches a master's status values, and counts the
 * status points needed to climb from one level to another. Both searching and counting advance in
 * small steps through UniqueLevelLogic, so a change to its formulas shows up here without edits.
 */
#include "debug/LevelTuners.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/Log.h"
#include "foundation/Format.h"
#include "masterdata/MasterManager.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "modes/LabyrinthLevelCalc.h"
#include "modes/NormalLevelCalc.h"
#include "soldiers/UniqueLevelLogic.h"

namespace solvane {
namespace {

// The search's resolution: a level it finds is a running float sum of these steps, so it may sit
// slightly off an exact tenth.
constexpr float kTunerStep = 0.1f;

// Returns its argument unchanged, so a caller can log and return in one expression.
BigInteger LogTunerValue(const BigInteger& value) {
    engine::Log::Info(SecretBossLevelTuner::ValueText(value));
    return value;
}

// The level search: 0, 0.1, ... below the cap; the level before the first that `passes`.
template <class Passes>
float SearchStatusLevel(BattleStatusType type, Passes passes) {
    const float max = UniqueLevelLogic::GetMaxBasicStatusLevel(type);
    // Written as a negation so that a NaN cap also returns at once instead of entering the loop.
    if (!(max > 0)) return max;
    float level = 0;
    do {
        // If the test first passes at 0.3, the answer is about 0.2, the last level that did not
        // pass. A pass at level 0 itself gives -0.1. When no level below the cap passes, the cap
        // is the answer.
        if (passes(UniqueLevelLogic::CalcBasicStatusValue(type, level))) return level - kTunerStep;
        level += kTunerStep;
    } while (level < max);
    return max;
}

// One status-point step; a step that no longer moves the level would count for ever.
float TunerStep(BattleStatusType type, float initialLevel, float level) {
    const float next = level + UniqueLevelLogic::CalcBasicStatusLevelUp(type, initialLevel, level);
    // The negated comparison catches a zero or negative gain, a NaN, and a gain so small that
    // float addition leaves the level as it was. Without it the counting loops below might not
    // end.
    if (!(next > level))
        throw std::runtime_error(Format("the status level no longer rises at {0}", level));
    return next;
}

std::vector<std::string> TunerLines(const TuningTable& table) {
    std::vector<std::string> lines;
    lines.reserve(table.rows.size());
    for (const auto& row : table.rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) line += (i ? ", " : "") + row[i];
        lines.push_back(line + "\n");
    }
    return lines;
}

// The entry of a table of status-point counts: the header, then one line per row.
TuningTable LogSpTable(TuningTable table) {
    // The table comes in by value, so callers move theirs in and get the same rows back after the
    // whole text has gone out as one log entry.
    std::string entry;
    for (std::size_t i = 0; i < table.header.size(); ++i)
        entry += (i ? ", " : "") + table.header[i];
    entry += "\n";
    for (const auto& line : TunerLines(table)) entry += line;
    engine::Log::Info(entry);
    return table;
}

}  // namespace

std::string SecretBossLevelTuner::ValueText(const BigInteger& value) {
    const double v = value.Value();
    // NaN and the infinities get fixed texts first, so ToReadableString sees finite values only.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    try {
        return value.ToReadableString(true);
    } catch (const std::exception& e) {
        // A formatting failure costs only the text: the error is logged, and the tuner still
        // returns its number.
        engine::Log::Error(e.what());
        return "Unknown";
    }
}

BigInteger SecretBossLevelTuner::LogLabyrinthLevel(int32_t baseParam, int32_t level) {
    const LabyrinthLevelCalc calc(nullptr);
    return LogTunerValue(calc.Calc3Hp(BigInteger(baseParam), level));
}

BigInteger SecretBossLevelTuner::LogHardLevel(int32_t baseParam, int32_t level) {
    const HardLevelCalc calc(nullptr, BigInteger(1));
    return LogTunerValue(calc.Calc3Hp(BigInteger(baseParam), level));
}

BigInteger SecretBossLevelTuner::LogLabyrinthLevelRatio(int32_t baseLevel, int32_t goalLevel) {
    const LabyrinthLevelCalc calc(nullptr);
    // Goal over base, each from a parameter of 1, so the result shows level growth alone; above 1
    // means the goal level has more hit points.
    return LogTunerValue(calc.Calc3Hp(BigInteger(1), goalLevel) /
                         calc.Calc3Hp(BigInteger(1), baseLevel));
}

float UniqueLevelTuner::CalcStatusValue(float level, BattleStatusType type) {
    return UniqueLevelLogic::CalcBasicStatusValue(type, level);
}

float UniqueLevelTuner::CalcMinLevelNotOver(float value, BattleStatusType type,
                                            const UniquePlayerParamMaster&) {
    // Suits a status that rises with level. If neighbouring steps give 98, 100 and 103 and the
    // value is 100, the step giving 100 is returned, because equality does not end the search.
    return SearchStatusLevel(type, [value](float status) { return value < status; });
}

float UniqueLevelTuner::CalcMinLevelNotUnder(float value, BattleStatusType type,
                                             const UniquePlayerParamMaster&) {
    // The mirror case, for a status that falls as the level rises, such as seconds per attack or
    // base cost: for 2.2, 2.0 and 1.9 with a value of 2.0, the step giving 2.0 is returned.
    return SearchStatusLevel(type, [value](float status) { return value > status; });
}

std::array<float, UniqueLevelTuner::kStatusCount> UniqueLevelTuner::CalcUniqueInitialLevels(
    const UniquePlayerParamMaster& m) {
    using T = BattleStatusType;
    // The order must follow BattleStatusType, because CalcAndLogAllMasters names column i after
    // the enum value i. The last entry is a fixed 10 and reads no field of the master.
    return {
        CalcMinLevelNotOver(static_cast<float>(m.hp), T::Hp, m),
        CalcMinLevelNotOver(static_cast<float>(m.atk), T::Atk, m),
        CalcMinLevelNotOver(m.walkSpd, T::WalkSpd, m),
        CalcMinLevelNotOver(m.atkRange, T::AttackRange, m),
        CalcMinLevelNotOver(m.multipleRange, T::MultipleRange, m),
        CalcMinLevelNotUnder(m.secsPerAtk, T::AttackSpd, m),
        CalcMinLevelNotOver(m.knockBack, T::KnockBack, m),
        CalcMinLevelNotOver(m.weight, T::Weight, m),
        CalcMinLevelNotOver(static_cast<float>(m.sp), T::Stamina, m),
        CalcMinLevelNotUnder(static_cast<float>(m.baseCost), T::BaseCost, m),
        10.0f,
    };
}

TuningTable UniqueLevelTuner::CalcAndLogAllMasters() {
    // Passes on the rows of the current master data; the other overload takes its rows as an
    // argument, so it can run on a list that is not loaded there.
    return CalcAndLogAllMasters(MasterManager::Current().uniquePlayerTable.rows);
}

TuningTable UniqueLevelTuner::CalcAndLogAllMasters(
    const std::vector<UniquePlayerParamMaster>& rows) {
    TuningTable table;
    table.header = {"key"};
    for (int i = 0; i < kStatusCount; ++i)
        table.header.push_back(EnumName(static_cast<BattleStatusType>(i)));
    std::string entry;
    for (const auto& row : rows) {
        const auto levels = CalcUniqueInitialLevels(row);
        std::vector<std::string> cells = {row.key};
        entry += row.key;
        for (const float level : levels) {
            cells.push_back(TuningTable::Cell(level));
            // Two decimals apply to the log text only; the table cell is made from the unrounded
            // level.
            entry += ", " + FormatNumber(level, "0.00");
        }
        entry += "\n";
        table.rows.push_back(std::move(cells));
    }
    engine::Log::Info(entry);
    return table;
}

float UniqueLevelTuner::CalcRequiredSp(BattleStatusType statusType, float initialLevel,
                                       float currentLevel, float goalLevel) {
    float count = 0;
    // initialLevel stays fixed while level moves, since the gain depends on both. The last step
    // may overshoot: with a gain of 0.8, going from 10 to 12 passes 10.8 and 11.6 and ends at
    // 12.4, which counts 3. A goal at or below the current level costs 0.
    for (float level = currentLevel; goalLevel > level; count += 1)
        level = TunerStep(statusType, initialLevel, level);
    return count;
}

TuningTable UniqueLevelTuner::CalcRequiredSpEachRanks(BattleStatusType statusType) {
    TuningTable table;
    table.header = {"initialLevel", "goalLevel", "requiredSp"};
    for (int rank = 0; rank < 10; ++rank) {
        const float initial = static_cast<float>(rank * 10);
        float level = initial;
        float count = 0;
        // The test comes after the step, so a rank counts at least one point, unlike
        // CalcRequiredSp, which can return 0.
        do {
            level = TunerStep(statusType, initial, level);
            count += 1;
        } while (level < kMaxLevel);
        table.rows.push_back({ToText(initial), ToText(kMaxLevel), ToText(count)});
    }
    return LogSpTable(std::move(table));
}

TuningTable UniqueLevelTuner::CalcRequiredSpEachRanks1RankUp(BattleStatusType statusType) {
    TuningTable table;
    table.header = {"initialLevel", "goalLevel", "requiredSp"};
    for (int rank = 0; rank < 10; ++rank) {
        const float initial = static_cast<float>(rank * 10);
        // Rank 3 runs from 30 to 40; the last rank starts at 90 and runs to kMaxLevel, so the
        // column ends at the real cap.
        const float goal = rank == 9 ? kMaxLevel : initial + 10;
        const float count = CalcRequiredSp(statusType, initial, initial, goal);
        table.rows.push_back({ToText(initial), ToText(goal), ToText(count)});
    }
    return LogSpTable(std::move(table));
}

float UniqueLevelTuner::CalcInheritanceLevelUp(BattleStatusType statusType, float initialLevel,
                                               int32_t inheritanceSize) {
    float gain = 0;
    for (int32_t i = 0; i < inheritanceSize; ++i)
        gain +=
            UniqueLevelLogic::CalcBasicStatusLevelUpByInheritance(statusType, initialLevel, gain);
    return gain;
}

TuningTable UniqueLevelTuner::CalcRequiredSpEachRanksWithInheritance(BattleStatusType statusType) {
    TuningTable table;
    // The "100 size" in this heading is fixed text and does not follow
    // MaxInheritanceStatusItemNum, which sets the number of items used below.
    table.header = {"initialLevel", "goalLevel", "requiredSp", "inheritanceLevelUp(100 size)"};
    for (int rank = 0; rank < 10; ++rank) {
        const float initial = static_cast<float>(rank * 10);
        const float gain = CalcInheritanceLevelUp(statusType, initial,
                                                  UniqueLevelLogic::MaxInheritanceStatusItemNum);
        // The gain is taken off the goal, not added to the start, so points are counted from the
        // initial level upwards. A gain that covers the whole distance gives a count of 0. The
        // goalLevel column still shows the full kMaxLevel.
        const float count = CalcRequiredSp(statusType, initial, initial, kMaxLevel - gain);
        table.rows.push_back({ToText(initial), ToText(kMaxLevel), ToText(count), ToText(gain)});
    }
    return LogSpTable(std::move(table));
}

}  // namespace solvane

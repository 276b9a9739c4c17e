#pragma once
// The samples of the seeded headless simulations: one CSV row per run and ten game seconds, the
// rows of all runs in one order whatever the number of workers, and the summary of each data
// build (10th percentile, median, 90th percentile per sampled time) that the plots read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane {

struct SimulationSample {
    std::string build;
    std::uint64_t seed = 0;
    int32_t seconds = 0;
    int32_t depth = 0;
    double coins = 0;
    // The run's soldier levels, summed over the kinds.
    int64_t levels = 0;
    int32_t rebirths = 0;
};

// Game seconds between two samples.
inline constexpr int32_t kSimulationSampleSeconds = 10;

// "build,seed,seconds,depth,coins,levels,rebirths".
const std::string& SimulationCsvHeader();
std::string SimulationCsvRow(const SimulationSample& sample);
// A row as SimulationCsvRow writes it; none for any other line.
std::optional<SimulationSample> ParseSimulationCsvRow(std::string_view line);
// A build's label as a CSV field and a plot title: letters, digits, '-', '_' and '.'; anything
// else becomes '_'.
std::string SimulationBuildLabel(std::string_view name);

// The rows ordered by build (in `builds` order), seed and time.
void SortSimulationSamples(std::vector<SimulationSample>& samples,
                           const std::vector<std::string>& builds);

// The value at fraction q (0..1) of sorted values, interpolated between neighbours.
double SimulationPercentile(const std::vector<double>& sorted, double q);

// The summary: a row per sampled time; per build nine columns, the 10th percentile, the median
// and the 90th percentile of depth, coins and levels, headed "BUILD depth p10" and so on.
std::string SimulationSummaryCsv(const std::vector<SimulationSample>& samples,
                                 const std::vector<std::string>& builds);

// The fixed plotting script kept beside the summary: depth.png, coins.png (log axis) and
// levels.png, 1200 x 800, a median line and a 10-90 band per build, titles read from the
// summary's header. It takes the number of builds as the variable `builds`.
const std::string& SimulationPlotScript();
// The colour of the first build's lines, as the script sets it.
inline constexpr std::uint32_t kSimulationFirstBuildColour = 0x1f6fb4;

}  // namespace solvane

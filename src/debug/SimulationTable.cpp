/*
 * Turns simulation samples into CSV rows and back, puts them in a fixed order and condenses them
 * into percentile columns that a constant gnuplot script draws. Build names have to pass through
 * the label function before they are written, since rows are not quoted and the parser accepts
 * only labels. The same list of builds should drive the sorting and the summary, and its length is
 * what the script expects as its variable. The column order of the summary and the column numbers
 * in the script depend on each other.
 */
#include "debug/SimulationTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <system_error>
#include <tuple>

namespace solvane {
namespace {

// Keeps empty fields: "a,,b" gives three and an empty line gives one empty field. The views point
// into the caller's text, which must outlive them.
std::vector<std::string_view> SimSplit(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        // Without a further comma the length wraps to a huge number, which substr cuts to the rest
        // of the line.
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return fields;
}

// The whole field must be the number: "12x", " 12" and "+5" fail. from_chars ignores the locale,
// so the decimal sign is a point on every machine. A failed call may still have written to out, as
// "12x" does, so out counts only on true.
template <class T>
bool SimNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end && !text.empty();
}

// The shortest text that reads back as the same double.
std::string SimReal(double value) {
    // Ample for the shortest form of a double, which may use an exponent: 100000 becomes 1e+05,
    // and SimNumber reads that back.
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("nan");
}

}  // namespace

// The names must stay in the order in which SimulationCsvRow writes and ParseSimulationCsvRow
// reads the fields. Neither header nor row ends with a line break.
const std::string& SimulationCsvHeader() {
    static const std::string header = "build,seed,seconds,depth,coins,levels,rebirths";
    return header;
}

std::string SimulationCsvRow(const SimulationSample& s) {
    return s.build + "," + std::to_string(s.seed) + "," + std::to_string(s.seconds) + "," +
           std::to_string(s.depth) + "," + SimReal(s.coins) + "," + std::to_string(s.levels) + "," +
           std::to_string(s.rebirths);
}

std::optional<SimulationSample> ParseSimulationCsvRow(std::string_view line) {
    // Accepts lines from files with CRLF endings, where splitting at the line feed leaves the
    // carriage return behind.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string_view> f = SimSplit(line);
    // The count comes first because the later fields are read by index. A label passes through
    // SimulationBuildLabel unchanged, so any difference marks a foreign name. The header line
    // passes here but fails below, as "seed" is not a number.
    if (f.size() != 7 || f[0].empty() || SimulationBuildLabel(f[0]) != f[0]) return std::nullopt;
    SimulationSample s;
    s.build = std::string(f[0]);
    if (!SimNumber(f[1], s.seed) || !SimNumber(f[2], s.seconds) || !SimNumber(f[3], s.depth) ||
        !SimNumber(f[4], s.coins) || !SimNumber(f[5], s.levels) || !SimNumber(f[6], s.rebirths))
        return std::nullopt;
    return s;
}

std::string SimulationBuildLabel(std::string_view name) {
    std::string label;
    // Works byte by byte, so a two-byte UTF-8 letter becomes two underscores. Different names can
    // share a label: "a b" and "a/b" both give "a_b".
    for (const char c : name) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        label += safe ? c : '_';
    }
    return label.empty() ? std::string("_") : label;
}

void SortSimulationSamples(std::vector<SimulationSample>& samples,
                           const std::vector<std::string>& builds) {
    // The rank is the position in the list. A build not listed gets the list's size and sorts
    // behind the listed ones.
    const auto rank = [&builds](const std::string& build) {
        const auto at = std::find(builds.begin(), builds.end(), build);
        return static_cast<std::size_t>(at - builds.begin());
    };
    std::stable_sort(samples.begin(), samples.end(),
                     [&rank](const SimulationSample& a, const SimulationSample& b) {
                         return std::make_tuple(rank(a.build), a.seed, a.seconds) <
                                std::make_tuple(rank(b.build), b.seed, b.seconds);
                     });
}

// Expects ascending values. For 10, 20, 30, 40 and q 0.5 the position is 0.5 * 3 = 1.5, halfway
// between 20 and 30, so the result is 25; q 0.1 gives 13. A single value is returned for every
// fraction.
double SimulationPercentile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return std::nan("");
    const double at = std::clamp(q, 0.0, 1.0) * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    // At q 1 there is no right-hand neighbour, so the last value stands in for it.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double t = at - static_cast<double>(below);
    return sorted[below] + (sorted[above] - sorted[below]) * t;
}

std::string SimulationSummaryCsv(const std::vector<SimulationSample>& samples,
                                 const std::vector<std::string>& builds) {
    // Per time and build: the three measures' values over the runs.
    struct Values {
        std::vector<double> depth, coins, levels;
    };
    // The ordered map yields the rows by rising time, whatever the order of the samples. A build
    // missing from the list gets no columns, though its times still make rows.
    std::map<int32_t, std::map<std::string, Values>> table;
    for (const SimulationSample& s : samples) {
        Values& v = table[s.seconds][s.build];
        v.depth.push_back(s.depth);
        v.coins.push_back(s.coins);
        v.levels.push_back(static_cast<double>(s.levels));
    }
    std::string out = "seconds";
    for (const std::string& build : builds)
        for (const char* measure : {"depth", "coins", "levels"})
            for (const char* band : {"p10", "median", "p90"})
                out += "," + build + " " + measure + " " + band;
    out += "\n";
    for (auto& [seconds, byBuild] : table) {
        out += std::to_string(seconds);
        for (const std::string& build : builds) {
            // Indexing creates an empty entry for a build without samples at this time, so every
            // row keeps the same number of columns.
            Values& v = byBuild[build];
            for (std::vector<double>* values : {&v.depth, &v.coins, &v.levels}) {
                std::sort(values->begin(), values->end());
                for (const double q : {0.1, 0.5, 0.9}) {
                    const double p = SimulationPercentile(*values, q);
                    // A build without runs at this time leaves its cells empty (no point).
                    out += "," + (std::isnan(p) ? std::string() : SimReal(p));
                }
            }
        }
        out += "\n";
    }
    return out;
}

// Column 1 is the time and build b, counted from 0, owns the nine columns from 2+9*b: for b = 1
// these are 11 to 19, with the coins median in 15. A new measure or band in SimulationSummaryCsv
// shifts all these numbers. Empty cells are declared as missing data. Line type 1 must match
// kSimulationFirstBuildColour, and a sixth build starts the colours again.
const std::string& SimulationPlotScript() {
    // Titles come from the summary's header only (columnheader, noenhanced): nothing of a build's
    // name is ever part of the script.
    static const std::string script =
        R"(# Plots of summary.csv: a median line and a 10-90 band per data build.
# Run with: gnuplot -e "builds=N" plots.gp (in the folder holding summary.csv)
set datafile separator ","
set datafile missing ""
set terminal pngcairo size 1200,800 noenhanced
set key top left noenhanced
set grid
set xlabel "game seconds"
# Room above the highest band, so a flat top is not drawn on the frame.
set offsets 0, 0, graph 0.05, 0
set linetype 1 lc rgb "#1f6fb4" lw 2
set linetype 2 lc rgb "#d9541a" lw 2
set linetype 3 lc rgb "#2e9a3f" lw 2
set linetype 4 lc rgb "#8c3fb3" lw 2
set linetype 5 lc rgb "#b38b1f" lw 2
set linetype cycle 5
if (!exists("builds")) builds = 1

set output "depth.png"
set ylabel "depth"
plot for [b=0:builds-1] "summary.csv" using 1:(column(2+9*b)):(column(4+9*b)) \
       with filledcurves lt (b+1) fs transparent solid 0.2 noborder notitle, \
     for [b=0:builds-1] "summary.csv" using 1:(column(3+9*b)) \
       with lines lt (b+1) title columnheader(3+9*b)

set output "coins.png"
set ylabel "coins"
set logscale y
plot for [b=0:builds-1] "summary.csv" using 1:(column(5+9*b)):(column(7+9*b)) \
       with filledcurves lt (b+1) fs transparent solid 0.2 noborder notitle, \
     for [b=0:builds-1] "summary.csv" using 1:(column(6+9*b)) \
       with lines lt (b+1) title columnheader(6+9*b)
unset logscale y

set output "levels.png"
set ylabel "soldier levels"
plot for [b=0:builds-1] "summary.csv" using 1:(column(8+9*b)):(column(10+9*b)) \
       with filledcurves lt (b+1) fs transparent solid 0.2 noborder notitle, \
     for [b=0:builds-1] "summary.csv" using 1:(column(9+9*b)) \
       with lines lt (b+1) title columnheader(9+9*b)
set output
)";
    return script;
}

}  // namespace solvane

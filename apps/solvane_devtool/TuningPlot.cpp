/*
 * Draws a finished CSV table as a picture by writing the data and a fixed gnuplot script into one
 * folder and running gnuplot there. DrawTuningPlot leads: it makes the folder, writes both files,
 * looks gnuplot up on the PATH, then forks and waits for the child. The files come before the
 * lookup, so they remain for later use even when gnuplot is missing.
 */
#include "TuningPlot.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

namespace solvane_devtool {
namespace {

// The bench run: the level bought (left axis) and the attacks counted so far (right, log).
constexpr std::string_view kSimulatePlot =
    R"(# The level-curve bench's greedy run (solvane_devtool LevelTest.Simulate --plot DIR).
set terminal pngcairo size 1200,800 noenhanced
set output 'simulate.png'
set datafile separator ','
set key left top autotitle columnheader noenhanced
set xlabel 'area index' noenhanced
set ylabel 'level' noenhanced
set y2label 'total attacks (log)' noenhanced
set ytics nomirror
set y2tics
set logscale y2
set grid
plot 'simulate.csv' using 1:3 with lines linewidth 2 linecolor rgb '#1f77b4' axes x1y1 title columnheader(3), \
     'simulate.csv' using 1:5 with lines linewidth 2 linecolor rgb '#d62728' axes x1y2 title columnheader(5)
)";

// Walks the PATH from left to right and returns the first match, or an empty path. With
// "/opt/bin::/usr/bin" it tries /opt/bin, skips the empty entry between the colons and then tries
// /usr/bin. The fallback list applies when PATH is unset, not when it is set but empty.
std::filesystem::path FindGnuplot() {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/bin:/bin";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (folder.empty()) continue;
        const std::filesystem::path candidate = std::filesystem::path(folder) / "gnuplot";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

bool WritePlotFile(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (out) return true;
    std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
    return false;
}

}  // namespace

// The script and the simulate.* file names belong to this one operation, so a second one needs its
// own script and names in DrawTuningPlot.
bool HasTuningPlot(const std::string& operation) {
    return operation == "LevelTest.Simulate";
}

int DrawTuningPlot(const std::string& operation, const std::string& csv, const std::string& dir) {
    if (!HasTuningPlot(operation)) return 1;
    std::error_code error;
    const std::filesystem::path folder = dir;
    std::filesystem::create_directories(folder, error);
    // This test decides instead of the error from create_directories, so a folder that already
    // exists is fine.
    if (!std::filesystem::is_directory(folder, error)) {
        std::fprintf(stderr, "cannot make the plot folder %s\n", dir.c_str());
        return 1;
    }
    if (!WritePlotFile(folder / "simulate.csv", csv) ||
        !WritePlotFile(folder / "simulate.gp", kSimulatePlot))
        return 1;
    const std::filesystem::path gnuplot = FindGnuplot();
    if (gnuplot.empty()) {
        std::fprintf(stderr, "gnuplot not found\n");
        return 2;
    }
    // Text still buffered here goes out before anything gnuplot prints to the same outputs.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0) {
        std::fprintf(stderr, "cannot start gnuplot\n");
        return 1;
    }
    if (child == 0) {
        // The script names its data and picture without a folder, so the child must work inside
        // the plot folder. _exit leaves without running the parent's exit handlers; the 127
        // reaches the parent as a gnuplot failure.
        if (::chdir(folder.c_str()) != 0) ::_exit(127);
        const std::string program = gnuplot.string();
        char script[] = "simulate.gp";
        char* const argv[] = {const_cast<char*>(program.c_str()), script, nullptr};
        ::execv(program.c_str(), argv);
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        // A signal can interrupt the wait while the child still runs, so EINTR just waits again.
        if (errno != EINTR) {
            std::fprintf(stderr, "lost the gnuplot process\n");
            return 1;
        }
    }
    // A child killed by a signal has no exit code, so WIFEXITED is asked first.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "gnuplot failed on %s\n", (folder / "simulate.gp").string().c_str());
        return 1;
    }
    return 0;
}

}  // namespace solvane_devtool

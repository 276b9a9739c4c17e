#pragma once
// The bench run's plot: gnuplot as a child process (no shell) on a fixed script kept beside the
// picture, reading a copy of the CSV under a fixed name, so no text of ours is spliced into a
// gnuplot command.
#include <string>

namespace solvane_devtool {

// Whether the operation draws a plot with --plot.
bool HasTuningPlot(const std::string& operation);
// Writes DIR/<stem>.csv, DIR/<stem>.gp and, through gnuplot, DIR/<stem>.png (1200 x 800).
// 0 done, 1 failed (said on the error output), 2 gnuplot is missing ("gnuplot not found").
int DrawTuningPlot(const std::string& operation, const std::string& csv, const std::string& dir);

}  // namespace solvane_devtool

#pragma once
// `solvane_devtool OP [--name value]... [--csv FILE] [--plot DIR]`: one balance operation without
// a game (--plot: the bench run only, TuningPlot.h).
#include <string>
#include <vector>

namespace solvane_devtool {

// Whether OP names a balance operation.
bool IsTuningOperation(const std::string& name);
// Runs it: the log entries on the standard output, its table as CSV into FILE (the standard
// output after the log when there is no --csv). 0 done, 1 failed, 2 a bad setting.
int RunTuningOperation(const std::string& name, const std::vector<std::string>& words);
// One usage line per operation.
std::string TuningUsage();

}  // namespace solvane_devtool

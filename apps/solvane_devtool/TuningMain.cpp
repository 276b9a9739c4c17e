/*
 * Turns the words of one balance operation into a run: it splits off the output options, lets the
 * operation parse the rest, loads the master tables if they are needed, and writes the resulting
 * table as CSV. The same CSV text then feeds DrawTuningPlot when a plot folder was given, and that
 * call's result becomes the exit code.
 */
#include "TuningMain.h"

#include "TuningPlot.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "debug/TuningOperations.h"
#include "engine/Log.h"
#include "masterdata/MasterManager.h"

namespace solvane_devtool {

bool IsTuningOperation(const std::string& name) {
    return solvane::FindTuningOperation(name) != nullptr;
}

std::string TuningUsage() {
    std::string text;
    for (const auto& op : solvane::TuningOperations())
        text += "       solvane_devtool " + op.Usage() + " [--csv FILE]" +
                (HasTuningPlot(op.name) ? " [--plot DIR]" : "") + "\n";
    return text;
}

// An unknown name also gives 2, and so does a plot without gnuplot, after the CSV has already been
// written.
int RunTuningOperation(const std::string& name, const std::vector<std::string>& words) {
    const solvane::TuningOperation* op = solvane::FindTuningOperation(name);
    if (!op) return 2;
    std::vector<std::string> settings;
    std::string csvPath;
    std::string plotDir;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--csv") {
            if (i + 1 >= words.size() || words[i + 1].empty()) {
                std::fprintf(stderr, "--csv needs a file\n");
                return 2;
            }
            csvPath = words[++i];
        } else if (words[i] == "--plot" && HasTuningPlot(name)) {
            if (i + 1 >= words.size() || words[i + 1].empty()) {
                std::fprintf(stderr, "--plot needs a folder\n");
                return 2;
            }
            plotDir = words[++i];
        } else {
            // This also catches --plot for an operation that has no plot, so op->Parse judges it
            // like any other setting.
            settings.push_back(words[i]);
        }
    }
    solvane::TuningArgs args;
    try {
        args = op->Parse(settings);
    } catch (const solvane::TuningArgumentError& e) {
        std::fprintf(stderr, "%s\nusage: solvane_devtool %s [--csv FILE]\n", e.what(),
                     op->Usage().c_str());
        return 2;
    }

    // Declared outside the if so that the loaded tables stay alive while op->run works, although
    // run is not handed them.
    solvane::MasterManager master;
    if (op->needsMaster) {
        const auto faults = master.LoadTables();
        if (!faults.empty()) {
            for (const auto& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
            return 1;
        }
        master.Load();
    }

    solvane::TuningTable table;
    try {
        table = op->run(args);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(name) + ": " + e.what());
        return 1;
    }
    std::fflush(stdout);
    const std::string csv = table.ToCsv();
    if (csvPath.empty()) {
        std::fwrite(csv.data(), 1, csv.size(), stdout);
    } else {
        std::ofstream out(csvPath, std::ios::binary | std::ios::trunc);
        out << csv;
        // Closing pushes out the buffered text, so a full disk shows up in the test below.
        out.close();
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", csvPath.c_str());
            return 1;
        }
    }
    return plotDir.empty() ? 0 : DrawTuningPlot(name, csv, plotDir);
}

}  // namespace solvane_devtool

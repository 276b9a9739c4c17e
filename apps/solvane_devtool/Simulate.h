#pragma once
// The seeded headless simulations of `solvane_devtool simulate`:
//   simulate [--data DIR]... [--runs N] [--seed S] [--minutes M] [--play FILE] [--jobs J]
//            [--out OUT]
// runs, for every data build DIR (a content root holding data/; default the tool's own) and
// i = 0..N-1, the real game headless from a first launch on a save folder of its own with seed
// S + i, the action script FILE playing (none: the game plays itself), as fast as it goes, for M
// game minutes. Every ten game seconds it samples the run (also shown on a GameSimulatorView).
// Each run is a worker process of its own (one engine per process), J at a time; the rows merge
// in (build, seed, time) order into OUT/simulation.csv, the same for any J. OUT/summary.csv holds
// the 10th percentile, median and 90th percentile per build and time; gnuplot draws depth.png,
// coins.png (log axis) and levels.png from it with the fixed OUT/plots.gp. Without gnuplot only
// the CSV files are written: "gnuplot not found", exit 2.
namespace solvane_devtool {

int RunSimulate(int argc, char** argv);
// One run, started by RunSimulate as a child process: "simulate-run" with the run's settings.
int RunSimulateWorker(int argc, char** argv);

}  // namespace solvane_devtool

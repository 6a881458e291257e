// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Start-up, START's first press, the refusals and memory are measured in a
// fresh process each time: the shipped game, or a baseline program built
// beside it, started with the probe hook preloaded (bench/ProbeHook.cpp),
// which plays the player's part and reports through a pipe.
namespace bench {

// What the runner and the probe hook agree on: the variable that names the
// hook's script, the descriptor it reports on, and the scripts.
inline constexpr const char* kScriptVariable = "PONDERIX_PROBE";
inline constexpr int kReportFd = 3;
inline constexpr const char* kShown = "shown";
inline constexpr const char* kPress = "press";
inline constexpr const char* kRefusal = "refusal";
inline constexpr const char* kSession = "session";

struct ChildRun {
    std::string program;   // the game, or the baseline program
    std::string argument;  // the baseline's mode; empty for the game
    std::string script;    // the hook's script
    std::string folder;    // the working folder
};

struct ChildReport {
    double seconds = 0;       // from starting the process to its report
    double pressSeconds = 0;  // from the hook's press on START to its report
    long peakKilobytes = 0;   // the child's peak resident memory
    long ownKilobytes = 0;    // its anonymous memory when it reported
    bool ok = false;
    // Stopped by the guard: it went past kGuardSeconds or kGuardKilobytes
    // before reporting. seconds and peakKilobytes then say where.
    bool stopped = false;
    std::string problem;
};

// The guard's bounds: a child that has not reported by then is killed, so
// that a program reading a file without end can never hang the run.
inline constexpr double kGuardSeconds = 10;
inline constexpr long kGuardKilobytes = 512 * 1024;

// Starts the child and waits for its report, or for the guard.
ChildReport RunChild(const ChildRun& run);

// Registers the rows that each time fresh processes of the game or of the
// baseline program, and those of another build of the game, if one is named.
void RegisterProcessRows();

// The programs built beside the benchmark.
std::string GameProgram();
std::string BaselineProgram();

}  // namespace bench

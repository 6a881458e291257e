// SPDX-License-Identifier: GPL-3.0-or-later
// What a player meets in a fresh process: the game's start-up, START's first
// press with its box built and drawn, the refusal of a list file that must
// not be read, and the peak memory of a whole session. Each runs the shipped
// game; the baselines run a program built the same way (bench/PlainApp.cpp).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "bench/Probe.h"

namespace {

enum class Clock { FromStart, FromPress };

void RunProbes(benchmark::State& state, bench::ChildRun run, Clock clock) {
    static std::string problem;
    if (!run.folder.empty())
        run.folder = (std::filesystem::current_path().parent_path() / run.folder).string();
    long peak = 0;
    long own = 0;
    bool stopped = false;
    for (auto _ : state) {
        const bench::ChildReport report = bench::RunChild(run);
        if (!report.ok && !report.stopped) {
            problem = report.problem;
            state.SkipWithError(problem.c_str());
            return;
        }
        state.SetIterationTime(clock == Clock::FromPress ? report.pressSeconds : report.seconds);
        peak = std::max(peak, report.peakKilobytes);
        own = std::max(own, report.ownKilobytes);
        stopped = stopped || report.stopped;
    }
    state.counters["peak_kB"] = static_cast<double>(peak);
    state.counters["own_kB"] = static_cast<double>(own);
    state.counters["stopped"] = stopped ? 1 : 0;
}

// Each process takes tens of milliseconds: a few a repetition. A refusal
// runs once a repetition, since the guard may have to stop it.
constexpr int kProcesses = 4;

void Register(const std::string& name, bench::ChildRun run, Clock clock, int processes) {
    benchmark::RegisterBenchmark(name.c_str(), RunProbes, std::move(run), clock)
        ->UseManualTime()
        ->Iterations(processes)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

namespace bench {

void RegisterProcessRows() {
    const struct {
        const char* name;
        const char* mode;  // the baseline program's; none runs the game
        const char* script;
        const char* folder;  // instead of the usual play folder, for the refusals
        Clock clock;
        int processes;
    } rows[] = {
        {"start-up", nullptr, kShown, "", Clock::FromStart, kProcesses},
        {"start-up/baseline", "label", kShown, "", Clock::FromStart, kProcesses},
        {"START: first press", nullptr, kPress, "", Clock::FromPress, kProcesses},
        {"START: first press/baseline", "start", kPress, "", Clock::FromPress, kProcesses},
        {"memory", nullptr, kSession, "", Clock::FromStart, kProcesses},
        // The refusals are set beside the normal first press in the table.
        {"refusal: 4 GB sparse list", nullptr, kRefusal, "play-sparse", Clock::FromPress, 1},
        {"refusal: link to /dev/zero", nullptr, kRefusal, "play-zero", Clock::FromPress, 1},
    };
    for (const auto& row : rows) {
        ChildRun run = row.mode ? ChildRun{BaselineProgram(), row.mode, row.script, row.folder}
                                : ChildRun{GameProgram(), "", row.script, row.folder};
        Register(row.name, std::move(run), row.clock, row.processes);
    }

    // PONDERIX_BENCH_OTHER_GAME names another build of the game, whose
    // start-up, first press and session are timed in the same run,
    // interleaved, so that a change is measured against the code before it.
    const char* other = std::getenv("PONDERIX_BENCH_OTHER_GAME");
    if (!other || !*other)
        return;
    for (const auto& row : rows) {
        if (!row.mode && !*row.folder)
            Register(std::string(row.name) + "/reference: the other build",
                     {other, "", row.script, ""}, row.clock, kProcesses);
    }
}

}  // namespace bench

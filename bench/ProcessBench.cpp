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
    // The fair baseline of each is the plain game (bench/PlainApp.cpp); the
    // one-label program is a further yardstick of start-up and memory.
    const struct {
        const char* name;
        const char* mode;  // the baseline program's; none runs the game
        const char* script;
        const char* folder;  // the play folder beside the benchmark's own
        Clock clock;
        int processes;
    } rows[] = {
        {"start-up", nullptr, kShown, "play", Clock::FromStart, kProcesses},
        {"start-up/baseline", "plain", kShown, "play", Clock::FromStart, kProcesses},
        {"start-up/reference: the one-label program", "label", kShown, "play", Clock::FromStart,
         kProcesses},
        {"START: first press", nullptr, kPress, "play", Clock::FromPress, kProcesses},
        {"START: first press/baseline", "plain", kPress, "play", Clock::FromPress, kProcesses},
        {"START: first press, starter list", nullptr, kPress, "play-starter", Clock::FromPress,
         kProcesses},
        {"START: first press, starter list/baseline", "plain", kPress, "play-starter",
         Clock::FromPress, kProcesses},
        {"START: first press, maximal list", nullptr, kPress, "play-maximal", Clock::FromPress,
         kProcesses},
        {"START: first press, maximal list/baseline", "plain", kPress, "play-maximal",
         Clock::FromPress, kProcesses},
        // On lists of 999 records, so that the wrong guess teaches.
        {"memory", nullptr, kSession, "play-session", Clock::FromStart, kProcesses},
        {"memory/baseline", "plain", kSession, "play-session", Clock::FromStart, kProcesses},
        {"memory, maximal list", nullptr, kSession, "play-session-maximal", Clock::FromStart,
         kProcesses},
        {"memory, maximal list/baseline", "plain", kSession, "play-session-maximal",
         Clock::FromStart, kProcesses},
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
        if (!row.mode && row.script != kRefusal)
            Register(std::string(row.name) + "/reference: the other build",
                     {other, "", row.script, row.folder}, row.clock, kProcesses);
    }
}

}  // namespace bench

// SPDX-License-Identifier: GPL-3.0-or-later
// What a player meets in a fresh process: the game's start-up, START's first
// press with its box built and drawn, the refusal of a list file that must
// not be read, and the peak memory of a whole session. Each runs the shipped
// game; the baselines run a program built the same way (bench/PlainApp.cpp).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "bench/Probe.h"
#include "bench/Support.h"

namespace {

enum class Clock { FromStart, FromPress };

// What the processes of one side brought: the peak over them all.
struct Side {
    bench::ChildRun run;
    long peak = 0;
    long own = 0;
    bool stopped = false;

    // The seconds of one process, or -1 once the benchmark is marked failed.
    double Once(benchmark::State& state, Clock clock) {
        static std::string problem;
        const bench::ChildReport report = bench::RunChild(run);
        if (!report.ok && !report.stopped) {
            problem = report.problem;
            state.SkipWithError(problem.c_str());
            return -1;
        }
        peak = std::max(peak, report.peakKilobytes);
        own = std::max(own, report.ownKilobytes);
        stopped = stopped || report.stopped;
        return clock == Clock::FromPress ? report.pressSeconds : report.seconds;
    }
};

std::string InBenchFolder(const std::string& folder) {
    return (std::filesystem::current_path().parent_path() / folder).string();
}

// A case and, when there is one, its baseline, a process of each in turn.
void RunProbes(benchmark::State& state, bench::ChildRun ofCase, std::optional<bench::ChildRun> base,
               Clock clock) {
    Side game{std::move(ofCase)};
    game.run.folder = InBenchFolder(game.run.folder);
    if (base) {
        Side plain{*std::move(base)};
        plain.run.folder = InBenchFolder(plain.run.folder);
        bench::Paired(
            state, [&] { return game.Once(state, clock); },
            [&] { return plain.Once(state, clock); });
        state.counters["baseline_peak_kB"] = static_cast<double>(plain.peak);
        state.counters["baseline_own_kB"] = static_cast<double>(plain.own);
        state.counters["baseline_stopped"] = plain.stopped ? 1 : 0;
    } else {
        for (auto _ : state) {
            const double seconds = game.Once(state, clock);
            if (seconds < 0)
                return;
            state.SetIterationTime(seconds);
        }
    }
    state.counters["peak_kB"] = static_cast<double>(game.peak);
    state.counters["own_kB"] = static_cast<double>(game.own);
    state.counters["stopped"] = game.stopped ? 1 : 0;
}

// Each process takes tens of milliseconds: a few a repetition. A refusal
// runs once a repetition, since the guard may have to stop it.
constexpr int kProcesses = 4;

void Register(const std::string& name, bench::ChildRun run, std::optional<bench::ChildRun> base,
              Clock clock, int processes) {
    benchmark::RegisterBenchmark(name.c_str(), RunProbes, std::move(run), std::move(base), clock)
        ->UseManualTime()
        ->Iterations(processes)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

namespace bench {

void RegisterProcessRows() {
    // Each case runs in turn with its baseline: the plain game
    // (bench/PlainApp.cpp) or, for the refusals, the game's normal first
    // press. The one-label program is a further yardstick of start-up and
    // memory.
    const auto game = [](const char* script, const char* folder) {
        return ChildRun{GameProgram(), "", script, folder};
    };
    const auto plain = [](const char* script, const char* folder) {
        return ChildRun{BaselineProgram(), "plain", script, folder};
    };
    const struct {
        const char* name;
        ChildRun run;
        std::optional<ChildRun> base;
        Clock clock;
        int processes;
    } rows[] = {
        {"start-up", game(kShown, "play"), plain(kShown, "play"), Clock::FromStart, kProcesses},
        {"start-up/reference: the one-label program",
         ChildRun{BaselineProgram(), "label", kShown, "play"}, std::nullopt, Clock::FromStart,
         kProcesses},
        {"START: first press", game(kPress, "play"), plain(kPress, "play"), Clock::FromPress,
         kProcesses},
        {"START: first press, starter list", game(kPress, "play-starter"),
         plain(kPress, "play-starter"), Clock::FromPress, kProcesses},
        {"START: first press, maximal list", game(kPress, "play-maximal"),
         plain(kPress, "play-maximal"), Clock::FromPress, kProcesses},
        // On lists of 999 records, so that the wrong guess teaches.
        {"memory", game(kSession, "play-session"), plain(kSession, "play-session"),
         Clock::FromStart, kProcesses},
        {"memory, maximal list", game(kSession, "play-session-maximal"),
         plain(kSession, "play-session-maximal"), Clock::FromStart, kProcesses},
        {"refusal: 4 GB sparse list", game(kRefusal, "play-sparse"), game(kPress, "play"),
         Clock::FromPress, 1},
        {"refusal: link to /dev/zero", game(kRefusal, "play-zero"), game(kPress, "play"),
         Clock::FromPress, 1},
    };
    for (const auto& row : rows)
        Register(row.name, row.run, row.base, row.clock, row.processes);

    // PONDERIX_BENCH_OTHER_GAME names another build of the game, whose
    // start-up, first press and session are timed in the same run, each
    // beside a process of this build's, so that a change is measured against
    // the code before it.
    const char* other = std::getenv("PONDERIX_BENCH_OTHER_GAME");
    if (!other || !*other)
        return;
    for (const auto& row : rows) {
        if (!row.base || row.run.program != GameProgram() || row.run.script == kRefusal)
            continue;
        ChildRun theirs = row.run;
        theirs.program = other;
        Register(std::string(row.name) + "/reference: the other build", row.run, theirs, row.clock,
                 kProcesses);
    }
}

}  // namespace bench

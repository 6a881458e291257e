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

#include "bench/Probe.h"

namespace {

enum class Clock { FromStart, FromPress };

void RunProbes(benchmark::State& state, bench::ChildSpec spec, Clock clock) {
    static std::string problem;
    if (!spec.folder.empty())
        spec.folder = (std::filesystem::current_path().parent_path() / spec.folder).string();
    long peak = 0;
    long own = 0;
    bool stopped = false;
    for (auto _ : state) {
        const bench::ChildReport report = bench::RunChild(spec);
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

bench::ChildSpec Game(const char* script, const char* folder = "") {
    return {bench::GameProgram(), "", script, folder};
}

bench::ChildSpec Baseline(const char* mode, const char* script) {
    return {bench::BaselineProgram(), mode, script, ""};
}

// Each process takes tens of milliseconds: a few a repetition.
constexpr int kProcesses = 4;

}  // namespace

namespace bench {

// PONDERIX_BENCH_OTHER_GAME names another build of the game, timed in the
// same run, interleaved, so that a change is measured against the code
// before it.
void RegisterOtherGame() {
    const char* other = std::getenv("PONDERIX_BENCH_OTHER_GAME");
    if (!other || !*other)
        return;
    const struct {
        const char* row;
        const char* script;
        Clock clock;
    } rows[] = {{"start-up", kShown, Clock::FromStart},
                {"START: first press", kPress, Clock::FromPress},
                {"memory", kSession, Clock::FromStart}};
    for (const auto& row : rows)
        benchmark::RegisterBenchmark((std::string(row.row) + "/reference: the other build").c_str(),
                                     RunProbes, ChildSpec{other, "", row.script, ""}, row.clock)
            ->UseManualTime()
            ->Iterations(kProcesses)
            ->Unit(benchmark::kMillisecond);
}

}  // namespace bench

BENCHMARK_CAPTURE(RunProbes, startup, Game(bench::kShown), Clock::FromStart)
    ->Name("start-up")
    ->UseManualTime()
    ->Iterations(kProcesses)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunProbes, label, Baseline("label", bench::kShown), Clock::FromStart)
    ->Name("start-up/baseline")
    ->UseManualTime()
    ->Iterations(kProcesses)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunProbes, press, Game(bench::kPress), Clock::FromPress)
    ->Name("START: first press")
    ->UseManualTime()
    ->Iterations(kProcesses)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunProbes, plainpress, Baseline("start", bench::kPress), Clock::FromPress)
    ->Name("START: first press/baseline")
    ->UseManualTime()
    ->Iterations(kProcesses)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunProbes, session, Game(bench::kSession), Clock::FromStart)
    ->Name("memory")
    ->UseManualTime()
    ->Iterations(kProcesses)
    ->Unit(benchmark::kMillisecond);
// The refusals are set beside the normal first press in the table; one
// process a repetition, since the guard may have to stop it.
BENCHMARK_CAPTURE(RunProbes, sparse, Game(bench::kRefusal, "play-sparse"), Clock::FromPress)
    ->Name("refusal: 4 GB sparse list")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunProbes, zero, Game(bench::kRefusal, "play-zero"), Clock::FromPress)
    ->Name("refusal: link to /dev/zero")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

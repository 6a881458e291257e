// Start-up and peak memory, each in a fresh process, beside a plain
// QApplication with one empty window started the same way.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/Probe.h"

namespace {

void RunProbes(benchmark::State& state, const char* probe) {
    static std::string problem;
    long peak = 0;
    long own = 0;
    for (auto _ : state) {
        const bench::ChildReport report = bench::RunChild(probe);
        if (!report.ok) {
            problem = report.problem;
            state.SkipWithError(problem.c_str());
            return;
        }
        state.SetIterationTime(report.seconds);
        peak = std::max(peak, report.peakKilobytes);
        own = std::max(own, report.ownKilobytes);
    }
    state.counters["peak_kB"] = static_cast<double>(peak);
    state.counters["own_kB"] = static_cast<double>(own);
}

}  // namespace

BENCHMARK_CAPTURE(RunProbes, start, bench::kStartProbe)
    ->Name("start-up: to the start window shown")
    ->UseManualTime()
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunProbes, empty, bench::kEmptyWindowProbe)
    ->Name("start-up: to the start window shown/baseline")
    ->UseManualTime()
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunProbes, text, bench::kTextWindowProbe)
    ->Name("start-up: to the start window shown/reference: a window with one label")
    ->UseManualTime()
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunProbes, all, bench::kAllWindowsProbe)
    ->Name("memory: full list, every window opened once")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunProbes, emptypeak, bench::kEmptyWindowProbe)
    ->Name("memory: full list, every window opened once/baseline")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunProbes, textpeak, bench::kTextWindowProbe)
    ->Name("memory: full list, every window opened once/reference: a window with one label")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the list file at its largest, each beside the least
// the same disk work can cost.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/Lists.h"
#include "bench/Support.h"
#include "knowledge/ListFile.h"

namespace {

std::string ListBytes() {
    return knowledge::SerializeKnowledgeBase(bench::FlatList());
}

// The game loads into fresh tables once, at START; making the empty tables
// and freeing the full ones are not part of the load.
void Load(benchmark::State& state) {
    state.counters["file_kB"] = static_cast<double>(ListBytes().size()) / 1024;
    for (auto _ : state) {
        state.PauseTiming();
        auto kb = std::make_unique<knowledge::KnowledgeBase>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(knowledge::LoadKnowledgeBase(*kb));
        benchmark::DoNotOptimize(kb->PositionCount);
        state.PauseTiming();
        kb.reset();
        state.ResumeTiming();
    }
}

void LoadBytes(benchmark::State& state) {
    for (auto _ : state) {
        const std::string bytes = bench::ReadInOneGo(knowledge::kListFileName);
        benchmark::DoNotOptimize(bytes.data());
    }
}

// What the tables' own form costs at least: the file read in one go and each
// of the 3000 lines copied into a string of its own, as the tables hold them.
void LoadLines(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto lines = std::make_unique<std::vector<std::string>>(3 * knowledge::kMaxPositions);
        state.ResumeTiming();
        const std::string bytes = bench::ReadInOneGo(knowledge::kListFileName);
        size_t n = 0;
        size_t start = 0;
        for (size_t at = bytes.find('\r'); at != std::string::npos && n < lines->size();
             at = bytes.find('\r', start)) {
            (*lines)[n++].assign(bytes, start, at - start);
            start = at + 2;
        }
        benchmark::DoNotOptimize(lines->data());
        state.PauseTiming();
        lines.reset();
        state.ResumeTiming();
    }
}

void Save(benchmark::State& state) {
    const knowledge::KnowledgeBase kb = bench::FlatList();
    for (auto _ : state)
        if (!knowledge::SaveKnowledgeBase(kb).saved())
            state.SkipWithError("the save failed");
}

void SaveBaseline(benchmark::State& state) {
    const std::string bytes = ListBytes();
    for (auto _ : state) {
        const int fd = ::open("baseline.lst", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        const bool whole =
            ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ::fsync(fd);
        ::close(fd);
        if (!whole)
            state.SkipWithError("the write failed");
        state.PauseTiming();
        ::unlink("baseline.lst");
        state.ResumeTiming();
    }
}

}  // namespace

// The load's baseline is the tables' own form at least: the lines copied
// into strings. Reading the bytes alone is the further yardstick.
BENCHMARK(Load)->Name("load")->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadLines)->Name("load/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadBytes)
    ->Name("load/reference: the file's bytes read in one go")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Save)->Name("save")->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveBaseline)->Name("save/baseline")->Unit(benchmark::kMicrosecond);

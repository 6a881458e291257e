// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the list file, each beside the same disk work done
// the simplest sound way (bench/Plain.h), on the full list and, for growth,
// on the starter list and the maximal list.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchLists.h"
#include "bench/Files.h"
#include "bench/Plain.h"
#include "bench/Support.h"
#include "knowledge/ListFile.h"

namespace {

using List = knowledge::KnowledgeBase (*)();

// The game loads into fresh tables once, at START; making the empty tables
// and freeing the full ones are not part of the load. The seconds of one
// load, or -1 when it failed.
template <typename LoadInto>
double OneLoad(benchmark::State& state, LoadInto load) {
    auto kb = std::make_unique<knowledge::KnowledgeBase>();
    bool loaded = false;
    const double seconds = bench::Seconds([&] { loaded = load(*kb); });
    benchmark::DoNotOptimize(kb->PositionCount);
    if (loaded)
        return seconds;
    state.SkipWithError("the load failed");
    return -1;
}

void Load(benchmark::State& state, const char* file) {
    bench::Paired(
        state,
        [&] {
            return OneLoad(state, [file](knowledge::KnowledgeBase& kb) {
                return knowledge::LoadKnowledgeBase(kb, file).ok();
            });
        },
        [&] {
            return OneLoad(
                state, [file](knowledge::KnowledgeBase& kb) { return bench::PlainLoad(file, kb); });
        });
}

void LoadBytes(benchmark::State& state, const char* file) {
    for (auto _ : state) {
        const std::string bytes = bench::ReadInOneGo(file);
        benchmark::DoNotOptimize(bytes.data());
    }
}

// The seconds of one save, or -1 when it failed.
template <typename SaveOnce>
double OneSave(benchmark::State& state, SaveOnce save) {
    bool saved = false;
    const double seconds = bench::Seconds([&] { saved = save(); });
    if (saved)
        return seconds;
    state.SkipWithError("the save failed");
    return -1;
}

void Save(benchmark::State& state, List list, const char* file, const char* baselineFile) {
    const knowledge::KnowledgeBase kb = list();
    bench::Paired(
        state,
        [&] {
            return OneSave(state, [&] { return knowledge::SaveKnowledgeBase(kb, file).saved(); });
        },
        [&] { return OneSave(state, [&] { return bench::PlainSave(kb, baselineFile); }); });
}

// The files the sandbox wrote (bench/Support.cpp), in the play folder.
const bool kRegistered = [] {
    const struct {
        const char* suffix;
        List list;
        const char* file;
        const char* baselineFile;
    } lists[] = {{"", bench::FlatList, knowledge::kListFileName, "baseline.lst"},
                 {", starter list", bench::StarterList, "starter.lst", "baseline-starter.lst"},
                 {", maximal list", bench::MaximalList, "maximal.lst", "baseline-maximal.lst"}};
    for (const auto& l : lists) {
        benchmark::RegisterBenchmark((std::string("load") + l.suffix).c_str(), Load, l.file)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("save") + l.suffix).c_str(), Save, l.list, l.file,
                                     l.baselineFile)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("load/reference: the file's bytes read in one go", LoadBytes,
                                 knowledge::kListFileName)
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace

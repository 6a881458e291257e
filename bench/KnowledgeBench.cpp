// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the list file, each beside the same disk work done
// the simplest sound way (bench/Plain.h), on the full list and, for growth,
// on the starter list and the maximal list.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/Files.h"
#include "bench/Lists.h"
#include "bench/Plain.h"
#include "knowledge/ListFile.h"

namespace {

using List = knowledge::KnowledgeBase (*)();

// The game loads into fresh tables once, at START; making the empty tables
// and freeing the full ones are not part of the load.
template <typename LoadInto>
void TimeLoads(benchmark::State& state, LoadInto load) {
    for (auto _ : state) {
        state.PauseTiming();
        auto kb = std::make_unique<knowledge::KnowledgeBase>();
        state.ResumeTiming();
        if (!load(*kb)) {
            state.SkipWithError("the load failed");
            return;
        }
        benchmark::DoNotOptimize(kb->PositionCount);
        state.PauseTiming();
        kb.reset();
        state.ResumeTiming();
    }
}

void Load(benchmark::State& state, const char* file) {
    TimeLoads(state, [file](knowledge::KnowledgeBase& kb) {
        return knowledge::LoadKnowledgeBase(kb, file).ok();
    });
}

void LoadBaseline(benchmark::State& state, const char* file) {
    TimeLoads(state, [file](knowledge::KnowledgeBase& kb) { return bench::PlainLoad(file, kb); });
}

void LoadBytes(benchmark::State& state, const char* file) {
    for (auto _ : state) {
        const std::string bytes = bench::ReadInOneGo(file);
        benchmark::DoNotOptimize(bytes.data());
    }
}

void Save(benchmark::State& state, List list, const char* file) {
    const knowledge::KnowledgeBase kb = list();
    for (auto _ : state)
        if (!knowledge::SaveKnowledgeBase(kb, file).saved())
            state.SkipWithError("the save failed");
}

void SaveBaseline(benchmark::State& state, List list, const char* file) {
    const knowledge::KnowledgeBase kb = list();
    for (auto _ : state)
        if (!bench::PlainSave(kb, file))
            state.SkipWithError("the save failed");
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
        const std::string load = std::string("load") + l.suffix;
        const std::string save = std::string("save") + l.suffix;
        benchmark::RegisterBenchmark(load.c_str(), Load, l.file)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((load + "/baseline").c_str(), LoadBaseline, l.file)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(save.c_str(), Save, l.list, l.file)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((save + "/baseline").c_str(), SaveBaseline, l.list,
                                     l.baselineFile)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("load/reference: the file's bytes read in one go", LoadBytes,
                                 knowledge::kListFileName)
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace

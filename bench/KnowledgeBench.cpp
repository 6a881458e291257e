// How long the list file takes to read and write at its largest, 1000
// records, and the cost of the helpers every answer and redraw uses.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "knowledge/ListFile.h"
#include "knowledge/TextHelpers.h"

namespace {

knowledge::KnowledgeBase FullList() {
    knowledge::KnowledgeBase kb;
    kb.PositionCount = knowledge::kMaxPositions;
    for (int p = 1; p <= knowledge::kMaxPositions; ++p) {
        kb.Questions[p] =
            "Does it have something that sets number " + std::to_string(p) + " apart?";
        kb.YesAnswers[p] = p * 2 <= knowledge::kMaxPositions
                               ? knowledge::MakeReference(p * 2)
                               : "an object called " + std::to_string(p);
        kb.NoAnswers[p] = "a thing with a rather long name, number " + std::to_string(p);
    }
    return kb;
}

void BM_ParseFullList(benchmark::State& state) {
    const std::string bytes = knowledge::SerializeKnowledgeBase(FullList());
    for (auto _ : state) {
        knowledge::KnowledgeBase kb;
        benchmark::DoNotOptimize(knowledge::ParseKnowledgeBase(bytes, kb));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseFullList);

void BM_SaveFullList(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("ponderix-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const knowledge::KnowledgeBase kb = FullList();
    for (auto _ : state)
        benchmark::DoNotOptimize(knowledge::SaveKnowledgeBase(kb, dir / "objects.lst"));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveFullList)->Unit(benchmark::kMillisecond);

void BM_ReferencedPosition(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(knowledge::ReferencedPosition("* 1 2 3.5abc"));
}
BENCHMARK(BM_ReferencedPosition);

}  // namespace

// The logged-in read of the catalogue: the sixteen dataset files read whole and parsed, on the
// sample catalogue and on the generated one ten times its size, with the plain file read as the
// baseline. Counters: bytes read per second, and the heap the parsed trees hold (peak memory of
// the read beyond the texts themselves).
#include "catalogue/CatalogueDatasets.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> readAll(const char* folder) {
    std::vector<std::string> texts;
    for (const auto& dataset : catalogueDatasets())
        texts.push_back(Files::readText(std::string(folder) + dataset.file()).value_or(""));
    return texts;
}

size_t totalBytes(const std::vector<std::string>& texts) {
    size_t bytes = 0;
    for (const auto& t : texts)
        bytes += t.size();
    return bytes;
}

void RawRead(benchmark::State& state, const char* folder) {
    size_t bytes = 0;
    for (auto _ : state) {
        auto texts = readAll(folder);
        bytes = totalBytes(texts);
        benchmark::DoNotOptimize(texts);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["catalogue_KB"] = static_cast<double>(bytes) / 1024.0;
}

void ReadAndParse(benchmark::State& state, const char* folder) {
    size_t bytes = 0;
    double heldKB = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        auto texts = readAll(folder);
        std::vector<JsonParse> trees;
        for (const auto& text : texts)
            trees.push_back(JsonDocument::parse(text));
        heldKB = static_cast<double>(mallinfo2().uordblks - before) / 1024.0;
        bytes = totalBytes(texts);
        benchmark::DoNotOptimize(trees);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["catalogue_KB"] = static_cast<double>(bytes) / 1024.0;
    state.counters["held_KB"] = heldKB;
}
} // namespace

BENCHMARK_CAPTURE(RawRead, sample, RODAVIA_SAMPLE_DATASETS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndParse, sample, RODAVIA_SAMPLE_DATASETS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawRead, large, RODAVIA_LARGE_DATASETS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndParse, large, RODAVIA_LARGE_DATASETS)->Unit(benchmark::kMillisecond);

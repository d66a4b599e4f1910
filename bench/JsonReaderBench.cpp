// The JSON reader against a plain rapidjson::Document (its default allocator) on the sixteen
// dataset files of the sample catalogue and of the ten- and hundred-times catalogues: parse time
// of all sixteen, and the heap each holds once parsed, as a share of the texts' size. The heap is
// read from the C library's allocator statistics in one parse before the timed loop, so the timed
// parses pay for no counting.
#include "catalogue/CatalogueDatasets.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> readAll(const char* folder) {
    std::vector<std::string> texts;
    for (const auto& dataset : catalogueDatasets())
        texts.push_back(Files::readText(std::string(folder) + dataset.file()).value_or(""));
    return texts;
}

double textBytes(const std::vector<std::string>& texts) {
    double bytes = 0;
    for (const auto& t : texts)
        bytes += static_cast<double>(t.size());
    return bytes;
}

double heapInUse() {
    const auto info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd); // small blocks and mapped ones
}

std::vector<JsonParse> parseOurs(const std::vector<std::string>& texts) {
    std::vector<JsonParse> trees;
    trees.reserve(texts.size());
    for (const auto& text : texts)
        trees.push_back(JsonDocument::parse(text));
    return trees;
}

std::vector<rapidjson::Document> parsePlain(const std::vector<std::string>& texts) {
    std::vector<rapidjson::Document> trees(texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        trees[i].Parse(texts[i].data(), texts[i].size());
    return trees;
}

// Times `parse` on the folder's texts; `held_per_text_byte` is the heap one parse keeps.
template <class Parse> void parseAll(benchmark::State& state, const char* folder, Parse parse) {
    const auto texts = readAll(folder);
    double held = 0;
    {
        const double before = heapInUse();
        const auto trees = parse(texts);
        held = heapInUse() - before;
    }
    for (auto _ : state) {
        auto trees = parse(texts);
        benchmark::DoNotOptimize(trees);
    }
    state.SetBytesProcessed(static_cast<int64_t>(static_cast<double>(state.iterations()) * textBytes(texts)));
    state.counters["held_per_text_byte"] = held / textBytes(texts);
}

void OurReader(benchmark::State& state, const char* folder) {
    parseAll(state, folder, parseOurs);
}
void PlainRapidJson(benchmark::State& state, const char* folder) {
    parseAll(state, folder, parsePlain);
}
} // namespace

BENCHMARK_CAPTURE(OurReader, sample, RODAVIA_SAMPLE_DATASETS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainRapidJson, sample, RODAVIA_SAMPLE_DATASETS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurReader, 10x, RODAVIA_LARGE_DATASETS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainRapidJson, 10x, RODAVIA_LARGE_DATASETS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurReader, 100x, RODAVIA_HUGE_DATASETS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainRapidJson, 100x, RODAVIA_HUGE_DATASETS)->Unit(benchmark::kMillisecond);

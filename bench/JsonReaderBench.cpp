// The JSON reader against a plain rapidjson::Document on the sixteen dataset files of the sample
// catalogue and of the ten- and hundred-times catalogues: parse time of all sixteen, and the heap
// each holds once parsed, as a share of the texts' size (counted by the global allocation
// functions below).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete" // the counting operators below pair malloc and free

#include "catalogue/CatalogueDatasets.h"
#include "platform/Files.h"
#include "platform/Json.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {
std::atomic<long long> liveBytes{0};
} // namespace

// Every allocation carries its size in front, so the live heap can be counted exactly.
void* operator new(std::size_t size) {
    auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (block == nullptr) throw std::bad_alloc();
    *block = size;
    liveBytes += static_cast<long long>(size);
    return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}
void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(p) - sizeof(std::max_align_t));
    liveBytes -= static_cast<long long>(*block);
    std::free(block);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace {
// rapidjson's own allocator counted the same way (it uses malloc by default).
struct CountingAllocator {
    static const bool kNeedFree = true;
    void* Malloc(size_t size) { return size ? operator new(size) : nullptr; }
    void* Realloc(void* old, size_t oldSize, size_t newSize) {
        if (newSize == 0) {
            operator delete(old);
            return nullptr;
        }
        void* block = operator new(newSize);
        if (old) std::memcpy(block, old, oldSize < newSize ? oldSize : newSize);
        operator delete(old);
        return block;
    }
    static void Free(void* p) { operator delete(p); }
    bool operator==(const CountingAllocator&) const { return true; }
    bool operator!=(const CountingAllocator&) const { return false; }
};
using PlainDocument =
    rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<CountingAllocator>,
                               CountingAllocator>;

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

void OurReader(benchmark::State& state, const char* folder) {
    const auto texts = readAll(folder);
    long long held = 0;
    for (auto _ : state) {
        const long long before = liveBytes;
        std::vector<JsonParse> trees;
        trees.reserve(texts.size());
        for (const auto& text : texts)
            trees.push_back(JsonDocument::parse(text));
        held = liveBytes - before;
        benchmark::DoNotOptimize(trees);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * textBytes(texts)));
    state.counters["held_per_text_byte"] = static_cast<double>(held) / textBytes(texts);
}

void PlainRapidJson(benchmark::State& state, const char* folder) {
    const auto texts = readAll(folder);
    long long held = 0;
    for (auto _ : state) {
        const long long before = liveBytes;
        std::vector<PlainDocument> trees(texts.size());
        for (size_t i = 0; i < texts.size(); ++i)
            trees[i].Parse(texts[i].data(), texts[i].size());
        held = liveBytes - before;
        benchmark::DoNotOptimize(trees);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * textBytes(texts)));
    state.counters["held_per_text_byte"] = static_cast<double>(held) / textBytes(texts);
}
} // namespace

BENCHMARK_CAPTURE(OurReader, sample, RODAVIA_SAMPLE_DATASETS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainRapidJson, sample, RODAVIA_SAMPLE_DATASETS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurReader, 10x, RODAVIA_LARGE_DATASETS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainRapidJson, 10x, RODAVIA_LARGE_DATASETS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OurReader, 100x, RODAVIA_HUGE_DATASETS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainRapidJson, 100x, RODAVIA_HUGE_DATASETS)->Unit(benchmark::kMillisecond);

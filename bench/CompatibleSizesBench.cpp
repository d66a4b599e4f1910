// The compatible-size search of the tyre selector: the size records of the whole tyre-selector
// dataset read once, the tolerance windows of one original size (205/55R16, a passenger car) and
// every record compared with each window, on the sample catalogue and on the generated one ten
// times its size. The search does this work in its frames, so it must stay well inside a frame.
#include "catalogue/LoadJSONS.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "selector/FiltrosTireSelector.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {
std::shared_ptr<LoadJSONS> storeOf(const char* folder) {
    auto store = std::make_shared<LoadJSONS>();
    store->pais = "peru";
    store->itemDataTireSelector =
        JsonDocument::parse(Files::readText(std::string(folder) + "/apptireselector.json").value_or("{}"));
    store->itemDataProducts =
        JsonDocument::parse(Files::readText(std::string(folder) + "/appproducts.json").value_or("[]"));
    return store;
}

void CompatibleSearch(benchmark::State& state, const char* folder, int plus) {
    LoadJSONS::_instance = storeOf(folder);
    auto selector = std::make_shared<FiltrosTireSelector>();
    selector->vehicle_type = "AUTOMOVIL";
    selector->positive = 3;
    selector->negative = 3;
    selector->positivew = 10;
    selector->negativew = 10;
    size_t rows = 0;
    for (auto _ : state) {
        selector->listcalculo.clear();
        selector->listproducts.clear();
        const auto candidates = SizeCandidate::readAll(LoadJSONS::_instance->itemDataTireSelector.root(),
                                                       TyreRecords::classColumn(selector->vehicle_type));
        selector->tireselector("205", "55", "16", candidates);
        for (const auto& text : selector->listcalculo)
            if (const auto window = ToleranceWindow::parse(text))
                selector->formula(*window, plus, candidates);
        rows = selector->listproducts.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["windows"] = static_cast<double>(selector->listcalculo.size());
    state.counters["rows"] = static_cast<double>(rows);
    LoadJSONS::_instance.reset();
}
} // namespace

BENCHMARK_CAPTURE(CompatibleSearch, sample_compatible, RODAVIA_SAMPLE_DATASETS, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompatibleSearch, sample_plus1, RODAVIA_SAMPLE_DATASETS, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompatibleSearch, large_compatible, RODAVIA_LARGE_DATASETS, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompatibleSearch, large_plus1, RODAVIA_LARGE_DATASETS, 1)->Unit(benchmark::kMillisecond);

namespace {
// The size records alone, read once at the start of every compatible search.
void ReadSizeRecords(benchmark::State& state, const char* folder) {
    const auto store = storeOf(folder);
    size_t records = 0;
    for (auto _ : state) {
        const auto candidates =
            SizeCandidate::readAll(store->itemDataTireSelector.root(), TyreRecords::classColumn("AUTOMOVIL"));
        records = candidates.size();
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = static_cast<double>(records);
}
} // namespace
BENCHMARK_CAPTURE(ReadSizeRecords, large, RODAVIA_LARGE_DATASETS)->Unit(benchmark::kMicrosecond);

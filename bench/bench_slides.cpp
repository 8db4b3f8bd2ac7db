#include "slides/slides.h"

#include <benchmark/benchmark.h>

#include <fstream>

#include <unistd.h>

using namespace kestrova;

namespace {

// Resident memory: the table's large blocks are mapped outside the heap.
std::size_t residentBytes()
{
    std::size_t pages = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// A run of a million IDs into an empty table: time per record, derivation included, and the resident bytes the
// table takes per record.
void BM_AppendIDRun(benchmark::State& state)
{
    const auto count = static_cast<std::int32_t>(state.range(0));
    double bytesPerRecord = 0;
    for (auto _ : state) {
        const std::size_t before = residentBytes();
        QData table;
        AppendIDRun(table, "00000000001", 1, count);
        bytesPerRecord = static_cast<double>(residentBytes() - before) / count;
        benchmark::DoNotOptimize(table.recordCount());
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_record"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["bytes_per_record"] = bytesPerRecord;
}
BENCHMARK(BM_AppendIDRun)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_CheckDigits(benchmark::State& state)
{
    std::string id = "12345678901";
    for (auto _ : state) {
        benchmark::DoNotOptimize(id.data());
        benchmark::DoNotOptimize(CheckDigits(id));
    }
}
BENCHMARK(BM_CheckDigits);

} // namespace

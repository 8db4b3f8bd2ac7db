// Import and export of long slide lists. Goals: a 1,000,000-line CSV specimen file imported in at most 0.5 s,
// 1,000,000 records written as a text list in at most 0.1 s, 100,000 records written as a workbook in at most
// 0.5 s with memory that does not grow with the list. bench/compare.sh times the same paths through
// kestrova-batch against plain tools.
#include "common/cp874.h"
#include "slides/slides.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace kestrova;
namespace fs = std::filesystem;

namespace {

// Input and output files of the benchmarks, removed when the program ends.
class BenchDir {
public:
    BenchDir() : path_(fs::temp_directory_path() / ("kestrova-bench-io-" + std::to_string(::getpid())))
    {
        fs::create_directories(path_);
    }
    ~BenchDir() { fs::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

const BenchDir& benchDir()
{
    static const BenchDir dir;
    return dir;
}

// A specimen file of `lines` records with Thai names, as a laboratory system would export it.
std::string specimenFile(std::size_t lines)
{
    std::string name = benchDir().file("specimens-" + std::to_string(lines) + ".csv");
    if (fs::exists(name))
        return name;
    const std::string first = utf8ToCp874("สมชาย"), last = utf8ToCp874("ใจดี"), specimen = utf8ToCp874("ชิ้นเนื้อ");
    std::string content;
    content.reserve(lines * 64);
    for (std::size_t i = 0; i < lines; ++i) {
        const std::string number = std::to_string(100000 + i % 100000).substr(1);
        content.append(std::to_string(60 + i / 100000 % 40)).append("-").append(number).append(",").append(first);
        content.append(",").append(last).append(",HN").append(number).append(",").append(specimen).append("\r\n");
    }
    std::ofstream(name, std::ios::binary) << content;
    return name;
}

std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double peakRssMegabytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void perRecordCounters(benchmark::State& state, std::size_t records)
{
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * records));
    state.counters["ns_per_record"] = benchmark::Counter(
        static_cast<double>(records), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// First, so that the process's peak RSS is still this benchmark's own.
void BM_ExportWorkbook(benchmark::State& state)
{
    const auto records = static_cast<std::size_t>(state.range(0));
    QData table;
    ImportSpecimenCSV(table, specimenFile(records));
    const std::string out = benchDir().file("list.xlsx");
    std::size_t peakGrowth = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        // The heap is sampled at every progress report: what the export holds besides the table.
        ExportWorkbook(table, out, [&](std::uint64_t, std::uint64_t) {
            const std::size_t now = heapInUse();
            peakGrowth = std::max(peakGrowth, now > before ? now - before : 0);
        });
    }
    perRecordCounters(state, records);
    state.counters["heap_growth_MB"] = static_cast<double>(peakGrowth) / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = peakRssMegabytes();
    state.counters["file_MB"] = static_cast<double>(fs::file_size(out)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ExportWorkbook)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_ImportSpecimenCSV(benchmark::State& state)
{
    const auto lines = static_cast<std::size_t>(state.range(0));
    const std::string file = specimenFile(lines);
    QData table;
    for (auto _ : state) {
        ImportSpecimenCSV(table, file);
        benchmark::DoNotOptimize(table.recordCount());
    }
    perRecordCounters(state, lines);
}
BENCHMARK(BM_ImportSpecimenCSV)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_ExportTextList(benchmark::State& state)
{
    const auto records = static_cast<std::int32_t>(state.range(0));
    QData table;
    AppendIDRun(table, "00000000001", 1, records);
    const std::string out = benchDir().file("list.TXT");
    for (auto _ : state)
        ExportTextList(table, out);
    perRecordCounters(state, static_cast<std::size_t>(records));
}
BENCHMARK(BM_ExportTextList)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace

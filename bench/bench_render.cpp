#include "labels/qdata_record_source.h"
#include "report/render/render.h"
#include "report/template/report_template.h"
#include "slides/slides.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <memory>

using namespace kestrova;
using namespace kestrova::report;

namespace {

TppReport loadLayout(const char* name)
{
    TppReport layout;
    TppReportTemplate layoutTemplate(layout);
    layoutTemplate.setFileName(std::string(KESTROVA_LAYOUTS) + "/" + name);
    layoutTemplate.LoadFromFile();
    return layout;
}

// A run of IDs with Thai names, as a typed-in list would look.
std::unique_ptr<QData> slideList(std::int64_t count)
{
    auto table = std::make_unique<QData>();
    AppendIDRun(*table, "12345600000", 1, static_cast<std::int32_t>(count));
    table->PostPendingEdit();
    return table;
}

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void perLabel(benchmark::State& state, std::int64_t labels)
{
    state.counters["us_per_label"] = benchmark::Counter(
        static_cast<double>(labels) / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_rss_mb"] = peakResidentMegabytes();
}

// Every page of the barcode labels made into display lists, drawn nowhere: the generator's own cost.
void BM_GenerateBarcodeLabels(benchmark::State& state)
{
    const std::int64_t labels = state.range(0);
    const TppReport layout = loadLayout("BForm.rtm");
    const auto table = slideList(labels);
    for (auto _ : state) {
        const labels::QDataRecordSource records(*table);
        TppDBPipeline pipeline(records);
        PageGenerator pages(layout, pipeline);
        for (int i = 0; i < pages.pageCount(); ++i)
            benchmark::DoNotOptimize(pages.page(i));
    }
    perLabel(state, labels);
}
BENCHMARK(BM_GenerateBarcodeLabels)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The barcode labels to a PDF file: the whole print, from the list to the file on disk. The cost per label
// should stay flat from 1,000 to 100,000 labels, and so should the memory.
void BM_BarcodeLabelsToPdf(benchmark::State& state)
{
    const std::int64_t labels = state.range(0);
    const TppReport layout = loadLayout("BForm.rtm");
    const auto table = slideList(labels);
    const std::string file = (std::filesystem::temp_directory_path() / "bench_render.pdf").string();
    for (auto _ : state) {
        const labels::QDataRecordSource records(*table);
        TppDBPipeline pipeline(records);
        PageGenerator generator(layout, pipeline);
        // As kestrova-batch prints: each next page is made on a worker thread while the device writes.
        PagesAhead pages(generator);
        DeviceOptions options;
        options.fileName = file;
        const auto device = createDevice("PDFFile", options);
        printPages(pages, *device);
    }
    std::filesystem::remove(file);
    perLabel(state, labels);
}
BENCHMARK(BM_BarcodeLabelsToPdf)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);

// What the preview waits for before it shows anything: the generator set up over a long list and its first
// page made.
void BM_FirstPageOfLongList(benchmark::State& state)
{
    const TppReport layout = loadLayout("Form.rtm");
    const auto table = slideList(state.range(0));
    for (auto _ : state) {
        const labels::QDataRecordSource records(*table);
        TppDBPipeline pipeline(records);
        PageGenerator pages(layout, pipeline);
        benchmark::DoNotOptimize(pages.page(0));
    }
}
BENCHMARK(BM_FirstPageOfLongList)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

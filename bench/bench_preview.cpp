// The preview over a long list on the barcode layout: from the print command to page 1 on the screen, a jump to
// the last page, the memory the preview adds, and a search for a text that only the last page holds.
#include "report/render/page_generator.h"
#include "report/template/report_template.h"
#include "report/ui/preview/page_view.h"
#include "report/ui/preview/print_preview_dialog.h"
#include "report/ui/preview/print_preview_widget.h"
#include "report/ui/preview/text_search.h"
#include "report/ui/print/preview_services.h"
#include "slides/slides.h"

#include <QApplication>
#include <QEventLoop>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <memory>

using namespace kestrova;
using namespace kestrova::report;

namespace {

constexpr int records = 100'000;

class SilentServices final : public ui::PreviewServices {
public:
    void showError(QWidget&, const QString&) override {}
};

const TppReport& barcodeLayout()
{
    static const TppReport layout = [] {
        TppReport loaded;
        TppReportTemplate layoutTemplate(loaded);
        layoutTemplate.setFileName(std::string(KESTROVA_LAYOUTS) + "/BForm.rtm");
        layoutTemplate.LoadFromFile();
        loaded.previewFormSettings().zoomSetting = ZoomSetting::zs100Percent;
        return loaded;
    }();
    return layout;
}

const QData& slideList()
{
    static const QData table = [] {
        QData filled;
        AppendIDRun(filled, "12345600000", 1, records);
        filled.PostPendingEdit();
        return filled;
    }();
    return table;
}

double residentMegabytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The preview window as the print command opens it, at the size of a desktop screen, drawn once.
struct OpenPreview {
    SilentServices services;
    TppDBPipeline pipeline{slideList()};
    PageGenerator pages{barcodeLayout(), pipeline};
    ui::PrintPreviewDialog dialog{nullptr, barcodeLayout(), pages, services, ui::PageView::defaultCacheBytes};

    OpenPreview()
    {
        dialog.resize(1920, 1080);
        dialog.show();
        view().viewport()->grab();
    }
    ui::PageView& view() { return dialog.preview().pageView(); }
};

void BM_PreviewToFirstPageDrawn(benchmark::State& state)
{
    for (auto _ : state) {
        OpenPreview preview;
        benchmark::DoNotOptimize(preview.view().pageCount());
    }
}
BENCHMARK(BM_PreviewToFirstPageDrawn)->Unit(benchmark::kMillisecond);

void BM_JumpToLastPage(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto preview = std::make_unique<OpenPreview>();
        state.ResumeTiming();
        preview->view().goToPage(preview->view().pageCount() - 1);
        preview->view().viewport()->grab();
        state.PauseTiming();
        preview.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_JumpToLastPage)->Unit(benchmark::kMillisecond);

// What the open preview holds after paging: through the first twenty pages, to the last and back.
void BM_PreviewMemory(benchmark::State& state)
{
    slideList();
    const double before = residentMegabytes();
    double added = 0;
    for (auto _ : state) {
        OpenPreview preview;
        ui::PageView& view = preview.view();
        for (int page = 1; page < 20; ++page) {
            view.goToPage(page);
            view.viewport()->grab();
        }
        view.goToPage(view.pageCount() - 1);
        view.viewport()->grab();
        view.goToPage(0);
        view.viewport()->grab();
        added = std::max(added, residentMegabytes() - before);
    }
    state.counters["added_mb"] = added;
}
BENCHMARK(BM_PreviewMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

// The last record's ID with its check digits stands on the last page only.
void BM_SearchTextOnLastPage(benchmark::State& state)
{
    OpenPreview preview;
    const QString lastId = QStringLiteral("12345699999") + QString::fromStdString(CheckDigits("12345699999"));
    int matches = 0;
    for (auto _ : state) {
        ui::TextSearch search(preview.pages);
        QEventLoop loop;
        QObject::connect(&search, &ui::TextSearch::finished, &loop, &QEventLoop::quit);
        search.start(lastId, 0);
        loop.exec();
        matches = search.matchCount();
    }
    state.counters["matches"] = matches;
}
BENCHMARK(BM_SearchTextOnLastPage)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

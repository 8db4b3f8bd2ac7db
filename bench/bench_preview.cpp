// The preview over a long list on the barcode layout: from the print command to page 1 on the screen, a jump to
// the last page, the memory the preview adds, and a search for a text that only the last page holds.
#include "fake_preview_services.h"
#include "labels/label_reports.h"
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
#include <functional>
#include <memory>

using namespace kestrova;
using namespace kestrova::report;

namespace {

constexpr int records = 100'000;

QData& slideList()
{
    static QData table = [] {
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

// In place of the modal preview: the preview window at the size of a desktop screen, drawn once, then handed
// to the benchmark while the print command is still inside it.
class PreviewOpener final : public labels::LabelServices {
public:
    std::function<void(ui::PrintPreviewDialog&, PageSource&)> whileOpen;

    void showPrintPreview(const TppReport& report, PageSource& pages, const std::string& /*layoutFile*/) override
    {
        FakePreviewServices services;
        ui::PrintPreviewDialog dialog(nullptr, report, pages, services, ui::PageView::defaultCacheBytes);
        dialog.resize(1920, 1080);
        dialog.show();
        dialog.preview().pageView().viewport()->grab();
        if (whileOpen)
            whileOpen(dialog, pages);
    }
};

struct BarcodeLabels {
    PreviewOpener opener;
    labels::LabelReports reports{slideList(), opener, std::string(KESTROVA_LAYOUTS) + "/", "Form.rtm", "BForm.rtm"};

    void print(std::function<void(ui::PrintPreviewDialog&, PageSource&)> whileOpen = {})
    {
        opener.whileOpen = std::move(whileOpen);
        reports.btnPrintBarcodeClick();
    }
};

void BM_PrintCommandToFirstPageDrawn(benchmark::State& state)
{
    BarcodeLabels labels;
    for (auto _ : state)
        labels.print();
}
BENCHMARK(BM_PrintCommandToFirstPageDrawn)->Unit(benchmark::kMillisecond);

void BM_JumpToLastPage(benchmark::State& state)
{
    BarcodeLabels labels;
    for (auto _ : state) {
        state.PauseTiming();
        labels.print([&state](ui::PrintPreviewDialog& dialog, PageSource&) {
            ui::PageView& view = dialog.preview().pageView();
            state.ResumeTiming();
            view.goToPage(view.pageCount() - 1);
            view.viewport()->grab();
            state.PauseTiming();
        });
        state.ResumeTiming();
    }
}
BENCHMARK(BM_JumpToLastPage)->Unit(benchmark::kMillisecond);

// What the open preview holds after paging through the first twenty pages, to the last and back.
void BM_PreviewMemory(benchmark::State& state)
{
    BarcodeLabels labels;
    const double before = residentMegabytes();
    double added = 0;
    for (auto _ : state)
        labels.print([&](ui::PrintPreviewDialog& dialog, PageSource&) {
            ui::PageView& view = dialog.preview().pageView();
            for (int page : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 1428, 0}) {
                view.goToPage(page);
                view.viewport()->grab();
            }
            added = std::max(added, residentMegabytes() - before);
        });
    state.counters["added_mb"] = added;
}
BENCHMARK(BM_PreviewMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

// The last record's ID with its check digits stands on the last page only.
void BM_SearchTextOnLastPage(benchmark::State& state)
{
    BarcodeLabels labels;
    const QString lastId = QStringLiteral("12345699999") + QString::fromStdString(CheckDigits("12345699999"));
    int matches = 0;
    labels.print([&](ui::PrintPreviewDialog&, PageSource& pages) {
        for (auto _ : state) {
            ui::TextSearch search(pages);
            QEventLoop loop;
            QObject::connect(&search, &ui::TextSearch::finished, &loop, &QEventLoop::quit);
            search.start(lastId, 0);
            loop.exec();
            matches = search.matchCount();
        }
    });
    state.counters["matches"] = matches;
}
BENCHMARK(BM_SearchTextOnLastPage)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    slideList();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

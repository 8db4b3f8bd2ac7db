// The main window's costs: start-up, and a list of a million records in the grid (reading cells, scrolling,
// generating the run the grid shows).
#include "app/app.h"
#include "app/slide_grid.h"
#include "app/slide_table_model.h"
#include "slides/id_run.h"

#include <QPixmap>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include <memory>

using namespace kestrova;

namespace {

constexpr int millionRecords = 1'000'000;

QData& millionRecordTable()
{
    static QData table = [] {
        QData filled;
        AppendIDRun(filled, "1", 1, millionRecords);
        filled.PostPendingEdit();
        return filled;
    }();
    return table;
}

void BM_ModelData(benchmark::State& state)
{
    SlideTableModel model(millionRecordTable());
    int row = 0;
    for (auto _ : state) {
        for (int column = 0; column < model.columnCount(); ++column)
            benchmark::DoNotOptimize(model.data(model.index(row, column), Qt::DisplayRole));
        row = (row + 7919) % millionRecords;
    }
    state.SetItemsProcessed(state.iterations() * model.columnCount());
    state.SetLabel("per row of 7 cells");
}
BENCHMARK(BM_ModelData);

void BM_ModelRowCount(benchmark::State& state)
{
    SlideTableModel model(millionRecordTable());
    for (auto _ : state)
        benchmark::DoNotOptimize(model.rowCount());
}
BENCHMARK(BM_ModelRowCount);

// One page down and a full repaint of the visible rows, as the operator paging through the list sees it.
void BM_GridScrollPage(benchmark::State& state)
{
    QtFormServices services;
    SlideTableModel model(millionRecordTable());
    SlideGrid grid(model, services, nullptr);
    grid.resize(809, 233);
    grid.show();
    QApplication::processEvents();
    QPixmap page(grid.viewport()->size());
    QScrollBar* bar = grid.verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->value() + bar->pageStep() > bar->maximum() ? 0 : bar->value() + bar->pageStep());
        grid.viewport()->render(&page);
    }
    state.SetLabel("per page");
}
BENCHMARK(BM_GridScrollPage)->Unit(benchmark::kMicrosecond);

// "Generate" of a million IDs while the grid shows the list.
void BM_GenerateMillionIntoGrid(benchmark::State& state)
{
    QtFormServices services;
    for (auto _ : state) {
        TForm1 form(services, "/nonexistent/");
        form.show();
        AppendIDRun(form.QData, "1", 1, millionRecords);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_GenerateMillionIntoGrid)->Unit(benchmark::kMillisecond)->Iterations(3);

// Building the window, reading config.ini and showing it.
void BM_FormStartup(benchmark::State& state)
{
    QtFormServices services;
    for (auto _ : state) {
        TForm1 form(services, "/nonexistent/");
        form.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FormStartup)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QtFormServices services;
    KestrovaApplication application(argc, argv, services);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

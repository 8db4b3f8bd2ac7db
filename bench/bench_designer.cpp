// The layout designer's costs: opening a layout of 200 elements (reading it, building the window and painting
// the surface once), and one mouse step of dragging 50 selected elements (the model update and the repaint).
#include "fake_designer_services.h"
#include "report/report.h"
#include "report/ui/designer/design_surface.h"
#include "report/ui/designer/design_view.h"
#include "report/ui/designer/designer.h"
#include "report/ui/designer/designer_session.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

using namespace kestrova::report;

namespace {

// A label sheet's detail band with 200 elements of the usual kinds: data texts, labels, barcodes, lines.
std::string layoutOf200Elements()
{
    TppReport report;
    report.setColumns(4);
    report.setColumnWidth(Length::mm(48));
    report.band(BandKind::Detail)->setHeight(Length::mm(60));
    for (int i = 0; i < 200; ++i) {
        // Indexed by i % 4, so the 200 elements cycle through the four kinds, 50 of each.
        const ElementKind kinds[] = {ElementKind::DBText, ElementKind::Label, ElementKind::DBBarCode,
                                     ElementKind::Line};
        auto element = elementClass(kinds[i % 4]).create();
        // Five to a row gives 40 rows. Element i = 7 sits in column 2 of row 1, so its box starts
        // 19 mm from the left and 2.4 mm from the top.
        const int row = i / 5; // five elements a row
        // Every element is 8 mm wide; kind index 2, the barcodes, are 6 mm tall and the rest 3 mm.
        element->setBounds(
            {Length::mm(1 + (i % 5) * 9), Length::mm(1 + row * 1.4), Length::mm(8), Length::mm(i % 4 == 2 ? 6 : 3)});
        // Only elements whose class derives from DataBound get a field: the barcodes read ID+CRC,
        // the others NAME1.
        if (auto* bound = dynamic_cast<DataBound*>(element.get()))
            bound->setDataField(i % 4 == 2 ? "ID+CRC" : "NAME1");
        if (i % 4 == 1)
            element->setPropertyValue("Caption", std::string("Label text"));
        report.addElement(BandKind::Detail, std::move(element));
    }
    // Returned as text so that the open benchmark also times the reading.
    return writeTemplateText(report);
}

QString preferencesPath()
{
    // Shared by both designer windows; main removes it after the runs.
    return QDir::temp().filePath(QStringLiteral("kestrova-bench-designer.ini"));
}

void paintOnce(QWidget& widget, QImage& target)
{
    QPainter painter(&target);
    // Draws from the widget's top-left corner, clipped to the image, so at most 1280 by 900 pixels
    // of the surface are painted.
    widget.render(&painter, QPoint(), QRegion(QRect(QPoint(), target.size())));
}

void BM_Open200Elements(benchmark::State& state)
{
    const std::string text = layoutOf200Elements();
    FakeDesignerServices dialogs;
    QImage target(1280, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Everything in the loop is timed. A fresh report, template and window are made each time
        // and destroyed at the end of the iteration.
        TppReport report = readTemplateText(text);
        TppReportTemplate layoutTemplate(report);
        ui::DesignerWindow window(report, layoutTemplate, nullptr, dialogs, preferencesPath());
        window.view().setZoom(ui::ZoomMode::Percent, 100);
        paintOnce(window.view().surface(), target);
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_Open200Elements)->Unit(benchmark::kMillisecond);

void BM_DragStepOf50Elements(benchmark::State& state)
{
    TppReport report = readTemplateText(layoutOf200Elements());
    TppReportTemplate layoutTemplate(report);
    FakeDesignerServices dialogs;
    ui::DesignerWindow window(report, layoutTemplate, nullptr, dialogs, preferencesPath());
    window.view().setZoom(ui::ZoomMode::Percent, 100);
    ui::DesignerSession& session = window.session();
    std::vector<ElementPlacement> start;
    for (const auto& element : report.band(BandKind::Detail)->elements()) {
        // The first 50 elements in band order, with their starting bounds.
        if (start.size() == 50)
            break;
        start.push_back({element->name(), element->bounds()});
    }
    std::vector<std::string> names;
    names.reserve(start.size());
    for (const auto& placement : start)
        names.push_back(placement.name);
    session.select(names);
    QImage target(1280, 900, QImage::Format_ARGB32_Premultiplied);
    // Painted once before the loop, so the timed steps measure a repaint after a move rather than
    // the first paint.
    paintOnce(window.view().surface(), target);
    int step = 0;
    for (auto _ : state) {
        // Each step starts from the starting bounds, so the elements never drift across
        // iterations.
        std::vector<ElementPlacement> placements = start;
        // The step runs 1, 2 … 39, 0 and repeats. Step 3 moves every element 300 µm right, and two
        // consecutive steps never give the same position.
        step = (step + 1) % 40;
        for (auto& placement : placements)
            placement.bounds.left += Length::micrometres(step * 100);
        session.push(std::make_unique<MoveResizeCommand>(std::move(placements)));
        paintOnce(window.view().surface(), target);
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_DragStepOf50Elements)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Uses Qt's offscreen platform unless one is already set, so the benchmarks run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made first: the widgets need it, and it removes Qt's own options from argc and argv before
    // the benchmark library parses them.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QFile::remove(preferencesPath());
    return 0;
}

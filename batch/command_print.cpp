#include "arguments.h"
#include "commands.h"

#include "labels/qdata_record_source.h"
#include "report/render/render.h"
#include "report/template/report_template.h"
#include "slides/slides.h"

#include <QGuiApplication>

#include <iostream>

namespace kestrova::batch {

namespace {

// Progress is shown for jobs at least this long; short ones finish before anyone looks.
constexpr int progressFromPages = 20;
constexpr std::uint64_t progressFromBytes = 1 << 20;

// Fonts and painting need a QGuiApplication; without a display the offscreen platform serves.
class GuiApplication {
public:
    GuiApplication()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!QGuiApplication::instance())
            application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }

private:
    int argc_ = 1;
    char name_[16] = "kestrova-batch";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

// A percentage on one line of standard error, rewritten in place.
class ProgressLine {
public:
    explicit ProgressLine(std::string what) : what_(std::move(what)) {}
    ~ProgressLine()
    {
        if (shown_ >= 0)
            std::cerr << "\n";
    }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void show(std::uint64_t done, std::uint64_t total)
    {
        const int percent = total == 0 ? 100 : static_cast<int>(done * 100 / total);
        if (percent != shown_) {
            std::cerr << "\r" << what_ << ": " << percent << "%" << std::flush;
            shown_ = percent;
        }
    }

private:
    std::string what_;
    int shown_ = -1;
};

// The list as the window builds it: the Open button's two readers, or the Generate button's run.
void loadList(QData& table, const Arguments& arguments)
{
    const std::optional<std::string> ids = arguments.option("--ids");
    const std::optional<std::string> csv = arguments.option("--csv");
    const bool run = arguments.option("--start").has_value();
    if (ids.has_value() + csv.has_value() + run != 1)
        throw UsageError("Give the list as exactly one of --ids FILE, --csv FILE or --start S --inc N --count N");
    if (run) {
        AppendIDRun(table, arguments.tableText("--start"), arguments.integer("--inc"), arguments.integer("--count"));
    } else {
        ProgressLine progress("Reading " + (ids ? *ids : *csv));
        const auto report = [&progress](std::uint64_t done, std::uint64_t total) {
            if (total >= progressFromBytes)
                progress.show(done, total);
        };
        if (ids)
            ImportIDFile(table, *ids, report);
        else
            ImportSpecimenCSV(table, *csv, report);
    }
    // As before every preview: a record still pending is stored first, so that it prints.
    table.PostPendingEdit();
}

// The layout's own printer settings, with what the command line names in their place.
report::DeviceOptions deviceOptions(const Arguments& arguments, const report::DeviceInfo& device,
                                    const report::TppReport& layout)
{
    report::DeviceOptions options = report::deviceOptionsFor(layout);
    options.printerName = arguments.option("--printer").value_or(options.printerName);
    options.copies = arguments.optionalInteger("--copies").value_or(options.copies);
    if (const auto resolution = arguments.optionalInteger("--resolution"))
        options.resolution = *resolution;
    // The layout and the list are read by the job; no output may replace them.
    options.inputFiles.push_back(arguments.required("--template"));
    for (const char* list : {"--ids", "--csv"})
        if (const auto file = arguments.option(list))
            options.inputFiles.push_back(*file);
    // Each file put in place is named, so that images of an earlier, longer run beside them are not taken for
    // this run's pages.
    options.fileWritten = [](const std::string& file) { std::cout << "Wrote " << file << "\n"; };
    if (const auto output = arguments.option("-o")) {
        options.fileName = *output;
        options.printToFile = !device.fileDevice;
    } else if (device.fileDevice) {
        throw UsageError("The device " + std::string(device.name) + " writes a file: name it with -o");
    }
    return options;
}

} // namespace

int runPrint(const std::vector<std::string>& words)
{
    const Arguments arguments(words, {"--template", "--ids", "--csv", "--start", "--inc", "--count", "--device", "-o",
                                      "--printer", "--copies", "--resolution"});
    const std::string deviceName = arguments.required("--device");
    const report::DeviceInfo* device = report::findDevice(deviceName);
    if (!device)
        throw UsageError("Unknown device " + deviceName);
    if (!device->create)
        throw UsageError("The device " + deviceName + " is the preview window; print to a file or a printer");
    const GuiApplication application;

    report::TppReport layout;
    report::TppReportTemplate layoutTemplate(layout);
    layoutTemplate.setFileName(arguments.required("--template"));
    layoutTemplate.LoadFromFile();

    QData table;
    loadList(table, arguments);
    const labels::QDataRecordSource records(table);
    report::TppDBPipeline pipeline(records);
    report::PageGenerator generator(layout, pipeline);
    // The device writes each page while the next one is made on the other core.
    report::PagesAhead pages(generator);

    const report::PrintRequest request{std::string(device->name), deviceOptions(arguments, *device, layout), {}};
    ProgressLine progress("Printing " + std::to_string(pages.pageCount()) + " pages");
    report::runPrintJob(pages, request, [&progress](int done, int total) {
        if (total >= progressFromPages)
            progress.show(static_cast<std::uint64_t>(done), static_cast<std::uint64_t>(total));
        return true;
    });
    return 0;
}

} // namespace kestrova::batch

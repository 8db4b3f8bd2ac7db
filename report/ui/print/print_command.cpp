/*
 * Carries out Print from the preview. It fills the dialog setup from the report and the page
 * source, asks the services for a print request and then runs the print job. The job reports each
 * page to a progress display, whose answer tells the job whether to go on or cancel.
 */
#include "print_command.h"

#include "preview_services.h"

#include "report/render/print_job.h"

namespace kestrova::report::ui {

void printFromPreview(QWidget& parent, PreviewServices& services, const TppReport& report, PageSource& pages,
                      int currentPage, const std::vector<std::string>& inputFiles)
{
    PrintDialogSetup setup;
    setup.options = deviceOptionsFor(report);
    setup.allowPrintToFile = report.allowPrintToFile();
    setup.pageCount = pages.pageCount();
    // The dialog numbers pages from 1.
    setup.currentPage = currentPage + 1;
    auto request = services.askPrintRequest(parent, setup);
    if (!request)
        return;
    request->options.inputFiles = inputFiles;
    QString failure;
    {
        const auto progress = services.beginPrintProgress(parent);
        try {
            // An exception from the job is kept as text rather than rethrown, so it can be shown
            // once the progress display has closed.
            runPrintJob(pages, *request, [&progress](int done, int total) { return progress->report(done, total); });
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
    }
    // The message comes after the progress display has gone.
    if (!failure.isEmpty())
        services.showError(parent, failure);
}

} // namespace kestrova::report::ui

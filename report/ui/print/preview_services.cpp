/*
 * Implements the preview's operator dialogs with real Qt widgets. These are a critical message
 * box, the program's own print dialog fed with the system's printer list, QPrintDialog for a
 * printer's settings, and a save-file dialog. A QProgressDialog wrapped as a PrintProgressDisplay
 * shows the progress of printing. Each dialog runs modally over the given parent and returns the
 * operator's choice, or nothing when cancelled.
 */
#include "preview_services.h"

#include "print_dialog.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

namespace kestrova::report::ui {

namespace {

// A window-modal progress dialog with Cancel; it appears only when printing takes long enough to notice.
class PrintProgressDialog final : public PrintProgressDisplay {
public:
    explicit PrintProgressDialog(QWidget& parent)
        : dialog_(QProgressDialog::tr("Printing..."), QProgressDialog::tr("Cancel"), 0, 1, &parent)
    {
        dialog_.setWindowTitle(QProgressDialog::tr("Print"));
        dialog_.setWindowModality(Qt::WindowModal);
        // The dialog shows only once the job is expected to take longer than 300 ms.
        dialog_.setMinimumDuration(300);
        // Reaching the maximum on the last page neither resets nor hides the dialog; it stays
        // until the object is destroyed.
        dialog_.setAutoReset(false);
        dialog_.setAutoClose(false);
    }

    bool report(int done, int total) override
    {
        // The range starts as 0 to 1, so the real total is set on each report.
        dialog_.setMaximum(total);
        dialog_.setLabelText(QProgressDialog::tr("Page %1 of %2").arg(done).arg(total));
        // A window-modal dialog lets the events through here, so that Cancel can be pressed.
        dialog_.setValue(done);
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
};

} // namespace

void QtPreviewServices::showError(QWidget& parent, const QString& message)
{
    // The box takes its title from the parent's top-level window.
    QMessageBox::critical(&parent, parent.window()->windowTitle(), message);
}

std::optional<PrintRequest> QtPreviewServices::askPrintRequest(QWidget& parent, const PrintDialogSetup& setup)
{
    PrintDialog dialog(&parent, setup, systemPrinters(), *this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.request();
}

bool QtPreviewServices::editPrinterSettings(QWidget& parent, PrinterSettings& settings)
{
    QPrinter printer;
    printer.setPrinterName(settings.printerName);
    printer.setCopyCount(settings.copies);
    printer.setCollateCopies(settings.collate);
    // Current page wins over a range; a from of 0 stands for all pages and leaves Qt's default
    // range.
    if (settings.currentPageOnly) {
        printer.setPrintRange(QPrinter::CurrentPage);
    } else if (settings.range.from > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(settings.range.from, settings.range.to);
    }
    QPrintDialog dialog(&printer, &parent);
    // The maximum is at least 1, so a report without pages still gives a valid range.
    dialog.setMinMax(1, std::max(1, settings.pageCount));
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    settings.printerName = printer.printerName();
    settings.copies = printer.copyCount();
    settings.collate = printer.collateCopies();
    settings.currentPageOnly = printer.printRange() == QPrinter::CurrentPage;
    // Any choice other than a page range comes back as an empty PageRange.
    settings.range =
        printer.printRange() == QPrinter::PageRange ? PageRange{printer.fromPage(), printer.toPage()} : PageRange{};
    return true;
}

std::optional<QString> QtPreviewServices::chooseOutputFile(QWidget& parent, const QString& current,
                                                           const QString& filter)
{
    const QString file = QFileDialog::getSaveFileName(&parent, QFileDialog::tr("Print to File"), current, filter);
    // The save dialog returns an empty name when it is cancelled.
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

std::unique_ptr<PrintProgressDisplay> QtPreviewServices::beginPrintProgress(QWidget& parent)
{
    return std::make_unique<PrintProgressDialog>(parent);
}

PrinterList systemPrinters()
{
    return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

} // namespace kestrova::report::ui

#pragma once

#include "print_setup.h"

#include "report/render/print_job.h"

#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace kestrova::report::ui {

// Shows how far a print job has come; the display goes with the object.
class PrintProgressDisplay {
public:
    virtual ~PrintProgressDisplay() = default;
    // `done` pages of `total`; false once the operator has asked to cancel.
    virtual bool report(int done, int total) = 0;
};

// Everything of the preview that would block on the operator: message boxes, the print dialog with Qt's printer
// dialog and the file dialog behind it, and the progress of printing. The program uses QtPreviewServices; tests
// use a double, so that nothing modal ever blocks them.
class PreviewServices {
public:
    virtual ~PreviewServices() = default;

    // An error's text in a message box over `parent`.
    virtual void showError(QWidget& parent, const QString& message) = 0;
    // The print dialog: what to print where, or nothing when the operator cancels.
    virtual std::optional<PrintRequest> askPrintRequest(QWidget& parent, const PrintDialogSetup& setup) = 0;
    // Qt's print dialog for a printer; true when the operator accepted it, with `settings` changed.
    virtual bool editPrinterSettings(QWidget& parent, PrinterSettings& settings) = 0;
    // A save dialog for a print to file: the file chosen, or nothing when the operator cancels.
    virtual std::optional<QString> chooseOutputFile(QWidget& parent, const QString& current, const QString& filter) = 0;
    virtual std::unique_ptr<PrintProgressDisplay> beginPrintProgress(QWidget& parent) = 0;
};

// Real dialogs; the printers are the system's (CUPS).
class QtPreviewServices final : public PreviewServices {
public:
    void showError(QWidget& parent, const QString& message) override;
    std::optional<PrintRequest> askPrintRequest(QWidget& parent, const PrintDialogSetup& setup) override;
    bool editPrinterSettings(QWidget& parent, PrinterSettings& settings) override;
    std::optional<QString> chooseOutputFile(QWidget& parent, const QString& current, const QString& filter) override;
    std::unique_ptr<PrintProgressDisplay> beginPrintProgress(QWidget& parent) override;
};

// The system's printers, the default one marked.
PrinterList systemPrinters();

} // namespace kestrova::report::ui

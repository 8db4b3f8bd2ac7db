#pragma once

#include "report/ui/print/preview_services.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Stands in for every modal piece of the preview: records what would have been shown and answers from prepared
// replies.
class FakePreviewServices final : public kestrova::report::ui::PreviewServices {
public:
    QStringList errors;
    // The print dialog's answer; nothing cancels it. Each dialog shown is kept with what it was set up with.
    std::optional<kestrova::report::PrintRequest> printRequest;
    std::vector<kestrova::report::ui::PrintDialogSetup> printDialogs;
    // Qt's printer dialog: changes the settings and accepts, or cancels when empty.
    std::function<void(kestrova::report::ui::PrinterSettings&)> printerDialog;
    std::optional<QString> chosenFile;
    QStringList fileFilters;
    // Each progress report as (done, total); the job is cancelled once `cancelAfter` pages are done.
    std::vector<std::pair<int, int>> progress;
    int cancelAfter = -1;
    int progressDisplaysOpen = 0;

    void showError(QWidget&, const QString& message) override { errors << message; }

    std::optional<kestrova::report::PrintRequest>
    askPrintRequest(QWidget&, const kestrova::report::ui::PrintDialogSetup& setup) override
    {
        printDialogs.push_back(setup);
        return printRequest;
    }

    bool editPrinterSettings(QWidget&, kestrova::report::ui::PrinterSettings& settings) override
    {
        if (!printerDialog)
            return false;
        printerDialog(settings);
        return true;
    }

    std::optional<QString> chooseOutputFile(QWidget&, const QString&, const QString& filter) override
    {
        fileFilters << filter;
        return chosenFile;
    }

    std::unique_ptr<kestrova::report::ui::PrintProgressDisplay> beginPrintProgress(QWidget&) override
    {
        return std::make_unique<Progress>(*this);
    }

private:
    class Progress final : public kestrova::report::ui::PrintProgressDisplay {
    public:
        explicit Progress(FakePreviewServices& owner) : owner_(owner) { ++owner_.progressDisplaysOpen; }
        ~Progress() override { --owner_.progressDisplaysOpen; }
        bool report(int done, int total) override
        {
            owner_.progress.emplace_back(done, total);
            return owner_.cancelAfter < 0 || done < owner_.cancelAfter;
        }

    private:
        FakePreviewServices& owner_;
    };
};

// What the print dialog answers when the operator prints to a PDF file.
inline kestrova::report::PrintRequest pdfRequest(const std::string& file)
{
    kestrova::report::PrintRequest request;
    request.deviceName = "PDFFile";
    request.options.fileName = file;
    return request;
}

/*
 * Implements the form services with Qt's real dialogs: message boxes, file dialogs, the desktop
 * open action, the delayed progress dialog, the print preview and the label designer. Each dialog
 * is parented to whatever window is active at the moment of the call. The designer's close query
 * is wrapped so that an error thrown while deciding is shown and keeps the designer open.
 */
#include "services.h"

#include "progress_dialog.h"
#include "report/ui/designer/designer.h"
#include "report/ui/print_preview.h"

#include "labels/label_reports.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace kestrova {

namespace {

std::optional<QString> runFileDialog(QFileDialog& dialog)
{
    // A cancelled dialog, or an accepted one with no selection, gives nothing; otherwise the
    // result is the first selected file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

void QtFormServices::showError(const QString& message)
{
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Kestrova"), message);
}

bool QtFormServices::confirm(const QString& question)
{
    return QMessageBox::question(QApplication::activeWindow(), QStringLiteral("Confirm"), question,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> QtFormServices::getOpenFileName()
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The name typed need not exist: opening it then reports the missing file.
    dialog.setFileMode(QFileDialog::AnyFile);
    return runFileDialog(dialog);
}

std::optional<QString> QtFormServices::getSaveFileName(const QString& filter, const QString& defaultExtension)
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(defaultExtension);
    // Matches the contract of getSaveFileName: an existing file is replaced without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return runFileDialog(dialog);
}

void QtFormServices::openWithDesktop(const QString& pathOrUrl)
{
    // fromUserInput accepts both a local path and a web address, turning a path into a file URL.
    QDesktopServices::openUrl(QUrl::fromUserInput(pathOrUrl));
}

std::unique_ptr<ProgressScope> QtFormServices::beginProgress(QWidget& window, const QString& label)
{
    return std::make_unique<ProgressDialogScope>(window, label);
}

void QtFormServices::showPrintPreview(const report::TppReport& report, report::PageSource& pages,
                                      const std::string& layoutFile)
{
    report::ui::showPrintPreview(QApplication::activeWindow(), report, pages, {layoutFile});
}

void QtFormServices::showDesigner(labels::LabelLayout& layout, report::TppDBPipeline& pipeline,
                                  const labels::CloseQuery& closeQuery)
{
    QWidget* window = QApplication::activeWindow();
    // closeQuery is captured by reference, so it must stay alive for as long as the designer may
    // call this lambda.
    report::ui::showDesigner(layout.Report, layout.Template, &pipeline, window, nullptr, [this, &closeQuery] {
        // The query starts from allowing the close and may clear the flag.
        bool CanClose = true;
        try {
            closeQuery(CanClose);
        } catch (const std::exception& error) {
            showError(QString::fromUtf8(error.what()));
            // A query that throws keeps the designer open after its error is shown.
            return false;
        }
        return CanClose;
    });
}

} // namespace kestrova

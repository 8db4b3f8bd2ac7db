/*
 * Supplies the modal Qt implementations of DesignerServices: message boxes, colour and file
 * dialogs, and the page setup and print-to-file dialogs. standardDesignerServices creates a single
 * StandardServices on first use, and it lives for the rest of the program. That instance holds the
 * system printer catalog passed to page setup and the preview services handed out through
 * previewServices.
 */
#include "designer_services.h"

#include "report/ui/print/preview_services.h"
#include "report/ui/setup/page_setup_dialog.h"
#include "report/ui/setup/print_to_file_dialog.h"
#include "report/ui/setup/printer_catalog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace kestrova::report::ui {

namespace {

// Open and save share this filter, so both dialogs show .rtm layouts first.
const QString layoutFilter = QStringLiteral("Layouts (*.rtm);;All Files (*)");

class StandardServices final : public DesignerServices {
public:
    void showError(QWidget* parent, const QString& message) override
    {
        QMessageBox::critical(parent, QStringLiteral("Kestrova Designer"), message);
    }

    std::optional<QColor> chooseColor(QWidget* parent, const QColor& current) override
    {
        const QColor color = QColorDialog::getColor(current, parent);
        // QColorDialog returns an invalid colour on cancel, which maps to nullopt.
        return color.isValid() ? std::optional(color) : std::nullopt;
    }

    QString choosePictureFile(QWidget* parent) override
    {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Open Picture"), QString(),
                                            QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"));
    }

    QString chooseLayoutToOpen(QWidget* parent, const QString& folder) override
    {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Open Layout"), folder, layoutFilter);
    }

    QString chooseLayoutToSave(QWidget* parent, const QString& current) override
    {
        // QFileDialog::getSaveFileName asks before overwriting an existing file by default.
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Save Layout As"), current, layoutFilter);
    }

    UnsavedChanges askUnsavedChanges(QWidget* parent, const QString& layoutName) override
    {
        const auto answer = QMessageBox::question(
            parent, QStringLiteral("Kestrova Designer"), QStringLiteral("Save the changes to %1?").arg(layoutName),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Save)
            return UnsavedChanges::Save;
        return answer == QMessageBox::Discard ? UnsavedChanges::Discard : UnsavedChanges::Cancel;
    }

    void editPageSetup(QWidget* parent, const TppReport& report, const PushCommand& push) override
    {
        // The ui:: qualification calls the free function, not this override of the same name.
        ui::editPageSetup(report, printers_, push, parent);
    }

    void editPrintToFileSetup(QWidget* parent, const TppReport& report, const PushCommand& push) override
    {
        ui::editPrintToFileSetup(report, push, parent);
    }

    PreviewServices& previewServices() override { return preview_; }

private:
    SystemPrinterCatalog printers_;
    QtPreviewServices preview_;
};

} // namespace

DesignerServices& standardDesignerServices()
{
    // Function-local static: built on the first call with thread-safe initialisation, then
    // returned by reference on each call.
    static StandardServices services;
    return services;
}

} // namespace kestrova::report::ui

#pragma once

#include "print_setup.h"

#include "report/render/print_job.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kestrova::report::ui {

class PreviewServices;

// The preview's print dialog: where to print (a system printer, or, when the layout allows printing to file,
// a file device listed by its description, the graphic device once for each picture format), the copies and
// their collation for a printer, the file name for a file device, and the pages (all, the current page, or
// from one page to another). Properties opens Qt's print dialog for the printer; Browse the save dialog.
class PrintDialog : public QDialog {
    Q_OBJECT
public:
    PrintDialog(QWidget* parent, const PrintDialogSetup& setup, const PrinterList& printers, PreviewServices& services);

    // The print job the dialog's choices describe.
    PrintRequest request() const;

private:
    // One entry of the destination box: a printer, or a file device with the extension its files get.
    struct Destination {
        QString printer;
        const DeviceInfo* device = nullptr;
        QString extension;
    };

    // False when the layout names a printer the system does not have; nothing is chosen then.
    bool addDestinations(const PrinterList& printers, bool allowPrintToFile);
    const Destination& destination() const;
    void destinationChanged();
    QString fileNameWithExtension() const;
    void updateButtons();
    void editPrinterSettings();
    void browse();

    PrintDialogSetup setup_;
    PreviewServices& services_;
    std::vector<Destination> destinations_;
    QComboBox* destinationBox_;
    QPushButton* properties_;
    QLineEdit* fileName_;
    QPushButton* browse_;
    QSpinBox* copies_;
    QCheckBox* collate_;
    QRadioButton* allPages_;
    QRadioButton* currentPage_;
    QRadioButton* pageRange_;
    QSpinBox* from_;
    QSpinBox* to_;
    QPushButton* print_;
};

} // namespace kestrova::report::ui

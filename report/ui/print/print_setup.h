#pragma once

#include "report/render/output_device.h"

#include <QString>
#include <QStringList>

namespace kestrova::report::ui {

// The system's printers, as the print dialog offers them.
struct PrinterList {
    QStringList names;
    QString defaultName; // empty when the system has no default printer
};

// What the print dialog starts from for one report.
struct PrintDialogSetup {
    DeviceOptions options; // the layout's printer, copies and document name (deviceOptionsFor)
    bool allowPrintToFile = false;
    int pageCount = 0;
    int currentPage = 1; // from 1
};

// The choices Qt's print dialog shows for a printer, handed there and back.
struct PrinterSettings {
    QString printerName;
    int copies = 1;
    bool collate = true;
    int pageCount = 0;
    PageRange range; // from 1; {0, 0} for all pages
    bool currentPageOnly = false;
};

} // namespace kestrova::report::ui

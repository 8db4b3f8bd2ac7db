#pragma once

#include "report/model/report_definition.h"
#include "report/render/output_device.h"

class QWidget;

namespace kestrova::report::ui {

class PreviewServices;

// The preview's Print command: the print dialog, then the print job with its progress and Cancel. A failure
// (a printer gone or refusing the job, a full disk, a page that cannot be made) is shown as a message; the job
// then leaves no file and sends nothing to the printer. `currentPage` counts from 0.
void printFromPreview(QWidget& parent, PreviewServices& services, const TppReport& report, PageSource& pages,
                      int currentPage);

} // namespace kestrova::report::ui

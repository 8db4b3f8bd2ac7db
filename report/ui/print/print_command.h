#pragma once

#include "report/model/report_definition.h"
#include "report/render/output_device.h"

#include <string>
#include <vector>

class QWidget;

namespace kestrova::report::ui {

class PreviewServices;

// The preview's Print command: the print dialog, then the print job with its progress and Cancel. A failure
// (a printer gone or refusing the job, a full disk, a page that cannot be made) is shown as a message; the job
// then leaves no file and sends nothing to the printer. `currentPage` counts from 0. `inputFiles` are the files
// the pages come from (the layout's file): a file output chosen in the dialog may not replace them.
void printFromPreview(QWidget& parent, PreviewServices& services, const TppReport& report, PageSource& pages,
                      int currentPage, const std::vector<std::string>& inputFiles);

} // namespace kestrova::report::ui

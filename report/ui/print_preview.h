#pragma once

#include "report/model/report_definition.h"
#include "report/render/output_device.h"

#include <string>
#include <vector>

class QWidget;

namespace kestrova::report::ui {

class PreviewServices;

// The "Screen" device: shows the report's pages in a modal, maximised preview window that opens at the
// report's PreviewFormSettings zoom and returns when the operator closes it; the parent window then has the
// focus again. Pages are asked of `pages` only as they come into view; printing from the preview goes through
// the print dialog, which may not write over `inputFiles` (the layout's file). Messages and dialogs go through
// `services` (real dialogs in the first form).
void showPrintPreview(QWidget* parent, const TppReport& report, PageSource& pages,
                      const std::vector<std::string>& inputFiles);
void showPrintPreview(QWidget* parent, const TppReport& report, PageSource& pages,
                      const std::vector<std::string>& inputFiles, PreviewServices& services);

} // namespace kestrova::report::ui

#pragma once

#include "report/model/report_definition.h"
#include "report/render/output_device.h"

class QWidget;

namespace kestrova::report::ui {

// The "Screen" device: shows the report's pages in a modal, maximised preview window that opens at the
// report's PreviewFormSettings zoom and returns when the operator closes it. Pages are asked of `pages` only
// as they come into view; printing from the preview goes through the print dialog.
void showPrintPreview(QWidget* parent, const TppReport& report, PageSource& pages);

} // namespace kestrova::report::ui

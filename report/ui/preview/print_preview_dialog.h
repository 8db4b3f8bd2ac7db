#pragma once

#include "report/model/report_definition.h"
#include "report/render/output_device.h"

#include <QDialog>

namespace kestrova::report::ui {

class PageCanvas;

// The preview window: the pages of a report, one at a time, with paging keys and a Close button.
class PrintPreviewDialog : public QDialog {
    Q_OBJECT
public:
    PrintPreviewDialog(QWidget* parent, const TppReport& report, PageSource& pages);

private:
    PageCanvas* canvas_;
};

} // namespace kestrova::report::ui

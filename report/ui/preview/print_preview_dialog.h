#pragma once

#include "report/model/report_definition.h"
#include "report/render/output_device.h"

#include <QDialog>

#include <string>
#include <vector>

namespace kestrova::report::ui {

class PreviewServices;
class PrintPreviewWidget;

// The preview window of the "Screen" device: the preview of a report's pages with a Close button; Esc closes
// it too. Its errors and dialogs go through `services`; its Print command may not write over `inputFiles`.
class PrintPreviewDialog : public QDialog {
    Q_OBJECT
public:
    PrintPreviewDialog(QWidget* parent, const TppReport& report, PageSource& pages, PreviewServices& services,
                       std::size_t cacheBytes, std::vector<std::string> inputFiles = {});

    PrintPreviewWidget& preview() { return *preview_; }

private:
    PreviewServices& services_;
    PrintPreviewWidget* preview_;
    std::vector<std::string> inputFiles_;
};

} // namespace kestrova::report::ui

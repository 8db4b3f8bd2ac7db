#include "print_preview.h"

#include "preview/print_preview_dialog.h"

namespace kestrova::report::ui {

void showPrintPreview(QWidget* parent, const TppReport& report, PageSource& pages)
{
    PrintPreviewDialog dialog(parent, report, pages);
    dialog.setWindowState(Qt::WindowMaximized);
    dialog.exec();
}

} // namespace kestrova::report::ui

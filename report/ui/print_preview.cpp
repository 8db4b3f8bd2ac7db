#include "print_preview.h"

#include "preview/page_view.h"
#include "preview/print_preview_dialog.h"
#include "print/preview_services.h"

namespace kestrova::report::ui {

void showPrintPreview(QWidget* parent, const TppReport& report, PageSource& pages)
{
    QtPreviewServices services;
    showPrintPreview(parent, report, pages, services);
}

void showPrintPreview(QWidget* parent, const TppReport& report, PageSource& pages, PreviewServices& services)
{
    PrintPreviewDialog dialog(parent, report, pages, services, PageView::defaultCacheBytes);
    dialog.setWindowState(Qt::WindowMaximized);
    dialog.exec();
}

} // namespace kestrova::report::ui

/*
 * Runs the preview window modally, then gives activation and focus back. The first overload builds
 * real Qt services on its stack and hands them to the second, so those services live only for this
 * call.
 */
#include "print_preview.h"

#include "preview/page_view.h"
#include "preview/print_preview_dialog.h"
#include "print/preview_services.h"

#include <QApplication>
#include <QPointer>

namespace kestrova::report::ui {

void showPrintPreview(QWidget* parent, const TppReport& report, PageSource& pages,
                      const std::vector<std::string>& inputFiles)
{
    QtPreviewServices services;
    showPrintPreview(parent, report, pages, inputFiles, services);
}

void showPrintPreview(QWidget* parent, const TppReport& report, PageSource& pages,
                      const std::vector<std::string>& inputFiles, PreviewServices& services)
{
    // Not every window manager (nor the offscreen platform) gives the focus back when a modal window closes.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    {
        // The dialog sits in its own block so it is destroyed before the parent window is
        // activated again.
        PrintPreviewDialog dialog(parent, report, pages, services, PageView::defaultCacheBytes, inputFiles);
        dialog.setWindowState(Qt::WindowMaximized);
        dialog.exec();
    }
    if (parent)
        parent->window()->activateWindow();
    // The QPointer reads null if the saved widget was deleted while the preview ran, so focus goes
    // back only to a widget that still exists.
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
}

} // namespace kestrova::report::ui

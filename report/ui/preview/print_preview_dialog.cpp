/*
 * Wraps a PrintPreviewWidget in a resizable dialog, appends a Close action to its tool bar, and
 * routes its Print request and its error messages through the PreviewServices passed in.
 */
#include "print_preview_dialog.h"

#include "print_preview_widget.h"

#include "report/ui/print/preview_services.h"
#include "report/ui/print/print_command.h"

#include "common/cp874.h"

#include <QAction>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace kestrova::report::ui {

PrintPreviewDialog::PrintPreviewDialog(QWidget* parent, const TppReport& report, PageSource& pages,
                                       PreviewServices& services, std::size_t cacheBytes,
                                       std::vector<std::string> inputFiles)
    : QDialog(parent), services_(services), preview_(new PrintPreviewWidget(report, pages, this, cacheBytes)),
      inputFiles_(std::move(inputFiles))
{
    // The document name is held in code page 874 and decoded for the title.
    setWindowTitle(
        tr("Print Preview - %1").arg(QString::fromStdString(cp874ToUtf8(report.printerSetup().documentName))));
    setSizeGripEnabled(true);
    QToolBar& tools = preview_->toolBar();
    tools.addSeparator();
    QAction* close = tools.addAction(
        QIcon::fromTheme(QStringLiteral("window-close"), style()->standardIcon(QStyle::SP_DialogCloseButton)),
        tr("Close"));
    showText(tools, close);
    close->setToolTip(tr("Close (Esc)"));
    // Close rejects the dialog, the same result Esc gives.
    connect(close, &QAction::triggered, this, &QDialog::reject);
    // The lambda holds report and pages by reference, so both must outlive the dialog; printing is
    // given the page shown now and inputFiles_.
    connect(preview_, &PrintPreviewWidget::printRequested, this, [this, &report, &pages] {
        printFromPreview(*this, services_, report, pages, preview_->pageView().currentPage(), inputFiles_);
    });
    connect(preview_, &PrintPreviewWidget::errorOccurred, this,
            [this](const QString& message) { services_.showError(*this, message); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(preview_);
    preview_->setFocus();
}

} // namespace kestrova::report::ui

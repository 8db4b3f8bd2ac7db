/*
 * Shows the current layout in a print preview widget. The widget reads a PageGenerator that the
 * tab owns. showLayout() discards any earlier pair and then makes new pages followed by the widget
 * that reads them. clear() and the destructor tear them down in the reverse order.
 */
#include "preview_tab.h"

#include "report/render/page_generator.h"
#include "report/template/report_template.h"
#include "report/ui/preview/page_view.h"
#include "report/ui/preview/print_preview_widget.h"
#include "report/ui/print/preview_services.h"
#include "report/ui/print/print_command.h"

#include <QVBoxLayout>

namespace kestrova::report::ui {

PreviewTab::PreviewTab(const TppReport& report, const TppReportTemplate& layoutTemplate, TppDBPipeline& pipeline,
                       PreviewServices& services, QWidget* parent)
    : QWidget(parent), report_(report), template_(layoutTemplate), pipeline_(pipeline), services_(services)
{
    setObjectName(QStringLiteral("previewTab"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

PreviewTab::~PreviewTab()
{
    // Without this call, the member pages_ would be destroyed before ~QWidget deletes the child
    // preview, which still reads them.
    clear();
}

void PreviewTab::showLayout()
{
    // Clearing first removes the old widget before its pages are replaced.
    clear();
    // The pages must exist before the widget, which is given a reference to *pages_.
    pages_ = std::make_unique<PageGenerator>(report_, pipeline_);
    preview_ = new PrintPreviewWidget(report_, *pages_, this);
    connect(preview_, &PrintPreviewWidget::printRequested, this, [this] {
        // Read at each print: Save As may have moved the layout to another file.
        printFromPreview(*this, services_, report_, *pages_, preview_->pageView().currentPage(),
                         {template_.fileName()});
    });
    connect(preview_, &PrintPreviewWidget::errorOccurred, this,
            [this](const QString& message) { services_.showError(*this, message); });
    layout()->addWidget(preview_);
    preview_->setFocus();
}

void PreviewTab::clear()
{
    // The widget reads the pages while it lives, so it goes first.
    delete preview_;
    preview_ = nullptr;
    // The pages are released only after the widget that read them has been deleted.
    pages_.reset();
}

} // namespace kestrova::report::ui

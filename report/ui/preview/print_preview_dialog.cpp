#include "print_preview_dialog.h"

#include "report/render/page_painter.h"

#include "common/cp874.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace kestrova::report::ui {

// The current page drawn whole, centred on a grey desk.
class PageCanvas : public QWidget {
public:
    explicit PageCanvas(PageSource& pages, QWidget* parent) : QWidget(parent), pages_(pages)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

    void showPage(int index)
    {
        const int count = pages_.pageCount();
        current_ = std::clamp(index, 0, std::max(0, count - 1));
        update();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_PageDown: showPage(current_ + 1); break;
        case Qt::Key_PageUp: showPage(current_ - 1); break;
        case Qt::Key_Home: showPage(0); break;
        case Qt::Key_End: showPage(pages_.pageCount() - 1); break;
        default: QWidget::keyPressEvent(event); return;
        }
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        if (pages_.pageCount() == 0)
            return;
        const auto page = pages_.page(current_);
        const double scale = std::min((width() - 20) / page->size.width(), (height() - 20) / page->size.height());
        const QSizeF size = page->size * scale;
        const QRectF sheet(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        painter.fillRect(sheet, Qt::white);
        painter.translate(sheet.topLeft());
        drawPage(painter, *page, scale);
    }

private:
    PageSource& pages_;
    int current_ = 0;
};

PrintPreviewDialog::PrintPreviewDialog(QWidget* parent, const TppReport& report, PageSource& pages)
    : QDialog(parent), canvas_(new PageCanvas(pages, this))
{
    setWindowTitle(QString::fromStdString(cp874ToUtf8(report.printerSetup().documentName)));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(canvas_, 1);
    layout->addWidget(buttons);
    canvas_->setFocus();
}

} // namespace kestrova::report::ui

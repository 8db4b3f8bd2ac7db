/*
 * Assembles the preview from a PageView, a tool bar of navigation, zoom and optional search
 * controls, an optional outline panel and a status bar, all reading one report and one page
 * source. The view holds position and zoom: tool bar actions and boxes call into it, and its
 * currentPageChanged and zoomChanged signals flow back to showPage and showZoom, which rewrite the
 * page box, status line and zoom box. The zoom box's first two items stand for the fit modes. Only
 * the first rendering failure is passed on as errorOccurred.
 */
#include "print_preview_widget.h"

#include "page_outline.h"
#include "search_bar.h"

#include "common/cp874.h"

#include <QAction>
#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace kestrova::report::ui {

namespace {

QString unicodeOf(const std::string& cp874)
{
    return QString::fromStdString(cp874ToUtf8(cp874));
}

// The desktop's icon, else the style's own.
QIcon toolIcon(const QWidget& widget, const char* themeName, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(themeName), widget.style()->standardIcon(fallback));
}

QString percentText(double percent)
{
    // Rounded to a whole percent, so 33.3 gives "33%"; the zoom box items and showZoom's lookup
    // both use this form.
    return QStringLiteral("%1%").arg(std::lround(percent));
}

} // namespace

void showText(QToolBar& toolBar, QAction* action)
{
    // Only a tool button shown for the action is changed; an action the tool bar shows some other
    // way is left alone.
    if (auto* button = qobject_cast<QToolButton*>(toolBar.widgetForAction(action)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

PrintPreviewWidget::PrintPreviewWidget(const TppReport& report, PageSource& pages, QWidget* parent,
                                       std::size_t cacheBytes)
    : QWidget(parent), view_(new PageView(this, cacheBytes)), toolBar_(new QToolBar(this)),
      pageStatus_(new QLabel(this)), searchStatus_(new QLabel(this))
{
    view_->setObjectName(QStringLiteral("pageView"));
    pageStatus_->setObjectName(QStringLiteral("pageStatus"));
    searchStatus_->setObjectName(QStringLiteral("searchStatus"));
    const PrinterSetup& setup = report.printerSetup();
    // The source comes first, because setZoom below keeps a position measured on the pages.
    view_->setPageSource(&pages, QSizeF(static_cast<double>(setup.paperWidth.micrometres()),
                                        static_cast<double>(setup.paperHeight.micrometres())));
    view_->setZoom(initialZoom(report.previewFormSettings()));
    buildToolBar(report, pages);

    QWidget* centre = view_;
    const OutlineSettings& outline = report.outlineSettings();
    if (outline.enabled && outline.visible) {
        auto* splitter = new QSplitter(this);
        auto* model = new PageOutlineModel(unicodeOf(setup.documentName), pages.pageCount(), outline, splitter);
        auto* panel = new PageOutlineView(*model, splitter);
        panel->setObjectName(QStringLiteral("outline"));
        splitter->addWidget(panel);
        splitter->addWidget(view_);
        splitter->setStretchFactor(1, 1);
        // The panel starts about 24 average characters wide; the stretch factor gives later width
        // changes to the pages.
        splitter->setSizes({fontMetrics().averageCharWidth() * 24, width()});
        // The two connections keep panel and view in step both ways: a chosen entry scrolls the
        // view, and scrolling selects the current page's entry.
        connect(panel, &PageOutlineView::pageChosen, view_, &PageView::goToPage);
        connect(view_, &PageView::currentPageChanged, panel, &PageOutlineView::showPage);
        // The view's first currentPageChanged went out before this connection, so the panel is
        // synced by hand.
        panel->showPage(view_->currentPage());
        centre = splitter;
    }

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    status->addWidget(pageStatus_, 1);
    status->addPermanentWidget(searchStatus_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar_);
    layout->addWidget(centre, 1);
    layout->addWidget(status);

    connect(view_, &PageView::currentPageChanged, this, &PrintPreviewWidget::showPage);
    connect(view_, &PageView::zoomChanged, this, &PrintPreviewWidget::showZoom);
    // One message box is enough; later pages that fail show their message in place of the page.
    connect(view_, &PageView::pageFailed, this, [this](int, const QString& message) {
        // std::exchange sets the flag and returns its old value, so only the first failing page
        // reaches the owner's message box.
        if (!std::exchange(failureShown_, true))
            emit errorOccurred(message);
    });
    // The first currentPageChanged was emitted before these connections, so the labels are filled
    // here.
    showPage(view_->currentPage());
    showZoom();
    // Focus given to the widget goes to the view, which handles the page keys.
    setFocusProxy(view_);
}

QAction* PrintPreviewWidget::addAction(const QString& text, const QKeySequence& shortcut, const QIcon& icon)
{
    auto* action = new QAction(icon, text, this);
    action->setShortcut(shortcut);
    // The shortcut fires only while focus is inside this widget, so two previews open at once do
    // not compete for it.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    if (!shortcut.isEmpty())
        action->setToolTip(QStringLiteral("%1 (%2)").arg(text, shortcut.toString(QKeySequence::NativeText)));
    // Added to the widget as well as the tool bar so the shortcut works anywhere in the preview.
    QWidget::addAction(action);
    toolBar_->addAction(action);
    return action;
}

void PrintPreviewWidget::buildToolBar(const TppReport& report, PageSource& pages)
{
    // Icons for the page buttons, text for the rest: the tool bar then fits a small screen.
    toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    QAction* print =
        addAction(tr("Print"), QKeySequence::Print, toolIcon(*this, "document-print", QStyle::SP_FileIcon));
    showText(*toolBar_, print);
    connect(print, &QAction::triggered, this, &PrintPreviewWidget::printRequested);
    toolBar_->addSeparator();

    connect(addAction(tr("First"), Qt::CTRL | Qt::Key_Home, toolIcon(*this, "go-first", QStyle::SP_MediaSkipBackward)),
            &QAction::triggered, view_, [this] { view_->goToPage(0); });
    connect(addAction(tr("Previous"), Qt::Key_PageUp, toolIcon(*this, "go-previous", QStyle::SP_ArrowLeft)),
            &QAction::triggered, view_, [this] { view_->goToPage(view_->currentPage() - 1); });
    pageBox_ = new QLineEdit(toolBar_);
    pageBox_->setObjectName(QStringLiteral("pageBox"));
    pageBox_->setAccessibleName(tr("Page number"));
    // Only page numbers are accepted; with no pages the range is still 1 to 1.
    pageBox_->setValidator(new QIntValidator(1, std::max(1, pages.pageCount()), pageBox_));
    pageBox_->setAlignment(Qt::AlignRight);
    pageBox_->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    toolBar_->addWidget(pageBox_);
    pageTotal_ = new QLabel(tr(" of %1 ").arg(QLocale().toString(pages.pageCount())), toolBar_);
    toolBar_->addWidget(pageTotal_);
    // Typed numbers count from 1; goToPage clamps, and an empty box gives toInt 0 and so page 0.
    connect(pageBox_, &QLineEdit::returnPressed, view_, [this] { view_->goToPage(pageBox_->text().toInt() - 1); });
    connect(addAction(tr("Next"), Qt::Key_PageDown, toolIcon(*this, "go-next", QStyle::SP_ArrowRight)),
            &QAction::triggered, view_, [this] { view_->goToPage(view_->currentPage() + 1); });
    connect(addAction(tr("Last"), Qt::CTRL | Qt::Key_End, toolIcon(*this, "go-last", QStyle::SP_MediaSkipForward)),
            &QAction::triggered, view_, [this] { view_->goToPage(view_->pageCount() - 1); });
    toolBar_->addSeparator();

    QAction* zoomOut = addAction(tr("Zoom Out"), QKeySequence::ZoomOut, QIcon::fromTheme(QStringLiteral("zoom-out")));
    zoomOut->setIconText(QStringLiteral("\u2212"));
    connect(zoomOut, &QAction::triggered, view_, &PageView::zoomOut);
    zoomBox_ = new QComboBox(toolBar_);
    zoomBox_->setObjectName(QStringLiteral("zoomBox"));
    zoomBox_->setAccessibleName(tr("Zoom"));
    zoomBox_->setEditable(true);
    zoomBox_->setInsertPolicy(QComboBox::NoInsert);
    // Items 0 and 1 are the fit modes and must stay first: showZoom and applyZoomText find them by
    // index.
    zoomBox_->addItem(tr("Whole Page"));
    zoomBox_->addItem(tr("Page Width"));
    for (double step : zoomSteps())
        zoomBox_->addItem(percentText(step));
    toolBar_->addWidget(zoomBox_);
    // activated covers a choice from the list; returnPressed covers a typed value.
    connect(zoomBox_, &QComboBox::activated, this, [this](int index) { applyZoomText(zoomBox_->itemText(index)); });
    connect(zoomBox_->lineEdit(), &QLineEdit::returnPressed, this, [this] { applyZoomText(zoomBox_->currentText()); });
    QAction* zoomIn = addAction(tr("Zoom In"), QKeySequence::ZoomIn, QIcon::fromTheme(QStringLiteral("zoom-in")));
    zoomIn->setIconText(QStringLiteral("+"));
    // Ctrl+= as well: on most keyboards "+" needs Shift.
    zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(zoomIn, &QAction::triggered, view_, &PageView::zoomIn);

    const TextSearchSettings& search = report.textSearchSettings();
    if (search.enabled) {
        toolBar_->addSeparator();
        searchBar_ = new SearchBar(*view_, pages, unicodeOf(search.defaultString), *searchStatus_, toolBar_);
        toolBar_->addWidget(searchBar_);
        // The search shortcuts are added here too, so they work while focus is on the pages rather
        // than the search box.
        for (QAction* action : searchBar_->actions())
            QWidget::addAction(action);
        connect(searchBar_, &SearchBar::errorOccurred, this, &PrintPreviewWidget::errorOccurred);
    }
}

void PrintPreviewWidget::showPage(int index)
{
    const QLocale locale;
    const int count = view_->pageCount();
    // With no pages the box is left empty and the status reads "No pages"; otherwise both count
    // from 1.
    pageBox_->setText(count == 0 ? QString() : QString::number(index + 1));
    pageStatus_->setText(count == 0 ? tr("No pages")
                                    : tr("Page %1 of %2").arg(locale.toString(index + 1), locale.toString(count)));
}

void PrintPreviewWidget::showZoom()
{
    switch (view_->zoom().fit) {
    case Zoom::Fit::WholePage: zoomBox_->setCurrentIndex(0); break;
    case Zoom::Fit::PageWidth: zoomBox_->setCurrentIndex(1); break;
    case Zoom::Fit::Percentage: {
        const QString text = percentText(view_->percent());
        // A percent that is no step, such as 137.4 shown as "137%", is not found: index -1 clears
        // the selection and the text goes into the edit field instead.
        const int index = zoomBox_->findText(text);
        zoomBox_->setCurrentIndex(index);
        if (index < 0)
            zoomBox_->setEditText(text);
        break;
    }
    }
}

void PrintPreviewWidget::applyZoomText(const QString& text)
{
    if (text == zoomBox_->itemText(0)) {
        view_->setZoom({Zoom::Fit::WholePage, 100});
        return;
    }
    if (text == zoomBox_->itemText(1)) {
        view_->setZoom({Zoom::Fit::PageWidth, 100});
        return;
    }
    // A percent sign and spaces are allowed, and the number is read in the user's locale: "150 %"
    // gives 150.
    QString number = text;
    number.remove(u'%');
    bool ok = false;
    const double percent = QLocale().toDouble(number.trimmed(), &ok);
    // Values above zero are clamped into the zoom range; anything else puts the box back to the
    // current zoom.
    if (ok && percent > 0)
        view_->setZoom({Zoom::Fit::Percentage, std::clamp(percent, minimumZoomPercent, maximumZoomPercent)});
    else
        showZoom();
}

} // namespace kestrova::report::ui

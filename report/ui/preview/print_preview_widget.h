#pragma once

#include "page_view.h"

#include "report/model/report_definition.h"
#include "report/render/output_device.h"

#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolBar;

namespace kestrova::report::ui {

class SearchBar;

// Shows an action of an icon-only tool bar with its text beside its icon.
void showText(QToolBar& toolBar, QAction* action);

// The preview of a report's pages as the layout's settings ask for it: a tool bar with Print, the page
// buttons and page number box, the zoom buttons and zoom box, and the text search when TextSearchSettings are
// enabled; the pages; the outline panel when OutlineSettings are enabled and visible; "Page N of M" in a
// status line. Used by the preview window and by the designer's preview tab. The report and the page source
// must outlive the widget.
class PrintPreviewWidget : public QWidget {
    Q_OBJECT
public:
    PrintPreviewWidget(const TppReport& report, PageSource& pages, QWidget* parent = nullptr,
                       std::size_t cacheBytes = PageView::defaultCacheBytes);

    PageView& pageView() { return *view_; }
    QToolBar& toolBar() { return *toolBar_; }
    // The text search, or nullptr when the layout does not allow it.
    SearchBar* searchBar() { return searchBar_; }

signals:
    // Print (Ctrl+P) was chosen.
    void printRequested();
    // A page could not be made, or the search stopped on such a page: the message, with the line and column of
    // a script error. A page that fails is shown with its message; the message box is the owner's.
    void errorOccurred(const QString& message);

private:
    QAction* addAction(const QString& text, const QKeySequence& shortcut, const QIcon& icon);
    void buildToolBar(const TppReport& report, PageSource& pages);
    void showPage(int index);
    void showZoom();
    void applyZoomText(const QString& text);

    PageView* view_;
    QToolBar* toolBar_;
    QLineEdit* pageBox_ = nullptr;
    QLabel* pageTotal_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QLabel* pageStatus_;
    QLabel* searchStatus_;
    SearchBar* searchBar_ = nullptr;
    bool failureShown_ = false;
};

} // namespace kestrova::report::ui

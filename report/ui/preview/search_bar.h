#pragma once

#include "text_search.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace kestrova::report::ui {

class PageView;

// The preview's text search: the search box (Enter or F3 for the next match, Shift+F3 for the previous one),
// Match case, Stop, and a count of the matches shown in `status`. Matches are marked on the pages in view.
class SearchBar : public QWidget {
    Q_OBJECT
public:
    // `placeholder` is the layout's default search text; `status` shows the count of matches.
    SearchBar(PageView& view, PageSource& pages, const QString& placeholder, QLabel& status, QWidget* parent = nullptr);

    // Find (Ctrl+F), Find Next (F3) and Find Previous (Shift+F3), to be added where their keys should work.
    QList<QAction*> actions() const;
    TextSearch& search() { return search_; }

signals:
    void errorOccurred(const QString& message);

private:
    void findNext();
    void findPrevious();
    // Starts a search for the box's text unless that search is the one under way; false for an empty box.
    bool ensureStarted();
    void showStatus();
    void showCurrentMatch();

    PageView& view_;
    TextSearch search_;
    QLabel& status_;
    QLineEdit* box_;
    QCheckBox* matchCase_;
    QAction* find_;
    QAction* next_;
    QAction* previous_;
    QAction* stop_;
    QString searchedText_;
    bool searchedCase_ = false;
    QString problem_; // why the text cannot be found at all
};

} // namespace kestrova::report::ui

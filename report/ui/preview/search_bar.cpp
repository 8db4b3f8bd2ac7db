/*
 * Drives a TextSearch over the page source from a search box, a Match case box and Next, Previous
 * and Stop actions, and writes its state into a status label owned elsewhere. The first Next or
 * Previous after the text or case changes starts the search from the view's current page; later
 * ones only move between matches. The search's signals repaint the view, whose highlight source
 * asks the search for each page's marks, and bring the current match into view through
 * ensureVisible.
 */
#include "search_bar.h"

#include "page_view.h"

#include "common/errors.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QToolButton>

namespace kestrova::report::ui {

namespace {

QToolButton* buttonFor(QAction* action, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    return button;
}

} // namespace

SearchBar::SearchBar(PageView& view, PageSource& pages, const QString& placeholder, QLabel& status, QWidget* parent)
    : QWidget(parent), view_(view), search_(pages), status_(status), box_(new QLineEdit(this)),
      matchCase_(new QCheckBox(tr("Match case"), this)), find_(new QAction(tr("Find"), this)),
      next_(new QAction(tr("Next Match"), this)), previous_(new QAction(tr("Previous Match"), this)),
      stop_(new QAction(tr("Stop"), this))
{
    box_->setObjectName(QStringLiteral("searchBox"));
    box_->setPlaceholderText(placeholder);
    box_->setClearButtonEnabled(true);
    box_->setMinimumWidth(fontMetrics().averageCharWidth() * 24);
    matchCase_->setObjectName(QStringLiteral("matchCase"));
    previous_->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    next_->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    stop_->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    find_->setShortcut(QKeySequence::Find);
    next_->setShortcut(Qt::Key_F3);
    next_->setToolTip(tr("Next match (F3)"));
    previous_->setShortcut(Qt::SHIFT | Qt::Key_F3);
    previous_->setToolTip(tr("Previous match (Shift+F3)"));
    stop_->setToolTip(tr("Stop searching"));
    stop_->setEnabled(false);
    // Only the actions with shortcuts need the widget-and-children context; Stop has none.
    for (QAction* action : {find_, next_, previous_})
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Find:"), this));
    layout->addWidget(box_);
    layout->addWidget(buttonFor(previous_, this));
    layout->addWidget(buttonFor(next_, this));
    layout->addWidget(matchCase_);
    layout->addWidget(buttonFor(stop_, this));

    connect(find_, &QAction::triggered, this, [this] {
        box_->setFocus(Qt::ShortcutFocusReason);
        box_->selectAll();
    });
    connect(next_, &QAction::triggered, this, &SearchBar::findNext);
    connect(previous_, &QAction::triggered, this, &SearchBar::findPrevious);
    // Stop both ends the search and refreshes the status, which disables the Stop button.
    connect(stop_, &QAction::triggered, &search_, &TextSearch::stop);
    connect(stop_, &QAction::triggered, this, &SearchBar::showStatus);
    connect(box_, &QLineEdit::returnPressed, this, &SearchBar::findNext);
    // Marks of a text no longer in the box would mislead.
    connect(box_, &QLineEdit::textEdited, this, [this] {
        // textEdited fires only for the operator's edits, not setText; clearing searchedText_
        // makes the next Find start anew.
        search_.clear();
        searchedText_.clear();
        problem_.clear();
        showStatus();
        view_.viewport()->update();
    });
    connect(&search_, &TextSearch::progressed, this, [this] {
        showStatus();
        view_.viewport()->update();
    });
    connect(&search_, &TextSearch::finished, this, &SearchBar::showStatus);
    connect(&search_, &TextSearch::currentChanged, this, &SearchBar::showCurrentMatch);
    connect(&search_, &TextSearch::failed, this, [this](const QString& message) {
        showStatus();
        emit errorOccurred(message);
    });
    // The view calls this at every paint, so the marks follow the search's matches as they are
    // found.
    view_.setHighlightSource([this](int page) { return search_.highlightsOn(page); });
}

QList<QAction*> SearchBar::actions() const
{
    return {find_, next_, previous_};
}

bool SearchBar::ensureStarted()
{
    const QString text = box_->text();
    const bool caseSensitive = matchCase_->isChecked();
    if (text.isEmpty())
        return false;
    // With the same text and case, a started search is reused, and one that failed to start is not
    // retried and returns false until the text or case changes.
    if ((search_.started() || !problem_.isEmpty()) && text == searchedText_ && caseSensitive == searchedCase_)
        return search_.started();
    searchedText_ = text;
    searchedCase_ = caseSensitive;
    problem_.clear();
    try {
        search_.start(text, view_.currentPage(), caseSensitive);
    } catch (const ECodePageError& error) {
        problem_ = QString::fromUtf8(error.what());
    }
    stop_->setEnabled(search_.running());
    view_.viewport()->update();
    showStatus();
    return search_.started();
}

void SearchBar::findNext()
{
    if (ensureStarted())
        search_.next();
}

void SearchBar::findPrevious()
{
    if (ensureStarted())
        search_.previous();
}

void SearchBar::showCurrentMatch()
{
    // The match holds the page index and the area in micrometres.
    if (const auto match = search_.currentMatch())
        view_.ensureVisible(match->first, match->second);
    view_.viewport()->update();
    showStatus();
}

void SearchBar::showStatus()
{
    stop_->setEnabled(search_.running());
    const QLocale locale;
    if (!problem_.isEmpty()) {
        status_.setText(tr("No matches: %1").arg(problem_));
        return;
    }
    if (!search_.started()) {
        status_.clear();
        return;
    }
    const int matches = search_.matchCount();
    QString text = matches == 0   ? tr("No matches")
                   : matches == 1 ? tr("1 match")
                                  : tr("%1 matches").arg(locale.toString(matches));
    // With 3 matches, the second current and 5 of 10 pages searched, the line reads "Match 2 of 3,
    // 5 of 10 pages searched".
    if (search_.currentNumber() > 0)
        text = tr("Match %1 of %2").arg(locale.toString(search_.currentNumber()), locale.toString(matches));
    if (search_.pagesSearched() < search_.pageCount()) {
        const QString progress =
            tr("%1 of %2 pages searched")
                .arg(locale.toString(search_.pagesSearched()), locale.toString(search_.pageCount()));
        // A search with no matches that is no longer running shows only the progress, without "No
        // matches".
        text = matches == 0 && !search_.running() ? progress : text + QStringLiteral(", ") + progress;
    }
    status_.setText(text);
}

} // namespace kestrova::report::ui

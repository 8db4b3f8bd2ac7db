#pragma once

#include "page_view.h"

#include "report/render/output_device.h"

#include <QObject>
#include <QRectF>
#include <QTimer>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::report::ui {

// Looks for a text in the pages of a report, page by page in short slices on the event loop, so that the
// window keeps answering while a long report is searched, and can be stopped. The search starts at a page and
// goes round to the page before it; matches are kept per page in reading order, one of them being the current
// match. Moving to the next or previous match before the search has reached it waits for it.
class TextSearch : public QObject {
    Q_OBJECT
public:
    // Pages are searched in slices of about this long.
    static constexpr std::chrono::milliseconds sliceDuration{15};

    explicit TextSearch(PageSource& pages, QObject* parent = nullptr);

    // Starts looking for `text` as typed from page `fromPage`; an earlier search ends. Case is ignored unless
    // `caseSensitive`. Raises ECodePageError, naming the character, for a text that code page 874 cannot
    // hold: no page can contain it.
    void start(const QString& text, int fromPage, bool caseSensitive = false);
    // Stops searching; the matches found so far stay.
    void stop();
    // Forgets the search and its matches.
    void clear();

    bool running() const { return timer_.isActive(); }
    bool started() const { return !text_.empty(); }
    int pagesSearched() const { return searched_; }
    int pageCount() const { return static_cast<int>(scanned_.size()); }
    int matchCount() const { return matchCount_; }
    // The current match's number counted from 1 in page order, 0 when there is none.
    int currentNumber() const;
    // The page and area of the current match.
    std::optional<std::pair<int, QRectF>> currentMatch() const;

    // Moves to the next (previous) match, round the report; when the search has not yet reached it, moves
    // there as soon as it is found.
    void next();
    void previous();

    std::vector<Highlight> highlightsOn(int page) const;

signals:
    // More pages searched, or more matches found.
    void progressed();
    void currentChanged();
    void finished();
    // A page could not be made: the search stops with the page's error message.
    void failed(const QString& message);

private:
    struct Position {
        int page = 0;
        int match = -1; // -1: before the page's first match
    };
    enum class Move { None, Next, Previous };

    void searchSlice();
    void searchPage(int index);
    void tryMove();
    std::optional<Position> stepFrom(Position from, Move move, bool& waiting) const;

    PageSource& pages_;
    std::string text_; // code page 874
    bool caseSensitive_ = false;
    std::vector<bool> scanned_;
    int searched_ = 0;
    int nextPage_ = 0;
    int matchCount_ = 0;
    std::map<int, std::vector<QRectF>> matches_;
    Position position_;
    bool hasCurrent_ = false;
    Move pending_ = Move::None;
    QTimer timer_;
};

} // namespace kestrova::report::ui

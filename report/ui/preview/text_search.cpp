/*
 * Searches a report's pages in slices driven by a zero-interval QTimer, so each timeout searches
 * pages for about sliceDuration and then returns to the event loop. start converts the text to
 * code page 874 and marks every page unscanned. searchSlice then walks the pages round from the
 * start page, and searchPage stores each page's match rectangles in matches_. next and previous
 * only record a pending move; tryMove carries it out once stepFrom finds the target among scanned
 * pages, so a move asked for too early is held until the search reaches it.
 */
#include "text_search.h"

#include "text_match.h"

#include "common/cp874.h"

#include <QElapsedTimer>

#include <numeric>

namespace kestrova::report::ui {

TextSearch::TextSearch(PageSource& pages, QObject* parent) : QObject(parent), pages_(pages)
{
    // A zero interval runs the next slice as soon as the event loop is idle, so input is handled
    // between slices.
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &TextSearch::searchSlice);
}

void TextSearch::start(const QString& text, int fromPage, bool caseSensitive)
{
    clear();
    std::string bytes = utf8ToCp874(text.toStdString());
    const int count = pages_.pageCount();
    // With an empty text or no pages the search stays cleared, so started() is false and moves are
    // ignored.
    if (bytes.empty() || count == 0)
        return;
    text_ = std::move(bytes);
    caseSensitive_ = caseSensitive;
    scanned_.assign(static_cast<std::size_t>(count), false);
    // A match of -1 on the start page means the first Next lands on that page's first match, and a
    // Previous goes to the last match before that page.
    nextPage_ = std::clamp(fromPage, 0, count - 1);
    position_ = {nextPage_, -1};
    timer_.start();
}

void TextSearch::stop()
{
    timer_.stop();
    pending_ = Move::None;
}

void TextSearch::clear()
{
    stop();
    text_.clear();
    scanned_.clear();
    searched_ = 0;
    matchCount_ = 0;
    matches_.clear();
    hasCurrent_ = false;
}

int TextSearch::currentNumber() const
{
    if (!hasCurrent_)
        return 0;
    // Counts the matches on all earlier pages plus the index within the current page, plus one:
    // with three matches on page 2, the second match on page 5 is number 5.
    const auto before = matches_.lower_bound(position_.page);
    return std::accumulate(matches_.begin(), before, position_.match + 1,
                           [](int sum, const auto& page) { return sum + static_cast<int>(page.second.size()); });
}

std::optional<std::pair<int, QRectF>> TextSearch::currentMatch() const
{
    if (!hasCurrent_)
        return std::nullopt;
    return std::pair(position_.page, matches_.at(position_.page)[static_cast<std::size_t>(position_.match)]);
}

void TextSearch::next()
{
    pending_ = Move::Next;
    tryMove();
}

void TextSearch::previous()
{
    pending_ = Move::Previous;
    tryMove();
}

std::vector<Highlight> TextSearch::highlightsOn(int page) const
{
    std::vector<Highlight> highlights;
    const auto found = matches_.find(page);
    if (found == matches_.end())
        return highlights;
    for (std::size_t i = 0; i < found->second.size(); ++i)
        highlights.push_back(
            {found->second[i], hasCurrent_ && position_.page == page && position_.match == static_cast<int>(i)});
    return highlights;
}

void TextSearch::searchSlice()
{
    QElapsedTimer clock;
    clock.start();
    try {
        do {
            searchPage(nextPage_);
            // Wraps from the last page to page 0, so a search of 10 pages started at page 7 visits
            // 7, 8, 9, 0 and on up to 6.
            nextPage_ = (nextPage_ + 1) % pageCount();
        } while (searched_ < pageCount() && clock.elapsed() < sliceDuration.count());
    } catch (const std::exception& error) {
        // An exception from making a page stops the timer and drops any pending move; the matches
        // found so far stay.
        stop();
        emit failed(QString::fromUtf8(error.what()));
        return;
    }
    if (searched_ == pageCount())
        timer_.stop();
    // A move asked for while its page was still unsearched is carried out here, once a slice has
    // reached that page.
    tryMove();
    emit progressed();
    if (searched_ == pageCount()) {
        pending_ = Move::None;
        emit finished();
    }
}

void TextSearch::searchPage(int index)
{
    const auto page = pages_.pageText(index);
    std::vector<QRectF> areas;
    for (const TextLine& line : textInReadingOrder(*page))
        for (const TextItem* item : line)
            for (std::size_t at : findText(item->text, text_, caseSensitive_))
                areas.push_back(matchArea(*item, at, text_.size()));
    // Only pages with matches get an entry in matches_; the map keeps those pages in order, which
    // currentNumber relies on.
    scanned_[static_cast<std::size_t>(index)] = true;
    ++searched_;
    if (!areas.empty()) {
        matchCount_ += static_cast<int>(areas.size());
        matches_[index] = std::move(areas);
    }
}

void TextSearch::tryMove()
{
    // A move asked for before any search has started stays pending and is not tried here.
    if (pending_ == Move::None || !started())
        return;
    bool waiting = false;
    const auto target = stepFrom(position_, pending_, waiting);
    if (waiting) {
        // A stopped search goes on when asked for a match it has not reached.
        if (!running() && searched_ < pageCount())
            timer_.start();
        return;
    }
    pending_ = Move::None;
    // No match anywhere in a fully searched report drops the move and keeps the current match
    // unchanged.
    if (!target)
        return;
    position_ = *target;
    hasCurrent_ = true;
    emit currentChanged();
}

// The match after (before) a position, going round the report. `waiting` is set when a page on the way has
// not been searched yet; nothing is returned when no page has a match.
std::optional<TextSearch::Position> TextSearch::stepFrom(Position from, Move move, bool& waiting) const
{
    const int count = pageCount();
    const auto matchesOn = [this](int page) {
        const auto found = matches_.find(page);
        return found == matches_.end() ? 0 : static_cast<int>(found->second.size());
    };
    if (!scanned_[static_cast<std::size_t>(from.page)]) {
        waiting = true;
        return std::nullopt;
    }
    const bool forward = move == Move::Next;
    // Next from -1 gives 0; Previous from -1 or from 0 falls below zero and leaves the page.
    const int onSamePage = forward ? from.match + 1 : (from.match < 0 ? -1 : from.match - 1);
    if (onSamePage >= 0 && onSamePage < matchesOn(from.page))
        return Position{from.page, onSamePage};
    for (int step = 1; step <= count; ++step) {
        // The double modulo keeps a backward step non-negative: from page 0 of 5, one step back
        // gives ((0 - 1) % 5 + 5) % 5 = 4. The last step comes back to the starting page, so a
        // single match there is found again.
        const int page = ((forward ? from.page + step : from.page - step) % count + count) % count;
        // Stopping at the first unscanned page means a match further on is never chosen over a
        // nearer page that is still unsearched.
        if (!scanned_[static_cast<std::size_t>(page)]) {
            waiting = true;
            return std::nullopt;
        }
        if (const int matches = matchesOn(page); matches > 0)
            return Position{page, forward ? 0 : matches - 1};
    }
    return std::nullopt;
}

} // namespace kestrova::report::ui

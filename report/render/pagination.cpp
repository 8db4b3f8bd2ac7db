/*
 * Lays out a page once in the constructor. It clamps the columns and the record count, counts the
 * rows that fit on the first page and on the later pages, derives the detail pages from those
 * counts, and then places the summary, which may add a page. Every query afterwards is arithmetic
 * on those stored counts, so pages can be asked for in any order. recordsOn and place number
 * records the same way: first the first page's capacity, then equal blocks for each later page.
 */
#include "pagination.h"

#include <algorithm>

namespace kestrova::report {

namespace {

// Where a band with a print position goes: at that position unless the band before ends lower.
Length followOrMoveDown(Length flow, const BandExtent& band, Length marginTop)
{
    // Example: a flow of 30 mm, a margin of 10 mm and a print position of 15 mm give max(30, 25) =
    // 30, so the band stays below the one before it; a print position of 40 mm gives 50 mm.
    return band.printPosition > Length() ? std::max(flow, marginTop + band.printPosition) : flow;
}

// Rounds up for a positive b and a non-negative a: ceilDiv(19, 8) = 26 / 8 = 3.
std::int64_t ceilDiv(std::int64_t a, std::int64_t b)
{
    return (a + b - 1) / b;
}

} // namespace

Pagination::Pagination(const PageGeometry& geometry, std::int64_t recordCount)
    : geometry_(geometry), recordCount_(std::max<std::int64_t>(0, recordCount))
{
    geometry_.columns = std::max(1, geometry_.columns);
    if (geometry_.detail.present) {
        // Later pages keep at least one row even when none fits, so each of them takes records and
        // the page count stays finite.
        otherRows_ = std::max<std::int64_t>(1, fittingRows(1));
        // Only a title can leave the first page without a row; otherwise it is like any other page.
        firstRows_ = geometry_.title.present ? fittingRows(0) : otherRows_;
    }
    const std::int64_t firstCapacity = capacity(0);
    // Example: 25 records, 2 columns, 3 rows on the first page and 4 after it give capacities of 6
    // and 8, so 1 + ceilDiv(19, 8) = 4 detail pages. A list that fits on the first page, or a
    // missing detail band, keeps one page.
    if (recordCount_ > firstCapacity && geometry_.detail.present)
        detailPages_ = static_cast<int>(1 + ceilDiv(recordCount_ - firstCapacity, capacity(1)));
    pageCount_ = detailPages_;
    placeSummary();
}

std::optional<Length> Pagination::headerTop() const
{
    if (!geometry_.header.present)
        return std::nullopt;
    return geometry_.marginTop + geometry_.header.printPosition;
}

std::optional<Length> Pagination::footerTop() const
{
    const BandExtent& footer = geometry_.footer;
    if (!footer.present)
        return std::nullopt;
    if (footer.printPosition > Length())
        return geometry_.marginTop + footer.printPosition;
    return geometry_.pageHeight - geometry_.marginBottom - footer.height;
}

std::optional<Length> Pagination::titleTop(int page) const
{
    if (page != 0 || !geometry_.title.present)
        return std::nullopt;
    return followOrMoveDown(headerBottom(), geometry_.title, geometry_.marginTop);
}

std::optional<Length> Pagination::summaryTop(int page) const
{
    if (page != summaryPage_ || !geometry_.summary.present)
        return std::nullopt;
    return summaryTop_;
}

Length Pagination::headerBottom() const
{
    const std::optional<Length> header = headerTop();
    return header ? *header + geometry_.header.pitch() : geometry_.marginTop;
}

Length Pagination::bodyTop(int page) const
{
    if (page == 0 && geometry_.title.present)
        return *titleTop(0) + geometry_.title.pitch();
    return headerBottom();
}

Length Pagination::bodyBottom() const
{
    const std::optional<Length> footer = footerTop();
    return footer ? *footer : geometry_.pageHeight - geometry_.marginBottom;
}

Length Pagination::detailTop(int page) const
{
    return followOrMoveDown(bodyTop(page), geometry_.detail, geometry_.marginTop);
}

// Page 1 stands for every page after the first: they all look alike.
std::int64_t Pagination::fittingRows(int page) const
{
    const BandExtent& detail = geometry_.detail;
    const Length space = bodyBottom() - detailTop(page);
    if (!detail.present || space < detail.height)
        return 0;
    // A detail band of no height at all takes no room: every record goes on this page.
    if (detail.pitch() == Length())
        return std::max<std::int64_t>(1, recordCount_);
    // Counts the rows whose band ends inside the space; the gap after the last row need not fit.
    // Example: 100 mm of space, a height of 20 mm and a pitch of 25 mm give 80 / 25 + 1 = 4 rows,
    // the last one ending at 95 mm.
    return (space - detail.height).micrometres() / detail.pitch().micrometres() + 1;
}

std::int64_t Pagination::rowsOn(int page) const
{
    return page == 0 ? firstRows_ : otherRows_;
}

std::int64_t Pagination::capacity(int page) const
{
    return rowsOn(page) * geometry_.columns;
}

RecordRange Pagination::recordsOn(int page) const
{
    // A summary's own page, any page out of range and a missing detail band all get an empty range
    // at the end of the list.
    if (page < 0 || page >= detailPages_ || !geometry_.detail.present)
        return {recordCount_, recordCount_};
    // Example with capacities of 6 and 8 and 25 records: page 3 starts at 6 + 2 × 8 = 22, and its
    // end of 30 is clipped to 25.
    const std::int64_t first = page == 0 ? 0 : capacity(0) + (page - 1) * capacity(1);
    const std::int64_t end = first + capacity(page);
    return {std::min(first, recordCount_), std::min(end, recordCount_)};
}

RecordPlacement Pagination::place(std::int64_t record) const
{
    RecordPlacement placement;
    std::int64_t onPage = record;
    if (record >= capacity(0)) {
        const std::int64_t after = record - capacity(0);
        placement.page = static_cast<int>(1 + after / capacity(1));
        onPage = after % capacity(1);
    }
    const std::int64_t rows = rowsOn(placement.page);
    const std::int64_t columns = geometry_.columns;
    const bool across = geometry_.traversal == ColumnTraversal::ctLeftToRight;
    // Across fills a row before moving down; down fills a column before moving right. Example with
    // 4 rows and 2 columns, at position 5 on the page: across gives row 2, column 1; down gives
    // row 1, column 1.
    placement.row = static_cast<int>(across ? onPage / columns : onPage % rows);
    placement.column = static_cast<int>(across ? onPage % columns : onPage / rows);
    placement.top = detailTop(placement.page) + geometry_.detail.pitch() * placement.row;
    placement.left = geometry_.marginLeft + (geometry_.columnWidth + geometry_.columnSpacing) * placement.column;
    return placement;
}

void Pagination::placeSummary()
{
    if (!geometry_.summary.present)
        return;
    const int last = detailPages_ - 1;
    const std::int64_t onLast = recordsOn(last).count();
    std::int64_t rowsUsed = 0;
    if (onLast > 0)
        rowsUsed = geometry_.traversal == ColumnTraversal::ctLeftToRight ? ceilDiv(onLast, geometry_.columns)
                                                                         : std::min(onLast, rowsOn(last));
    const Length flow = rowsUsed > 0 ? detailTop(last) + geometry_.detail.pitch() * rowsUsed : bodyTop(last);
    summaryPage_ = last;
    summaryTop_ = followOrMoveDown(flow, geometry_.summary, geometry_.marginTop);
    // A summary that would run past the footer moves to a new page after the last detail page, at
    // that page's body top.
    if (summaryTop_ + geometry_.summary.height > bodyBottom()) {
        summaryPage_ = last + 1;
        summaryTop_ = followOrMoveDown(bodyTop(summaryPage_), geometry_.summary, geometry_.marginTop);
    }
    pageCount_ = summaryPage_ + 1;
}

} // namespace kestrova::report

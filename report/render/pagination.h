#pragma once

#include "report/model/enums.h"
#include "report/model/length.h"

#include <cstdint>
#include <optional>

namespace kestrova::report {

// A band as page layout sees it. A band that is missing or hidden is not `present` and takes no room.
struct BandExtent {
    bool present = false;
    Length height;
    Length bottomOffset;  // blank space after each printing (the gap between two rows of labels)
    Length printPosition; // from the top of the printable area; zero follows the band before

    Length pitch() const { return height + bottomOffset; }
};

// Everything that decides where bands print. Lengths in micrometres from the page's top left corner.
struct PageGeometry {
    Length pageHeight;
    Length marginTop;
    Length marginBottom;
    Length marginLeft;
    BandExtent title;
    BandExtent header;
    BandExtent detail;
    BandExtent footer;
    BandExtent summary;
    int columns = 1;
    Length columnWidth;
    Length columnSpacing;
    ColumnTraversal traversal = ColumnTraversal::ctLeftToRight;
};

struct RecordPlacement {
    int page = 0;
    int column = 0;
    int row = 0;
    Length left;
    Length top;
};

struct RecordRange {
    std::int64_t first = 0;
    std::int64_t end = 0; // one past the last

    std::int64_t count() const { return end - first; }
    bool operator==(const RecordRange&) const = default;
};

// Which record prints on which page, column and row, and where every band goes: pure arithmetic over fixed
// band heights, so the page count is known before any page is made and any page can be made on its own.
//
// The header prints at the top of every page and the footer at its bottom; the title follows the header on
// the first page; detail rows follow and fill the space down to the footer, each row holding one record per
// column (across then down, or down then across); the summary follows the last row, on a page of its own
// when it does not fit. A print position moves a band down to it, never up over the band before. A row fits
// when its band does; the blank space after the last row of a page need not. A page holds at least one row,
// so that a detail band taller than the page still makes progress; only a title can leave the first page
// without one. An empty list makes one page; a missing or hidden detail band prints no records.
class Pagination {
public:
    Pagination(const PageGeometry& geometry, std::int64_t recordCount);

    int pageCount() const { return pageCount_; }
    RecordRange recordsOn(int page) const;
    RecordPlacement place(std::int64_t record) const;

    // Tops of the bands on a page; nothing where the band does not print on that page.
    std::optional<Length> headerTop() const;
    std::optional<Length> footerTop() const;
    std::optional<Length> titleTop(int page) const;
    std::optional<Length> summaryTop(int page) const;

    // False when the detail band cannot print a row between the header and the footer of a page (after the
    // first, which a title may fill): its records would be placed below the page's printable area.
    bool detailFits() const { return !geometry_.detail.present || fittingRows(1) > 0; }

private:
    Length headerBottom() const;
    Length bodyTop(int page) const;
    Length bodyBottom() const;
    Length detailTop(int page) const;
    std::int64_t fittingRows(int page) const;
    std::int64_t rowsOn(int page) const;
    std::int64_t capacity(int page) const;
    void placeSummary();

    PageGeometry geometry_;
    std::int64_t recordCount_ = 0;
    std::int64_t firstRows_ = 0;
    std::int64_t otherRows_ = 0;
    int detailPages_ = 1;
    int pageCount_ = 1;
    int summaryPage_ = 0;
    Length summaryTop_;
};

} // namespace kestrova::report

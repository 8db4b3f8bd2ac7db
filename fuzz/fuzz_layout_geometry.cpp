#include "report/render/page_generator.h"
#include "report/render/pagination.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace kestrova::report;

namespace {

// The fuzzer's bytes as a stream of lengths and counts; past the end every value is 0.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // Any length from about -1 m to 1 m, in micrometres; small values come often.
    Length length()
    {
        std::int32_t value = 0;
        const std::size_t n = std::min(sizeof value, size_);
        std::memcpy(&value, data_, n);
        data_ += n;
        size_ -= n;
        return Length::micrometres(value % 1'000'000);
    }
    // From 0 to limit - 1.
    int count(int limit) { return static_cast<int>(std::abs(length().micrometres()) % limit); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

} // namespace

// A layout that the check lets through prints every record: each record lands on a page of the report, in order,
// with its band inside the paper's height and in a column that starts on the paper.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    TppReport report;
    PrinterSetup& setup = report.printerSetup();
    setup.paperWidth = bytes.length();
    setup.paperHeight = bytes.length();
    setup.marginTop = bytes.length();
    setup.marginBottom = bytes.length();
    setup.marginLeft = bytes.length();
    setup.marginRight = bytes.length();
    report.setColumns(bytes.count(2000));
    report.setColumnWidth(bytes.length());
    report.setColumnSpacing(bytes.length());
    for (const BandKind kind : {BandKind::Title, BandKind::Header, BandKind::Detail, BandKind::Footer}) {
        Band* band = report.band(kind);
        if (!band)
            continue;
        band->setHeight(bytes.length());
        band->setBottomOffset(bytes.length());
        band->setPrintPosition(bytes.length());
    }
    const int records = bytes.count(3000);
    try {
        checkLayoutGeometry(report);
    } catch (const EPageError&) {
        return 0;
    }
    const Pagination pagination(pageGeometryOf(report), records);
    const Length detailHeight = report.band(BandKind::Detail)->height();
    std::int64_t next = 0;
    for (int page = 0; page < pagination.pageCount(); ++page) {
        const RecordRange range = pagination.recordsOn(page);
        if (range.first != next && range.count() > 0)
            __builtin_trap();
        next = range.count() > 0 ? range.end : next;
        for (std::int64_t r = range.first; r < range.end; ++r) {
            const RecordPlacement place = pagination.place(r);
            if (place.page != page || place.left < Length() || place.left >= setup.paperWidth || place.top < Length() ||
                place.top + detailHeight > setup.paperHeight)
                __builtin_trap();
        }
    }
    if (next != records)
        __builtin_trap();
    return 0;
}

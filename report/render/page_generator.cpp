/*
 * Makes report pages on demand from a copy of the layout and a data pipeline. Impl's constructor
 * checks the geometry and prepares each band once with its compiled event handlers. It runs the
 * report's BeforePrint and sets up Pagination from the band extents and the record count. makePage
 * asks Pagination which records and band positions belong to a page. It then prints header, title,
 * each detail record, summary and footer through printBand, which prefixes element errors with the
 * page and record. page() and pageText() check the index and reuse a small most-recently-used
 * cache; only page() adds to it, and only when the layout asks for caching.
 */
#include "page_generator.h"

#include "internal/element_renderer.h"
#include "internal/text_layout.h"

#include "report/events/report_script.h"
#include "report/model/barcode_elements.h"

// The print time is the script library's clock, so that system variables and scripts agree.
#include "report/script/formats.h"

#include <algorithm>
#include <array>
#include <list>
#include <utility>

namespace kestrova::report {

namespace {

using internal::PreparedElement;
using internal::RenderContext;

// Pages kept with CachePages: enough for the preview to page back and forth around the page shown.
constexpr std::size_t cachedPages = 8;

// An element together with its OnPrint and OnGetText handlers, resolved once in prepare() rather
// than for every record printed.
struct PreparedBandElement {
    PreparedElement prepared;
    ReportScript::Handler onPrint = nullptr;
    ReportScript::Handler onGetText = nullptr;
};

// band points into Impl's own copy of the layout. The handlers are resolved against that copy.
struct PreparedBand {
    const Band* band = nullptr;
    ReportScript::Handler beforePrint = nullptr;
    ReportScript::Handler afterPrint = nullptr;
    std::vector<PreparedBandElement> elements;
};

// A missing or hidden band gives a default extent. A visible one gives its height, bottom offset
// and print position.
BandExtent extentOf(const Band* band)
{
    if (!band || !band->visible())
        return {};
    return {true, band->height(), band->bottomOffset(), band->printPosition()};
}

// The fields of a data-bound element, when it names the report's pipeline (or none) and fields it has.
std::optional<FieldList> resolveFields(const ReportElement& element, const TppDBPipeline& pipeline)
{
    const auto* bound = dynamic_cast<const DataBound*>(&element);
    if (!bound)
        return std::nullopt;
    const std::string& name = bound->dataPipeline();
    // An empty pipeline name means the report's own pipeline. Otherwise either the pipeline's name
    // or its user name must match.
    if (!name.empty() && name != pipeline.name() && name != pipeline.userName())
        return std::nullopt;
    return pipeline.resolveDataField(bound->dataField());
}

// Whether an element's drawing can hold text.
bool drawsText(const ReportElement& element)
{
    switch (element.kind()) {
    case ElementKind::Label:
    case ElementKind::DBText:
    case ElementKind::Memo:
    case ElementKind::DBMemo:
    case ElementKind::SystemVariable: return true;
    case ElementKind::BarCode:
    // Barcodes count as text only when they print their human-readable line. The cast relies on
    // both barcode kinds being BarCodeElement.
    case ElementKind::DBBarCode: return static_cast<const BarCodeElement&>(element).printHumanReadable();
    case ElementKind::Image:
    case ElementKind::DBImage:
    case ElementKind::Line:
    case ElementKind::Shape:
    case ElementKind::CheckBox:
    case ElementKind::DBCheckBox: break;
    }
    return false;
}

// Everything draws every visible element. Text draws only those for which drawsText holds, though
// every event still runs.
enum class PageContent { Everything, Text };

// Lets the constructor's initializer list check the geometry before the layout is copied, so a bad
// layout throws before any script is compiled.
const TppReport& checked(const TppReport& report)
{
    checkLayoutGeometry(report);
    return report;
}

void requirePage(int index, int pageCount)
{
    if (index < 0 || index >= pageCount)
        throw ERangeError("Page " + std::to_string(index + 1) + " is not in the report");
}

} // namespace

PageGeometry pageGeometryOf(const TppReport& report)
{
    const PrinterSetup& setup = report.printerSetup();
    PageGeometry geometry;
    geometry.pageHeight = setup.paperHeight;
    geometry.marginTop = setup.marginTop;
    geometry.marginBottom = setup.marginBottom;
    geometry.marginLeft = setup.marginLeft;
    geometry.title = extentOf(report.band(BandKind::Title));
    geometry.header = extentOf(report.band(BandKind::Header));
    geometry.detail = extentOf(report.band(BandKind::Detail));
    geometry.footer = extentOf(report.band(BandKind::Footer));
    geometry.summary = extentOf(report.band(BandKind::Summary));
    geometry.columns = report.columns();
    geometry.columnWidth = report.columnWidth();
    geometry.columnSpacing = report.columnSpacing();
    geometry.traversal = report.columnTraversal();
    return geometry;
}

struct PageGenerator::Impl {
    // Members are initialized in declaration order. events binds to layout, and pagination reads
    // records, so those members must stay declared in this order. With no records and
    // skipWhenNoRecords off, pagination gets 1 record so one page still prints. records stays 0,
    // so that detail prints with no current record.
    Impl(const TppReport& report, TppDBPipeline& pipeline)
        : layout(checked(report)), pipeline(pipeline), events(layout, &pipeline),
          records(static_cast<std::int64_t>(pipeline.recordCount())),
          pagination(pageGeometryOf(layout), records == 0 && !pipeline.skipWhenNoRecords() ? 1 : records),
          printDateTime(script::currentDateTime())
    {
        // Each band fills the slot of its kind. Kinds without a band stay empty, and runBand skips
        // them.
        for (const auto& band : layout.bands())
            bands[static_cast<std::size_t>(band->kind())] = prepare(*band);
        // The report's BeforePrint runs once, before any page exists. Its AfterPrint is kept for
        // the last page.
        events.run(events.handler(layout.beforePrint()));
        afterPrint = events.handler(layout.afterPrint());
    }

    PreparedBand prepare(const Band& band) const
    {
        PreparedBand prepared{&band, events.handler(band.beforePrint()), events.handler(band.afterPrint()), {}};
        for (const auto& element : band.elements()) {
            // Only styled elements have an OnGetText handler; others get nullptr.
            const auto* styled = dynamic_cast<const StyledElement*>(element.get());
            prepared.elements.push_back({{element.get(), resolveFields(*element, pipeline)},
                                         events.handler(element->onPrint()),
                                         styled ? events.handler(styled->onGetText()) : nullptr});
        }
        return prepared;
    }

    // Converts a record number to a pipeline index, or nullopt outside 0..records-1. This covers
    // an empty pipeline, where records - 1 is -1.
    std::optional<std::size_t> record(std::int64_t index) const
    {
        if (index < 0 || index >= records)
            return std::nullopt;
        return static_cast<std::size_t>(index);
    }

    void printBand(BandKind kind, QPointF origin, std::optional<std::size_t> current, Page& page, PageContent wanted)
    {
        try {
            runBand(kind, origin, current, page, wanted);
        } catch (const EPageError&) {
            throw;
        } catch (const KestrovaError& error) {
            throw EPageError(placeOf(current, page) + error.what());
        }
    }

    // Where a failure arose: the page, and the record by its position in the list and its ID when it has one.
    std::string placeOf(std::optional<std::size_t> current, const Page& page) const
    {
        std::string place = "Page " + std::to_string(page.index + 1);
        if (current) {
            place += ", record " + std::to_string(*current + 1);
            // The ID is added only when the pipeline has a field named "ID".
            if (const auto id = pipeline.fieldByName("ID"))
                place += " (ID " + std::string(pipeline.fieldText(*current, *id)) + ")";
        }
        return place + ": ";
    }

    void runBand(BandKind kind, QPointF origin, std::optional<std::size_t> current, Page& page, PageContent wanted)
    {
        const std::optional<PreparedBand>& prepared = bands[static_cast<std::size_t>(kind)];
        if (!prepared)
            return;
        // The current record is set before BeforePrint, so the band's events and fields see the
        // record being printed.
        pipeline.setCurrentRecord(current);
        events.run(prepared->beforePrint);
        // Visibility is read after BeforePrint, so that event can hide the band. AfterPrint still
        // runs for a hidden band.
        if (prepared->band->visible()) {
            RenderContext context{pipeline, current, page.index + 1, pagination.pageCount(), printDateTime, fonts};
            for (const PreparedBandElement& element : prepared->elements) {
                // OnPrint runs before the visibility check, so it can hide its own element. A
                // hidden element gets no content, no OnGetText and no drawing.
                events.run(element.onPrint);
                const ReportElement& shown = *element.prepared.element;
                if (!shown.visible())
                    continue;
                std::string content = internal::contentOf(element.prepared, context);
                // OnGetText may rewrite the content before it is drawn.
                events.runGetText(element.onGetText, content);
                if (wanted == PageContent::Everything || drawsText(shown))
                    internal::renderElement(shown, content, origin, context, page.items);
            }
        }
        events.run(prepared->afterPrint);
    }

    Page makePage(int index, PageContent wanted)
    {
        const PrinterSetup& setup = layout.printerSetup();
        Page page;
        page.index = index;
        // Page size and positions are in micrometres.
        page.size = {static_cast<double>(setup.paperWidth.micrometres()),
                     static_cast<double>(setup.paperHeight.micrometres())};
        const auto left = static_cast<double>(setup.marginLeft.micrometres());
        const auto at = [left](Length top) { return QPointF(left, static_cast<double>(top.micrometres())); };

        // Bands outside the detail show the page's first record (header, title) or its last (summary,
        // footer); a page after the last record shows the last one.
        const RecordRange range = pagination.recordsOn(index);
        // Example: with 10 records, a page that holds none (a summary-only page) uses record 9 for
        // both first and last. With 0 records, -1 gives nullopt.
        const std::optional<std::size_t> first = record(range.count() > 0 ? range.first : records - 1);
        const std::optional<std::size_t> last = record(range.count() > 0 ? range.end - 1 : records - 1);

        if (const auto top = pagination.headerTop())
            printBand(BandKind::Header, at(*top), first, page, wanted);
        if (const auto top = pagination.titleTop(index))
            printBand(BandKind::Title, at(*top), first, page, wanted);
        for (std::int64_t r = range.first; r < range.end; ++r) {
            const RecordPlacement place = pagination.place(r);
            // Each detail record gets its own position from Pagination, including the column's
            // left edge.
            printBand(BandKind::Detail,
                      {static_cast<double>(place.left.micrometres()), static_cast<double>(place.top.micrometres())},
                      record(r), page, wanted);
        }
        if (const auto top = pagination.summaryTop(index))
            printBand(BandKind::Summary, at(*top), last, page, wanted);
        if (const auto top = pagination.footerTop())
            printBand(BandKind::Footer, at(*top), last, page, wanted);

        if (index == pagination.pageCount() - 1)
            events.run(std::exchange(afterPrint, nullptr));
        return page;
    }

    // The page from the cache, now the most recently used; nullptr when it is not there.
    std::shared_ptr<const Page> cached(int index)
    {
        const auto found =
            std::find_if(cache.begin(), cache.end(), [index](const auto& page) { return page->index == index; });
        if (found == cache.end())
            return nullptr;
        // splice moves the found node to the front without copying, keeping the most recently used
        // page first so eviction takes the back.
        cache.splice(cache.begin(), cache, found);
        return cache.front();
    }

    // The generator's own copy of the layout: what the events change stays here.
    TppReport layout;
    TppDBPipeline& pipeline;
    ReportScript events;
    std::int64_t records;
    Pagination pagination;
    double printDateTime;
    // Indexed by the numeric value of BandKind; a kind with no band in the layout stays empty.
    std::array<std::optional<PreparedBand>, 5> bands;
    ReportScript::Handler afterPrint = nullptr;
    internal::FontCache fonts;
    std::list<std::shared_ptr<const Page>> cache; // most recently used first
};

PageGenerator::PageGenerator(const TppReport& report, TppDBPipeline& pipeline)
    : impl_(std::make_unique<Impl>(report, pipeline))
{
}

PageGenerator::~PageGenerator() = default;

int PageGenerator::pageCount()
{
    return impl_->pagination.pageCount();
}

std::shared_ptr<const Page> PageGenerator::page(int index)
{
    requirePage(index, pageCount());
    if (auto cached = impl_->cached(index))
        return cached;
    auto page = std::make_shared<const Page>(impl_->makePage(index, PageContent::Everything));
    if (impl_->layout.cachePages()) {
        impl_->cache.push_front(page);
        // Example: making a ninth distinct page brings the size to 9, which is more than 8, so the
        // least recently used page is dropped.
        if (impl_->cache.size() > cachedPages)
            impl_->cache.pop_back();
    }
    return page;
}

std::shared_ptr<const Page> PageGenerator::pageText(int index)
{
    requirePage(index, pageCount());
    // A cached page is complete and serves text requests too. Text-only pages are never cached, so
    // the cache never holds a partial page.
    if (auto cached = impl_->cached(index))
        return cached;
    return std::make_shared<const Page>(impl_->makePage(index, PageContent::Text));
}

} // namespace kestrova::report

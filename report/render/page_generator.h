#pragma once

#include "output_device.h"
#include "pagination.h"

#include "report/model/report_definition.h"
#include "report/pipeline/db_pipeline.h"

#include <memory>

namespace kestrova::report {

// An element or event failed while a page was made; the text says where ("Page 2, record 7 (ID 12345600006): ")
// before the element's own error.
class EPageError : public KestrovaError {
public:
    using KestrovaError::KestrovaError;
};

// Makes the pages of a report over its pipeline, each on demand: the page count is known at once from the
// band heights, and asking for page N makes only page N. With CachePages the last few pages made are kept,
// so that paging back and forth in the preview does not make them again; without it nothing is kept.
//
// The layout's script is compiled once, bound to a private copy of the layout, so that what its events change
// never reaches the report being designed. Events run as pages are made: the report's BeforePrint at the
// start, each band's BeforePrint and AfterPrint and each element's OnPrint and OnGetText every time they
// print, the report's AfterPrint when the last page is first made. A band or element that an event hides
// keeps its room on the page. The report and the pipeline must outlive the generator; text is measured with
// the desktop's fonts, so a QGuiApplication must exist.
// Refuses, with EPageError naming the setting, a layout that would lose labels: a page or margin that leaves no
// room, a negative band height, offset or position, a detail band that does not fit between the header and the
// footer, or columns that start past the page's right edge.
void checkLayoutGeometry(const TppReport& report);

class PageGenerator : public PageSource {
public:
    // Raises EScriptError when the layout's script does not compile or names a missing event handler, and
    // checkLayoutGeometry's errors.
    PageGenerator(const TppReport& report, TppDBPipeline& pipeline);
    ~PageGenerator() override;
    PageGenerator(const PageGenerator&) = delete;
    PageGenerator& operator=(const PageGenerator&) = delete;

    int pageCount() override;
    // Raises ERangeError for an index outside the pages; the errors of the elements (a barcode that cannot
    // encode its text, a failing script) as they arise, as EPageError naming the page and the record.
    std::shared_ptr<const Page> page(int index) override;
    // The page without the drawing of barcode symbols, pictures, lines, shapes and check boxes, which hold no
    // text and cost most of a page's making; every event still runs. A page in the cache is returned whole.
    std::shared_ptr<const Page> pageText(int index) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Where the report's bands go, from its page setup, columns and bands (a hidden band takes no room).
PageGeometry pageGeometryOf(const TppReport& report);

} // namespace kestrova::report

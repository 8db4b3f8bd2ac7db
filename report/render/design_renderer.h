#pragma once

#include "display_list.h"

#include "report/model/element.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::report {

// The text of a field of the record a design view shows, by field name; nothing when there is no such field.
using DesignFieldLookup = std::function<std::optional<std::string>(std::string_view fieldName)>;

// Draws elements as the layout designer shows them, through the same element rendering as printed pages.
// Without a record a data-bound element shows its field in brackets ("[NAME1]", "[ID+CRC]"; its name when it
// names no field) and a system variable its value on a first page; with a record it shows the record's text,
// and the bracketed field when the record has no such field. An element that cannot draw its content (a
// barcode that cannot encode the text) draws a crossed box instead of failing. Text is measured with the
// desktop's fonts (a QGuiApplication must exist); the fonts are kept from one element to the next.
class DesignRenderer {
public:
    DesignRenderer();
    ~DesignRenderer();
    DesignRenderer(const DesignRenderer&) = delete;
    DesignRenderer& operator=(const DesignRenderer&) = delete;

    // The element's drawing with its box's top left corner at (0, 0), in micrometres, so that a moved
    // element needs no new drawing.
    std::vector<DisplayItem> render(const ReportElement& element, const DesignFieldLookup* record = nullptr);

    // The text a data-bound element shows without a record: "[NAME1]".
    static std::string placeholderText(const ReportElement& element);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace kestrova::report

#pragma once

#include "report/render/display_list.h"

#include <QPainter>
#include <QPdfWriter>

#include <optional>
#include <string>

namespace kestrova::report::internal {

// Pages drawn one after the other into a PDF written to `output`. QPdfWriter embeds the subset of every font it
// draws with (Thai fallback fonts included) and writes the text as Unicode, so the text of the PDF can be
// searched and copied.
class PdfPages {
public:
    PdfPages(QIODevice& output, const std::string& title);

    // False when the PDF could not be started on the output.
    [[nodiscard]] bool add(const Page& page);
    // Completes the PDF; nothing more may be added.
    void end();

private:
    QPdfWriter writer_;
    std::optional<QPainter> painter_;
};

} // namespace kestrova::report::internal

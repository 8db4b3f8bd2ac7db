/*
 * Caches the display list that the design renderer makes for each element, with the record of each
 * detail column, along with a raster of it at the last scale asked for. apply() trims the cache
 * from a ModelChange. Keys are the upper-cased name, "#" and the column, so lookups ignore case
 * and drop() can remove every column of one name by prefix.
 */
#include "element_drawings.h"

#include "designer_session.h"

#include "common/text.h"
#include "report/render/page_painter.h"

#include <QPainter>

#include <cmath>

#include <algorithm>

namespace kestrova::report::ui {

ElementDrawings::ElementDrawings(DesignerSession& session) : session_(session) {}

QString ElementDrawings::keyOf(std::string_view name, std::size_t column)
{
    // For example, "Line1" in column 2 gives "LINE1#2".
    return QString::fromLatin1(asciiUpper(name)) + QLatin1Char('#') + QString::number(column);
}

ElementDrawings::Entry& ElementDrawings::entry(const ReportElement& element, std::size_t column)
{
    const QString key = keyOf(element.name(), column);
    auto found = drawings_.find(key);
    if (found == drawings_.end()) {
        Entry made;
        const auto record = session_.recordFields(column);
        // A column without a record is rendered with a null record.
        made.page.items = renderer_.render(element, record ? &*record : nullptr);
        found = drawings_.emplace(key, std::move(made));
    }
    return *found;
}

const Page& ElementDrawings::drawing(const ReportElement& element, std::size_t column)
{
    return entry(element, column).page;
}

const QImage* ElementDrawings::picture(const ReportElement& element, std::size_t column, double scale)
{
    // Larger pictures than this (a big element at a high zoom) are not worth their memory.
    constexpr double largestPicture = 4'000'000; // pixels
    // Pixel size is micrometres × scale plus a margin on both sides: a 50 mm wide element at 0.004
    // gives 50000 × 0.004 + 8 = 208.
    const double width = static_cast<double>(element.width().micrometres()) * scale + 2 * margin;
    const double height = static_cast<double>(element.height().micrometres()) * scale + 2 * margin;
    if (width * height > largestPicture)
        return nullptr;
    Entry& found = entry(element, column);
    // The raster is rebuilt only on a first request or a changed zoom; the display list itself is
    // reused.
    if (found.pictureScale != scale || found.picture.isNull()) {
        QImage picture(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)),
                       QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.translate(margin, margin);
        drawPage(painter, found.page, scale);
        found.picture = std::move(picture);
        found.pictureScale = scale;
    }
    return &found.picture;
}

void ElementDrawings::clear()
{
    drawings_.clear();
}

void ElementDrawings::drop(std::string_view name)
{
    // "LINE1#0" chopped to "LINE1#" matches "LINE1#0" and "LINE1#3" but not "LINE10#0", thanks to
    // the '#'.
    const QString prefix = keyOf(name, 0).chopped(1);
    for (auto it = drawings_.begin(); it != drawings_.end();)
        it = it.key().startsWith(prefix) ? drawings_.erase(it) : std::next(it);
}

void ElementDrawings::apply(const ModelChange& change)
{
    if (change.everything) {
        clear();
        return;
    }
    // Only a change whose properties are all Left or Top counts as a move; an empty property list
    // does not.
    const bool movedOnly = !change.properties.empty() && std::ranges::all_of(change.properties, [](const auto& p) {
        return sameTextIgnoringCase(p, "Left") || sameTextIgnoringCase(p, "Top");
    });
    if (!movedOnly)
        for (const std::string& name : change.elements)
            drop(name);
    // Both names are dropped, so a reused name cannot pick up another element's cached drawing.
    for (const auto& rename : change.renamed) {
        drop(rename.from);
        drop(rename.to);
    }
    for (const std::string& name : change.removed)
        drop(name);
    for (const std::string& name : change.added)
        drop(name);
}

} // namespace kestrova::report::ui

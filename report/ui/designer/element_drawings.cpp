#include "element_drawings.h"

#include "designer_session.h"

#include "common/text.h"

#include <algorithm>

namespace kestrova::report::ui {

ElementDrawings::ElementDrawings(DesignerSession& session) : session_(session) {}

QString ElementDrawings::keyOf(std::string_view name, std::size_t column)
{
    return QString::fromLatin1(asciiUpper(name)) + QLatin1Char('#') + QString::number(column);
}

const Page& ElementDrawings::drawing(const ReportElement& element, std::size_t column)
{
    const QString key = keyOf(element.name(), column);
    auto found = drawings_.find(key);
    if (found == drawings_.end()) {
        Page page;
        const auto record = session_.recordFields(column);
        page.items = renderer_.render(element, record ? &*record : nullptr);
        found = drawings_.insert(key, std::move(page));
    }
    return *found;
}

void ElementDrawings::drop(std::string_view name)
{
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
    const bool movedOnly = !change.properties.empty() && std::ranges::all_of(change.properties, [](const auto& p) {
        return sameTextIgnoringCase(p, "Left") || sameTextIgnoringCase(p, "Top");
    });
    if (!movedOnly)
        for (const std::string& name : change.elements)
            drop(name);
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

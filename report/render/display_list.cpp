/*
 * Groups a page's text items into lines. It sorts the items top down, splits them into lines, then
 * sorts each line left to right. The lines hold pointers into page.items, so they stay valid only
 * while the page and its items are unchanged.
 */
#include "display_list.h"

#include <algorithm>

namespace kestrova::report {

std::vector<TextLine> textInReadingOrder(const Page& page)
{
    TextLine texts;
    for (const DisplayItem& item : page.items)
        if (const auto* text = std::get_if<TextItem>(&item))
            texts.push_back(text);
    // stable_sort keeps items that share a top in their order on the page.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const TextItem* a, const TextItem* b) { return a->box.top() < b->box.top(); });

    std::vector<TextLine> lines;
    for (const TextItem* text : texts) {
        // For example, if a line's first item spans y 1000 to 1400, an item with top 1200 and
        // height 400 has its centre at 1400 and joins that line.
        const bool sameLine = !lines.empty() && text->box.center().y() <= lines.back().front()->box.bottom();
        if (sameLine)
            lines.back().push_back(text);
        else
            lines.push_back({text});
    }
    for (TextLine& line : lines)
        std::stable_sort(line.begin(), line.end(),
                         [](const TextItem* a, const TextItem* b) { return a->box.left() < b->box.left(); });
    return lines;
}

} // namespace kestrova::report

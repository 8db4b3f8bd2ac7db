#pragma once

#include "report/render/display_list.h"

#include <QRectF>

#include <cstddef>
#include <string_view>
#include <vector>

namespace kestrova::report::ui {

// The byte offsets of the occurrences of `text` in `line` (both code page 874), left to right, not
// overlapping. Without case sensitivity the Latin letters match in either case; code page 874's Thai letters
// have no case, so Thai matches byte for byte either way. An empty text occurs nowhere.
std::vector<std::size_t> findText(std::string_view line, std::string_view text, bool caseSensitive);

// The area of the bytes [from, from + length) of a text item on its page, in micrometres: measured along the
// line with the item's font for upright text, the item's whole box for turned text.
QRectF matchArea(const TextItem& item, std::size_t from, std::size_t length);

} // namespace kestrova::report::ui

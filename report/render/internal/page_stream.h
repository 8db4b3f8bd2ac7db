#pragma once

#include "report/render/display_list.h"

#include <QDataStream>

namespace kestrova::report::internal {

// One page of the archive, written and read field by field in the same order (see page_archive.h).
void writePage(QDataStream& stream, const Page& page);
// Raises EArchiveError when the bytes do not hold a page.
Page readPage(QDataStream& stream);

} // namespace kestrova::report::internal

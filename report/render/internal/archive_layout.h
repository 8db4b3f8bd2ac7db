#pragma once

#include <QDataStream>

#include <cstdint>
#include <string_view>

namespace kestrova::report::internal {

// The fixed parts of the page archive (see page_archive.h).
inline constexpr std::string_view archiveMagic = "KSTVPAGE";
inline constexpr std::string_view archiveIndexMagic = "KSTVINDX";
inline constexpr quint32 archiveVersion = 1;
inline constexpr QDataStream::Version archiveStreamVersion = QDataStream::Qt_6_4;
// The index offset and the index magic at the very end.
inline constexpr qint64 archiveTrailerSize = 8 + 8;

} // namespace kestrova::report::internal

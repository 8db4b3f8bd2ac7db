#pragma once

#include "report/render/output_device.h"

#include <QPageSize>

#include <memory>

namespace kestrova::report::internal {

std::unique_ptr<OutputDevice> createPdfDevice(const DeviceOptions& options);
std::unique_ptr<OutputDevice> createPrinterDevice(const DeviceOptions& options);
std::unique_ptr<OutputDevice> createGraphicDevice(const DeviceOptions& options);
std::unique_ptr<OutputDevice> createTextDevice(const DeviceOptions& options);
std::unique_ptr<OutputDevice> createReportTextDevice(const DeviceOptions& options);
std::unique_ptr<OutputDevice> createArchiveDevice(const DeviceOptions& options);

// The pages of a range that exist, counted from 1.
struct PageSpan {
    int first = 1;
    int last = 0;
    int count() const { return last >= first ? last - first + 1 : 0; }
};
PageSpan pagesToPrint(PageRange range, int pageCount);

// The paper of a page, for the PDF writer and the printer.
inline QPageSize pageSizeOf(const Page& page)
{
    return QPageSize(QSizeF(page.size.width() / 1000.0, page.size.height() / 1000.0), QPageSize::Millimeter);
}

} // namespace kestrova::report::internal

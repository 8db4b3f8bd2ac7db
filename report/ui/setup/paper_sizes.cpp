/*
 * Reads the platform's named page sizes once through QPageSize into an upright table measured in
 * micrometres. A layout's paper is looked up in that table first by key, then by paper code.
 */
#include "paper_sizes.h"

#include <QPageSize>
#include <QSizeF>

#include <cmath>
#include <vector>

namespace kestrova::report::ui {

namespace {

Length millimetres(qreal value)
{
    // Rounded to the nearest micrometre, as the dialog's boxes do, so a size read here equals one
    // typed in.
    return Length::micrometres(std::llround(value * 1000));
}

std::vector<PaperSize> readPlatformSizes()
{
    std::vector<PaperSize> sizes;
    // Every id up to LastPageSize is tried; invalid ids and Custom are skipped.
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const QPageSize page(static_cast<QPageSize::PageSizeId>(id));
        if (!page.isValid() || page.id() == QPageSize::Custom)
            continue;
        const QSizeF size = page.size(QPageSize::Millimeter);
        // min and max make each entry upright, whatever orientation QPageSize reports.
        sizes.push_back({page.key(), page.name(), page.windowsId(), millimetres(std::min(size.width(), size.height())),
                         millimetres(std::max(size.width(), size.height()))});
    }
    return sizes;
}

} // namespace

std::span<const PaperSize> platformPaperSizes()
{
    // Built on the first call and kept for the program's life, so the span and every pointer
    // findPaper returns stay valid.
    static const std::vector<PaperSize> sizes = readPlatformSizes();
    return sizes;
}

const PaperSize* findPaper(const QString& paperName, int paperCode)
{
    const auto sizes = platformPaperSizes();
    for (const PaperSize& size : sizes)
        if (size.key.compare(paperName, Qt::CaseInsensitive) == 0)
            return &size;
    // The custom code is never matched by code, even if some platform size shared it.
    if (paperCode == customPaperCode)
        return nullptr;
    for (const PaperSize& size : sizes)
        if (size.windowsId == paperCode)
            return &size;
    return nullptr;
}

} // namespace kestrova::report::ui

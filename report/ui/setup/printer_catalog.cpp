/*
 * Lists printers through Qt and a printer's paper bins through CUPS: the destination is looked up,
 * its details are copied, and each supported media-source value becomes a bin name; a failed
 * lookup gives an empty list.
 */
#include "printer_catalog.h"

#include <QPrinterInfo>

#include <cups/cups.h>

#include <memory>

namespace kestrova::report::ui {

namespace {

// These deleters free what CUPS allocated on every return path.
struct DestDeleter {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct DestInfoDeleter {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

} // namespace

QStringList SystemPrinterCatalog::printerNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

QStringList SystemPrinterCatalog::binNames(const QString& printerName) const
{
    const QByteArray name = printerName.toUtf8();
    // The stored name "Default" goes to CUPS as a null name, which selects the default
    // destination.
    const std::unique_ptr<cups_dest_t, DestDeleter> dest(cupsGetNamedDest(
        CUPS_HTTP_DEFAULT, printerName == QLatin1String(defaultPrinterName) ? nullptr : name.constData(), nullptr));
    if (!dest)
        return {};
    const std::unique_ptr<cups_dinfo_t, DestInfoDeleter> info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
    if (!info)
        return {};
    QStringList bins;
    if (ipp_attribute_t* sources = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest.get(), info.get(), CUPS_MEDIA_SOURCE))
        for (int i = 0; i < ippGetCount(sources); ++i)
            bins << QString::fromUtf8(ippGetString(sources, i, nullptr));
    return bins;
}

} // namespace kestrova::report::ui

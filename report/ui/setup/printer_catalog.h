#pragma once

#include <QStringList>

namespace kestrova::report::ui {

// The name layouts store for the system's default printer and for a printer's default paper bin.
inline constexpr char defaultPrinterName[] = "Default";
inline constexpr char defaultBinName[] = "Default";

// The printers and paper bins the page setup offers; tests use a double.
class PrinterCatalog {
public:
    virtual ~PrinterCatalog() = default;
    virtual QStringList printerNames() const = 0;
    // The paper sources a printer offers ("Default" for the system's default printer); empty when unknown.
    virtual QStringList binNames(const QString& printerName) const = 0;
};

// The printers of the print system (CUPS) and their media sources.
class SystemPrinterCatalog final : public PrinterCatalog {
public:
    QStringList printerNames() const override;
    QStringList binNames(const QString& printerName) const override;
};

} // namespace kestrova::report::ui

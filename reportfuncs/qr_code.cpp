#include "qr_code.h"

#include "common/errors.h"
#include "report/barcode/barcode_symbol.h"

#include <algorithm>
#include <cstring>

namespace kestrova {

namespace {

using barcode::BarcodeSymbol;
using barcode::ErrorCorrection;

ErrorCorrection errorCorrectionOf(std::uint8_t level)
{
    switch (level) {
    case 0: return ErrorCorrection::Low;
    case 1: return ErrorCorrection::Medium;
    case 2: return ErrorCorrection::Quartile;
    default: return ErrorCorrection::High;
    }
}

// zint refuses empty data. A symbol carrying a stand-in byte would scan as data that was never there, so
// the empty text gets the smallest symbol's area (version 1, 21 modules) left blank.
BarcodeSymbol blankSymbol()
{
    constexpr int versionOneModules = 21;
    BarcodeSymbol symbol;
    symbol.type = barcode::BarcodeType::QrCode;
    symbol.width = versionOneModules;
    symbol.rows = versionOneModules;
    symbol.modules.assign(versionOneModules * versionOneModules, 0);
    return symbol;
}

BarcodeSymbol qrSymbolOf(const std::string& data, std::uint8_t level)
{
    if (data.empty())
        return blankSymbol();
    barcode::BarcodeOptions options;
    options.type = barcode::BarcodeType::QrCode;
    options.errorCorrection = errorCorrectionOf(level);
    return barcode::encodeBarcode(data, options);
}

int sideInPixels(const BarcodeSymbol& symbol, std::int64_t margin, std::int64_t pixelSize)
{
    const std::int64_t modules = symbol.width + 2 * margin;
    // The first test keeps the product within 64 bits.
    if (modules > TQRCode::maxSide || modules * pixelSize > TQRCode::maxSide)
        throw ERangeError("A QR code image of " + std::to_string(modules) + " modules of " + std::to_string(pixelSize) +
                          " pixels a side is larger than the " + std::to_string(TQRCode::maxSide) + " pixels allowed");
    return static_cast<int>(modules * pixelSize);
}

// Each row of modules is drawn into one pixel row and copied to the rows below it.
void paintModules(QImage& image, const BarcodeSymbol& symbol, int margin, int pixelSize)
{
    const int rowBytes = image.width() * 4;
    for (int row = 0; row < symbol.rows; ++row) {
        const int top = (margin + row) * pixelSize;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(top));
        for (int column = 0; column < symbol.width; ++column)
            if (symbol.dark(row, column))
                std::fill_n(line + (margin + column) * pixelSize, pixelSize, qRgb(0, 0, 0));
        for (int copy = 1; copy < pixelSize; ++copy)
            std::memcpy(image.scanLine(top + copy), line, rowBytes);
    }
}

} // namespace

QImage TQRCode::MakeBitmap(const std::string& text, std::int32_t margin, std::int32_t pixelSize, std::uint8_t level)
{
    const std::string data = text.substr(0, text.find('\0')); // the text is handed over zero-terminated
    const BarcodeSymbol symbol = qrSymbolOf(data, level);
    const std::int32_t quietZone = std::max(margin, 0);
    const std::int32_t scale = std::max(pixelSize, 1);
    const int side = sideInPixels(symbol, quietZone, scale);

    QImage image(side, side, QImage::Format_RGB32);
    if (image.isNull())
        throw std::bad_alloc();
    image.fill(Qt::white);
    paintModules(image, symbol, quietZone, scale);
    return image;
}

} // namespace kestrova

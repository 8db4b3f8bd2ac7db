#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace kestrova::barcode {

// The symbologies a layout can print. Templates store them by name (barcodeTypeName), never by number.
enum class BarcodeType {
    Code128,
    Code39,
    Interleaved2of5,
    Ean13,
    UpcA,
    Codabar,
    DataMatrix,
    QrCode,
    Pdf417,
    Aztec,
};

// Error correction of the 2-D codes: QR's levels L, M, Q and H; Aztec and PDF417 map them onto their own
// scales. Data Matrix (ECC 200) fixes its correction by symbol size, so the setting has no effect there.
// Auto leaves the choice to the encoder.
enum class ErrorCorrection { Auto, Low, Medium, Quartile, High };

// Quarter turns, clockwise as seen on the page.
enum class Rotation { None = 0, Quarter = 90, Half = 180, ThreeQuarters = 270 };

std::span<const BarcodeType> allBarcodeTypes();

// The stable name stored in templates ("Code128", "EAN13", "DataMatrix", ...).
std::string_view barcodeTypeName(BarcodeType type);
// The name as people write it ("Code 128", "EAN-13", "Data Matrix", ...), used in messages and lists.
std::string_view barcodeTypeCaption(BarcodeType type);
// Names are matched without regard to case; an unknown name gives nothing.
std::optional<BarcodeType> barcodeTypeFromName(std::string_view name);
// 2-D codes are a matrix of modules; the others are a row of bars with human-readable text.
bool isMatrixCode(BarcodeType type);

// "Auto", "L", "M", "Q", "H".
std::string_view errorCorrectionName(ErrorCorrection level);
std::optional<ErrorCorrection> errorCorrectionFromName(std::string_view name);

// 0, 90, 180 or 270; any other angle gives nothing.
std::optional<Rotation> rotationFromDegrees(int degrees);

} // namespace kestrova::barcode

#pragma once

#include "barcode_types.h"
#include "common/errors.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::barcode {

// What goes into a symbol and how it is drawn. Lengths are in micrometres, the report's unit.
struct BarcodeOptions {
    BarcodeType type = BarcodeType::Code128;
    double moduleWidth = 0;   // width of the narrowest bar or of one module; 0 fits the symbol to its box
    double barHeight = 0;     // linear codes; 0 gives the bars the height the box leaves beside the text
    double textHeight = 2500; // height of the human-readable line under linear codes
    bool showText = true;     // human-readable text under linear codes
    Rotation rotation = Rotation::None;
    ErrorCorrection errorCorrection = ErrorCorrection::Auto;
    int quietZone = -1; // modules of blank space on every side; negative gives the symbology's own
};

// Blank space around a symbol, in modules.
struct QuietZone {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// A bar of a linear code, in modules from the first module. Guard bars of EAN and UPC reach into the text.
struct Bar {
    int x = 0;
    int width = 0;
    bool guard = false;
};

// A piece of the human-readable text (code page 874), centred between two module positions; EAN and UPC
// split their digits into pieces, the first one in the left quiet zone.
struct TextPiece {
    std::string text;
    int left = 0;
    int right = 0;
};

// An encoded symbol, independent of any device: bars and text for linear codes, a module matrix for 2-D codes.
struct BarcodeSymbol {
    BarcodeType type = BarcodeType::Code128;
    int width = 0;                     // modules across, without the quiet zone
    int rows = 0;                      // module rows of a 2-D code; 0 for a linear code
    double rowHeight = 1;              // height of one row in modules (PDF417 rows are taller than wide)
    std::vector<Bar> bars;             // linear codes, left to right
    std::vector<std::uint8_t> modules; // 2-D codes, row by row, 1 for a dark module
    std::vector<TextPiece> text;       // linear codes
    QuietZone quietZone;

    bool isLinear() const { return rows == 0; }
    bool dark(int row, int column) const { return modules[static_cast<std::size_t>(row) * width + column] != 0; }
};

// Text that the symbology cannot encode, or options it refuses; the text names the symbology and the reason.
class EBarcodeError : public KestrovaError {
public:
    using KestrovaError::KestrovaError;
};

// Encodes the bytes of `text` (code page 874) unchanged: 2-D codes carry them in byte mode without an ECI,
// so a reader that takes them as code page 874 gets the text back. Raises EBarcodeError.
BarcodeSymbol encodeBarcode(std::string_view text, const BarcodeOptions& options);

} // namespace kestrova::barcode

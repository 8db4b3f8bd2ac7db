#pragma once

#include "../barcode_symbol.h"

#include <span>
#include <string_view>

namespace kestrova::barcode::internal {

// A range of module positions, `from` included, `to` not.
struct ModuleRange {
    int from = 0;
    int to = 0;
};

// Where a run of characters of the human-readable text stands under the bars.
struct TextSlot {
    int first = 0;
    int count = 0;
    ModuleRange modules;
};

// Everything the encoder knows about one symbology.
struct TypeInfo {
    BarcodeType type;
    std::string_view name;
    std::string_view caption;
    int zintSymbology;
    bool matrix;
    QuietZone standardQuietZone;
    int digits;                          // EAN and UPC: digits without the check digit; 0 for any length
    std::span<const ModuleRange> guards; // bars that reach down into the text
    std::span<const TextSlot> textSlots; // empty: the whole text centred under the bars
};

const TypeInfo& typeInfo(BarcodeType type);

} // namespace kestrova::barcode::internal

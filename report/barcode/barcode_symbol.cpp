#include "barcode_symbol.h"

#include "internal/type_info.h"

#include <zint.h>

#include <algorithm>
#include <memory>

namespace kestrova::barcode {

namespace {

using internal::TypeInfo;

struct ZintDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using ZintSymbol = std::unique_ptr<zint_symbol, ZintDeleter>;

// zint packs each row of modules into bits, the lowest bit of a byte first.
bool moduleIsSet(const zint_symbol& symbol, int row, int column)
{
    return ((symbol.encoded_data[row][column >> 3] >> (column & 7)) & 1) != 0;
}

// zint's texts start "Error 284: "; the number means nothing to an operator, the symbology's name does.
EBarcodeError encodingError(const TypeInfo& info, std::string_view zintText)
{
    if (zintText.starts_with("Error ") || zintText.starts_with("Warning "))
        if (const auto colon = zintText.find(": "); colon != std::string_view::npos)
            zintText.remove_prefix(colon + 2);
    return EBarcodeError(std::string(info.caption) + ": " + std::string(zintText));
}

// zint's option_1 for the level; -1 leaves zint's own choice.
int zintErrorCorrection(BarcodeType type, ErrorCorrection level)
{
    if (level == ErrorCorrection::Auto)
        return -1;
    const int step = static_cast<int>(level); // 1 (L) to 4 (H)
    switch (type) {
    case BarcodeType::QrCode:
    case BarcodeType::Aztec: return step;      // QR's L to H; Aztec's 10 %, 23 %, 36 %, 50 % of the symbol
    case BarcodeType::Pdf417: return step + 1; // security levels 2 to 5, the ones recommended for label data
    default: return -1;
    }
}

void checkDigitCount(const TypeInfo& info, std::string_view text)
{
    if (info.digits != 0 && text.size() != static_cast<std::size_t>(info.digits) &&
        text.size() != static_cast<std::size_t>(info.digits) + 1)
        throw EBarcodeError(std::string(info.caption) + ": needs " + std::to_string(info.digits) + " digits, or " +
                            std::to_string(info.digits + 1) + " with the check digit");
}

// zint gives the human-readable text as UTF-8 of the bytes read as Latin-1; this gives the bytes back.
std::string bytesOfZintText(const unsigned char* utf8)
{
    std::string bytes;
    for (std::size_t i = 0; utf8[i] != 0; ++i) {
        unsigned int c = utf8[i];
        if (c >= 0xC0 && utf8[i + 1] != 0)
            c = ((c & 0x1F) << 6) | (utf8[++i] & 0x3F);
        bytes.push_back(static_cast<char>(c));
    }
    return bytes;
}

std::vector<Bar> barsOf(const zint_symbol& zint, const TypeInfo& info)
{
    std::vector<Bar> bars;
    for (int x = 0; x < zint.width;) {
        if (!moduleIsSet(zint, 0, x)) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < zint.width && moduleIsSet(zint, 0, x))
            ++x;
        const bool guard = std::ranges::any_of(info.guards, [&](auto r) { return start >= r.from && x <= r.to; });
        bars.push_back({start, x - start, guard});
    }
    return bars;
}

std::vector<TextPiece> textOf(const zint_symbol& zint, const TypeInfo& info)
{
    const std::string text = bytesOfZintText(zint.text);
    if (info.textSlots.empty())
        return {{text, 0, zint.width}};
    std::vector<TextPiece> pieces;
    for (const auto& slot : info.textSlots)
        if (static_cast<std::size_t>(slot.first) < text.size())
            pieces.push_back({text.substr(slot.first, slot.count), slot.modules.from, slot.modules.to});
    return pieces;
}

std::vector<std::uint8_t> modulesOf(const zint_symbol& zint)
{
    std::vector<std::uint8_t> modules(static_cast<std::size_t>(zint.rows) * zint.width);
    auto module = modules.begin();
    for (int row = 0; row < zint.rows; ++row)
        for (int column = 0; column < zint.width; ++column)
            *module++ = moduleIsSet(zint, row, column) ? 1 : 0;
    return modules;
}

QuietZone quietZoneFor(const TypeInfo& info, int modules)
{
    if (modules < 0)
        return info.standardQuietZone;
    return info.matrix ? QuietZone{modules, modules, modules, modules} : QuietZone{modules, modules, 0, 0};
}

} // namespace

BarcodeSymbol encodeBarcode(std::string_view text, const BarcodeOptions& options)
{
    const TypeInfo& info = internal::typeInfo(options.type);
    checkDigitCount(info, text);

    const ZintSymbol zint(ZBarcode_Create());
    if (!zint)
        throw std::bad_alloc();
    zint->symbology = info.zintSymbology;
    zint->input_mode = DATA_MODE; // the bytes as they are: no UTF-8 reading, no ECI
    zint->option_1 = zintErrorCorrection(options.type, options.errorCorrection);
    // Anything past zint's limit is refused by zint itself; the cut only keeps the length an int.
    const int length = static_cast<int>(std::min<std::size_t>(text.size(), ZINT_MAX_DATA_LEN + 1));
    if (ZBarcode_Encode(zint.get(), reinterpret_cast<const unsigned char*>(text.data()), length) >= ZINT_ERROR)
        throw encodingError(info, zint->errtxt);

    BarcodeSymbol symbol;
    symbol.type = options.type;
    symbol.width = zint->width;
    symbol.quietZone = quietZoneFor(info, options.quietZone);
    if (info.matrix) {
        symbol.rows = zint->rows;
        // Rows of a stacked code carry no height of their own: they share the symbol's height.
        symbol.rowHeight = zint->row_height[0] > 0 ? zint->row_height[0] : zint->height / zint->rows;
        symbol.modules = modulesOf(*zint);
    } else {
        symbol.bars = barsOf(*zint, info);
        symbol.text = textOf(*zint, info);
    }
    return symbol;
}

} // namespace kestrova::barcode

/*
 * Holds the table of symbologies, one TypeInfo per BarcodeType in enum order, and answers name,
 * caption and kind lookups from it. Because a type's position in the table equals its enum value,
 * typeInfo indexes it directly, and a compile-time check keeps that order. Error correction levels
 * and rotations have their own small name and degree tables.
 */
#include "barcode_types.h"

#include "internal/type_info.h"

#include <zint.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <ranges>
#include <utility>

namespace kestrova::barcode {

namespace internal {

namespace {

// Module ranges of EAN-13's start, centre and end guards across its 95 modules; barsOf marks a bar
// as a guard only when it lies wholly inside one.
constexpr std::array eanGuards = {ModuleRange{0, 3}, ModuleRange{45, 50}, ModuleRange{92, 95}};
// UPC-A lets the bars of its first and last digit reach down too.
constexpr std::array upcGuards = {ModuleRange{0, 10}, ModuleRange{45, 50}, ModuleRange{85, 95}};
// The number system digit stands in the left quiet zone, the halves under their bars.
constexpr std::array eanText = {TextSlot{0, 1, {-7, -1}}, TextSlot{1, 6, {3, 45}}, TextSlot{7, 6, {50, 92}}};
// UPC-A's last slot puts the check digit in the right quiet zone, past the 95 modules.
constexpr std::array upcText = {TextSlot{0, 1, {-7, -1}}, TextSlot{1, 5, {10, 45}}, TextSlot{6, 5, {50, 85}},
                                TextSlot{11, 1, {96, 102}}};

constexpr QuietZone linearZone(int left, int right)
{
    return {left, right, 0, 0};
}
constexpr QuietZone matrixZone(int side)
{
    return {side, side, side, side};
}

// clang-format off
constexpr std::array types = {
    TypeInfo{BarcodeType::Code128, "Code128", "Code 128", BARCODE_CODE128, false, linearZone(10, 10), 0, {}, {}},
    TypeInfo{BarcodeType::Code39, "Code39", "Code 39", BARCODE_CODE39, false, linearZone(10, 10), 0, {}, {}},
    TypeInfo{BarcodeType::Interleaved2of5, "Interleaved2of5", "Interleaved 2 of 5", BARCODE_C25INTER, false,
             linearZone(10, 10), 0, {}, {}},
    TypeInfo{BarcodeType::Ean13, "EAN13", "EAN-13", BARCODE_EANX, false, linearZone(11, 7), 12, eanGuards, eanText},
    TypeInfo{BarcodeType::UpcA, "UPCA", "UPC-A", BARCODE_UPCA, false, linearZone(9, 9), 11, upcGuards, upcText},
    TypeInfo{BarcodeType::Codabar, "Codabar", "Codabar", BARCODE_CODABAR, false, linearZone(10, 10), 0, {}, {}},
    TypeInfo{BarcodeType::DataMatrix, "DataMatrix", "Data Matrix", BARCODE_DATAMATRIX, true, matrixZone(1), 0, {},
             {}},
    TypeInfo{BarcodeType::QrCode, "QRCode", "QR Code", BARCODE_QRCODE, true, matrixZone(4), 0, {}, {}},
    TypeInfo{BarcodeType::Pdf417, "PDF417", "PDF417", BARCODE_PDF417, true, matrixZone(2), 0, {}, {}},
    TypeInfo{BarcodeType::Aztec, "Aztec", "Aztec Code", BARCODE_AZTEC, true, matrixZone(1), 0, {}, {}},
};
// clang-format on

// typeInfo looks a type up by its position.
static_assert([] {
    // Fails the build when an entry is out of enum order, since typeInfo finds each type at the
    // index of its enum value.
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i].type != static_cast<BarcodeType>(i))
            return false;
    return true;
}());

constexpr std::array<BarcodeType, types.size()> typeList()
{
    std::array<BarcodeType, types.size()> list{};
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i] = static_cast<BarcodeType>(i);
    return list;
}

} // namespace

const TypeInfo& typeInfo(BarcodeType type)
{
    // at throws std::out_of_range for a value outside the table rather than reading past it.
    return types.at(static_cast<std::size_t>(type));
}

} // namespace internal

namespace {

bool sameName(std::string_view a, std::string_view b)
{
    // True for equal lengths whose letters differ only in case; each byte goes to tolower as
    // unsigned char, the range it accepts.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Kept in enum order, so errorCorrectionName indexes it by the level's value.
constexpr std::array<std::pair<ErrorCorrection, std::string_view>, 5> errorCorrectionNames = {{
    {ErrorCorrection::Auto, "Auto"},
    {ErrorCorrection::Low, "L"},
    {ErrorCorrection::Medium, "M"},
    {ErrorCorrection::Quartile, "Q"},
    {ErrorCorrection::High, "H"},
}};

} // namespace

std::span<const BarcodeType> allBarcodeTypes()
{
    // Built at compile time from the table's positions, so the returned span stays valid for the
    // program's life.
    static constexpr auto list = internal::typeList();
    return list;
}

std::string_view barcodeTypeName(BarcodeType type)
{
    return internal::typeInfo(type).name;
}

std::string_view barcodeTypeCaption(BarcodeType type)
{
    return internal::typeInfo(type).caption;
}

std::optional<BarcodeType> barcodeTypeFromName(std::string_view name)
{
    // A linear pass over every type; "ean13" and "EAN13" both give Ean13.
    for (BarcodeType type : allBarcodeTypes())
        if (sameName(barcodeTypeName(type), name))
            return type;
    return std::nullopt;
}

bool isMatrixCode(BarcodeType type)
{
    return internal::typeInfo(type).matrix;
}

std::string_view errorCorrectionName(ErrorCorrection level)
{
    return errorCorrectionNames.at(static_cast<std::size_t>(level)).second;
}

std::optional<ErrorCorrection> errorCorrectionFromName(std::string_view name)
{
    // "q" and "Q" give Quartile; the word "Quartile" matches no entry.
    for (const auto& [level, levelName] : errorCorrectionNames)
        if (sameName(levelName, name))
            return level;
    return std::nullopt;
}

std::optional<Rotation> rotationFromDegrees(int degrees)
{
    // Only these four exact angles count; 360 or -90 give nothing.
    switch (degrees) {
    case 0: return Rotation::None;
    case 90: return Rotation::Quarter;
    case 180: return Rotation::Half;
    case 270: return Rotation::ThreeQuarters;
    default: return std::nullopt;
    }
}

} // namespace kestrova::barcode

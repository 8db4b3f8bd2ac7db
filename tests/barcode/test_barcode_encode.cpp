/*
 * Tests encodeBarcode's symbol geometry and its error messages across the symbologies. encode
 * fills options with a type and an error-correction level. errorOf turns a thrown EBarcodeError
 * into its message, or "(no error)" when encoding succeeds, so refusals compare as strings. Linear
 * symbols are checked as bars with x, width and guard flags, and their text pieces are placed in
 * modules relative to the symbol. Matrix symbols are checked as a rows-by-width module grid read
 * through dark(row, column). Quiet zones are counted in modules.
 */
#include "report/barcode/barcode_symbol.h"

#include "common/cp874.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace kestrova::barcode;

namespace {

BarcodeSymbol encode(std::string_view text, BarcodeType type, ErrorCorrection level = ErrorCorrection::Auto)
{
    BarcodeOptions options;
    options.type = type;
    options.errorCorrection = level;
    return encodeBarcode(text, options);
}

std::string errorOf(std::string_view text, BarcodeType type)
{
    try {
        encode(text, type);
    } catch (const EBarcodeError& error) {
        return error.what();
    }
    return "(no error)";
}

} // namespace

TEST(BarcodeEncode, RefusedTextNamesTheSymbologyAndTheReason)
{
    struct Case {
        BarcodeType type;
        std::string_view text;
        std::string_view message;
    };
    // Each message is the symbology's display name, a colon, then the reason. For example, a
    // 13-digit EAN ending in 8 is refused because its check digit must be 7, and an add-on after
    // "+" still fails the length rule.
    const Case cases[] = {
        {BarcodeType::Ean13, "59012341234A", "EAN-13: Invalid character in data (digits and \"+\" only)"},
        {BarcodeType::Ean13, "5901234123458", "EAN-13: Invalid check digit '8', expecting '7'"},
        {BarcodeType::Ean13, "1234567", "EAN-13: needs 12 digits, or 13 with the check digit"},
        {BarcodeType::Ean13, "5901234123457+12", "EAN-13: needs 12 digits, or 13 with the check digit"},
        {BarcodeType::UpcA, "0360002914", "UPC-A: needs 11 digits, or 12 with the check digit"},
        {BarcodeType::Interleaved2of5, "12A4", "Interleaved 2 of 5: Invalid character in data (digits only)"},
        {BarcodeType::Codabar, "123", "Codabar: Does not begin with \"A\", \"B\", \"C\" or \"D\""},
        {BarcodeType::Code128, "", "Code 128: No input data"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.text, c.type), c.message) << barcodeTypeName(c.type) << " '" << c.text << "'";

    // zint's numbering never reaches the operator.
    const std::string thai = errorOf(kestrova::utf8ToCp874("ก"), BarcodeType::Code39);
    // Only the start of these messages is fixed: a Thai byte is not a Code 39 character, and 3000
    // characters overflow any QR version.
    EXPECT_TRUE(thai.starts_with("Code 39: Invalid character in data")) << thai;
    const std::string tooLong = errorOf(std::string(3000, 'x'), BarcodeType::QrCode);
    EXPECT_TRUE(tooLong.starts_with("QR Code: ")) << tooLong;
    EXPECT_EQ(tooLong.find("Error"), std::string::npos) << tooLong;
}

TEST(BarcodeEncode, LinearCodesAreBarsWithTheirText)
{
    const BarcodeSymbol ean = encode("590123412345", BarcodeType::Ean13);
    EXPECT_TRUE(ean.isLinear());
    // Twelve digits become 95 modules once the check digit is added.
    EXPECT_EQ(ean.width, 95);
    int guards = 0;
    for (const Bar& bar : ean.bars)
        guards += bar.guard ? 1 : 0;
    EXPECT_EQ(guards, 6) << "start, centre and end guards have two bars each";
    ASSERT_EQ(ean.text.size(), 3u);
    EXPECT_EQ(ean.text[0].text, "5");
    // The leading digit is placed left of the first bar, so its right edge is negative.
    EXPECT_LT(ean.text[0].right, 0) << "the first digit stands in the quiet zone";
    EXPECT_EQ(ean.text[1].text, "901234");
    EXPECT_EQ(ean.text[2].text, "123457") << "the check digit is added";
    // Quiet zones of 11 modules on the left and 7 on the right, in modules.
    EXPECT_EQ(ean.quietZone.left, 11);
    EXPECT_EQ(ean.quietZone.right, 7);

    const BarcodeSymbol upc = encode("03600029145", BarcodeType::UpcA);
    ASSERT_EQ(upc.text.size(), 4u);
    EXPECT_EQ(upc.text[3].text, "2");
    // UPC-A text comes in four pieces. The fourth piece, the computed check digit 2, starts beyond
    // the symbol's right edge.
    EXPECT_GT(upc.text[3].left, upc.width) << "the check digit stands in the right quiet zone";

    // Code 39 text is upper-cased and framed by its start and stop stars. Interleaved 2 of 5 pads
    // "123" to an even count of digits.
    EXPECT_EQ(encode("abc-1", BarcodeType::Code39).text[0].text, "*ABC-1*");
    EXPECT_EQ(encode("123", BarcodeType::Interleaved2of5).text[0].text, "0123");

    // Code page 874 bytes come back as the same bytes, whatever zint does with them on the way.
    const std::string thai = kestrova::utf8ToCp874("ID ทดสอบ 12");
    const BarcodeSymbol code128 = encode(thai, BarcodeType::Code128);
    ASSERT_EQ(code128.text.size(), 1u);
    EXPECT_EQ(code128.text[0].text, thai);
    EXPECT_EQ(code128.text[0].left, 0);
    // The single Code 128 text piece spans the symbol from 0 to its full width.
    EXPECT_EQ(code128.text[0].right, code128.width);
    const int lastEnd = code128.bars.back().x + code128.bars.back().width;
    EXPECT_EQ(lastEnd, code128.width) << "Code 128 ends on a bar";
    for (std::size_t i = 1; i < code128.bars.size(); ++i)
        EXPECT_GT(code128.bars[i].x, code128.bars[i - 1].x + code128.bars[i - 1].width - 1) << "bars never touch";
}

TEST(BarcodeEncode, MatrixCodesAreModuleGrids)
{
    const BarcodeSymbol dm = encode("00000000001082", BarcodeType::DataMatrix);
    EXPECT_FALSE(dm.isLinear());
    // This ID gives a 14 by 14 Data Matrix, that is 196 modules.
    EXPECT_EQ(dm.rows, 14);
    EXPECT_EQ(dm.width, 14);
    EXPECT_EQ(dm.modules.size(), 196u);
    EXPECT_TRUE(dm.text.empty());
    // The finder pattern: a solid left column and bottom row.
    for (int i = 0; i < 14; ++i) {
        // dark takes (row, column): (i, 0) walks the left column and (13, i) walks the bottom row.
        EXPECT_TRUE(dm.dark(i, 0)) << "row " << i;
        EXPECT_TRUE(dm.dark(13, i)) << "column " << i;
    }
    EXPECT_EQ(dm.quietZone.top, 1);

    const BarcodeSymbol pdf = encode("00000000001082", BarcodeType::Pdf417);
    EXPECT_DOUBLE_EQ(pdf.rowHeight, 3) << "PDF417 rows are three modules high";

    BarcodeOptions options;
    options.type = BarcodeType::QrCode;
    // An explicit quiet zone of 0 replaces the symbology's default.
    options.quietZone = 0;
    EXPECT_EQ(encodeBarcode("x", options).quietZone.left, 0);
}

TEST(BarcodeEncode, HigherErrorCorrectionNeedsALargerQrCode)
{
    const std::string text(60, 'a');
    int previous = 0;
    for (ErrorCorrection level :
         {ErrorCorrection::Low, ErrorCorrection::Medium, ErrorCorrection::Quartile, ErrorCorrection::High}) {
        // The same 60 characters are encoded at rising error-correction levels. The width may stay
        // equal from one level to the next but never shrinks.
        const int size = encode(text, BarcodeType::QrCode, level).width;
        EXPECT_GE(size, previous) << errorCorrectionName(level);
        previous = size;
    }
    // Across the full range the QR code must actually grow.
    EXPECT_GT(encode(text, BarcodeType::QrCode, ErrorCorrection::High).width,
              encode(text, BarcodeType::QrCode, ErrorCorrection::Low).width);
}

/*
 * Tests TQRCode::MakeBitmap, which draws a text as a QR code in a square 32-bit image. Each module
 * is a pixelSize square, and a margin of white modules surrounds the symbol. The error correction
 * level is the low eight bits of the last argument. Each image is sized against the symbol zint
 * makes and decoded back with zbar from a temporary PNG. The tests also cover clamped and refused
 * sizes, text cut at a nul byte, and empty text.
 */
#include "reportfuncs/qr_code.h"

#include "common/cp874.h"
#include "common/errors.h"
#include "report/barcode/barcode_symbol.h"
#include "tests/barcode/decoders.h"
#include "tests/common/temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace kestrova;

namespace {

// Modules across the symbol zint makes for the text at the level MakeBitmap asks for.
int modulesOf(const std::string& text, barcode::ErrorCorrection level)
{
    barcode::BarcodeOptions options;
    options.type = barcode::BarcodeType::QrCode;
    options.errorCorrection = level;
    // A QR symbol is square, so its width is the module count along either side.
    return barcode::encodeBarcode(text, options).width;
}

std::string decode(const QImage& image)
{
    const TempDir dir;
    // The picture goes through a PNG file because zbarDecode reads from a file.
    const std::string file = dir.file("qr.png");
    EXPECT_TRUE(image.save(QString::fromStdString(file)));
    return zbarDecode(file);
}

// Every module is a solid square of one colour: black or white, nothing in between.
bool modulesAreSolidSquares(const QImage& image, int pixelSize)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel != qRgb(0, 0, 0) && pixel != qRgb(255, 255, 255))
                return false;
            // Every pixel must match the top-left pixel of its pixelSize cell. The margin is a
            // whole number of cells, so each cell is one module.
            if (pixel != image.pixel(x - x % pixelSize, y - y % pixelSize))
                return false;
        }
    return true;
}

const std::string thaiText = utf8ToCp874("ชื่อ: นางสาว ทดสอบ ใจดี / HN 12-3456");

} // namespace

TEST(QRCodeMakeBitmap, DecodesBackAtEveryMarginSizeAndLevel)
{
    struct Case {
        std::string text;
        std::int32_t margin;
        std::int32_t pixelSize;
        std::uint8_t level;
        barcode::ErrorCorrection correction;
    };
    using enum barcode::ErrorCorrection;
    // Levels 0 to 3 give Low, Medium, Quartile and High, and the cases show 4 and 255 also giving
    // High.
    const Case cases[] = {
        {"00000000001082", 4, 3, 3, High}, // GetQRCodeImage's settings
        {"00000000001082", 1, 2, 0, Low},  {"https://example.org/slides?id=12", 2, 5, 1, Medium},
        {thaiText, 4, 3, 3, High},         {thaiText, 8, 4, 2, Quartile},
        {thaiText, 3, 2, 0, Low},          {"Level 255 is H", 4, 3, 255, High},
        {"Level 4 is H", 4, 3, 4, High},   {std::string(300, 'x'), 4, 2, 1, Medium},
    };
    for (const auto& c : cases) {
        std::ostringstream name;
        name << "'" << cp874ToUtf8(c.text) << "' margin " << c.margin << " size " << c.pixelSize << " level "
             << int(c.level);
        const QImage image = TQRCode::MakeBitmap(c.text, c.margin, c.pixelSize, c.level);
        // For example, a 21-module symbol with margin 4 and size 3 gives (21 + 8) x 3 = 87 pixels
        // a side.
        const int side = (modulesOf(c.text, c.correction) + 2 * c.margin) * c.pixelSize;
        EXPECT_EQ(image.width(), side) << name.str();
        EXPECT_EQ(image.height(), side) << name.str();
        EXPECT_EQ(image.depth(), 32) << name.str();
        EXPECT_TRUE(modulesAreSolidSquares(image, c.pixelSize)) << name.str();
        EXPECT_EQ(decode(image), c.text) << name.str();
    }
}

TEST(QRCodeMakeBitmap, LevelIsTheCallersLowEightBits)
{
    const QImage three = TQRCode::MakeBitmap("00000000001082", 4, 3, 3);
    // 259 keeps its low byte, 3, and -1 becomes 255, which gives High as well.
    EXPECT_EQ(TQRCode::MakeBitmap("00000000001082", 4, 3, static_cast<std::uint8_t>(259)), three);
    EXPECT_EQ(TQRCode::MakeBitmap("00000000001082", 4, 3, static_cast<std::uint8_t>(-1)), three) << "255 is H";
    EXPECT_NE(TQRCode::MakeBitmap("00000000001082", 4, 3, 0), three);
}

TEST(QRCodeMakeBitmap, TheTextEndsAtItsFirstNulByte)
{
    const std::string withNul("ABC\0DEF", 7);
    // Bytes after the first nul are not encoded.
    EXPECT_EQ(TQRCode::MakeBitmap(withNul, 4, 3, 3), TQRCode::MakeBitmap("ABC", 4, 3, 3));
}

TEST(QRCodeMakeBitmap, OutOfRangeSettings)
{
    const QImage plain = TQRCode::MakeBitmap("X", 0, 1, 3);
    // "X" fits the smallest symbol of 21 modules.
    EXPECT_EQ(plain.width(), 21) << "one pixel per module, no quiet zone";
    // A margin of -5 becomes 0 and a size of 0 becomes 1, so the picture matches the plain one.
    EXPECT_EQ(TQRCode::MakeBitmap("X", -5, 0, 3), plain) << "a negative margin is none, a size below 1 is 1";
    // Size -7 becomes 1 and margin 2 adds four modules: 21 + 4 = 25.
    EXPECT_EQ(TQRCode::MakeBitmap("X", 2, -7, 3).width(), 25);

    // 21 x 390 = 8190 fits within 8192, while 391 gives 8211. A margin of 5000 at size 1 gives
    // 10021.
    EXPECT_EQ(TQRCode::MakeBitmap("X", 0, 390, 3).width(), 8190) << "the largest picture allowed";
    for (const auto& [margin, pixelSize] : {std::pair{0, 391}, {2147483647, 2147483647}, {5000, 1}}) {
        try {
            TQRCode::MakeBitmap("X", margin, pixelSize, 3);
            ADD_FAILURE() << "margin " << margin << " size " << pixelSize << " gave a picture";
        } catch (const ERangeError& error) {
            EXPECT_TRUE(std::string(error.what()).ends_with("pixels a side is larger than the 8192 pixels allowed"))
                << error.what();
        }
    }
    // Two thousand bytes exceed what a symbol can hold at level H.
    EXPECT_THROW(TQRCode::MakeBitmap(std::string(2000, 'x'), 4, 3, 3), barcode::EBarcodeError)
        << "too long for level H";
}

TEST(QRCodeMakeBitmap, EmptyTextGivesABlankPictureOfTheSmallestSymbol)
{
    // The second string begins with a nul, so it counts as empty too.
    for (const std::string& empty : {std::string(), std::string("\0ABC", 4)}) {
        const QImage image = TQRCode::MakeBitmap(empty, 4, 3, 3);
        EXPECT_EQ(image.width(), (21 + 8) * 3);
        EXPECT_EQ(image.height(), (21 + 8) * 3);
        EXPECT_EQ(image.depth(), 32);
        // Apart from the size, the picture must equal a plain white image of the same format.
        QImage white(image.size(), image.format());
        white.fill(Qt::white);
        EXPECT_EQ(image, white);
    }
}

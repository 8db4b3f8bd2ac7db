/*
 * Runs the qr command, decodes the PNG it writes with zbar and compares the image pixel for pixel
 * with the bitmap TQRCode::MakeBitmap builds from the same code page 874 text and settings. Error
 * cases must exit with status 1, print a message and write no file.
 */
#include "batch_process.h"

#include "common/cp874.h"
#include "reportfuncs/qr_code.h"
#include "tests/barcode/decoders.h"
#include "tests/common/temp_dir.h"

#include <gtest/gtest.h>

using kestrova::TQRCode;

TEST(BatchQr, WritesPicturesThatDecodeBackToTheText)
{
    struct Case {
        std::string text; // UTF-8, as typed on the command line
        std::string options;
        std::int32_t margin, size, level;
    };
    // Options work both as "--name value" and as "--name=value", and without options the margin is
    // 4, the size 3 and the level 3. Level 259 is passed through unchanged, and the reference
    // bitmap uses static_cast<std::uint8_t>(259), which is 3.
    const Case cases[] = {
        {"00000000001082", "", 4, 3, 3},
        {"00000000001082", "--margin 1 --size 2 --level 0", 1, 2, 0},
        {"นางสาว ทดสอบ ใจดี", "", 4, 3, 3},
        {"นางสาว ทดสอบ ใจดี", "--margin=6 --size=4 --level=1", 6, 4, 1},
        {"HN 12/3456 โรงพยาบาล", "--level 2 --size 5", 4, 5, 2},
        {"Level 259", "--level 259", 4, 3, 259},
    };
    const TempDir dir;
    const std::string file = dir.file("qr.png");
    for (const auto& c : cases) {
        const BatchResult result = runBatch("qr '" + c.text + "' " + c.options + " -o " + file);
        ASSERT_EQ(result.status, 0) << c.text << " " << c.options << ": " << result.err;
        EXPECT_EQ(result.out, "");
        const std::string cp874 = kestrova::utf8ToCp874(c.text);
        // Decoding yields the code page 874 bytes, not the UTF-8 that was typed.
        EXPECT_EQ(zbarDecode(file), cp874) << c.text << " " << c.options;
        // The file holds exactly the bitmap a layout gets, pixel for pixel.
        const QImage written(QString::fromStdString(file));
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32),
                  TQRCode::MakeBitmap(cp874, c.margin, c.size, static_cast<std::uint8_t>(c.level)))
            << c.text << " " << c.options;
    }
}

TEST(BatchQr, RefusesWhatItCannotWrite)
{
    const TempDir dir;
    const std::string file = dir.file("qr.png");
    struct Case {
        std::string arguments;
        std::string errorStart;
    };
    const Case cases[] = {
        {"qr 'x'", "kestrova-batch qr: The option -o is required"},
        {"qr -o " + file, "kestrova-batch qr: Name exactly one text to encode"},
        {"qr a b -o " + file, "kestrova-batch qr: Name exactly one text to encode"},
        {"qr x --size big -o " + file, "kestrova-batch qr: The option --size needs a whole number"},
        {"qr '😀' -o " + file, "The character"}, // code page 874 cannot hold it
        {"qr x --size 5000 -o " + file, "A QR code image of 29 modules of 5000 pixels a side"},
        {"qr x -o " + dir.file("no-such-dir/qr.png"), ""},
    };
    for (const auto& c : cases) {
        const BatchResult result = runBatch(c.arguments);
        EXPECT_EQ(result.status, 1) << c.arguments;
        EXPECT_TRUE(result.err.starts_with(c.errorStart)) << c.arguments << ": " << result.err;
        // In the last case the expected start is empty, so this line is the only check on its
        // message.
        EXPECT_FALSE(result.err.empty()) << c.arguments;
    }
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written on an error";
}

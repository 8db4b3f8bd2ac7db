/*
 * Checks the geometry that drawBarcode makes from an encoded symbol, then renders that geometry to
 * pixels and reads it back with external decoders. Each test builds options with optionsFor,
 * encodes with encodeBarcode and draws into a target rectangle. The resulting path holds the bars
 * or modules, while texts together with textTransform place the human-readable line. Geometry
 * tests use large abstract units such as 254 per module. The decoding tests treat units as pixels
 * and go through render and decodeRendered. Rotation is covered by looping over the four
 * quarter-turn values.
 */
#include "report/barcode/barcode_drawing.h"

#include "common/cp874.h"
#include "decoders.h"
#include "tests/common/temp_dir.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace kestrova::barcode;

namespace {

BarcodeOptions optionsFor(BarcodeType type, Rotation rotation = Rotation::None)
{
    BarcodeOptions options;
    options.type = type;
    options.rotation = rotation;
    return options;
}

// Fills the symbol's one path in black on white, the way a device draws it; units are pixels here.
QImage render(const BarcodeSymbol& symbol, const BarcodeOptions& options, const QRectF& target, QSize imageSize)
{
    QImage image(imageSize, QImage::Format_RGB32);
    // The image is filled white first so that every part the path does not cover reads as light
    // space.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Callers pass a target equal to the whole image, so the symbol is fitted to the full canvas.
    painter.fillPath(drawBarcode(symbol, options, target).path, Qt::black);
    return image;
}

std::string decodeRendered(const QImage& image, bool dataMatrix)
{
    // The temporary directory lives only for this call, so the PNG is gone once the decoder has
    // read it.
    const TempDir dir;
    const std::string file = dir.file("symbol.png");
    EXPECT_TRUE(image.save(QString::fromStdString(file)));
    // Data Matrix goes to dmtxread; everything else, QR included, goes to zbarimg.
    return dataMatrix ? dmtxDecode(file) : zbarDecode(file);
}

const Rotation allRotations[] = {Rotation::None, Rotation::Quarter, Rotation::Half, Rotation::ThreeQuarters};

} // namespace

TEST(BarcodeDrawing, LinearCodeKeepsItsModuleWidthAndBarHeight)
{
    BarcodeOptions options = optionsFor(BarcodeType::Code128);
    options.moduleWidth = 254;
    options.barHeight = 10000;
    options.textHeight = 3000;
    const BarcodeSymbol symbol = encodeBarcode("00000000001082", options);
    const QRectF target(5000, 7000, 60000, 20000);
    // The bars are 10000 high plus 3000 of text, 13000 in all. Centred on target y 17000, their
    // top is 17000 - 6500 = 10500.
    const BarcodeDrawing drawing = drawBarcode(symbol, options, target);

    const QRectF bars = drawing.path.boundingRect();
    EXPECT_DOUBLE_EQ(bars.width(), symbol.width * 254.0);
    EXPECT_DOUBLE_EQ(bars.height(), 10000);
    EXPECT_DOUBLE_EQ(bars.center().x(), target.center().x()) << "centred across";
    EXPECT_DOUBLE_EQ(bars.top(), target.center().y() - 6500) << "bars and text centred together";
    ASSERT_EQ(drawing.texts.size(), 1u);
    EXPECT_EQ(drawing.texts[0].text, "00000000001082");
    EXPECT_DOUBLE_EQ(drawing.texts[0].box.height(), 3000);
    // Mapped through textTransform, the text box starts exactly where the bars end, with no gap.
    EXPECT_DOUBLE_EQ(drawing.textTransform.mapRect(drawing.texts[0].box).top(), bars.bottom());

    options.showText = false;
    EXPECT_TRUE(drawBarcode(symbol, options, target).texts.empty());
}

TEST(BarcodeDrawing, QuarterTurnsSwapTheSidesAndStayInTheTarget)
{
    BarcodeOptions options = optionsFor(BarcodeType::Code128);
    options.textHeight = 2000;
    const BarcodeSymbol symbol = encodeBarcode("12345", options);
    // The text takes 2000 across the symbol. Turned sideways, the bars get 10000 - 2000 = 8000 in
    // width; upright, they get 40000 - 2000 = 38000 in height.
    const QRectF target(1000, 2000, 10000, 40000); // tall and narrow: made for a code turned on its side
    for (Rotation rotation : allRotations) {
        options.rotation = rotation;
        const BarcodeDrawing drawing = drawBarcode(symbol, options, target);
        const QRectF bars = drawing.path.boundingRect();
        const QRectF text = drawing.textTransform.mapRect(drawing.texts.at(0).box);
        const int degrees = static_cast<int>(rotation);
        // Widening the target by 1e-6 on each side absorbs floating-point rounding at the edges.
        EXPECT_TRUE(target.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(bars.united(text))) << degrees;
        if (rotation == Rotation::Quarter || rotation == Rotation::ThreeQuarters) {
            EXPECT_NEAR(bars.width(), 8000, 1e-6) << "bars span the width the text leaves, " << degrees;
            EXPECT_NEAR(bars.united(text).width(), 10000, 1e-6) << degrees;
            // A three-quarter turn must put the text on the right of the bars instead.
            EXPECT_EQ(rotation == Rotation::Quarter, text.right() <= bars.left() + 1e-6)
                << "a clockwise quarter turn puts the text on the left, " << degrees;
        } else {
            EXPECT_NEAR(bars.height(), 38000, 1e-6) << degrees;
        }
    }
}

TEST(BarcodeDrawing, MatrixCodesFitWithSquareModulesAndTheirQuietZone)
{
    const BarcodeOptions options = optionsFor(BarcodeType::DataMatrix);
    // 14 modules plus a one-module quiet zone on each side make 16, and 16 fit the 16000 height,
    // so one module is 1000. The 16000-wide square centred in 32000 starts at 8000, and its quiet
    // zone moves the modules on to 9000.
    const BarcodeSymbol symbol = encodeBarcode("00000000001082", options); // 14 x 14 and one module round it
    const BarcodeDrawing drawing = drawBarcode(symbol, options, QRectF(0, 0, 32000, 16000));
    const QRectF modules = drawing.path.boundingRect();
    EXPECT_DOUBLE_EQ(modules.width(), 14000);
    EXPECT_DOUBLE_EQ(modules.height(), 14000);
    EXPECT_DOUBLE_EQ(modules.left(), 9000);
    EXPECT_DOUBLE_EQ(modules.top(), 1000);
    // Matrix codes carry no human-readable text.
    EXPECT_TRUE(drawing.texts.empty());
}

TEST(BarcodeDrawing, RenderedCode128DecodesBackAtEveryRotation)
{
    for (Rotation rotation : allRotations) {
        BarcodeOptions options = optionsFor(BarcodeType::Code128, rotation);
        // Three pixels per module and 60 pixels of bar height. The text is switched off, so only
        // bars reach the decoder.
        options.moduleWidth = 3;
        options.barHeight = 60;
        options.showText = false;
        const std::string id = "00000012034213";
        const BarcodeSymbol symbol = encodeBarcode(id, options);
        const bool sideways = rotation == Rotation::Quarter || rotation == Rotation::ThreeQuarters;
        // The canvas is swapped for sideways turns so the rotated symbol still fits.
        const QSize size = sideways ? QSize(100, 400) : QSize(400, 100);
        EXPECT_EQ(decodeRendered(render(symbol, options, QRectF(QPointF(0, 0), size), size), false), id)
            << static_cast<int>(rotation);
    }
}

TEST(BarcodeDrawing, RenderedMatrixCodesDecodeBackAsTheirBytes)
{
    struct Case {
        BarcodeType type;
        std::string text;
    };
    // Digits in Data Matrix, and code page 874 bytes in both Data Matrix and QR. The decoders must
    // return the same bytes that were encoded.
    const Case cases[] = {
        {BarcodeType::DataMatrix, "00000000001082"},
        {BarcodeType::DataMatrix, kestrova::utf8ToCp874("นางสาว ทดสอบ 123")},
        {BarcodeType::QrCode, kestrova::utf8ToCp874("HN 12/345 สมชาย")},
    };
    for (const auto& c : cases)
        for (Rotation rotation : {Rotation::None, Rotation::Quarter}) {
            const BarcodeOptions options = optionsFor(c.type, rotation);
            const BarcodeSymbol symbol = encodeBarcode(c.text, options);
            const QImage image = render(symbol, options, QRectF(0, 0, 160, 160), QSize(160, 160));
            // The failure message converts the text back to UTF-8 so that it is readable in the
            // log.
            EXPECT_EQ(decodeRendered(image, c.type == BarcodeType::DataMatrix), c.text)
                << barcodeTypeName(c.type) << " '" << kestrova::cp874ToUtf8(c.text) << "' "
                << static_cast<int>(rotation);
        }
}

/*
 * Prints the two default label layouts to PDF and PNG for a generated list of 150 records, then
 * checks the output from outside the program. It pulls the text back with pdftotext, reads Data
 * Matrix codes with dmtxread, reads Code 128 and QR codes with zbarimg, and tests pixels for ink
 * directly. Each test loads a layout and asks Pagination which records land on the first page. It
 * then prints through PageGenerator into a device and compares what the tools read against the
 * IDs, check digits and Thai names in the table. The fixture's TempDir holds every produced file,
 * and later checks reuse files that earlier calls in the same test wrote.
 */
#include "layout_files.h"
#include "render_support.h"
#include "slide_pipeline.h"

#include "barcode/decoders.h"
#include "common/temp_dir.h"

#include "report/render/output_device.h"
#include "report/render/page_generator.h"
#include "report/report.h"
#include "slides/slides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace kestrova;
using namespace kestrova::report;

namespace {

TppReport loadLayout(const std::string& name)
{
    return loadLayoutFile(KESTROVA_LAYOUT_SOURCE_DIR, name);
}

std::string thaiFirstName(std::size_t row)
{
    // Row numbers are one-based in the name, so row 0 gives the Thai name followed by " 1" and row
    // 70 gives it followed by " 71".
    return render_test::thaiName + " " + std::to_string(row + 1);
}

// A generated run of IDs, as the Generate button makes it, with Thai names and hospital numbers typed in.
QData generatedList(int count)
{
    QData table;
    AppendIDRun(table, "12345600000", 7, count);
    table.PostPendingEdit();
    // Each record is moved to, put into edit, filled and posted before the next one is visited.
    for (std::size_t row = 0; row < table.recordCount(); ++row) {
        table.moveTo(row);
        table.edit();
        table.setField(Field::NAME1, thaiFirstName(row));
        table.setField(Field::NAME2, render_test::thaiSurname);
        // Hospital numbers count up from 5000, so the first record carries "HN5000", the value the
        // barcode test looks for in the PDF text.
        table.setField(Field::HN, "HN" + std::to_string(5000 + row));
        table.post();
    }
    return table;
}

// Splits tool output into lines, drops empty ones and sorts them, so the comparison with the
// sorted expected codes does not depend on the order in which a tool finds the codes.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            result.push_back(line);
    std::sort(result.begin(), result.end());
    return result;
}

// The ID followed by its check digits of every record on the first page, sorted.
std::vector<std::string> firstPageCodes(const TppReport& layout, QData& table)
{
    report_test::SlidePipeline pipeline(table);
    // The first page's records form the half-open range [first, end) that Pagination computes from
    // the layout's page geometry and the pipeline's record count; for BForm with 150 records this
    // covers 70 records.
    const RecordRange range = Pagination(pageGeometryOf(layout), pipeline.recordCount()).recordsOn(0);
    std::vector<std::string> codes;
    for (auto r = static_cast<std::size_t>(range.first); r < static_cast<std::size_t>(range.end); ++r)
        codes.push_back(std::string(table.record(r).get(Field::ID)) + std::string(table.record(r).get(Field::CRC)));
    std::sort(codes.begin(), codes.end());
    return codes;
}

void print(const TppReport& layout, QData& table, std::string_view device, const DeviceOptions& options)
{
    report_test::SlidePipeline pipeline(table);
    PageGenerator pages(layout, pipeline);
    const auto output = createDevice(device, options);
    printPages(pages, *output, {1, 1});
}

std::string pdfText(const std::string& pdf)
{
    // With "-" as the output, pdftotext writes the extracted text to stdout, which commandOutput
    // returns; -layout keeps words in their printed positions.
    return commandOutput("pdftotext -layout '" + pdf + "' -");
}

class DefaultLayoutPrinting : public testing::Test {
protected:
    TempDir dir;
    // 150 records are more than the first page holds, so the checks on what must not appear on
    // page one have records to exclude.
    QData table = generatedList(150);

    std::string printPdf(const TppReport& layout, const std::string& name)
    {
        DeviceOptions options;
        // The PDF goes into the temp dir under the given name, and the returned path lets later
        // calls read it again.
        options.fileName = dir.file(name + ".pdf");
        print(layout, table, "PDFFile", options);
        return options.fileName;
    }

    // The first page of the PDF as the PDF viewer shows it, and as the GraphicFile device draws it.
    std::vector<std::string> firstPageImages(const TppReport& layout, const std::string& name, int resolution)
    {
        const std::string pdf = printPdf(layout, name);
        const std::string fromPdf = dir.file(name + "-pdf");
        // pdftoppm renders only page 1 (-f 1 -l 1) at the same resolution as the device, and
        // -singlefile makes it write exactly fromPdf + ".png", the path returned below.
        commandOutput("pdftoppm -png -r " + std::to_string(resolution) + " -f 1 -l 1 -singlefile '" + pdf + "' '" +
                      fromPdf + "'");
        DeviceOptions options;
        options.fileName = dir.file(name + ".png");
        options.resolution = resolution;
        print(layout, table, "GraphicFile", options);
        // Both renderings are returned so the same decoding check runs once on the PDF as a viewer
        // draws it and once on the GraphicFile output.
        return {fromPdf + ".png", options.fileName};
    }
};

TEST_F(DefaultLayoutPrinting, SlideLabelsPrintTheIdHalvesAndThaiNames)
{
    const TppReport layout = loadLayout("Form.rtm");
    const std::string text = pdfText(printPdf(layout, "form"));
    // Rows 0 and 6 are the ends of the first row of seven labels, 7 starts the second row, and 69
    // is the last label on the first page.
    for (std::size_t row : {0u, 1u, 6u, 7u, 69u}) {
        const SlideRecord& record = table.record(row);
        EXPECT_NE(text.find(std::string(record.get(Field::ID1))), std::string::npos) << row;
        EXPECT_NE(text.find(std::string(record.get(Field::ID2))), std::string::npos) << row;
        // The names are held in code page 874 while pdftotext writes UTF-8, so each name is
        // converted before searching.
        EXPECT_NE(text.find(cp874ToUtf8(thaiFirstName(row))), std::string::npos) << row << "\n" << text;
    }
    EXPECT_NE(text.find(cp874ToUtf8(render_test::thaiSurname)), std::string::npos);
    EXPECT_EQ(text.find(cp874ToUtf8(thaiFirstName(70))), std::string::npos) << "the 71st label is on page 2";

    // The image of the page: ink in every label of the first row, where the ID halves stand, and none between.
    DeviceOptions options;
    options.fileName = dir.file("form.png");
    options.resolution = 100;
    print(layout, table, "GraphicFile", options);
    const QImage page(QString::fromStdString(options.fileName));
    // Pagination for 7 records gives just the placements of the first row.
    const Pagination pagination(pageGeometryOf(layout), 7);
    const auto inkIn = [&page](const QRectF& mm) {
        // Millimetres become pixels at the 100 dpi set above by mm / 25.4 * 100, truncated; a 25
        // mm label is 98 pixels wide (98.43 truncated).
        const QRect pixels(static_cast<int>(mm.left() / 25.4 * 100), static_cast<int>(mm.top() / 25.4 * 100),
                           static_cast<int>(mm.width() / 25.4 * 100), static_cast<int>(mm.height() / 25.4 * 100));
        // QRect::bottom() and right() are the last pixels inside the rectangle, so the inclusive
        // loops cover exactly its area.
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (qGray(page.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    for (int column = 0; column < 7; ++column) {
        const RecordPlacement place = pagination.place(column);
        const QRectF label(place.left.toMm(), place.top.toMm(), 25, 25);
        // The top 11 mm of each label, where the ID halves print, must hold ink.
        EXPECT_TRUE(inkIn({label.left(), label.top(), 25, 11})) << "label " << column;
        // A strip 2.6 mm wide, starting 0.2 mm right of the label and running the full label
        // height, lies in the gap before the next column and must stay blank.
        EXPECT_FALSE(inkIn({label.right() + 0.2, label.top(), 2.6, 25})) << "the gap after label " << column;
    }
}

TEST_F(DefaultLayoutPrinting, BarcodeLabelsScanBackToEveryIdOnTheFirstPage)
{
    const TppReport layout = loadLayout("BForm.rtm");
    const std::vector<std::string> expected = firstPageCodes(layout, table);
    ASSERT_EQ(expected.size(), 70u) << "seven columns of ten rows";
    // Both renderings must decode to the same 70 codes; dmtxread gets 30000 ms per image, its
    // stderr is thrown away, and whatever it prints is split and sorted before the comparison.
    for (const std::string& image : firstPageImages(layout, "bform", 300))
        EXPECT_EQ(lines(commandOutput("dmtxread -n -N 70 --milliseconds=30000 '" + image + "' 2>/dev/null")), expected)
            << image;

    // The PDF was already written by firstPageImages above, so it is read again rather than
    // printed a second time.
    const std::string text = pdfText(dir.file("bform.pdf"));
    EXPECT_NE(text.find(cp874ToUtf8(thaiFirstName(0))), std::string::npos) << text;
    // expected.front() is the smallest code after sorting, and it must also appear as printed text
    // beside its barcode.
    EXPECT_NE(text.find(expected.front()), std::string::npos) << "the human-readable ID with its check digits";
    EXPECT_NE(text.find("HN5000"), std::string::npos);
}

// zbar finds only some of many QR codes on one page, so each label is cut out and read on its own.
std::string zbarDecodeLabels(const std::string& image, const TppReport& layout, int labels, int resolution)
{
    const QImage page(QString::fromStdString(image));
    const Pagination pagination(pageGeometryOf(layout), labels);
    // Pixels per micrometre is dpi / 25400; at 300 dpi a 25 mm (25000 µm) length becomes 295
    // pixels (295.28 truncated).
    const double pixelsPerMicrometre = resolution / 25400.0;
    const auto pixels = [&](Length length) { return static_cast<int>(length.micrometres() * pixelsPerMicrometre); };
    std::string files;
    for (int record = 0; record < labels; ++record) {
        const RecordPlacement place = pagination.place(record);
        // Each crop starts at the record's placement and is one column wide and one detail band
        // high, so it holds exactly one label.
        const QRect cell(pixels(place.left), pixels(place.top), pixels(layout.columnWidth()),
                         pixels(layout.band(BandKind::Detail)->height()));
        // Every crop is saved beside the page image with its record number in the name, and all
        // the files go to a single zbarimg call whose --raw output prints one decoded value per
        // line.
        const std::string file = image + "-label" + std::to_string(record) + ".png";
        page.copy(cell).save(QString::fromStdString(file));
        files += " '" + file + "'";
    }
    return commandOutput("zbarimg --raw -q" + files + " 2>/dev/null");
}

// The barcode label may also carry a Code 128 or a QR code; both scan with zbar.
TEST_F(DefaultLayoutPrinting, BarcodeLabelsScanAsCode128AndQrToo)
{
    for (const barcode::BarcodeType type : {barcode::BarcodeType::Code128, barcode::BarcodeType::QrCode}) {
        // The layout is loaded afresh for each symbology, so the changes below never carry over to
        // the next pass.
        TppReport layout = loadLayout("BForm.rtm");
        auto& code = dynamic_cast<TppDBBarCode&>(*layout.findElement("IDBarCode"));
        code.setBarCodeType(type);
        code.setModuleWidth(Length());
        const std::vector<std::string> expected = firstPageCodes(layout, table);
        // The type's name serves as the file name, so each symbology writes its own PDF and PNG.
        const std::string name(barcode::barcodeTypeName(type));
        for (const std::string& image : firstPageImages(layout, name, 300))
            EXPECT_EQ(lines(zbarDecodeLabels(image, layout, static_cast<int>(expected.size()), 300)), expected)
                << image;
    }
}

} // namespace

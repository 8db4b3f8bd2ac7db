/*
 * Tests PageGenerator, which lays out a TppReport's bands and elements on pages for the records a
 * SlidePipeline delivers, runs the report's script events and caches pages. Most tests start from
 * the 100 x 100 mm labelSheet, add elements through add with bounds in millimetres relative to
 * their band, run the layout over a QData list built by slides, and find a page's display items by
 * the element name kept in their source field. Item coordinates are compared in thousandths of a
 * millimetre through um. Further tests cover layout checks, script errors, error messages that
 * name the record, and boxes whose content is far larger than they can show.
 */
#include "render_support.h"
#include "slide_pipeline.h"

#include "report/render/page_generator.h"
#include "report/report.h"
#include "report/script/errors.h"

#include "common/text.h"
#include "slides/slides.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace kestrova;
using namespace kestrova::report;

namespace {

Length mm(double value)
{
    // Lets element bounds and page setup be written as plain millimetre numbers.
    return Length::mm(value);
}

double um(double millimetres)
{
    // Display item boxes are compared in thousandths of a millimetre, so 22 mm is 22000 and a
    // tolerance of 1 is one micrometre.
    return millimetres * 1000;
}

// A list of slides with the given IDs (check digits and halves derived), all stored.
QData slides(int count, std::string_view hn = {})
{
    QData table;
    for (int i = 0; i < count; ++i) {
        table.append();
        // IDs count up from 1000 and are padded to 11 digits, so record i has ID 1000 + i: the
        // seventh record, i = 6, is "00000001006".
        table.setField(Field::ID, PadLeft(std::to_string(1000 + i), '0', 11));
        table.setField(Field::HN, hn);
        table.setField(Field::NAME1, render_test::thaiName);
    }
    table.PostPendingEdit();
    return table;
}

// A 100 x 100 mm page with 10 mm margins, a 10 mm header and footer and 20 mm detail rows in two 40 mm
// columns: the body runs from 20 to 80 mm, three rows of two labels a page.
TppReport labelSheet()
{
    TppReport report;
    PrinterSetup& setup = report.printerSetup();
    setup.paperWidth = mm(100);
    setup.paperHeight = mm(100);
    setup.marginTop = setup.marginBottom = setup.marginLeft = setup.marginRight = mm(10);
    report.band(BandKind::Header)->setHeight(mm(10));
    report.band(BandKind::Detail)->setHeight(mm(20));
    report.band(BandKind::Footer)->setHeight(mm(10));
    // Two 40 mm columns start at the 10 mm left margin and at 10 + 40 = 50 mm; three 20 mm detail
    // rows fill the 60 mm body from 20 to 80 mm.
    report.setColumns(2);
    report.setColumnWidth(mm(40));
    return report;
}

template <class E>
E& add(TppReport& report, BandKind band, double left, double top, double width, double height, std::string name = {})
{
    // The element is named and given its band-relative bounds before the report takes it; the
    // result of addElement is cast back to E so the caller can go on with E's own setters.
    auto element = std::make_unique<E>();
    element->setName(std::move(name));
    element->setBounds({mm(left), mm(top), mm(width), mm(height)});
    return static_cast<E&>(report.addElement(band, std::move(element)));
}

std::vector<const TextItem*> textsFrom(const Page& page, std::string_view source)
{
    // Collects, in page order, the text items made by the named element; the pointers point into
    // page.items and are only valid while that page is kept.
    std::vector<const TextItem*> texts;
    for (const DisplayItem& item : page.items)
        if (const auto* text = std::get_if<TextItem>(&item); text && text->source == source)
            texts.push_back(text);
    return texts;
}

template <class Item> std::vector<const Item*> itemsFrom(const Page& page, std::string_view source)
{
    // The same lookup for any one item type held in a DisplayItem.
    std::vector<const Item*> items;
    for (const DisplayItem& item : page.items)
        if (const auto* found = std::get_if<Item>(&item); found && found->source == source)
            items.push_back(found);
    return items;
}

TEST(PageGenerator, PutsEachRecordInItsColumnAndRowAndCountsThePages)
{
    TppReport report = labelSheet();
    add<TppDBText>(report, BandKind::Detail, 1, 2, 30, 5, "IdText").setDataField("ID");
    QData table = slides(7);
    report_test::SlidePipeline pipeline(table);
    PageGenerator pages(report, pipeline);
    // Seven records at six labels a page need two pages.
    ASSERT_EQ(pages.pageCount(), 2) << "six labels a page";

    const struct {
        int page;
        std::size_t nth;
        std::string id;
        double left, top; // mm: the band's corner plus the element's 1 x 2 mm offset
    } cases[] = {
        {0, 0, "00000001000", 11, 22}, {0, 1, "00000001001", 51, 22}, {0, 2, "00000001002", 11, 42},
        {0, 5, "00000001005", 51, 62}, {1, 0, "00000001006", 11, 22},
    };
    // Record n fills column n % 2 and row n / 2 of its page: record 5 is column 1, row 2, so it
    // starts at 10 + 40 + 1 = 51 mm across and 20 + 2 x 20 + 2 = 62 mm down.
    for (const auto& c : cases) {
        const auto texts = textsFrom(*pages.page(c.page), "IdText");
        ASSERT_GT(texts.size(), c.nth) << c.id;
        EXPECT_EQ(texts[c.nth]->text, c.id);
        EXPECT_NEAR(texts[c.nth]->box.left(), um(c.left), 1) << c.id;
        EXPECT_NEAR(texts[c.nth]->box.top(), um(c.top), 1) << c.id;
    }
}

TEST(PageGenerator, DataTextsShapeNumbersByTheirDisplayFormat)
{
    TppReport report = labelSheet();
    auto& amount = add<TppDBText>(report, BandKind::Detail, 0, 0, 30, 5, "Amount");
    amount.setDataField("HN");
    // The format adds thousands separators and two decimals; a value that does not read as a
    // number is printed as stored.
    amount.setDisplayFormat("#,0.00");
    const struct {
        std::string_view hn;
        std::string_view printed;
    } cases[] = {
        {"1234.5", "1,234.50"}, {"-3", "-3.00"}, {"HN0001", "HN0001"}, // not a number: printed as stored
    };
    for (const auto& c : cases) {
        QData table = slides(1, c.hn);
        report_test::SlidePipeline pipeline(table);
        PageGenerator pages(report, pipeline);
        const auto texts = textsFrom(*pages.page(0), "Amount");
        ASSERT_EQ(texts.size(), 1u) << c.hn;
        EXPECT_EQ(texts[0]->text, c.printed) << c.hn;
    }
}

TEST(PageGenerator, PrintsHeaderAndFooterOnEveryPageWithPageNOfM)
{
    TppReport report = labelSheet();
    add<TppSystemVariable>(report, BandKind::Footer, 0, 0, 60, 5, "PageText")
        .setVarType(SystemVariableType::vtPageNoDesc);
    auto& first = add<TppDBText>(report, BandKind::Header, 0, 0, 60, 5, "FirstId");
    first.setDataField("ID");
    add<TppDBText>(report, BandKind::Detail, 0, 0, 30, 5).setDataField("ID");
    QData table = slides(13);
    report_test::SlidePipeline pipeline(table);
    PageGenerator pages(report, pipeline);
    // Thirteen records at six a page make pages of 6, 6 and 1 records.
    ASSERT_EQ(pages.pageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto page = pages.page(i);
        const auto footer = textsFrom(*page, "PageText");
        ASSERT_EQ(footer.size(), 1u);
        EXPECT_EQ(footer[0]->text, "Page " + std::to_string(i + 1) + " of 3");
        // The footer's top is 100 mm less the 10 mm bottom margin and its own 10 mm height, 80 mm.
        EXPECT_NEAR(footer[0]->box.top(), um(80), 1) << "the footer sits on the bottom margin";
        const auto header = textsFrom(*page, "FirstId");
        ASSERT_EQ(header.size(), 1u);
        // Page i starts with record 6i, so the header's data text shows that record's ID: 1006 on
        // the second page.
        EXPECT_EQ(header[0]->text, PadLeft(std::to_string(1000 + 6 * i), '0', 11)) << "the page's first record";
    }
}

TEST(PageGenerator, AlignsCutsAndWrapsText)
{
    TppReport report = labelSheet();
    // One 80 mm column puts every detail element relative to the left margin at 10 mm and the band
    // top at 20 mm.
    report.setColumns(1);
    report.setColumnWidth(mm(80));
    auto& right = add<TppLabel>(report, BandKind::Detail, 0, 0, 30, 5, "Right");
    right.setCaption("ABC");
    right.setAlignment(Alignment::taRightJustify);
    auto& centre = add<TppLabel>(report, BandKind::Detail, 0, 5, 30, 5, "Centre");
    centre.setCaption("ABC");
    centre.setAlignment(Alignment::taCenter);
    add<TppLabel>(report, BandKind::Detail, 40, 0, 5, 5, "TooLong").setCaption("A caption far wider than 5 mm");
    auto& memo = add<TppMemo>(report, BandKind::Detail, 40, 5, 20, 9, "Memo");
    memo.setLines({"one two three four five six seven eight nine ten", "second paragraph"});
    QData table = slides(1);
    report_test::SlidePipeline pipeline(table);
    PageGenerator pages(report, pipeline);
    const auto page = pages.page(0);

    const auto r = textsFrom(*page, "Right");
    ASSERT_EQ(r.size(), 1u);
    // The box is 10 to 40 mm across, so the right-aligned text must end at 40 mm and the centred
    // one must be centred at 25 mm.
    EXPECT_NEAR(r[0]->box.right(), um(10 + 30), 1) << "right-aligned text ends at the box's right edge";
    EXPECT_TRUE(r[0]->clip.isEmpty()) << "a text that fits is not cut";
    const auto c = textsFrom(*page, "Centre");
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(c[0]->box.center().x(), um(10 + 15), 1);
    EXPECT_NEAR(c[0]->box.width(), r[0]->box.width(), 1) << "the same text measures the same";

    const auto cut = textsFrom(*page, "TooLong");
    ASSERT_EQ(cut.size(), 1u);
    // The clip is the label's box on the page: 10 + 40 = 50 mm across, 20 mm down, 5 by 5 mm.
    EXPECT_EQ(cut[0]->clip, QRectF(um(50), um(20), um(5), um(5)));

    const auto lines = textsFrom(*page, "Memo");
    ASSERT_GE(lines.size(), 2u) << "the first paragraph wraps";
    // The memo box runs from 25 to 34 mm down; a line must start above 34 mm, and one that reaches
    // past it carries the box as its clip.
    for (const TextItem* line : lines) {
        EXPECT_LE(line->box.width(), um(20) + 1) << line->text;
        EXPECT_LT(line->box.top(), um(20 + 5 + 9)) << "lines below the box are dropped: " << line->text;
        EXPECT_TRUE(line->box.bottom() <= um(34) || line->clip == QRectF(um(50), um(25), um(20), um(9)))
            << "a line that reaches below the box is cut at it: " << line->text;
    }
    EXPECT_EQ(lines[0]->text.substr(0, 4), "one ") << "lines break between words";
    EXPECT_GT(lines[1]->box.top(), lines[0]->box.top());
}

TEST(PageGenerator, DrawsBarcodesAsOnePathWithTheirText)
{
    TppReport report = labelSheet();
    auto& code = add<TppDBBarCode>(report, BandKind::Detail, 0, 0, 38, 15, "Code");
    code.setDataField("ID+CRC");
    code.setModuleWidth(mm(0.25));
    auto& turned = add<TppDBBarCode>(report, BandKind::Detail, 0, 0, 15, 19, "Turned");
    turned.setDataField("ID");
    turned.setModuleWidth(Length());
    // This symbol has a zero module width and runs top to bottom; its text is expected turned by
    // 90 degrees and taller than it is wide.
    turned.setOrientation(BarCodeOrientation::orTopToBottom);
    QData table = slides(1);
    report_test::SlidePipeline pipeline(table);
    PageGenerator pages(report, pipeline);
    const auto page = pages.page(0);

    EXPECT_EQ(itemsFrom<PathItem>(*page, "Code").size(), 1u) << "every bar in one path";
    const auto text = textsFrom(*page, "Code");
    ASSERT_EQ(text.size(), 1u);
    // The ID+CRC field gives the ID followed by its check digits, and that whole value is printed
    // as the barcode's text.
    EXPECT_EQ(text[0]->text, "00000001000" + CheckDigits("00000001000"));
    const auto turnedText = textsFrom(*page, "Turned");
    ASSERT_EQ(turnedText.size(), 1u);
    EXPECT_EQ(turnedText[0]->angle, 90) << "the text turns with the symbol";
    EXPECT_GT(turnedText[0]->box.height(), turnedText[0]->box.width());
}

TEST(PageGenerator, PageTextHoldsThePagesTextsWithoutTheSymbols)
{
    TppReport report = labelSheet();
    add<TppLabel>(report, BandKind::Detail, 0, 0, 30, 4, "Label1");
    auto& matrix = add<TppDBBarCode>(report, BandKind::Detail, 0, 4, 12, 12, "Matrix");
    matrix.setDataField("ID+CRC");
    // A DataMatrix without human-readable text; Code beside it prints its text, so each record
    // yields one Label1 text and one Code text.
    matrix.setBarCodeType(barcode::BarcodeType::DataMatrix);
    matrix.setPrintHumanReadable(false);
    auto& readable = add<TppDBBarCode>(report, BandKind::Detail, 12, 4, 26, 12, "Code");
    readable.setDataField("ID");
    add<TppShape>(report, BandKind::Detail, 0, 0, 38, 18, "Frame");
    // The band event raises Count per record and puts it with the record's check digits into
    // Label1, which shows whether the events ran when pageText made its page.
    report.band(BandKind::Detail)->setBeforePrint("DetailBeforePrint");
    report.setScript("var Count: Integer;\n"
                     "procedure DetailBeforePrint;\n"
                     "begin\n  Count := Count + 1;\n  Label1.Caption := IntToStr(Count) + ':' + Data['CRC'];\nend;\n");
    QData table = slides(9);
    report_test::SlidePipeline pipeline(table);
    // Each generator makes only page 2, so that their scripts count alike.
    PageGenerator whole(report, pipeline);
    PageGenerator text(report, pipeline);
    const auto page = whole.page(1);
    const auto textPage = text.pageText(1);

    const auto textsOf = [](const Page& of) {
        std::vector<TextItem> texts;
        for (const DisplayItem& item : of.items)
            if (const auto* found = std::get_if<TextItem>(&item))
                texts.push_back(*found);
        return texts;
    };
    // Page 2 holds the records with IDs 1006 to 1008, so three records give six texts.
    ASSERT_EQ(textsOf(*page).size(), 6u) << "a label and a barcode text for each of three records";
    EXPECT_EQ(textsOf(*textPage), textsOf(*page));
    // The first record of page 2 reads "1:", so Count began at zero when that page was made.
    EXPECT_EQ(textsFrom(*textPage, "Label1")[0]->text, "1:" + CheckDigits("00000001006")) << "the events ran";
    // The full page draws one matrix path per record; pageText drops those symbols and the frame
    // shape but keeps the paths of Code, whose text is shown.
    EXPECT_EQ(itemsFrom<PathItem>(*page, "Matrix").size(), 3u);
    EXPECT_TRUE(itemsFrom<PathItem>(*textPage, "Matrix").empty()) << "a symbol without text is left out";
    EXPECT_EQ(itemsFrom<PathItem>(*textPage, "Code").size(), 3u) << "a symbol with its text is drawn for the text";
    EXPECT_TRUE(itemsFrom<ShapeItem>(*textPage, "Frame").empty());
    // Asking for the page just past the last one throws ERangeError.
    EXPECT_THROW(text.pageText(text.pageCount()), ERangeError);
    // Compares the handles, not the contents: whole already made page 2, so pageText returns that
    // same cached page.
    EXPECT_EQ(whole.pageText(1), page) << "a page in the cache is handed out whole";
}

TEST(PageGenerator, DrawsCheckBoxesInTheirFourStyles)
{
    // Each style with checked or not, and the expected count of box shapes and mark paths: box
    // styles draw a box even unchecked, mark styles draw none, and only a checked box gets a mark.
    const struct {
        TmyCheckStyleType style;
        bool checked;
        std::size_t boxes, marks;
    } cases[] = {
        {TmyCheckStyleType::csCheckInBox, true, 1, 1}, {TmyCheckStyleType::csCheckInBox, false, 1, 0},
        {TmyCheckStyleType::csXInBox, true, 1, 1},     {TmyCheckStyleType::csXInBox, false, 1, 0},
        {TmyCheckStyleType::csCheckMark, true, 0, 1},  {TmyCheckStyleType::csCheckMark, false, 0, 0},
        {TmyCheckStyleType::csXMark, true, 0, 1},      {TmyCheckStyleType::csXMark, false, 0, 0},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(enumName(c.style)) + (c.checked ? " checked" : " unchecked");
        TppReport report = labelSheet();
        auto& plain = add<TmyCheckBox>(report, BandKind::Detail, 0, 0, 8, 5, "Plain");
        plain.setStyle(c.style);
        plain.setChecked(c.checked);
        auto& bound = add<TmyDBCheckBox>(report, BandKind::Detail, 10, 0, 5, 5, "Bound");
        bound.setStyle(c.style);
        bound.setDataField("HN");
        bound.setBooleanTrue("Yes");
        // " yes " is expected to count as checked against BooleanTrue "Yes", so the data check box
        // ignores case and surrounding spaces; "no" leaves it unchecked.
        QData table = slides(1, c.checked ? " yes " : "no");
        report_test::SlidePipeline pipeline(table);
        PageGenerator pages(report, pipeline);
        const auto page = pages.page(0);
        for (const char* name : {"Plain", "Bound"}) {
            EXPECT_EQ(itemsFrom<ShapeItem>(*page, name).size(), c.boxes) << what << " " << name;
            EXPECT_EQ(itemsFrom<PathItem>(*page, name).size(), c.marks) << what << " " << name;
        }
        const auto marks = itemsFrom<PathItem>(*page, "Plain");
        for (const PathItem* mark : marks) {
            // The plain box starts at the 10 mm margin and is 8 mm wide, so its mark must be
            // centred at 14 mm across, within half a millimetre.
            EXPECT_NEAR(mark->path.boundingRect().center().x(), um(10 + 4), um(0.5))
                << what << ": the mark is centred in the 8 x 5 mm box";
        }
    }
}

TEST(PageGenerator, PlacesLinesShapesAndPicturesInTheirBoxes)
{
    TppReport report = labelSheet();
    auto& line = add<TppLine>(report, BandKind::Detail, 0, 0, 30, 10, "Rule");
    line.setPosition(LinePosition::lpBottom);
    line.setStyle(LineStyle::lsDouble);
    // The weight is given in points, so 72 / 25.4 points makes a 1 mm line.
    line.setWeight(72.0 / 25.4); // 1 mm
    auto& circle = add<TppShape>(report, BandKind::Detail, 0, 0, 30, 10, "Circle");
    circle.setShape(ShapeType::stCircle);
    QImage picture(96, 48, QImage::Format_RGB32); // 1 x 0.5 inch at the default 96 dpi
    picture.fill(Qt::red);
    auto& natural = add<TppImage>(report, BandKind::Detail, 0, 0, 20, 20, "Natural");
    natural.setPicture(picture);
    auto& fitted = add<TppImage>(report, BandKind::Detail, 0, 0, 20, 20, "Fitted");
    fitted.setPicture(picture);
    fitted.setStretch(true);
    fitted.setCenter(true);
    QData table = slides(1);
    report_test::SlidePipeline pipeline(table);
    PageGenerator pages(report, pipeline);
    const auto page = pages.page(0);

    const auto rules = itemsFrom<LineItem>(*page, "Rule");
    ASSERT_EQ(rules.size(), 2u) << "a double line";
    // The box's bottom is at 20 + 10 = 30 mm; the first line's y lies half the 1 mm width inside
    // it at 29.5 mm and the second 2 mm higher at 27.5 mm.
    EXPECT_NEAR(rules[0]->from.y(), um(20 + 10 - 0.5), 1) << "inside the box, on its bottom edge";
    EXPECT_NEAR(rules[1]->from.y(), um(20 + 10 - 2.5), 1) << "the second line one width further in";

    const auto shapes = itemsFrom<ShapeItem>(*page, "Circle");
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0]->kind, ShapeItem::Kind::Ellipse);
    // A circle in a 30 x 10 mm box has equal width and height and is centred across the box at 10
    // + 15 = 25 mm.
    EXPECT_NEAR(shapes[0]->rect.width(), shapes[0]->rect.height(), 1);
    EXPECT_NEAR(shapes[0]->rect.center().x(), um(10 + 15), 1);

    const auto own = itemsFrom<ImageItem>(*page, "Natural");
    ASSERT_EQ(own.size(), 1u);
    // The 96 x 48 pixel picture at 96 dpi measures 25.4 x 12.7 mm, which overflows the 20 x 20 mm
    // box and so is clipped to it.
    EXPECT_NEAR(own[0]->target.width(), um(25.4), um(0.01)) << "its own size";
    EXPECT_EQ(own[0]->clip, QRectF(um(10), um(20), um(20), um(20))) << "cut at the box it overflows";
    const auto fit = itemsFrom<ImageItem>(*page, "Fitted");
    ASSERT_EQ(fit.size(), 1u);
    // Stretched to the 20 mm width while keeping its 2:1 aspect, it is 10 mm high; centred in the
    // 20 mm box starting at 20 mm, its top is 20 + (20 - 10) / 2 = 25 mm.
    EXPECT_NEAR(fit[0]->target.width(), um(20), 1) << "stretched, keeping its aspect";
    EXPECT_NEAR(fit[0]->target.height(), um(10), 1);
    EXPECT_NEAR(fit[0]->target.top(), um(25), 1) << "centred";
}

TEST(PageGenerator, RunsTheLayoutEventsOnAPrivateCopy)
{
    TppReport report = labelSheet();
    auto& label = add<TppLabel>(report, BandKind::Detail, 0, 0, 30, 5, "Label1");
    label.setCaption("design");
    add<TppDBText>(report, BandKind::Detail, 0, 6, 30, 5, "IdText").setDataField("ID");
    report.findElement("IdText")->setOnPrint("IdTextPrint");
    static_cast<StyledElement*>(report.findElement("IdText"))->setOnGetText("IdTextGetText");
    report.band(BandKind::Detail)->setBeforePrint("DetailBeforePrint");
    // Count rises once per record; IdTextPrint hides IdText while Count is 2, and IdTextGetText
    // puts "#" before its text.
    report.setScript("var Count: Integer;\n"
                     "procedure DetailBeforePrint;\n"
                     "begin\n  Count := Count + 1;\n  Label1.Caption := IntToStr(Count) + ':' + Data['CRC'];\nend;\n"
                     "procedure IdTextPrint;\nbegin\n  IdText.Visible := Count <> 2;\nend;\n"
                     "procedure IdTextGetText(var Text: String);\nbegin\n  Text := '#' + Text;\nend;\n");
    QData table = slides(3);
    report_test::SlidePipeline pipeline(table);
    PageGenerator pages(report, pipeline);
    const auto page = pages.page(0);

    const auto labels = textsFrom(*page, "Label1");
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0]->text, "1:" + CheckDigits("00000001000"));
    EXPECT_EQ(labels[2]->text, "3:" + CheckDigits("00000001002"));
    const auto ids = textsFrom(*page, "IdText");
    // The second record's IdText is hidden, leaving the first and third records' IDs.
    ASSERT_EQ(ids.size(), 2u) << "the second record's OnPrint hid it";
    EXPECT_EQ(ids[0]->text, "#00000001000");
    EXPECT_EQ(ids[1]->text, "#00000001002");
    // The events changed Label1's caption only in the generator's copy; the element added to the
    // report still reads "design".
    EXPECT_EQ(label.caption(), "design") << "the report being designed is left as it was";
}

TEST(PageGenerator, RefusesScriptsThatDoNotCompileOrNameMissingHandlers)
{
    QData table = slides(1);
    report_test::SlidePipeline pipeline(table);
    TppReport broken = labelSheet();
    broken.setScript("procedure A;\nbegin\n  x := 1;\nend;");
    // x is never declared, so the script fails to compile and the constructor throws before any
    // page is made.
    EXPECT_THROW(PageGenerator(broken, pipeline), script::EScriptError);

    TppReport missing = labelSheet();
    missing.setScript("procedure A; begin end;");
    // The script compiles, but the band names a handler it does not declare, which the constructor
    // also refuses.
    missing.band(BandKind::Detail)->setBeforePrint("NoSuchHandler");
    try {
        PageGenerator pages(missing, pipeline);
        ADD_FAILURE() << "no error";
    } catch (const script::EScriptError& error) {
        EXPECT_NE(std::string(error.what()).find("Undeclared identifier: 'NoSuchHandler'"), std::string::npos);
    }
}

TEST(PageGenerator, AnEmptyListPrintsOnePageWithoutDetails)
{
    TppReport report = labelSheet();
    add<TppLabel>(report, BandKind::Header, 0, 0, 30, 5, "Title").setCaption("Slides");
    add<TppLabel>(report, BandKind::Detail, 0, 0, 30, 5, "Each").setCaption("label");
    QData table;
    report_test::SlidePipeline pipeline(table);
    // This pipeline skips the detail when there are no records, yet the header still prints on one
    // page.
    PageGenerator pages(report, pipeline);
    ASSERT_EQ(pages.pageCount(), 1);
    EXPECT_EQ(textsFrom(*pages.page(0), "Title").size(), 1u);
    EXPECT_TRUE(textsFrom(*pages.page(0), "Each").empty());

    // Without skipping, the detail prints once even with no records.
    pipeline.setSkipWhenNoRecords(false);
    PageGenerator once(report, pipeline);
    EXPECT_EQ(textsFrom(*once.page(0), "Each").size(), 1u) << "without SkipWhenNoRecords the detail prints once";
}

TEST(PageGenerator, KeepsRecentPagesOnlyWithCachePages)
{
    TppReport report = labelSheet();
    add<TppDBText>(report, BandKind::Detail, 0, 0, 30, 5).setDataField("ID");
    // A hundred records at six a page make 17 pages, enough to push page 0 out of the cache.
    QData table = slides(100);
    report_test::SlidePipeline pipeline(table);
    PageGenerator cached(report, pipeline);
    const auto first = cached.page(0);
    // While a page is cached, asking for it again returns the same handle.
    EXPECT_EQ(cached.page(3), cached.page(3));
    EXPECT_EQ(cached.page(0), first) << "still among the recent pages";
    for (int i = 1; i < cached.pageCount(); ++i)
        cached.page(i);
    // After every other page has been made, page 0 is made anew as a different object that still
    // compares equal to the first.
    EXPECT_NE(cached.page(0), first) << "long gone from the cache; made again";
    EXPECT_EQ(*cached.page(0), *first) << "and made the same";

    report.setCachePages(false);
    PageGenerator uncached(report, pipeline);
    // Without page caching every request builds a new page, and indexes outside 0 to pageCount() -
    // 1 throw ERangeError at either end.
    EXPECT_NE(uncached.page(1), uncached.page(1));
    EXPECT_THROW(uncached.page(uncached.pageCount()), ERangeError);
    EXPECT_THROW(uncached.page(-1), ERangeError);
}

} // namespace

TEST(PageGenerator, AFailingElementNamesThePageAndTheRecord)
{
    TppReport report = labelSheet();
    auto& code = add<TppDBBarCode>(report, BandKind::Detail, 0, 0, 38, 15, "Code");
    code.setBarCodeType(barcode::BarcodeType::Ean13);
    code.setDataField("HN");
    QData table = slides(8, "HN-not-digits");
    report_test::SlidePipeline pipeline(table);
    PageGenerator pages(report, pipeline);
    try {
        // Only page 2 is asked for and EAN-13 refuses letters, so its first record fails: the
        // seventh record, ID 1006; the message counts pages and records from one while page()
        // takes a zero-based index.
        pages.page(1);
        FAIL() << "an EAN-13 of letters printed";
    } catch (const EPageError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("Page 2, record 7 (ID 00000001006): ")) << error.what();
    }
}

TEST(PageGenerator, RefusesLayoutsThatWouldLoseLabels)
{
    // Each case spoils one setting of labelSheet and gives the exact message expected; a billion
    // columns fails because 40 mm columns start at 10, 50 and 90 mm, so only three start on the
    // 100 mm page.
    const struct {
        std::string_view what;
        void (*spoil)(TppReport&);
        std::string message;
    } cases[] = {
        {"no page width", [](TppReport& r) { r.printerSetup().paperWidth = Length(); },
         "Invalid layout: PrinterSetup.PaperWidth is 0 mm; it must be more than 0"},
        {"a negative margin", [](TppReport& r) { r.printerSetup().marginLeft = mm(-5); },
         "Invalid layout: PrinterSetup.MarginLeft is -5 mm; it must be 0 or more"},
        {"margins wider than the page",
         [](TppReport& r) { r.printerSetup().marginLeft = r.printerSetup().marginRight = mm(50); },
         "Invalid layout: PrinterSetup.MarginLeft + PrinterSetup.MarginRight is 100 mm; the margins must leave room "
         "across the page"},
        {"a negative column width", [](TppReport& r) { r.setColumnWidth(mm(-40)); },
         "Invalid layout: ColumnWidth is -40 mm; it must be more than 0"},
        {"a negative band height", [](TppReport& r) { r.band(BandKind::Detail)->setHeight(mm(-1)); },
         "Invalid layout: TppDetailBand.Height is -1 mm; it must be 0 or more"},
        {"a billion columns", [](TppReport& r) { r.setColumns(1000000000); },
         "Invalid layout: Columns is 1000000000; columns of 40 mm start on the page for at most 3"},
        {"no columns", [](TppReport& r) { r.setColumns(0); }, "Invalid layout: Columns is 0; it must be 1 or more"},
        {"a band placed below the page", [](TppReport& r) { r.band(BandKind::Detail)->setPrintPosition(mm(80)); },
         "Invalid layout: TppDetailBand.PrintPosition is 80 mm; it must lie inside the page's printable height of 80 "
         "mm"},
        {"a header that leaves no room", [](TppReport& r) { r.band(BandKind::Header)->setHeight(mm(75)); },
         "Invalid layout: TppDetailBand.Height is 20 mm; with the header, the footer and its print position it does "
         "not fit on the page"},
    };
    QData table = slides(5);
    // Each case starts from a fresh labelSheet so the message can only come from its one spoiled
    // setting; the checks run in the constructor, before any page is laid out.
    for (const auto& c : cases) {
        TppReport report = labelSheet();
        c.spoil(report);
        report_test::SlidePipeline pipeline(table);
        try {
            PageGenerator pages(report, pipeline);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const EPageError& error) {
            EXPECT_EQ(error.what(), c.message) << c.what;
        }
    }
    TppReport fitting = labelSheet();
    fitting.setColumns(3); // the third column starts at 90 mm, on the page
    report_test::SlidePipeline pipeline(table);
    EXPECT_NO_THROW(PageGenerator(fitting, pipeline));
}

TEST(PageGenerator, ADataBoundPictureNamingAFifoShowsNothingAndDoesNotWait)
{
    TppReport report = labelSheet();
    add<TppDBImage>(report, BandKind::Detail, 0, 0, 20, 20, "Picture").setDataField("HN");
    // Short enough for the 20 characters of HN.
    const std::string fifo = "/tmp/kvf" + std::to_string(::getpid());
    // Removes any FIFO left with this process's ID before making a new one, since mkfifo fails if
    // the path exists.
    std::remove(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    QData table = slides(1, fifo);
    report_test::SlidePipeline pipeline(table);
    // A reader opening the FIFO would wait for a writer that never comes, so the test would hang
    // if the data-bound picture tried to read it.
    PageGenerator pages(report, pipeline);
    // The picture's file is a FIFO, so no image item is drawn.
    EXPECT_TRUE(itemsFrom<ImageItem>(*pages.page(0), "Picture").empty());
    std::remove(fifo.c_str());
}

TEST(PageGenerator, LaysOutOnlyWhatCanShowInTheBox)
{
    TppReport report = labelSheet();
    // Four million characters without a space or line break, far more than a 30 mm box can show.
    const std::string huge(4'000'000, 'x');
    add<TppLabel>(report, BandKind::Detail, 0, 0, 30, 5, "Caption").setCaption(huge + "\r\nsecond line");
    auto& memo = add<TppMemo>(report, BandKind::Detail, 0, 5, 30, 10, "Memo");
    memo.setWordWrap(true);
    memo.setLines({huge});
    add<TppLabel>(report, BandKind::Detail, 0, 15, 30, 5, "Short").setCaption("fits whole");
    QData table = slides(1);
    report_test::SlidePipeline pipeline(table);
    PageGenerator pages(report, pipeline);
    const auto page = pages.page(0);

    const auto caption = textsFrom(*page, "Caption");
    ASSERT_EQ(caption.size(), 2u) << "the second line begins inside the box";
    // Only a short part of the huge first line is laid out, yet it keeps the box as its clip and
    // the line after the CRLF still prints.
    EXPECT_LT(caption[0]->text.size(), 10000u);
    EXPECT_EQ(caption[1]->text, "second line") << "a cut first line keeps the lines after it";
    EXPECT_EQ(caption[0]->clip, QRectF(um(10), um(20), um(30), um(5))) << "still cut at the box";
    const auto memoLines = textsFrom(*page, "Memo");
    ASSERT_FALSE(memoLines.empty());
    // Word wrap cannot split a word without spaces into many lines, and only lines reaching into
    // the 10 mm box are kept.
    EXPECT_LT(memoLines.size(), 10u) << "only the lines that reach into the box";
    const auto shortText = textsFrom(*page, "Short");
    ASSERT_EQ(shortText.size(), 1u);
    // A caption that fits is laid out whole.
    EXPECT_EQ(shortText[0]->text, "fits whole");
}

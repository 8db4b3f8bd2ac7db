/*
 * Checks the two shipped label layouts, Form.rtm and BForm.rtm. The copies beside the executables
 * must equal the sources and be byte for byte what the template writer produces. Their sheet
 * geometry, data fields and fonts must be as label printing expects. expectLabelSheet holds the
 * geometry rules both layouts share, and dataText finds a data text element by name or throws.
 */
#include "common/files.h"
#include "layout_files.h"
#include "report/report.h"

#include <gtest/gtest.h>

using namespace kestrova::report;

namespace {

TppReport load(const std::string& name)
{
    // Loads from the directory beside the executables, while the byte comparison below also reads
    // the source directory.
    return loadLayoutFile(KESTROVA_LAYOUT_DIR, name);
}

const TppDBText& dataText(const TppReport& report, const char* name)
{
    // The cast fails both for a missing name and for an element of another class, and either way
    // the throw names the element, so the test fails with a readable reason.
    const auto* text = dynamic_cast<const TppDBText*>(report.findElement(name));
    if (!text)
        throw std::runtime_error(std::string("no data text ") + name);
    return *text;
}

// Label sheets: every column and every row of labels, with their gaps, fit the printable area.
void expectLabelSheet(const TppReport& report, int rows)
{
    const Band& detail = *report.band(BandKind::Detail);
    // The width counts every column plus the spacings between them, one fewer than the columns;
    // seven 25 mm columns with 2 mm spacing would take 175 + 12 = 187 mm.
    const Length across = report.columnWidth() * report.columns() + report.columnSpacing() * (report.columns() - 1);
    EXPECT_LE(across, report.printableWidth());
    // Each row takes the detail band's height plus its bottom offset, and the given number of such
    // rows must fit the printable height.
    EXPECT_LE((detail.height() + detail.bottomOffset()) * rows, report.printableHeight());
    EXPECT_EQ(report.columnTraversal(), ColumnTraversal::ctLeftToRight);
    for (const auto& element : detail.elements()) {
        // Every element must also lie inside one label cell, so none spills into the next column
        // or row.
        EXPECT_LE(element->left() + element->width(), report.columnWidth()) << element->name();
        EXPECT_LE(element->top() + element->height(), detail.height()) << element->name();
    }
}

} // namespace

TEST(DefaultLayouts, AreCopiedBesideTheExecutablesUnchangedAndCanonical)
{
    for (const char* name : {"Form.rtm", "BForm.rtm"}) {
        const std::string shipped = kestrova::readWholeFile(std::string(KESTROVA_LAYOUT_DIR) + "/" + name);
        EXPECT_EQ(shipped, kestrova::readWholeFile(std::string(KESTROVA_LAYOUT_SOURCE_DIR) + "/" + name));
        // Reading the shipped text and writing it back must give the same bytes, so the files stay
        // in the writer's canonical form.
        EXPECT_EQ(writeTemplateText(readTemplateText(shipped)), shipped) << name << " is as the writer writes it";
    }
}

TEST(DefaultLayouts, SlideLabelShowsTheIdHalvesLargeAndNamesBelow)
{
    const TppReport report = load("Form.rtm");
    EXPECT_EQ(report.dataPipelineName(), "ppData");
    EXPECT_EQ(report.columns(), 7);
    EXPECT_EQ(report.columnWidth(), Length::mm(25));
    EXPECT_EQ(report.band(BandKind::Detail)->height(), Length::mm(25));
    expectLabelSheet(report, 10);

    const auto& id1 = dataText(report, "ID1Text");
    const auto& id2 = dataText(report, "ID2Text");
    EXPECT_EQ(id1.dataField(), "ID1");
    EXPECT_EQ(id2.dataField(), "ID2");
    EXPECT_TRUE(id1.font().bold);
    EXPECT_GE(id1.font().size, 9);
    EXPECT_LT(id1.top(), id2.top());
    for (const char* name : {"Name1Text", "Name2Text", "SpecimenNoText"}) {
        const auto& text = dataText(report, name);
        EXPECT_EQ(text.font().name, "Loma") << name << " must print Thai";
        EXPECT_LT(text.font().size, id1.font().size) << name;
        EXPECT_GT(text.top(), id2.top()) << name;
    }
}

TEST(DefaultLayouts, BarcodeLabelEncodesTheIdWithItsCheckDigits)
{
    const TppReport report = load("BForm.rtm");
    expectLabelSheet(report, 10);
    const auto* code = dynamic_cast<const TppDBBarCode*>(report.findElement("IDBarCode"));
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->barCodeType(), kestrova::barcode::BarcodeType::DataMatrix);
    EXPECT_EQ(code->dataField(), "ID+CRC");
    EXPECT_EQ(dataText(report, "IDText").dataField(), "ID+CRC");
    EXPECT_EQ(dataText(report, "HNText").dataField(), "HN");
    EXPECT_EQ(dataText(report, "Name1Text").font().name, "Loma");
}

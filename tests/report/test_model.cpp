/*
 * Checks the report model itself. It covers the values a new TppReport starts with, the printing
 * order of bands, the registry of element classes and their defaults, and unique case-insensitive
 * element names. It also covers the conversions properties make for scripts, and that copying a
 * report copies every band and element. Settings are read by dotted path through propertyValue,
 * and writeTemplateText serves as a byte-level comparison of two reports.
 */
#include "report/report.h"

#include <gtest/gtest.h>

using namespace kestrova::report;
using kestrova::script::Value;

struct SettingCase {
    const char* property;
    PropertyValue expected;
};

TEST(TppReport, HoldsTheInitialDefinition)
{
    const TppReport report;
    // Lengths are written in micrometres and texts wrapped as std::string, so each expected value
    // holds the PropertyValue alternative the report returns.
    const auto length = [](std::int64_t um) { return PropertyValue(Length::micrometres(um)); };
    const auto text = [](const char* t) { return PropertyValue(std::string(t)); };
    const SettingCase cases[] = {
        {"PrinterSetup.PaperName", text("Letter")},
        {"PrinterSetup.PaperSize", 1},
        {"PrinterSetup.PaperWidth", length(215900)},
        {"PrinterSetup.PaperHeight", length(279401)},
        {"PrinterSetup.MarginTop", length(6350)},
        {"PrinterSetup.MarginBottom", length(6350)},
        {"PrinterSetup.MarginLeft", length(6350)},
        {"PrinterSetup.MarginRight", length(6350)},
        {"ColumnWidth", length(203200)},
        {"PrinterSetup.PrinterName", text("Default")},
        {"PrinterSetup.BinName", text("Default")},
        {"PrinterSetup.DocumentName", text("Report")},
        {"DeviceType", text("Screen")},
        {"AllowPrintToFile", false},
        {"DefaultFileDeviceType", text("PDFFile")},
        {"TextFileName", text("")},
        {"CachePages", true},
        {"AutoStop", false},
        {"OutlineSettings.Enabled", false},
        {"OutlineSettings.Visible", false},
        {"OutlineSettings.CreateNode", true},
        {"OutlineSettings.CreatePageNodes", true},
        {"TextSearchSettings.Enabled", true},
        {"TextSearchSettings.DefaultString", text("<FindText>")},
        {"PreviewFormSettings.WindowState", static_cast<int>(WindowState::wsMaximized)},
        {"PreviewFormSettings.ZoomSetting", static_cast<int>(ZoomSetting::zsWholePage)},
        {"ModalPreview", true},
        {"DataPipelineName", text("ppData")},
        {"Version", text("9.01")},
    };
    // Each dotted path reaches a nested setting group of the report.
    for (const auto& c : cases)
        EXPECT_EQ(report.propertyValue(c.property), c.expected) << c.property;

    // Letter width 215900 µm less two 6350 µm margins is 203200 µm, which is also the default
    // column width.
    EXPECT_EQ(report.printableWidth(), report.columnWidth()) << "the column is the page less both margins";
    ASSERT_EQ(report.bands().size(), 3u);
    const BandKind kinds[] = {BandKind::Header, BandKind::Detail, BandKind::Footer};
    for (std::size_t i = 0; i < 3; ++i) {
        const Band& band = *report.bands()[i];
        EXPECT_EQ(band.kind(), kinds[i]);
        // Every default band is 13229 µm high with no bottom offset, no print position and no
        // elements.
        EXPECT_EQ(band.height(), Length::micrometres(13229));
        EXPECT_EQ(band.bottomOffset(), Length());
        EXPECT_EQ(band.printPosition(), Length());
        EXPECT_TRUE(band.elements().empty());
    }
}

TEST(TppReport, BandsStayInPrintingOrder)
{
    TppReport report;
    report.addBand(BandKind::Summary);
    report.addBand(BandKind::Title);
    report.removeBand(BandKind::Header);
    std::vector<BandKind> order;
    for (const auto& band : report.bands())
        order.push_back(band->kind());
    // Bands are ordered by kind, not by when they were added: Summary was added before Title yet
    // prints last, and removing Header leaves the rest in order.
    EXPECT_EQ(order, (std::vector{BandKind::Title, BandKind::Detail, BandKind::Footer, BandKind::Summary}));
}

TEST(ElementClasses, EveryClassIsMadeByNameWithItsDescribedDefaults)
{
    for (const ElementClass& c : elementClasses()) {
        // Each class must create an element of its own class name and kind, be found again by that
        // name, have a Name property and start with every property at its described default.
        const auto element = c.create();
        EXPECT_EQ(element->className(), c.className);
        EXPECT_EQ(element->kind(), c.kind);
        EXPECT_EQ(findElementClass(c.className), &c);
        EXPECT_TRUE(element->properties().find("Name")) << c.className;
        for (const PropertyInfo& info : element->properties())
            EXPECT_TRUE(info.isDefault(*element)) << c.className << "." << info.name;
    }
    // Class lookup ignores case, and a class missing from the registry gives nullptr.
    EXPECT_EQ(findElementClass("tmydbcheckbox"), &elementClass(ElementKind::DBCheckBox));
    EXPECT_EQ(findElementClass("TppRichText"), nullptr);
}

TEST(ElementClasses, CheckBoxesHaveTheirDocumentedDefaults)
{
    const TmyCheckBox box;
    EXPECT_TRUE(box.checked());
    EXPECT_EQ(box.style(), TmyCheckStyleType::csCheckInBox);
    const TmyDBCheckBox dbBox;
    EXPECT_EQ(dbBox.booleanTrue(), "True");
    EXPECT_EQ(dbBox.booleanFalse(), "False");
    // " true " counts as checked, so surrounding spaces and case are ignored, while "False" and
    // the empty string do not.
    EXPECT_TRUE(dbBox.isChecked(" true "));
    EXPECT_FALSE(dbBox.isChecked("False"));
    EXPECT_FALSE(dbBox.isChecked(""));
    const auto styles = enumNames(TmyCheckStyleType{});
    EXPECT_EQ(std::vector<std::string_view>(styles.begin(), styles.end()),
              (std::vector<std::string_view>{"csCheckInBox", "csXInBox", "csCheckMark", "csXMark"}));
}

TEST(ElementNames, AreUniqueAndFoundIgnoringCase)
{
    TppReport report;
    auto& first = report.addElement(BandKind::Detail, std::make_unique<TppLabel>());
    auto& second = report.addElement(BandKind::Header, std::make_unique<TppLabel>());
    auto& data = report.addElement(BandKind::Detail, std::make_unique<TppDBText>());
    // Names are numbered per class in the order of adding, across bands: two labels get Label1 and
    // Label2, and the first data text gets DBText1.
    EXPECT_EQ(first.name(), "Label1");
    EXPECT_EQ(second.name(), "Label2");
    EXPECT_EQ(data.name(), "DBText1");
    EXPECT_EQ(report.findElement("label2"), &second);
    EXPECT_EQ(report.bandOf(second)->kind(), BandKind::Header);

    auto clash = std::make_unique<TppLabel>();
    clash->setName("DBText1");
    // A name that clashes, here with DBText1, is replaced by the next free label name rather than
    // kept.
    EXPECT_EQ(report.addElement(BandKind::Detail, std::move(clash)).name(), "Label3");

    report.renameElement("Label1", "IdText");
    EXPECT_EQ(report.findElement("IDTEXT"), &first);
    // Renames refuse another element's name and a band's name; the clash is found ignoring case,
    // as "label2" below shows.
    EXPECT_THROW(report.renameElement("IdText", "Label2"), EComponentError);
    EXPECT_THROW(report.renameElement("IdText", "DetailBand"), EComponentError);
    try {
        report.renameElement("IdText", "1abc");
        FAIL();
    } catch (const EComponentError& e) {
        EXPECT_STREQ(e.what(), "'1abc' is not a valid component name.");
    }
    try {
        report.renameElement("IdText", "label2");
        FAIL();
    } catch (const EComponentError& e) {
        EXPECT_STREQ(e.what(), "A component named label2 already exists.");
    }

    // removeElement hands back ownership of the same object, after which its name no longer
    // resolves.
    EXPECT_EQ(report.removeElement("Label2").get(), &second);
    EXPECT_EQ(report.findElement("Label2"), nullptr);
    // The empty name finds the report itself, and band names are matched ignoring case.
    EXPECT_EQ(report.findObject(""), &report);
    EXPECT_EQ(report.findObject("detailband"), report.band(BandKind::Detail));
}

TEST(ScriptProperties, ShowLengthsInMillimetresColoursAsTColorAndEnumerationsByName)
{
    TppLabel label;
    label.setLeft(Length::mm(12.5));
    label.setFont({.name = "Loma", .size = 9, .bold = true, .color = QColor(0x11, 0x22, 0x33)});
    label.setCaption("\xA1\xA2"); // code page 874 Thai letters pass unchanged

    const auto id = [&](const char* name) { return label.findProperty(name).value().id; };
    // Lengths go to scripts as numbers of millimetres.
    EXPECT_EQ(label.getProperty(id("Left")), Value(12.5));
    // Colours go to scripts as a TColor integer with red in the low byte: red 0x11, green 0x22 and
    // blue 0x33 give 0x332211.
    EXPECT_EQ(label.getProperty(id("font.color")), Value(std::int32_t{0x332211}));
    EXPECT_EQ(label.getProperty(id("Text")), Value("\xA1\xA2"));
    // Enumerations go to scripts by the name of their value.
    EXPECT_EQ(label.getProperty(id("Alignment")), Value("taLeftJustify"));

    label.setProperty(id("Top"), Value(3.0));
    // Enumeration names from scripts are matched ignoring case, and a colour of 0x0000FF has red
    // in its low byte, so it reads back as pure red.
    label.setProperty(id("Alignment"), Value("TACENTER"));
    label.setProperty(id("Color"), Value(std::int32_t{0x0000FF}));
    label.setProperty(id("Text"), Value("A1"));
    EXPECT_EQ(label.top(), Length::mm(3));
    EXPECT_EQ(label.alignment(), Alignment::taCenter);
    EXPECT_EQ(label.color(), QColor(255, 0, 0));
    EXPECT_EQ(label.caption(), "A1");
    // A name that matches no value of the enumeration throws EConvertError.
    EXPECT_THROW(label.setProperty(id("Alignment"), Value("taMiddle")), kestrova::EConvertError);

    TppImage image;
    EXPECT_FALSE(image.findProperty("Picture")) << "pictures reach scripts through the image itself";
    EXPECT_FALSE(image.findProperty("Caption"));
    TppMemo memo;
    // Memo text set from a script is split at CRLF into separate lines.
    memo.setProperty(memo.findProperty("Text")->id, Value("one\r\ntwo"));
    EXPECT_EQ(memo.lines(), (std::vector<std::string>{"one", "two"}));
}

TEST(TppReport, CopiesAreDeep)
{
    TppReport report;
    report.addElement(BandKind::Detail, std::make_unique<TppLabel>()).setVisible(false);
    // The copy writes the same text but owns its own elements and bands, so changing them leaves
    // the original untouched.
    TppReport copy = report;
    EXPECT_EQ(writeTemplateText(copy), writeTemplateText(report));
    ASSERT_NE(copy.findElement("Label1"), nullptr);
    EXPECT_NE(copy.findElement("Label1"), report.findElement("Label1"));
    copy.findElement("Label1")->setVisible(true);
    copy.band(BandKind::Detail)->setHeight(Length::mm(1));
    EXPECT_FALSE(report.findElement("Label1")->visible());
    EXPECT_EQ(report.band(BandKind::Detail)->height(), Length::micrometres(13229));
}

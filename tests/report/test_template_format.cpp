/*
 * Tests reading and writing of report templates as JSON text. Each template is an object with a
 * format marker and version 1, optional report settings and a list of bands holding elements.
 * Reading then writing must keep members it does not know, and every malformed or foreign text
 * must fail with EInvalidTemplateError. The tests either compare whole written texts or check the
 * report object that a read produces.
 */
#include "report/report.h"

#include <gtest/gtest.h>

using namespace kestrova::report;

namespace {

// A template text with the marker and version around `body` (further members of the top object).
std::string templateWith(const std::string& body)
{
    // For example, an empty body gives {"format": "kestrova-report-template", "version": 1}, and
    // the body "Columns": 2 gives the same object ending in , "Columns": 2}.
    return R"({"format": "kestrova-report-template", "version": 1)" + (body.empty() ? "" : ", " + body) + "}";
}

} // namespace

TEST(TemplateFormat, TheInitialDefinitionLeavesEveryDefaultOut)
{
    // A default report writes only the marker, the version and its three bands, each band without
    // elements. No setting that is still at its default is written.
    EXPECT_EQ(writeTemplateText(TppReport()), R"({
  "format": "kestrova-report-template",
  "version": 1,
  "bands": [
    {
      "type": "Header"
    },
    {
      "type": "Detail"
    },
    {
      "type": "Footer"
    }
  ]
}
)");
}

TEST(TemplateFormat, NamesEverySettingNestsGroupsAndStoresEnumerationsByName)
{
    TppReport report;
    report.printerSetup().paperName = "A4";
    report.printerSetup().paperSize = 9;
    report.setColumns(7);
    auto box = std::make_unique<TmyDBCheckBox>();
    box->setStyle(TmyCheckStyleType::csXMark);
    box->setDataField("NAME1");
    report.addElement(BandKind::Detail, std::move(box));
    auto label = std::make_unique<TppLabel>();
    label->setCaption("\xAA\xD7\xE8\xCD"); // "ชื่อ" in code page 874
    label->setFont({.name = "Loma", .size = 6.5, .bold = true});
    report.addElement(BandKind::Detail, std::move(label));

    // Settings come out in a fixed order: printer setup, columns, then bands. Each element starts
    // with its class and a Name, and the names DBCheckBox1 and Label1 were assigned on adding,
    // because none were set. The check box style is written as its enumerator name, the font as a
    // nested object holding only the members that were set, and the caption as UTF-8 text.
    EXPECT_EQ(writeTemplateText(report), R"({
  "format": "kestrova-report-template",
  "version": 1,
  "PrinterSetup": {
    "PaperName": "A4",
    "PaperSize": 9
  },
  "Columns": 7,
  "bands": [
    {
      "type": "Header"
    },
    {
      "type": "Detail",
      "elements": [
        {
          "class": "TmyDBCheckBox",
          "Name": "DBCheckBox1",
          "Style": "csXMark",
          "DataField": "NAME1"
        },
        {
          "class": "TppLabel",
          "Name": "Label1",
          "Font": {
            "Name": "Loma",
            "Size": 6.5,
            "Bold": true
          },
          "Caption": "ชื่อ"
        }
      ]
    },
    {
      "type": "Footer"
    }
  ]
}
)");
}

TEST(TemplateFormat, ReadsNamesWithoutRegardToCaseAndNamesUnnamedElements)
{
    // Member names and enumerator values are matched without regard to case ("printersetup",
    // "POLANDSCAPE", "tppshape"). Elements that have no Name get one from their class with a
    // counter, as SystemVariable1 and Shape1 show.
    const TppReport report = readTemplateText(templateWith(R"(
        "printersetup": {"orientation": "POLANDSCAPE"},
        "bands": [{"type": "Detail", "elements": [
            {"class": "TppSystemVariable", "VarType": "vtPageNoDesc"},
            {"class": "tppshape", "Shape": "stEllipse", "Pen": {"Style": "psDot"}}]}])"));
    EXPECT_EQ(report.printerSetup().orientation, PageOrientation::poLandscape);
    // Only the bands listed in the file exist after a read; Header and Footer are not added back.
    ASSERT_EQ(report.bands().size(), 1u);
    const auto* variable = dynamic_cast<const TppSystemVariable*>(report.findElement("SystemVariable1"));
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->varType(), SystemVariableType::vtPageNoDesc);
    const auto* shape = dynamic_cast<const TppShape*>(report.findElement("Shape1"));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->shape(), ShapeType::stEllipse);
    EXPECT_EQ(shape->pen().style, PenStyle::psDot);
}

TEST(TemplateFormat, KeepsUnknownFieldsOnARoundTrip)
{
    const std::string text = templateWith(R"(
        "Columns": 2,
        "Watermark": {"Text": "DRAFT", "Angle": 45},
        "bands": [{"type": "Detail", "Shading": [1, 2],
                   "elements": [{"class": "TppLabel", "Name": "Label1", "Font": {"Size": 8, "Kerning": true},
                                 "Caption": "x", "Rotation": 90}]}])");
    // The unknown members sit at every level: Watermark at the top, Shading on a band, Rotation on
    // an element, and Kerning inside a known nested object.
    const std::string saved = writeTemplateText(readTemplateText(text));
    for (const char* kept :
         {R"("Watermark": {)", R"("Angle": 45)", R"("Shading": [)", R"("Kerning": true)", R"("Rotation": 90)"})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept << "\n" << saved;
    // A second round trip gives the same bytes, so writing is stable once unknown members have
    // been kept.
    EXPECT_EQ(writeTemplateText(readTemplateText(saved)), saved);

    const TppReport report = readTemplateText(saved);
    const auto& fields = report.findElement("Label1")->unknownFields();
    ASSERT_EQ(fields.size(), 2u);
    // Each unknown field is kept as its path of member names and its raw JSON value text, in the
    // order it was read. Kerning is kept under the path Font, Kerning rather than on its own.
    EXPECT_EQ(fields[0], (UnknownField{{"Font", "Kerning"}, "true"}));
    EXPECT_EQ(fields[1], (UnknownField{{"Rotation"}, "90"}));
}

TEST(TemplateFormat, IgnoresPreviewSettingsStoredInAFile)
{
    const TppReport report = readTemplateText(
        templateWith(R"("ModalPreview": false, "PreviewFormSettings": {"ZoomSetting": "zs100Percent"}, "bands": [])"));
    // The stored values false and zs100Percent are dropped: the defaults stay, and the dropped
    // members are not kept as unknown fields either. An empty "bands" array gives a report with no
    // bands.
    EXPECT_TRUE(report.modalPreview());
    EXPECT_EQ(report.previewFormSettings().zoomSetting, ZoomSetting::zsWholePage);
    EXPECT_TRUE(report.unknownFields().empty());
    EXPECT_TRUE(report.bands().empty());
}

TEST(TemplateFormat, RefusesWhatIsNoTemplateOfOurs)
{
    // Each text must fail to read. The cases cover empty or non-JSON text, a wrong marker or
    // version type, malformed bands, elements without a known class, names that clash by case or
    // start with a digit, values of the wrong kind or out of range, overly deep nesting, and an
    // unsupported bar code type.
    const std::string cases[] = {
        "",
        "not json",
        "[1, 2]",
        R"({"version": 1})",
        R"({"format": "other", "version": 1})",
        R"({"format": "kestrova-report-template"})",
        R"({"format": "kestrova-report-template", "version": 2})",
        R"({"format": "kestrova-report-template", "version": "1"})",
        templateWith(R"("bands": {})"),
        templateWith(R"("bands": [{"type": "Middle"}])"),
        templateWith(R"("bands": [{"type": "Detail"}, {"type": "Detail"}])"),
        templateWith(R"("bands": [{"type": "Detail", "elements": [{"class": "TppRichText"}]}])"),
        templateWith(R"("bands": [{"type": "Detail", "elements": [{"Name": "Label1"}]}])"),
        templateWith(R"("bands": [{"type": "Detail", "elements": [{"class": "TppLabel", "Name": "Label1"},
                                                                  {"class": "TppLabel", "Name": "label1"}]}])"),
        templateWith(R"("bands": [{"type": "Detail", "elements": [{"class": "TppLabel", "Name": "1st"}]}])"),
        templateWith(R"("bands": [{"type": "Detail", "elements": [{"class": "TppLabel", "Alignment": 2}]}])"),
        templateWith(R"("bands": [{"type": "Detail", "elements": [{"class": "TppLabel", "Alignment": "up"}]}])"),
        templateWith(R"("bands": [{"type": "Detail", "elements": [{"class": "TppLabel", "Left": 1.5}]}])"),
        templateWith(R"("bands": [{"type": "Detail", "elements": [{"class": "TppLabel", "Color": "red"}]}])"),
        templateWith(R"("bands": [{"type": "Detail", "elements": [{"class": "TppLabel", "Caption": "€😀"}]}])"),
        templateWith(R"("bands": [{"type": "Detail", "elements": [{"class": "TppImage", "Picture": "%%"}]}])"),
        templateWith(R"("bands": [{"type": "Detail", "elements": [{"class": "TppImage", "Picture": "AAAA"}]}])"),
        templateWith(R"("bands": [{"type": "Detail", "elements": [{"class": "TppMemo", "Lines": "a"}]}])"),
        templateWith(R"("Columns": 3000000000)"),
        templateWith(R"("PrinterSetup": {"PaperName": 4})"),
        templateWith(R"("PrinterSetup": {"PaperWidth": 1000000001})"),
        templateWith(R"("Future": )" + std::string(100, '[') + std::string(100, ']')),
        templateWith(R"("bands": [{"type": "Detail", "elements": [{"class": "TppBarCode",
                                                                  "BarCodeType": "Code11"}]}])"),
    };
    for (const auto& text : cases)
        EXPECT_THROW(readTemplateText(text), EInvalidTemplateError) << text;
}

TEST(TemplateFormat, RefusesTextsAboveTheirLimit)
{
    const auto withCaption = [](std::size_t length) {
        return templateWith(R"("bands": [{"type": "Detail", "elements": [{"class": "TppLabel", "Caption": ")" +
                            std::string(length, 'x') + R"("}]}])");
    };
    // A caption of exactly maxTemplateText bytes is accepted, and one byte more is refused. The
    // message checked below shows that this limit is 1048576 bytes.
    EXPECT_NO_THROW(readTemplateText(withCaption(maxTemplateText)));
    try {
        readTemplateText(withCaption(maxTemplateText + 1));
        ADD_FAILURE() << "an oversized caption was read";
    } catch (const EInvalidTemplateError& error) {
        EXPECT_STREQ(error.what(), "Invalid Template Format: a text is longer than 1048576 bytes");
    }
}
